// Numoral — the 59 rows of the window, the one table that the window, the
// command-line tool and the tests share.
//
// One change of the entry field runs like this (see refresh.h): the Korean, Hieratic
// and Assyrian rows are drawn by routines of their own, each with its own checks;
// then the main refresh validates the entry and computes every other row, text rows
// and the Maya strip. The table lists the rows in exactly that order. A text row turns the entry
// into a value text of glyph codes (glyph_text.h) through its `text` rule; a picture row turns the
// value into a strip layout (pictures.h) through its `strip` rule.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "numoral/glyph_text.h"
#include "numoral/pictures.h"

namespace numoral {

enum class Column { FullWidth, Left, Right };
enum class ValueKind { TextPanel, Label, PaintBox };
// The row's value font: the program's four symbol fonts or a system font.
enum class FontFace { None, Glyfo, Glyfob, Glyfoc, Glyfod, Symbol, Verdana };
enum class DrawnBy { OwnRoutine, MainRefresh };

using TextRule = GlyphText (*)(const Entry&);
using StripRule = GlyphStripLayout (*)(int32_t value);

struct Point {
    int x, y;
};

struct NumeralRow {
    std::string_view control;  // object name of the value control
    std::string_view caption;  // the system's name, UTF-8
    int page;                  // 1 or 2
    Column column;
    int top;  // from the column's top edge
    ValueKind kind;
    FontFace font;
    int fontHeight;  // character height in px; 0 for paint boxes
    bool bold;
    DrawnBy drawnBy;
    TextRule text;      // text panels and the Roman label
    StripRule strip;    // paint boxes
    Point stripOffset;  // where a paint box's strip is copied to
};

inline constexpr int kRowCount = 59;
inline constexpr int kRowHeight = 38;
inline constexpr int kCaptionWidth = 100;
// The Roman label sits apart from the caption, at the row's top edge.
inline constexpr Point kLabelPosition{112, 0};

// The rows in the order one change of the entry field writes them.
std::span<const NumeralRow, kRowCount> AllRows();

// The rows in window order: page 1 (full width, left, right column), then page 2,
// each column from the top.
std::span<const NumeralRow* const, kRowCount> RowsInWindowOrder();

// The row whose value control has this name, or nullptr.
const NumeralRow* FindRow(std::string_view control);

// A column's place on its page's inner area (1104 x 587 px) and its value width.
struct ColumnGeometry {
    int x, y, width, valueWidth;
};
ColumnGeometry GeometryOf(int page, Column column);

// The family name a value font is asked for by: "Glyfo", ..., "Symbol", "Verdana";
// empty for None.
std::string_view FamilyName(FontFace font);

}  // namespace numoral

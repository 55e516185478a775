// Numoral — what each glyph code of a row's font shows, as Unicode text. The tables are
// the ones the program's four fonts are drawn from (tools/fonts/tables.py), so the
// command-line tool can write a row as text where its system has a Unicode form.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "numoral/rows.h"

namespace numoral {

// The sign at `code` in `font`, as UTF-8: empty where the sign has no Unicode form (a
// drawing). A whole number word (the Manchu row's signs) ends with a blank, so that the
// words of a number read apart. The embedded fonts answer from their tables; the system
// fonts "Symbol" and "Verdana" show the code's Windows-1252 character. A code the font
// has no glyph for shows the font's missing glyph, written U+FFFD.
std::string_view MeaningOf(FontFace font, uint8_t code);

// How a text row's glyphs were drawn: for which character height, and whether the row's
// script is written from right to left (its value text then holds the signs in display
// order, the reverse of reading order).
struct RowDesign {
    std::string_view control;
    int fontHeight;
    bool rightToLeft;
};
std::span<const RowDesign> RowDesigns();
// The design of the text row whose value control is `control`; nullptr for the rows
// in system fonts and the picture rows.
const RowDesign* DesignOf(std::string_view control);

}  // namespace numoral

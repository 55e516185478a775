// Numoral — what one change of the entry field computes.
//
// A change runs the Korean, Hieratic and Assyrian routines, each of which clears the
// message label, skips an empty or incomplete text (IsIncompleteNumber), and for a
// value outside 0..79999 sets the long range message instead of drawing; any other
// text that is no number counts as 0 there. Then the main refresh clears the label and
// validates: an empty or incomplete text stops it silently, and the field keeps it; any
// other text that is no number is replaced by "0", which runs a complete change for
// "0" nested inside it; a number out of range, however large, stops it with the short
// range message. Otherwise it writes every other row, in table order.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "numoral/glyph_text.h"
#include "numoral/pictures.h"
#include "numoral/rows.h"

namespace numoral {

// Incomplete: no number yet, but one when more is typed at its end ("$", "-", "0x",
// blanks); NotANumber: any other text that is no number.
enum class EntryState { Empty, Incomplete, NotANumber, OutOfRange, InRange };

EntryState ClassifyEntry(std::string_view text);

// The checks at the head of the Korean, Hieratic and Assyrian routines, on a change
// and on a repaint: an empty or incomplete text draws nothing and says nothing; a value
// outside 0..79999 draws nothing and leaves the long range message; otherwise the row
// is drawn for the value (0 for any other text that is no number), whatever the text's
// length.
struct PictureRowCheck {
    std::optional<int32_t> valueToDraw;
    std::string message;  // what the routine leaves in the message label
};
PictureRowCheck CheckPictureRow(std::string_view text);

// What a row shows after a change: a text written, a strip drawn, or nothing new
// (the row keeps what it showed before).
struct RowValue {
    std::optional<GlyphText> text;          // text panels and the Roman label
    std::optional<GlyphStripLayout> strip;  // paint boxes
};

struct ChangeOutcome {
    std::string shown;                     // the field's text afterwards: "0" after a reset
    std::string message;                   // the message label, "" when empty
    std::array<RowValue, kRowCount> rows;  // in the order of AllRows()
};

// The value a row computes for a validated entry (text in range).
RowValue ComputeRow(const NumeralRow& row, const Entry& entry);

// Everything a change of the entry field to `text` leaves behind.
ChangeOutcome ComputeChange(std::string_view text);

}  // namespace numoral

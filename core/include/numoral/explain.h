// Numoral — what each row says about itself: the system's full name, where it comes
// from and how it counts (one fixed text per row), and how the number the row shows is
// built in it (from the row's family, beside the row's rule).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "numoral/glyph_text.h"
#include "numoral/translatable.h"

namespace numoral {

struct NumeralRow;  // rows.h

// A row's fixed texts.
struct RowAbout {
    std::string_view control;  // the row's value control, as in the row table
    Source fullName;           // the system's full name
    Source about;              // origin, base and way of counting: a few short lines
};

inline constexpr std::string_view kAboutContext = "RowAbout";

// The longest line of an about text, in characters: it stays readable in a tooltip.
inline constexpr size_t kAboutLineLimit = 70;

// The fixed texts of the row whose value control has this name; every row has them.
const RowAbout* AboutRow(std::string_view control);

// All 59 entries, one for each row.
std::span<const RowAbout> AllAbout();

struct Explanation {
    Source fullName;
    Source about;
    std::vector<Phrase> buildUp;  // how `entry` is built in the row: one line each
};

// The explanation of `row` showing `entry` (the entry whose value the row now shows).
Explanation ExplainRow(const NumeralRow& row, const Entry& entry);

}  // namespace numoral

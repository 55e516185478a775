// Numoral — a row's tooltip: the system's full name, where it comes from and how it
// counts, and how the number the row shows is built in it, in the program's language.
#pragma once

#include <QString>
#include <optional>

#include "numoral/rows.h"

namespace numoral {

// Rich text for a tooltip; without an entry (before the row was first written) only
// the name and the fixed lines.
QString ExplanationText(const NumeralRow& row, const std::optional<Entry>& entry);

// Tooltips wake after half a second, a little sooner than the style's own.
inline constexpr int kToolTipDelayMs = 500;

}  // namespace numoral

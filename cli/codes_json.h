// Numoral — the JSON line `numoral-cli --codes` prints for one entry text.
#pragma once

#include <string>
#include <string_view>

#include "numoral/refresh.h"

namespace numoral::cli {

// {"text": ..., "shown": ..., "message": ..., "rows": {control: value, ...}}, rows in
// window order. A text panel's value is the array of its codes (not cut at a code 0),
// the Roman label a string, a paint box {"pictures": [[name, x, y], ...], "cursor": N};
// a row the change did not write is null. Appends to `out`, without a line break.
void AppendCodesLine(std::string& out, std::string_view text, const ChangeOutcome& outcome);

}  // namespace numoral::cli

// Numoral — the row table and the picture sizes as JSON, for the programs outside
// C++ that need them (the generators of the fonts and pictures, and their tests).
#pragma once

#include <string>

namespace numoral::cli {

// {"rows": [...], "pictures": [...]}: every row in window order with its columns, and
// every glyph picture with its size; one row or picture per line.
std::string RowTableJson();

}  // namespace numoral::cli

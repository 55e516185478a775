// Numoral — writing Unicode characters as UTF-8.
#pragma once

#include <string>

namespace numoral {

// Appends the UTF-8 bytes of the character `c` (a Unicode scalar value).
void AppendUtf8(std::string& text, char32_t c);

}  // namespace numoral

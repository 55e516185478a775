// Numoral — how a glyph code reaches a font: every text panel takes its bytes as
// Windows-1252 characters.
#pragma once

#include <cstdint>

namespace numoral {

// The character of a byte in the Windows-1252 code page. The five bytes that the code
// page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control
// characters of the same number, as Windows converts them, so that no font shows them
// as anything but its missing glyph.
char16_t Windows1252Char(uint8_t code);

}  // namespace numoral

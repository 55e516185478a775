// Numoral — what each glyph code of a row's font shows, as Unicode text. The tables are
// the ones the program's five fonts are drawn from (tools/fonts/tables.py), so the
// command-line tool can write a row as text where its system has a Unicode form.
#pragma once

#include <cstdint>
#include <string_view>

#include "numoral/rows.h"

namespace numoral {

// The sign at `code` in `font`, as UTF-8: empty where the sign has no Unicode form (a
// drawing). A whole number word (the Manchu row's signs) ends with a blank, so that the
// words of a number read apart. The embedded fonts answer from their tables; the system
// font "Verdana" shows the code's Windows-1252 character. A code the font
// has no glyph for shows the font's missing glyph, written U+FFFD.
std::string_view MeaningOf(FontFace font, uint8_t code);

}  // namespace numoral

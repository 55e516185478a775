// Numoral — what each glyph code of a row's font shows, as Unicode text. The tables are
// the ones the program's four fonts are drawn from (tools/fonts/tables.py), so the
// command-line tool can write a row as text where its system has a Unicode form.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "numoral/rows.h"

namespace numoral {

struct GlyphMeaning {
    // UTF-8; empty where the sign has no Unicode form. A whole number word (the
    // Manchu row's signs) ends with a blank, so that the words of a number read apart.
    std::string_view text;
    bool rightToLeft;       // the sign's script is written from right to left
};

// The sign at `code` in `font`. The embedded fonts answer from their tables; the
// system fonts "Symbol" and "Verdana" show the code's Windows-1252 character. A code
// a font has no glyph for means nothing (empty text).
GlyphMeaning MeaningOf(FontFace font, uint8_t code);

// The character height each text row's glyphs were drawn for, by value control.
struct DesignedHeight {
    std::string_view control;
    int fontHeight;
};
std::span<const DesignedHeight> DesignedHeights();

}  // namespace numoral

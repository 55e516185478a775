// Numoral — multiplicative rows: per non-zero decimal place a multiplier glyph and
// the place's sign, from the entry value 0..79999.
#pragma once

#include <cstdint>

#include "numoral/glyph_text.h"
#include "numoral/numeral_reader.h"

namespace numoral {

// The codes of one multiplicative script: digit d (1..9) is firstDigit - 1 + d.
struct PlaceSigns {
    int firstDigit;
    int tenThousand, thousand, hundred, ten;
};

inline constexpr PlaceSigns kKanjiSigns{97, 'm', 'l', 'k', 'j'};
inline constexpr PlaceSigns kSuzhouSigns{62, '!', '"', '#', '$'};

// Kanji and Suzhou: a multiplier 1 is never written, at any place.
GlyphText MultiplicativeNumeral(int32_t value, const PlaceSigns& signs);

// Mandschu: single glyphs for 1..19 and the tens 20..90, the multiplier 1 written,
// signs for hundred, thousand and ten thousand only.
GlyphText ManchuNumeral(int32_t value);

// Readers of multiplicative numerals: Chinese and Japanese (with the financial digits),
// Suzhou, Sino-Korean in Hangul and Manchu number words.
extern const NumeralReader kKanjiReader;
extern const NumeralReader kSuzhouReader;
extern const NumeralReader kKoreanReader;
extern const NumeralReader kManchuReader;

}  // namespace numoral

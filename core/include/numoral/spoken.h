// Numoral — rows told in words: what a screen reader says for a row whose signs are the
// program's own drawings or pictures, and what the window copies for a row that has no
// Unicode form. Each rule says what the row's signs stand for, in German, the window's
// language: the typed characters a drawn digit row shows, the places of a positional
// row, the parts of the hieratic number.
#pragma once

#include <cstdint>
#include <string>

#include "numoral/glyph_text.h"

namespace numoral {

// "Ziffern 1 9 8 7": the characters of the digit string, one word each; a blank, a
// sign or a hexadecimal prefix or letter is named, since the row draws a sign for it.
std::string SpokenTypedCharacters(const Entry& entry);

// "Strichcode der Ziffern 1 9 8 7": the decimal digits of the digit string only, as
// the bar code has marks for nothing else.
std::string SpokenBarCode(const Entry& entry);

// "Stellen zur Basis 25: 3, 4, 12": the value's places, most significant first.
std::string SpokenPlaces(int32_t value, int base);

template <int Base>
std::string SpokenPlacesIn(const Entry& entry) {
    return SpokenPlaces(entry.value, Base);
}

// "Ziffern 1 9 8 7": the value's decimal digits.
std::string SpokenValueDigits(const Entry& entry);

// "Stellen 5, 9, 7; die zweite Stelle von rechts zählt bis 18": the Maya row's calendar count.
std::string SpokenMayaPlaces(const Entry& entry);

// "Zeichen für 1000, 900, 80, 7": one hieratic sign per decimal place that is not 0,
// the ten-thousands as a count of 10000 ("7 × 10000").
std::string SpokenHieraticSigns(const Entry& entry);

}  // namespace numoral

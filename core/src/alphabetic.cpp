// Numoral — alphabetic rows.
#include "numoral/alphabetic.h"

#include <array>

namespace numoral {
namespace {

// The decimal places of a value 0..79999.
struct Places {
    int tenThousands, thousands, hundreds, tens, units;
};

Places Split(int32_t value) {
    return {value / 10000, value / 1000 % 10, value / 100 % 10, value / 10 % 10, value % 10};
}

// Appends the glyph of digit (1..9) in the run whose digit 1 is `firstOfRun`; 0 writes nothing.
void AppendDigit(GlyphText& text, int digit, int firstOfRun) {
    if (digit > 0) text += GlyphCode(firstOfRun - 1 + digit);
}

// One letter per non-zero place, ten-thousands first, each place from its own run
// (given by the code of its digit 1).
GlyphText OneLetterPerPlace(int32_t value, const std::array<int, 5>& runs) {
    const Places p = Split(value);
    const std::array<int, 5> digits = {p.tenThousands, p.thousands, p.hundreds, p.tens, p.units};
    GlyphText text = " ";
    for (size_t place = 0; place < digits.size(); ++place)
        AppendDigit(text, digits[place], runs[place]);
    return text;
}

void HebrewPair(GlyphText& text, int n) {
    constexpr int kUnits = 173, kTens = 182;
    constexpr int kVav = kUnits + 5, kZayin = kUnits + 6, kTet = kUnits + 8;
    // 15 and 16 avoid spelling a divine name: tet-vav and tet-zayin.
    if (n == 15 || n == 16) {
        text += {GlyphCode(n == 15 ? kVav : kZayin), GlyphCode(kTet)};
        return;
    }
    AppendDigit(text, n % 10, kUnits);
    AppendDigit(text, n / 10, kTens);
}

// Aryabhata's pair rule for 0..99, each code optionally behind vowel sign i.
void AryabhataPair(GlyphText& text, int n, bool hundredfold) {
    constexpr int kVowelI = 160;
    const auto consonant = [&](int code) {
        if (hundredfold) text += GlyphCode(kVowelI);
        text += GlyphCode(code);
    };
    if (n == 0) return;
    if (n <= 25) {  // ka .. ma stand for 1..25
        consonant(160 + n);
    } else if (n <= 29) {  // n - 20, then the consonant for 20
        consonant(160 + n - 20);
        consonant(180);
    } else {  // ya .. sa stand for 30..90
        if (n % 10 > 0) consonant(160 + n % 10);
        consonant(183 + n / 10);
    }
}

}  // namespace

GlyphText EthiopicNumeral(int32_t value) {
    constexpr int kUnits = 223, kTens = 232, kHundred = 241, kTenThousand = 242;
    const Places p = Split(value);
    GlyphText text = " ";
    if (p.tenThousands > 0) {
        AppendDigit(text, p.tenThousands, kUnits);
        text += GlyphCode(kTenThousand);
    }
    if (p.thousands > 0) {  // a thousand is ten hundreds
        AppendDigit(text, p.thousands, kTens);
        text += GlyphCode(kHundred);
    }
    if (p.hundreds > 0) {
        AppendDigit(text, p.hundreds, kUnits);
        text += GlyphCode(kHundred);
    }
    AppendDigit(text, p.tens, kTens);
    AppendDigit(text, p.units, kUnits);
    return text;
}

GlyphText ArmenianNumeral(int32_t value) {
    constexpr int kUnits = 61, kTens = 70, kHundreds = 79, kThousands = 88;
    // No letters beyond Keh (9000): the ten-thousands reuse the units.
    return OneLetterPerPlace(value, {kUnits, kThousands, kHundreds, kTens, kUnits});
}

GlyphText IonicNumeral(int32_t value) {
    constexpr int kMyriad = 201, kUnits = 202, kTens = 211, kHundreds = 220;
    constexpr char kThousandsSign = ',';
    const Places p = Split(value);
    GlyphText text = " ";
    if (p.tenThousands > 1) AppendDigit(text, p.tenThousands, kUnits);
    if (p.tenThousands > 0) text += GlyphCode(kMyriad);
    if (p.thousands > 0) {
        text += kThousandsSign;
        AppendDigit(text, p.thousands, kUnits);
    }
    AppendDigit(text, p.hundreds, kHundreds);
    AppendDigit(text, p.tens, kTens);
    AppendDigit(text, p.units, kUnits);
    return text;
}

GlyphText HebrewNumeral(int32_t value) {
    constexpr int kHundreds = 191, kGeresh = 200;
    GlyphText text = " ";
    HebrewPair(text, value % 100);
    AppendDigit(text, value / 100 % 10, kHundreds);
    if (value >= 1000) {
        text += GlyphCode(kGeresh);
        HebrewPair(text, value / 1000);
    }
    return text;
}

GlyphText GothicNumeral(int32_t value) {
    constexpr int kUnits = 58, kTens = 67, kHundreds = 76;
    // The thousands count is written with the tens and units letters, unmarked.
    return OneLetterPerPlace(value, {kTens, kUnits, kHundreds, kTens, kUnits});
}

GlyphText AryabhataNumeral(int32_t value) {
    constexpr int kVowelU = 194;
    GlyphText text = " ";
    AryabhataPair(text, value % 100, false);
    AryabhataPair(text, value % 10000 / 100, true);
    if (const int tenThousands = value / 10000; tenThousands > 0) {
        text += {GlyphCode(160 + tenThousands), GlyphCode(kVowelU)};
    }
    return text;
}

}  // namespace numoral

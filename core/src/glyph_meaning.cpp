// Numoral — the meaning of every code of the program's fonts.
#include "numoral/glyph_meaning.h"

#include <array>

#include "numoral/code_page.h"

namespace numoral {
namespace {

#include "glyph_meanings.inc"

// The UTF-8 spelling of every Windows-1252 character, for the system fonts.
struct Utf8Char {
    std::array<char, 3> bytes;
    uint8_t size;
};

constexpr Utf8Char EncodeUtf8(char16_t c) {
    if (c < 0x80) return {{static_cast<char>(c), 0, 0}, 1};
    if (c < 0x800) {
        return {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
    }
    return {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))},
            3};
}

const std::array<Utf8Char, 256> kWindows1252Utf8 = [] {
    std::array<Utf8Char, 256> table{};
    for (int code = 0; code < 256; ++code) {
        table[code] = EncodeUtf8(Windows1252Char(static_cast<uint8_t>(code)));
    }
    return table;
}();

}  // namespace

GlyphMeaning MeaningOf(FontFace font, uint8_t code) {
    switch (font) {
        case FontFace::Glyfo:
            return kGlyfoMeanings[code];
        case FontFace::Glyfob:
            return kGlyfobMeanings[code];
        case FontFace::Glyfoc:
            return kGlyfocMeanings[code];
        case FontFace::Glyfod:
            return kGlyfodMeanings[code];
        case FontFace::Symbol:
        case FontFace::Verdana: {
            const Utf8Char& c = kWindows1252Utf8[code];
            if (code < 0x20) return {{}, false};
            return {{c.bytes.data(), c.size}, false};
        }
        case FontFace::None:
            break;
    }
    return {{}, false};
}

std::span<const DesignedHeight> DesignedHeights() { return kDesignedHeights; }

}  // namespace numoral

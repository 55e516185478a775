// Numoral — the meaning of every code of the program's fonts.
#include "numoral/glyph_meaning.h"

#include <array>
#include <string>

#include "numoral/code_page.h"
#include "numoral/utf8.h"

namespace numoral {
namespace {

#include "glyph_meanings.inc"

// The UTF-8 spelling of every Windows-1252 character, for the system fonts.
const std::array<std::string, 256> kWindows1252Utf8 = [] {
    std::array<std::string, 256> table;
    for (int code = 0x20; code < 256; ++code) {
        AppendUtf8(table[code], Windows1252Char(static_cast<uint8_t>(code)));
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
        case FontFace::Verdana:
            return {kWindows1252Utf8[code], false};
        case FontFace::None:
            break;
    }
    return {{}, false};
}

std::span<const DesignedHeight> DesignedHeights() { return kDesignedHeights; }

}  // namespace numoral

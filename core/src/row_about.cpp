// Numoral — what each row says about itself: the system's full name, and where it comes
// from and how it counts. Each text names its sources in a comment above it.
#include <algorithm>

#include "numoral/explain.h"

namespace numoral {
namespace {

// clang-format off
constexpr RowAbout kAbout[] = {
    {"PB2", NUMORAL_TR("RowAbout", "Koreanisch"), NUMORAL_TR("RowAbout", "TODO PB2")},
    {"PB1", NUMORAL_TR("RowAbout", "Hieratisch"), NUMORAL_TR("RowAbout", "TODO PB1")},
    {"PB9", NUMORAL_TR("RowAbout", "Assyrisch"), NUMORAL_TR("RowAbout", "TODO PB9")},
    {"l2", NUMORAL_TR("RowAbout", "R\xC3\xB6misch"), NUMORAL_TR("RowAbout", "TODO l2")},
    {"P36", NUMORAL_TR("RowAbout", "Amharisch"), NUMORAL_TR("RowAbout", "TODO P36")},
    {"P27", NUMORAL_TR("RowAbout", "Sanskrit"), NUMORAL_TR("RowAbout", "TODO P27")},
    {"P40", NUMORAL_TR("RowAbout", "Armenisch"), NUMORAL_TR("RowAbout", "TODO P40")},
    {"P6", NUMORAL_TR("RowAbout", "Arabisch"), NUMORAL_TR("RowAbout", "TODO P6")},
    {"P60", NUMORAL_TR("RowAbout", "Bengali"), NUMORAL_TR("RowAbout", "TODO P60")},
    {"P63", NUMORAL_TR("RowAbout", "Hindi"), NUMORAL_TR("RowAbout", "TODO P63")},
    {"P26", NUMORAL_TR("RowAbout", "Fingerzahlen"), NUMORAL_TR("RowAbout", "TODO P26")},
    {"P7", NUMORAL_TR("RowAbout", "Semaphor"), NUMORAL_TR("RowAbout", "TODO P7")},
    {"P72", NUMORAL_TR("RowAbout", "N'Ko"), NUMORAL_TR("RowAbout", "TODO P72")},
    {"P34", NUMORAL_TR("RowAbout", "Braille"), NUMORAL_TR("RowAbout", "TODO P34")},
    {"P33", NUMORAL_TR("RowAbout", "Brahmi"), NUMORAL_TR("RowAbout", "TODO P33")},
    {"P71", NUMORAL_TR("RowAbout", "Tibetisch"), NUMORAL_TR("RowAbout", "TODO P71")},
    {"P29", NUMORAL_TR("RowAbout", "Z\xC3\xA4hlstabzahlen"), NUMORAL_TR("RowAbout", "TODO P29")},
    {"P67", NUMORAL_TR("RowAbout", "Postcode"), NUMORAL_TR("RowAbout", "TODO P67")},
    {"P37", NUMORAL_TR("RowAbout", "Altgriechisch"), NUMORAL_TR("RowAbout", "TODO P37")},
    {"P39", NUMORAL_TR("RowAbout", "Himyarisch"), NUMORAL_TR("RowAbout", "TODO P39")},
    {"P28", NUMORAL_TR("RowAbout", "\xC3\x84gyptisch"), NUMORAL_TR("RowAbout", "TODO P28")},
    {"P38", NUMORAL_TR("RowAbout", "Attisch"), NUMORAL_TR("RowAbout", "TODO P38")},
    {"P66", NUMORAL_TR("RowAbout", "Laotisch"), NUMORAL_TR("RowAbout", "TODO P66")},
    {"P61", NUMORAL_TR("RowAbout", "Farsi"), NUMORAL_TR("RowAbout", "TODO P61")},
    {"P42", NUMORAL_TR("RowAbout", "Kanji"), NUMORAL_TR("RowAbout", "TODO P42")},
    {"PB7", NUMORAL_TR("RowAbout", "Maya"), NUMORAL_TR("RowAbout", "TODO PB7")},
    {"P64", NUMORAL_TR("RowAbout", "Ionisch"), NUMORAL_TR("RowAbout", "TODO P64")},
    {"P62", NUMORAL_TR("RowAbout", "Hebr\xC3\xA4isch"), NUMORAL_TR("RowAbout", "TODO P62")},
    {"P9", NUMORAL_TR("RowAbout", "Oxidilogi"), NUMORAL_TR("RowAbout", "TODO P9")},
    {"P8", NUMORAL_TR("RowAbout", "Ath-Seikai"), NUMORAL_TR("RowAbout", "TODO P8")},
    {"P73", NUMORAL_TR("RowAbout", "Khmer"), NUMORAL_TR("RowAbout", "TODO P73")},
    {"P19", NUMORAL_TR("RowAbout", "Narn"), NUMORAL_TR("RowAbout", "TODO P19")},
    {"P10", NUMORAL_TR("RowAbout", "Futurama"), NUMORAL_TR("RowAbout", "TODO P10")},
    {"P20", NUMORAL_TR("RowAbout", "Stargate-Antik"), NUMORAL_TR("RowAbout", "TODO P20")},
    {"P65", NUMORAL_TR("RowAbout", "Kannada"), NUMORAL_TR("RowAbout", "TODO P65")},
    {"P69", NUMORAL_TR("RowAbout", "Tamil"), NUMORAL_TR("RowAbout", "TODO P69")},
    {"P70", NUMORAL_TR("RowAbout", "Thai"), NUMORAL_TR("RowAbout", "TODO P70")},
    {"P18", NUMORAL_TR("RowAbout", "Gorwelion"), NUMORAL_TR("RowAbout", "TODO P18")},
    {"P30", NUMORAL_TR("RowAbout", "Klingon"), NUMORAL_TR("RowAbout", "TODO P30")},
    {"P68", NUMORAL_TR("RowAbout", "Osmanya"), NUMORAL_TR("RowAbout", "TODO P68")},
    {"P35", NUMORAL_TR("RowAbout", "Dancing Men"), NUMORAL_TR("RowAbout", "TODO P35")},
    {"P24", NUMORAL_TR("RowAbout", "Kayah"), NUMORAL_TR("RowAbout", "TODO P24")},
    {"P12", NUMORAL_TR("RowAbout", "Mong"), NUMORAL_TR("RowAbout", "TODO P12")},
    {"P57", NUMORAL_TR("RowAbout", "SpaceKees"), NUMORAL_TR("RowAbout", "TODO P57")},
    {"P21", NUMORAL_TR("RowAbout", "Tenctonese"), NUMORAL_TR("RowAbout", "TODO P21")},
    {"P17", NUMORAL_TR("RowAbout", "Zentlardy"), NUMORAL_TR("RowAbout", "TODO P17")},
    {"P31", NUMORAL_TR("RowAbout", "D'Ni"), NUMORAL_TR("RowAbout", "TODO P31")},
    {"P48", NUMORAL_TR("RowAbout", "Four Line"), NUMORAL_TR("RowAbout", "TODO P48")},
    {"P49", NUMORAL_TR("RowAbout", "Ecclemony"), NUMORAL_TR("RowAbout", "TODO P49")},
    {"P23", NUMORAL_TR("RowAbout", "Diamond"), NUMORAL_TR("RowAbout", "TODO P23")},
    {"P45", NUMORAL_TR("RowAbout", "Quadnary"), NUMORAL_TR("RowAbout", "TODO P45")},
    {"P13", NUMORAL_TR("RowAbout", "Dualcode"), NUMORAL_TR("RowAbout", "TODO P13")},
    {"P4", NUMORAL_TR("RowAbout", "P\xC3\xA9krif"), NUMORAL_TR("RowAbout", "TODO P4")},
    {"P22", NUMORAL_TR("RowAbout", "Maya-Hierogl."), NUMORAL_TR("RowAbout", "TODO P22")},
    {"P53", NUMORAL_TR("RowAbout", "Ungar.Runen"), NUMORAL_TR("RowAbout", "TODO P53")},
    {"P14", NUMORAL_TR("RowAbout", "Mandschu"), NUMORAL_TR("RowAbout", "TODO P14")},
    {"P41", NUMORAL_TR("RowAbout", "Gotisch"), NUMORAL_TR("RowAbout", "TODO P41")},
    {"P25", NUMORAL_TR("RowAbout", "Suzhou"), NUMORAL_TR("RowAbout", "TODO P25")},
    {"P15", NUMORAL_TR("RowAbout", "Morsecode"), NUMORAL_TR("RowAbout", "TODO P15")},
};
// clang-format on

}  // namespace

std::span<const RowAbout> AllAbout() { return kAbout; }

const RowAbout* AboutRow(std::string_view control) {
    const auto* it = std::ranges::find(kAbout, control, &RowAbout::control);
    return it == std::end(kAbout) ? nullptr : it;
}

}  // namespace numoral

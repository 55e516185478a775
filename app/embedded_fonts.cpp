// Numoral — the program's own fonts and their private registration.
#include "embedded_fonts.h"

#include <cassert>
#include <utility>

#include "named_resources.h"
#include "numoral/rows.h"

namespace numoral {
namespace {

// The resource folder of the fonts; the entries are named GLYFO, GLYFOB, GLYFOC, GLYFOD.
constexpr char kFontFolder[] = ":/numoral/fonts";

constexpr std::array<FontFace, EmbeddedFonts::kSlotCount> kSlotFaces{
    FontFace::Glyfo, FontFace::Glyfob, FontFace::Glyfoc, FontFace::Glyfod};

size_t IndexOf(int number) {
    assert(number >= 1 && number <= EmbeddedFonts::kSlotCount);
    return static_cast<size_t>(number - 1);
}

}  // namespace

QByteArray EmbeddedFontData(const QString& lookupName) {
    return ReadNamedResource(kFontFolder, lookupName);
}

EmbeddedFonts::EmbeddedFonts(FontRegistry registry) : registry_(std::move(registry)) {}

const FontSlot& EmbeddedFonts::Slot(int number) const { return slots_[IndexOf(number)]; }

FontSlot& EmbeddedFonts::MutableSlot(int number) { return slots_[IndexOf(number)]; }

QString EmbeddedFonts::FamilyOfSlot(int number) {
    return QString::fromUtf8(FamilyName(kSlotFaces[IndexOf(number)]));
}

QString EmbeddedFonts::LookupNameOfSlot(int number) { return FamilyOfSlot(number).toLower(); }

void EmbeddedFonts::LoadEmbeddedFont(const QString& lookupName, int number) {
    MutableSlot(number).handle = registry_.add(EmbeddedFontData(lookupName));
}

void EmbeddedFonts::LoadMissing(QStringList installedFamilies) {
    for (int number = 1; number <= kSlotCount; ++number) {
        MutableSlot(number).loaded = false;
        if (!installedFamilies.contains(FamilyOfSlot(number), Qt::CaseInsensitive)) {
            LoadEmbeddedFont(LookupNameOfSlot(number), number);
            MutableSlot(number).loaded = true;
        }
    }
}

void EmbeddedFonts::RemoveLoaded() {
    for (int number = 1; number <= kSlotCount; ++number) {
        if (Slot(number).loaded) registry_.remove(Slot(number).handle);
    }
}

}  // namespace numoral

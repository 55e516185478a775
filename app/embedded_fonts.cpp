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

const FontSlot& EmbeddedFonts::slot(int number) const { return slots_[IndexOf(number)]; }

FontSlot& EmbeddedFonts::mutableSlot(int number) { return slots_[IndexOf(number)]; }

QString EmbeddedFonts::FamilyOfSlot(int number) {
    return QString::fromUtf8(FamilyName(kSlotFaces[IndexOf(number)]));
}

QString EmbeddedFonts::LookupNameOfSlot(int number) { return FamilyOfSlot(number).toLower(); }

bool EmbeddedFonts::LoadEmbeddedFont(const QString& lookupName, int number) {
    mutableSlot(number).handle = registry_.add(EmbeddedFontData(lookupName));
    return true;
}

void EmbeddedFonts::LoadMissing(QStringList installedFamilies) {
    for (int number = 1; number <= kSlotCount; ++number) {
        mutableSlot(number).loaded = false;
        if (!installedFamilies.contains(FamilyOfSlot(number), Qt::CaseInsensitive)) {
            const bool loaded = LoadEmbeddedFont(LookupNameOfSlot(number), number);
            mutableSlot(number).loaded = loaded;
        }
    }
}

void EmbeddedFonts::RemoveLoaded() {
    for (int number = 1; number <= kSlotCount; ++number) {
        if (slot(number).loaded) registry_.remove(slot(number).handle);
    }
}

}  // namespace numoral

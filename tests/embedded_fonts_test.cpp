// Numoral tests — the program's own fonts: found among its resources by name in any
// letter case, registered for the process at the first activation when the system has
// no family of their name, used as installed otherwise, and removed again at the close.
//
// A font "installed on the system" is played by a font the test registers itself
// before the window comes up: the program sees it among the families like any other.
#include "embedded_fonts.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QTest>
#include <array>
#include <utility>
#include <vector>

#include "numoral/number_entry.h"
#include "numoral/refresh.h"
#include "window_fixture.h"

namespace numoral::test {
namespace {

const std::array<QString, 4> kSlotFamilies{"Glyfo", "Glyfob", "Glyfoc", "Glyfod"};

bool Installed(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// What the window asked of the font database, in order.
struct RegistryLog {
    std::vector<int> added;    // the handles the registrations returned
    std::vector<int> removed;  // the handles given to the removals
};

// Qt's font database, with every call written down; the font whose bytes are `failing`
// is not registered, and its registration returns -1.
FontRegistry Logging(RegistryLog& log, QByteArray failing = {}) {
    return {[&log, failing](const QByteArray& data) {
                const int handle = !failing.isEmpty() && data == failing
                                       ? -1
                                       : QFontDatabase::addApplicationFontFromData(data);
                log.added.push_back(handle);
                return handle;
            },
            [&log](int handle) {
                log.removed.push_back(handle);
                return QFontDatabase::removeApplicationFont(handle);
            }};
}

// The font a text panel draws in: its own, with no other font filling in.
QRawFont DrawnFont(const GlyphTextPanel& panel) {
    QFont font = panel.font();
    font.setStyleStrategy(QFont::NoFontMerging);
    return QRawFont::fromFont(font);
}

class FontSlots : public WindowTest {
  protected:
    // The window comes up in the test, once the test has set the stage.
    void SetUp() override {
        // These tests decide which of the four families are installed, so they need a
        // system that has none of them.
        for (const QString& family : kSlotFamilies) {
            if (Installed(family)) {
                GTEST_SKIP() << family.toStdString() << " is installed on this system";
            }
        }
    }
    void TearDown() override {
        WindowTest::TearDown();
        for (const int id : installed_) QFontDatabase::removeApplicationFont(id);
    }

    // Plays a family installed on the system.
    void Install(const QString& fontFile) {
        const int id = QFontDatabase::addApplicationFont(fontFile);
        ASSERT_NE(id, -1) << fontFile.toStdString();
        installed_.push_back(id);
    }
    void Show(FontRegistry registry) {
        window_ = std::make_unique<Tnumoral>(nullptr, std::move(registry));
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    const FontSlot& Slot(int number) const { return window_->Fonts().Slot(number); }
    // The text panels of the rows drawn in `family`.
    std::vector<GlyphTextPanel*> PanelsIn(const QString& family) const {
        std::vector<GlyphTextPanel*> panels;
        for (const NumeralRow& row : AllRows()) {
            if (row.kind == ValueKind::TextPanel && FamilyOf(row.font) == family) {
                panels.push_back(Panel(QString::fromUtf8(row.control)));
            }
        }
        return panels;
    }

    RegistryLog log_;
    std::vector<int> installed_;
};

struct InstalledCase {
    const char* what;
    std::vector<QString> fontFiles;  // installed before the window comes up
    // Per slot: the family its rows are drawn in; the program registers exactly the
    // slots whose family it finds not installed.
    std::array<QString, 4> drawnIn;
    std::array<bool, 4> installed;
};

void PrintTo(const InstalledCase& c, std::ostream* os) { *os << c.what; }

class FontsAtActivationAndClose : public FontSlots,
                                  public testing::WithParamInterface<InstalledCase> {};

TEST_P(FontsAtActivationAndClose, RegistersWhatIsMissingAndRemovesOnlyThatAtClose) {
    const InstalledCase& c = GetParam();
    for (const QString& file : c.fontFiles) ASSERT_NO_FATAL_FAILURE(Install(file));
    ASSERT_NO_FATAL_FAILURE(Show(Logging(log_)));

    std::vector<int> registered;  // the handles of the registered slots, in slot order
    for (int number = 1; number <= 4; ++number) {
        const QString& family = kSlotFamilies[number - 1];
        SCOPED_TRACE(family.toStdString());
        const FontSlot& slot = Slot(number);
        EXPECT_EQ(slot.loaded, !c.installed[number - 1]);
        if (slot.loaded) {
            // The slot's handle is the registration of this slot's own font.
            EXPECT_EQ(QFontDatabase::applicationFontFamilies(slot.handle), QStringList{family});
            registered.push_back(slot.handle);
        } else {
            EXPECT_EQ(slot.handle, -1);
        }
        EXPECT_TRUE(Installed(family));

        const std::vector<GlyphTextPanel*> panels = PanelsIn(family);
        ASSERT_FALSE(panels.empty());
        for (const GlyphTextPanel* panel : panels) {
            SCOPED_TRACE(panel->objectName().toStdString());
            const QRawFont font = DrawnFont(*panel);
            EXPECT_EQ(font.familyName(), c.drawnIn[number - 1]);
            if (c.drawnIn[number - 1] != family) continue;
            // The program's own font: every code of the row's value has a glyph in it.
            const GlyphRunLayout run = LayOutGlyphRun(font, panel->glyphText(), 1e9);
            ASSERT_FALSE(run.glyphs.isEmpty());
            EXPECT_FALSE(run.glyphs.contains(0u)) << panel->glyphText().toHex(' ').toStdString();
        }
    }
    // Each missing font registered once, in slot order, and nothing else.
    EXPECT_EQ(log_.added, registered);
    EXPECT_TRUE(log_.removed.empty());

    window_->close();
    EXPECT_EQ(log_.removed, registered);
    EXPECT_EQ(log_.added, registered);
    for (int number = 1; number <= 4; ++number) {
        EXPECT_EQ(Installed(kSlotFamilies[number - 1]), c.installed[number - 1])
            << kSlotFamilies[number - 1].toStdString();
    }
}

const QString kFonts = QStringLiteral(NUMORAL_FONTS_DIR);

INSTANTIATE_TEST_SUITE_P(Cases, FontsAtActivationAndClose,
                         testing::Values(InstalledCase{"none of the four installed",
                                                       {},
                                                       {"Glyfo", "Glyfob", "Glyfoc", "Glyfod"},
                                                       {false, false, false, false}},
                                         InstalledCase{"Glyfob installed as GLYFOB",
                                                       {INSTALLED_GLYFOB_FONT},
                                                       {"Glyfo", "GLYFOB", "Glyfoc", "Glyfod"},
                                                       {false, true, false, false}},
                                         InstalledCase{
                                             "all four installed",
                                             {kFonts + "/Glyfo.ttf", kFonts + "/Glyfob.ttf",
                                              kFonts + "/Glyfoc.ttf", kFonts + "/Glyfod.ttf"},
                                             {"Glyfo", "Glyfob", "Glyfoc", "Glyfod"},
                                             {true, true, true, true}}),
                         [](const testing::TestParamInfo<InstalledCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

// A font that fails to register is passed over without a word: its slot counts as
// loaded with no handle, the rows are filled all the same, and the close removes
// nothing of anyone else's.
TEST_F(FontSlots, AFontThatFailsToRegisterIsPassedOverSilently) {
    ASSERT_NO_FATAL_FAILURE(Install(PANEL_PROBE_FONT));
    const QByteArray glyfoc = EmbeddedFontData("glyfoc");
    ASSERT_FALSE(glyfoc.isEmpty());
    ASSERT_NO_FATAL_FAILURE(Show(Logging(log_, glyfoc)));

    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(Slot(3).loaded);
    EXPECT_EQ(Slot(3).handle, -1);
    EXPECT_FALSE(Installed("Glyfoc"));
    for (const int number : {1, 2, 4}) {
        EXPECT_TRUE(Slot(number).loaded) << number;
        EXPECT_NE(Slot(number).handle, -1) << number;
    }
    EXPECT_EQ(log_.added, (std::vector<int>{Slot(1).handle, Slot(2).handle, -1, Slot(4).handle}));

    // The refresh ran to the end: every text panel shows today's value.
    const std::string today = std::to_string(TodayDayCount());
    EXPECT_EQ(Entry()->text().toStdString(), today);
    const ChangeOutcome outcome = ComputeChange(today);
    for (const NumeralRow& row : AllRows()) {
        if (row.kind != ValueKind::TextPanel) continue;
        const auto& value = outcome.rows[static_cast<size_t>(&row - AllRows().data())];
        EXPECT_EQ(Panel(QString::fromUtf8(row.control))->glyphText().toStdString(),
                  value.text.value_or("-"))
            << row.control;
    }
    // The Glyfoc rows still ask for their family, and get what Qt puts in its place.
    for (const GlyphTextPanel* panel : PanelsIn("Glyfoc")) {
        EXPECT_EQ(panel->font().family(), "Glyfoc");
    }

    window_->close();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(log_.removed, log_.added);
    for (const char* family : {"Glyfo", "Glyfob", "Glyfod"}) EXPECT_FALSE(Installed(family));
    EXPECT_TRUE(Installed("PanelProbe"));
}

// Every spelling of a font's name finds that font's bytes; a name the program carries
// no font for finds nothing.
TEST(EmbeddedFontData, FindsAFontByItsNameInAnyLetterCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"glyfo", "Glyfo"},   {"GLYFO", "Glyfo"},   {"GlyFo", "Glyfo"},
        {"glyfob", "Glyfob"}, {"GLYFOC", "Glyfoc"}, {"glyfoD", "Glyfod"},
    };
    for (const auto& [name, family] : cases) {
        const QByteArray data = EmbeddedFontData(name);
        EXPECT_EQ(QRawFont(data, 12).familyName(), family) << name;
    }
    EXPECT_EQ(EmbeddedFontData("GLYFO"), EmbeddedFontData("glyfo"));
    EXPECT_EQ(EmbeddedFontData("GlyFo"), EmbeddedFontData("glyfo"));

    for (const char* unknown : {"glyfoe", "glyf", "", "glyfo.ttf", "glyfo "}) {
        EXPECT_TRUE(EmbeddedFontData(unknown).isEmpty()) << '"' << unknown << '"';
    }
}

}  // namespace
}  // namespace numoral::test

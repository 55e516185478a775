// Numoral tests — what one change of the entry field leaves in every row and in the
// message label.
#include "numoral/refresh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "numoral/number_entry.h"
#include "test_support.h"

namespace numoral::test {
namespace {

const RowValue& ValueOf(const ChangeOutcome& outcome, std::string_view control) {
    return outcome.rows[static_cast<size_t>(FindRow(control) - AllRows().data())];
}

size_t RowsWritten(const ChangeOutcome& outcome) {
    return static_cast<size_t>(
        std::ranges::count_if(outcome.rows, [](const RowValue& v) { return v.text || v.strip; }));
}

TEST(EntryState, ClassifiesTheText) {
    const struct {
        std::string_view text;
        EntryState state;
    } cases[] = {
        {"", EntryState::Empty},
        {"$", EntryState::Incomplete},
        {"0x", EntryState::Incomplete},
        {"-", EntryState::Incomplete},
        {"   ", EntryState::Incomplete},
        {"  $", EntryState::Incomplete},
        {"-$", EntryState::NotANumber},   // no sign before a hexadecimal number
        {"12 ", EntryState::NotANumber},  // nothing typed at the end makes it a number
        {"abc", EntryState::NotANumber},
        {"0", EntryState::InRange},
        {"$1F", EntryState::InRange},
        {"80000", EntryState::OutOfRange},
        {"2147483648", EntryState::OutOfRange},
        {"-2147483649", EntryState::OutOfRange},
        {"99999999999", EntryState::OutOfRange},
        {"$100000000", EntryState::OutOfRange},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyEntry(c.text), c.state) << "'" << c.text << "'";
}

TEST(Change, NumberInRangeWritesEveryRow) {
    const ChangeOutcome outcome = ComputeChange("1987");
    EXPECT_EQ(outcome.shown, "1987");
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(RowsWritten(outcome), 59u);
    EXPECT_EQ(ValueOf(outcome, "l2").text, "MCMLXXXVII");
    EXPECT_EQ(CodesOf(*ValueOf(outcome, "P6").text), (Codes{32, 59, 67, 66, 65}));
    EXPECT_EQ(ValueOf(outcome, "PB7").strip, StripOf(*FindRow("PB7"), 1987));
    EXPECT_EQ(ValueOf(outcome, "PB2").strip, StripOf(*FindRow("PB2"), 1987));
    EXPECT_EQ(ValueOf(outcome, "PB1").strip, StripOf(*FindRow("PB1"), 1987));
    EXPECT_EQ(ValueOf(outcome, "PB9").strip, StripOf(*FindRow("PB9"), 1987));
}

// The empty text, and a text that becomes a number when more is typed at its end: the
// field keeps it, and no row, the picture rows included, is written.
TEST(Change, EmptyOrIncompleteTextWritesNothingAndSaysNothing) {
    for (std::string_view text :
         {"", "$", "x", "X", "0x", "0X", "+", "-", " ", "   ", "  $", " -", " 0x"}) {
        const ChangeOutcome outcome = ComputeChange(text);
        EXPECT_EQ(outcome.shown, text);
        EXPECT_EQ(outcome.message, "") << "'" << text << "'";
        EXPECT_EQ(RowsWritten(outcome), 0u) << "'" << text << "'";
    }
}

// However large: a number beyond 32 bits is out of range like 80000.
TEST(Change, NumberOutOfRangeLeavesTheShortMessageAndEveryRowAsItWas) {
    for (std::string_view text : {"-1", "80000", "2147483647", "$FFFFFFFF", "-2147483648",
                                  "2147483648", "-2147483649", "99999999999", "$100000000"}) {
        const ChangeOutcome outcome = ComputeChange(text);
        EXPECT_EQ(outcome.shown, text);
        EXPECT_EQ(outcome.message, ShortRangeMessage()) << text;
        EXPECT_EQ(RowsWritten(outcome), 0u) << text;
    }
}

// A text that is no number, nor the beginning of one, becomes "0", and every row, the
// picture rows included, shows 0.
TEST(Change, TextThatIsNoNumberIsResetToZero) {
    const ChangeOutcome zero = ComputeChange("0");
    for (std::string_view text : {"abc", "12a", "7 ", "-0x1F", "-$", "$ ", "+-", "00x", "\t"}) {
        const ChangeOutcome outcome = ComputeChange(text);
        EXPECT_EQ(outcome.shown, "0") << text;
        EXPECT_EQ(outcome.message, "") << text;
        EXPECT_EQ(RowsWritten(outcome), 59u) << text;
        for (size_t i = 0; i < kRowCount; ++i) {
            EXPECT_EQ(outcome.rows[i].text, zero.rows[i].text)
                << text << " " << AllRows()[i].control;
            EXPECT_EQ(outcome.rows[i].strip, zero.rows[i].strip)
                << text << " " << AllRows()[i].control;
        }
    }
    EXPECT_EQ(ValueOf(zero, "PB2").strip, GlyphStripLayout{});  // nothing drawn, cursor 1
}

// Long texts in range draw the picture rows too, for the same value as the text rows.
TEST(Change, LongTextsInRangeDrawEveryPictureRow) {
    const ChangeOutcome outcome = ComputeChange("0000000000123");
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(RowsWritten(outcome), 59u);
    EXPECT_EQ(ValueOf(outcome, "PB2").strip, StripOf(*FindRow("PB2"), 123));
    EXPECT_EQ(ValueOf(outcome, "PB1").strip, StripOf(*FindRow("PB1"), 123));
    EXPECT_EQ(ValueOf(outcome, "PB9").strip, StripOf(*FindRow("PB9"), 123));
    EXPECT_EQ(ValueOf(outcome, "l2").text, "CXXIII");
    EXPECT_EQ(ValueOf(outcome, "P6").text->size(), 14u);  // every typed zero shows
}

TEST(Change, TypedFormsOfOneValue) {
    for (std::string_view text : {"7", "007", "+7", "$7", "0x7", "  7", "x07"}) {
        const ChangeOutcome outcome = ComputeChange(text);
        EXPECT_EQ(outcome.shown, text);
        EXPECT_EQ(ValueOf(outcome, "l2").text, "VII") << text;
        EXPECT_EQ(CodesOf(*ValueOf(outcome, "P13").text), (Codes{32, 106, 106, 106})) << text;
    }
    EXPECT_EQ(ValueOf(ComputeChange("-0"), "l2").text, "");
    EXPECT_EQ(CodesOf(*ValueOf(ComputeChange("-0"), "P6").text), (Codes{32, 55, 58}));
}

TEST(Change, CodeZeroStaysInTheComputedText) {
    EXPECT_EQ(CodesOf(*ValueOf(ComputeChange("$E"), "P19").text), (Codes{32, 223, 0}));
}

TEST(PictureRowCheck, HeadOfTheKoreanHieraticAndAssyrianRoutines) {
    EXPECT_EQ(CheckPictureRow("").valueToDraw, std::nullopt);
    EXPECT_EQ(CheckPictureRow("").message, "");
    EXPECT_EQ(CheckPictureRow("80000").valueToDraw, std::nullopt);
    EXPECT_EQ(CheckPictureRow("80000").message, LongRangeMessage());
    EXPECT_EQ(CheckPictureRow("-1").message, LongRangeMessage());
    EXPECT_EQ(CheckPictureRow("2147483648").message, LongRangeMessage());
    EXPECT_EQ(CheckPictureRow("$100000000").valueToDraw, std::nullopt);
    for (std::string_view incomplete : {"$", "-", "0x", "   ", " +"}) {
        EXPECT_EQ(CheckPictureRow(incomplete).valueToDraw, std::nullopt) << incomplete;
        EXPECT_EQ(CheckPictureRow(incomplete).message, "") << incomplete;
    }
    EXPECT_EQ(CheckPictureRow("abc").valueToDraw, 0);
    EXPECT_EQ(CheckPictureRow("-$").valueToDraw, 0);
    EXPECT_EQ(CheckPictureRow("0000012").valueToDraw, 12);
    EXPECT_EQ(CheckPictureRow("79999").valueToDraw, 79999);
    EXPECT_EQ(CheckPictureRow("79999").message, "");
}

// A million typed digits: every row is still computed whole.
TEST(Change, VeryLongDigitStrings) {
    const std::string text = std::string(1 << 20, '0') + "42";
    const ChangeOutcome outcome = ComputeChange(text);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(ValueOf(outcome, "l2").text, "XLII");
    EXPECT_EQ(ValueOf(outcome, "P6").text->size(), text.size() + 1);
    EXPECT_EQ(ValueOf(outcome, "P67").text->size(), 1 + 5 * text.size());
}

}  // namespace
}  // namespace numoral::test

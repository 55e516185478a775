// Numoral tests — rows that substitute every typed character.
#include "numoral/digit_substitution.h"

#include <gtest/gtest.h>

#include "numoral/rows.h"
#include "test_support.h"

namespace numoral::test {
namespace {

// Every row of the first-code family: its first code, and whether it reads right to left.
struct DigitRun {
    // Control name of the row; it is passed to RowText and also becomes the name of each
    // instantiated test.
    std::string_view control;
    // Code that the digit 0 maps to; digit d maps to first + d.
    int first;
    // When true, the codes come out in reverse typed order, so 79999 ends with first + 7 instead
    // of starting with it.
    bool reversed;
};

// clang-format off
constexpr DigitRun kRuns[] = {
    {"P6", 58, false},   {"P60", 71, false},  {"P63", 81, false},  {"P26", 245, false}, {"P7", 131, false},
    {"P72", 110, true},  {"P34", 243, false}, {"P33", 48, false},  {"P71", 223, false}, {"P29", 233, false},
    {"P8", 108, false},  {"P73", 203, false}, {"P19", 235, false}, {"P10", 197, false}, {"P20", 213, false},
    {"P65", 91, false},  {"P69", 160, false}, {"P70", 111, false}, {"P30", 243, false}, {"P68", 48, false},
    {"P35", 111, false}, {"P24", 161, false}, {"P12", 71, false},  {"P57", 229, false}, {"P21", 85, false},
    {"P17", 95, false},
};
// clang-format on

class FirstCodeRows : public testing::TestWithParam<DigitRun> {};

// Checks the two ends of the range each row is tested with: "0" and "79999".
TEST_P(FirstCodeRows, ZeroAndLargestValue) {
    const auto [control, f, reversed] = GetParam();
    // Every row's output begins with code 32, so "0" gives only 32 and the first code.
    EXPECT_EQ(CodesOf(RowText(control, "0")), (Codes{32, f}));
    // For P72, whose first code is 110, the reversed expectation is 32, 119, 119, 119, 119, 117.
    const Codes largest = reversed ? Codes{32, f + 9, f + 9, f + 9, f + 9, f + 7}
                                   : Codes{32, f + 7, f + 9, f + 9, f + 9, f + 9};
    EXPECT_EQ(CodesOf(RowText(control, "79999")), largest);
}

TEST_P(FirstCodeRows, LeadingZerosShow) {
    const auto [control, f, reversed] = GetParam();
    // Length 4 is the leading code plus one per typed character, so neither leading zero is
    // dropped.
    EXPECT_EQ(RowText(control, "007").size(), 4u);
}

// Names each instance after its control, such as P6, which keeps rows with the same first code
// apart: P34 and P30 both use 243, P33 and P68 both use 48.
INSTANTIATE_TEST_SUITE_P(AllRuns, FirstCodeRows, testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.control); });

TEST(MapDigits, EveryCharacterByTheSameArithmetic) {
    // A character's code is its value minus '0' plus the first code: '1' is 49, so 49 - 48 + 58 =
    // 59, and '9' gives 67.
    EXPECT_EQ(CodesOf(MapDigits("1987", 58)), (Codes{32, 59, 67, 66, 65}));
    EXPECT_EQ(CodesOf(MapDigits("+7", 58)), (Codes{32, 53, 65}));       // '+' is f - 5
    EXPECT_EQ(CodesOf(MapDigits(" 12", 58)), (Codes{32, 42, 59, 60}));  // a blank is f - 16
    // 'x' is 120, so 120 - 48 + 245 = 317, and 317 - 256 = 61.
    EXPECT_EQ(CodesOf(MapDigits("x", 245)), (Codes{32, 61}));           // wraps modulo 256
    // '$' is 36, giving 235 - 12 = 223; 'E' is 69, giving 235 + 21 = 256, which wraps to 0.
    EXPECT_EQ(CodesOf(MapDigits("$E", 235)), (Codes{32, 223, 0}));  // a code 0 stays in the text
}

TEST(MapDigitsReversed, LastTypedCharacterFirst) {
    // Reversing "1987" gives "7891", so the codes are 110 + 7, 110 + 8, 110 + 9 and 110 + 1.
    EXPECT_EQ(CodesOf(MapDigitsReversed("1987", 110)), (Codes{32, 117, 118, 119, 111}));
    // Leading zeros are kept and end up last.
    EXPECT_EQ(CodesOf(MapDigitsReversed("0012", 110)), (Codes{32, 112, 111, 110, 110}));
}

// clang-format off
const Codes kPostcode[10] = {
    {106, 106, 106, 32, 32}, {32, 32, 106, 106, 106}, {32, 106, 32, 106, 106}, {106, 32, 32, 106, 106},
    {32, 106, 106, 32, 106}, {106, 32, 106, 32, 106}, {106, 106, 32, 32, 106}, {32, 106, 106, 106, 32},
    {106, 32, 106, 106, 32}, {106, 106, 32, 106, 32},
};
// clang-format on

// clang-format off
const Codes kMorse[10] = {
    {45, 45, 45, 45, 45},     {183, 45, 45, 45, 45},    {183, 183, 45, 45, 45},   {183, 183, 183, 45, 45},
    {183, 183, 183, 183, 45}, {183, 183, 183, 183, 183}, {45, 183, 183, 183, 183}, {45, 45, 183, 183, 183},
    {45, 45, 45, 183, 183},   {45, 45, 45, 45, 183},
};
// clang-format on

TEST(PostcodeBars, EveryDigitHasThreeBarsAndTwoGaps) {
    // Each single digit yields the leading 32 and then that digit's five-code pattern from
    // kPostcode, where 106 is a bar and 32 a gap.
    for (int d = 0; d <= 9; ++d) {
        const std::string digit(1, static_cast<char>('0' + d));
        EXPECT_EQ(CodesOf(PostcodeBars(digit)), Codes{32} + kPostcode[d]) << d;
    }
}

TEST(MorseCode, EveryDigitIsFiveSymbolsAndABlank) {
    // Unlike PostcodeBars, MorseCode adds a 32 after the pattern; in kMorse, digits 1 to 5 open
    // with d codes of 183 and digits 6 to 9 open with d - 5 codes of 45.
    for (int d = 0; d <= 9; ++d) {
        const std::string digit(1, static_cast<char>('0' + d));
        EXPECT_EQ(CodesOf(MorseCode(digit)), Codes{32} + kMorse[d] + Codes{32}) << d;
    }
}

// A leading 32, then kMorse[1], kMorse[9], kMorse[8] and kMorse[7], each followed by 32.
const Codes kMorse1987 = {32, 183, 45, 45,  45,  45, 32, 45, 45,  45,  45,  183, 32,
                          45, 45,  45, 183, 183, 32, 45, 45, 183, 183, 183, 32};

// These cases cover rows outside the first-code family. P18 places digit d, coded 223 + d, between
// 233 and 234. P66 codes 0 to 5 as 121 + d and 6 to 9 as 243 + d, and other characters are offset
// from 243 as well: '$' gives 231 and 'F' wraps to 9. P61 moves 4, 5 and 6 to 68, 69 and 70, and
// gives a blank and '-' codes six higher than P6 does. P67 drops non-digits, while P15 turns each
// one into a blank, so "+7" opens with two 32s.
INSTANTIATE_TEST_SUITE_P(
    OwnRules, RowCodes,
    testing::Values(
        // Arabisch, as typed.
        RowCase{"P6", "1987", {32, 59, 67, 66, 65}}, RowCase{"P6", "007", {32, 58, 58, 65}},
        RowCase{"P6", "7", {32, 65}}, RowCase{"P6", "07", {32, 58, 65}},
        RowCase{"P6", "+7", {32, 53, 65}}, RowCase{"P6", " 12", {32, 42, 59, 60}},
        RowCase{"P6", "-0", {32, 55, 58}}, RowCase{"P6", "$1F", {32, 46, 59, 80}},
        // N'Ko reads right to left.
        RowCase{"P72", "1987", {32, 117, 118, 119, 111}},
        RowCase{"P72", "0012", {32, 112, 111, 110, 110}},
        // A code 0 from a hexadecimal letter.
        RowCase{"P19", "$E", {32, 223, 0}}, RowCase{"P73", "$e", {32, 191, 0}},
        RowCase{"P26", "x7", {32, 61, 252}},
        // Gorwelion frames its digits.
        RowCase{"P18", "0", {32, 233, 223, 234}},
        RowCase{"P18", "1987", {32, 233, 224, 232, 231, 230, 234}},
        RowCase{"P18", "79999", {32, 233, 230, 232, 232, 232, 232, 234}},
        // Laotisch: two pieces; other characters follow the second.
        RowCase{"P66", "0", {32, 121}}, RowCase{"P66", "1987", {32, 122, 252, 251, 250}},
        RowCase{"P66", "79999", {32, 250, 252, 252, 252, 252}},
        RowCase{"P66", "012345", {32, 121, 122, 123, 124, 125, 126}},
        RowCase{"P66", "6789", {32, 249, 250, 251, 252}}, RowCase{"P66", "$1F", {32, 231, 122, 9}},
        RowCase{"P66", " -5", {32, 227, 240, 126}},
        // Farsi: own 4, 5, 6.
        RowCase{"P61", "0", {32, 58}}, RowCase{"P61", "2024", {32, 60, 58, 60, 68}},
        RowCase{"P61", "79999", {32, 65, 67, 67, 67, 67}},
        RowCase{"P61", "0123456789", {32, 58, 59, 60, 61, 68, 69, 70, 65, 66, 67}},
        RowCase{"P61", " -1", {32, 48, 61, 59}},
        // Postcode: non-digits give nothing.
        RowCase{"P67", "0", {32, 106, 106, 106, 32, 32}},
        RowCase{"P67", "1987",
                Codes{32} + kPostcode[1] + kPostcode[9] + kPostcode[8] + kPostcode[7]},
        RowCase{
            "P67", "79999",
            Codes{32} + kPostcode[7] + kPostcode[9] + kPostcode[9] + kPostcode[9] + kPostcode[9]},
        RowCase{"P67", "+7", Codes{32} + kPostcode[7]},
        RowCase{"P67", "-0", Codes{32} + kPostcode[0]},
        RowCase{"P67", "$1F", Codes{32} + kPostcode[1]},
        RowCase{"P67", "007", Codes{32} + kPostcode[0] + kPostcode[0] + kPostcode[7]},
        // Morsecode: a blank behind every character.
        RowCase{"P15", "0", {32, 45, 45, 45, 45, 45, 32}}, RowCase{"P15", "1987", kMorse1987},
        RowCase{"P15", "79999",
                Codes{32} + kMorse[7] + Codes{32} + kMorse[9] + Codes{32} + kMorse[9] + Codes{32} +
                    kMorse[9] + Codes{32} + kMorse[9] + Codes{32}},
        RowCase{"P15", "+7", {32, 32, 45, 45, 183, 183, 183, 32}},
        RowCase{"P15", "-0", {32, 32, 45, 45, 45, 45, 45, 32}},
        RowCase{"P15", " 1", {32, 32, 183, 45, 45, 45, 45, 32}}),
    RowCaseName);

}  // namespace
}  // namespace numoral::test

// Numoral tests — additive rows.
#include "numoral/additive.h"

#include <gtest/gtest.h>

#include <array>

#include "test_support.h"

namespace numoral::test {
namespace {

struct RomanCase {
    int32_t value;
    std::string_view numeral;
};

class Roman : public testing::TestWithParam<RomanCase> {};

TEST_P(Roman, Numeral) { EXPECT_EQ(RomanNumeral(GetParam().value), GetParam().numeral); }

INSTANTIATE_TEST_SUITE_P(
    Values, Roman,
    testing::Values(RomanCase{0, ""}, RomanCase{4, "IV"}, RomanCase{9, "IX"}, RomanCase{14, "XIV"},
                    RomanCase{40, "XL"}, RomanCase{90, "XC"}, RomanCase{400, "CD"},
                    RomanCase{900, "CM"}, RomanCase{1987, "MCMLXXXVII"}, RomanCase{2024, "MMXXIV"},
                    RomanCase{3888, "MMMDCCCLXXXVIII"}, RomanCase{4999, "MMMMCMXCIX"},
                    RomanCase{5000, "V'M"}, RomanCase{5001, "V'MI"}, RomanCase{10000, "X'M"},
                    RomanCase{12345, "XII'MCCCXLV"}, RomanCase{15000, "XV'M"},
                    RomanCase{79999, "LXXIX'MCMXCIX"}),
    [](const auto& info) { return std::to_string(info.param.value); });

// Every digit of every place below the thousands, alone.
TEST(Roman, EveryDigitOfEveryPlace) {
    // clang-format off
    const std::array<std::array<std::string_view, 9>, 3> expected = {{
        {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
        {"X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
        {"C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    }};
    // clang-format on
    for (int place = 0, unit = 1; place < 3; ++place, unit *= 10) {
        for (int digit = 1; digit <= 9; ++digit) {
            EXPECT_EQ(RomanNumeral(digit * unit), expected[place][digit - 1]) << digit * unit;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Additive, RowCodes,
    testing::Values(
        // Ägyptisch.
        RowCase{"P28", "0", {32}},
        RowCase{"P28", "1987", Codes{32, 216} + Times(215, 9) + Times(214, 8) + Times(213, 7)},
        RowCase{"P28", "79999",
                Codes{32} + Times(217, 7) + Times(216, 9) + Times(215, 9) + Times(214, 9) +
                    Times(213, 9)},
        // Altgriechisch.
        RowCase{"P37", "0", {32}}, RowCase{"P37", "4", Codes{32} + Times(120, 4)},
        RowCase{"P37", "5", {32, 121}}, RowCase{"P37", "9", {32, 121, 120, 120, 120, 120}},
        RowCase{"P37", "500", Codes{32} + Times(124, 5)},
        RowCase{"P37", "5000", Codes{32} + Times(125, 5)},
        RowCase{"P37", "1987",
                Codes{32, 125} + Times(124, 9) + Codes{123} + Times(122, 3) + Codes{121, 120, 120}},
        RowCase{"P37", "79999",
                Codes{32} + Times(126, 7) + Times(125, 9) + Times(124, 9) + Codes{123} +
                    Times(122, 4) + Codes{121} + Times(120, 4)},
        // Attisch.
        RowCase{"P38", "0", {32}}, RowCase{"P38", "4", Codes{32} + Times(120, 4)},
        RowCase{"P38", "5", {32, 218}}, RowCase{"P38", "9", {32, 218, 120, 120, 120, 120}},
        RowCase{"P38", "500", {32, 220}}, RowCase{"P38", "5000", {32, 221}},
        RowCase{"P38", "50000", {32, 222}},
        RowCase{"P38", "1987",
                Codes{32, 125, 220} + Times(124, 4) + Codes{219} + Times(122, 3) +
                    Codes{218, 120, 120}},
        RowCase{"P38", "79999",
                Codes{32, 222, 126, 126, 221} + Times(125, 4) + Codes{220} + Times(124, 4) +
                    Codes{219} + Times(122, 4) + Codes{218} + Times(120, 4)},
        // Ungar.Runen.
        RowCase{"P53", "0", {32}}, RowCase{"P53", "4", Codes{32} + Times(122, 4)},
        RowCase{"P53", "1000", {32, 122, 160}}, RowCase{"P53", "50000", {32, 125, 160}},
        RowCase{"P53", "1987",
                Codes{32, 122, 160} + Times(126, 9) + Codes{125, 124, 124, 124, 123, 122, 122}},
        RowCase{"P53", "79999",
                Codes{32, 125, 124, 124, 123} + Times(122, 4) + Codes{160} + Times(126, 9) +
                    Codes{125} + Times(124, 4) + Codes{123} + Times(122, 4)},
        // Himyarisch, from the typed characters, units first.
        RowCase{"P39", "0", {32, 195, 195}}, RowCase{"P39", "5", {32, 195, 201, 195}},
        RowCase{"P39", "7", {32, 195, 196, 196, 201, 195}},
        RowCase{"P39", "1987",
                Codes{32, 195, 196, 196, 201} + Times(197, 3) + Codes{202} + Times(198, 9) +
                    Codes{199, 195}},
        RowCase{"P39", "79999",
                Codes{32, 195} + Times(196, 4) + Codes{201} + Times(197, 4) + Codes{202} +
                    Times(198, 9) + Times(199, 9) + Times(200, 7) + Codes{195}},
        RowCase{"P39", "42", Codes{32, 195, 196, 196} + Times(197, 4) + Codes{195}},
        RowCase{"P39", "00042", Codes{32, 195, 196, 196} + Times(197, 4) + Codes{195}},
        RowCase{"P39", "000042", Codes{32, 195, 196, 196} + Times(197, 4) + Codes{195}},
        RowCase{"P39", "$1F", {32, 195, 197, 195}},
        RowCase{"P39", "+7", {32, 195, 196, 196, 201, 195}},
        RowCase{"P39", "$12345",
                Codes{32, 195} + Times(201, 1) + Times(197, 4) + Times(198, 3) + Times(199, 2) +
                    Codes{200, 195}}),
    RowCaseName);

}  // namespace
}  // namespace numoral::test

// Numoral tests — multiplicative rows.
#include <gtest/gtest.h>

#include "test_support.h"

namespace numoral::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Multiplicative, RowCodes,
    testing::Values(
        // Kanji: the multiplier 1 is left out.
        RowCase{"P42", "0", {32}}, RowCase{"P42", "10", {32, 106}},
        RowCase{"P42", "11", {32, 106, 97}}, RowCase{"P42", "20", {32, 98, 106}},
        RowCase{"P42", "1000", {32, 108}}, RowCase{"P42", "2005", {32, 98, 108, 101}},
        RowCase{"P42", "10000", {32, 109}},
        RowCase{"P42", "1987", {32, 108, 105, 107, 104, 106, 103}},
        RowCase{"P42", "79999", {32, 103, 109, 105, 108, 105, 107, 105, 106, 105}},
        // Suzhou: same rule, other codes.
        RowCase{"P25", "0", {32}}, RowCase{"P25", "10", {32, 36}}, RowCase{"P25", "1000", {32, 34}},
        RowCase{"P25", "2005", {32, 63, 34, 66}}, RowCase{"P25", "10000", {32, 33}},
        RowCase{"P25", "1987", {32, 34, 70, 35, 69, 36, 68}},
        RowCase{"P25", "79999", {32, 68, 33, 70, 34, 70, 35, 70, 36, 70}},
        // Mandschu: the multiplier 1 is written; no sign for the tens.
        RowCase{"P14", "0", {32}}, RowCase{"P14", "7", {32, 87}}, RowCase{"P14", "10", {32, 90}},
        RowCase{"P14", "15", {32, 95}}, RowCase{"P14", "19", {32, 99}},
        RowCase{"P14", "20", {32, 100}}, RowCase{"P14", "21", {32, 100, 81}},
        RowCase{"P14", "99", {32, 107, 89}}, RowCase{"P14", "100", {32, 81, 108}},
        RowCase{"P14", "110", {32, 81, 108, 90}}, RowCase{"P14", "1000", {32, 81, 109}},
        RowCase{"P14", "1987", {32, 81, 109, 89, 108, 106, 87}},
        RowCase{"P14", "10000", {32, 81, 110}},
        RowCase{"P14", "12345", {32, 81, 110, 82, 109, 83, 108, 102, 85}},
        RowCase{"P14", "79999", {32, 87, 110, 89, 109, 89, 108, 107, 89}}),
    RowCaseName);

}  // namespace
}  // namespace numoral::test

// Numoral tests — building expected code lists and reading row values.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "numoral/glyph_text.h"

namespace numoral::test {

using Codes = std::vector<int>;

// `code` repeated `count` times, for expectations such as "215 x9".
inline Codes Times(int code, int count) { return Codes(static_cast<size_t>(count), code); }

inline Codes operator+(Codes a, const Codes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Codes CodesOf(const GlyphText& text) {
    Codes codes;
    for (char c : text) codes.push_back(CharCode(c));
    return codes;
}

// The value text a row computes for a typed text whose number lies in range.
GlyphText RowText(std::string_view control, std::string_view typed);

// A test name from data: letters and digits kept, everything else spelled out.
std::string TagOf(std::string_view text);

// One row given one typed text, and the codes it must show.
struct RowCase {
    std::string_view control;
    std::string_view typed;
    Codes expected;
};

// Prints a case as "P6 '1987'" in failure messages.
void PrintTo(const RowCase& c, std::ostream* os);

std::string RowCaseName(const testing::TestParamInfo<RowCase>& info);

// Checks each case through the row table, as the window computes it.
class RowCodes : public testing::TestWithParam<RowCase> {};

}  // namespace numoral::test

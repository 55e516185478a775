// Numoral tests — shared helpers.
#include "test_support.h"

#include "numoral/number_entry.h"
#include "numoral/refresh.h"
#include "numoral/rows.h"

namespace numoral::test {

GlyphText RowText(std::string_view control, std::string_view typed) {
    const NumeralRow* row = FindRow(control);
    if (row == nullptr || row->text == nullptr) {
        ADD_FAILURE() << "no text row " << control;
        return {};
    }
    return *ComputeRow(*row, Entry{typed, ReadNumber(typed)}).text;
}

std::string TagOf(std::string_view text) {
    std::string tag;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            tag += c;
        } else if (c == ' ') {
            tag += "_blank_";
        } else if (c == '+') {
            tag += "plus";
        } else if (c == '-') {
            tag += "minus";
        } else if (c == '$') {
            tag += "dollar";
        } else {
            tag += "_" + std::to_string(CharCode(c)) + "_";
        }
    }
    return tag.empty() ? "empty" : tag;
}

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.control << " '" << c.typed << "'"; }

std::string RowCaseName(const testing::TestParamInfo<RowCase>& info) {
    return TagOf(info.param.control) + "_" + TagOf(info.param.typed);
}

TEST_P(RowCodes, MatchExpected) {
    EXPECT_EQ(CodesOf(RowText(GetParam().control, GetParam().typed)), GetParam().expected);
}

}  // namespace numoral::test

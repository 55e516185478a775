// Numoral tests — reading alphabetic numerals in the spellings other software uses.
#include "reading_cases.h"

namespace numoral::test {
namespace {

class AlphabeticSpellings : public testing::TestWithParam<Spelling> {};
TEST_P(AlphabeticSpellings, Read) { ExpectReads(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Readers, AlphabeticSpellings, testing::Values(Spelling{"١", "P6", 1}));

}  // namespace
}  // namespace numoral::test

// Numoral tests — reading multiplicative numerals in the spellings other software uses.
#include "reading_cases.h"

namespace numoral::test {
namespace {

class MultiplicativeSpellings : public testing::TestWithParam<Spelling> {};
TEST_P(MultiplicativeSpellings, Read) { ExpectReads(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Readers, MultiplicativeSpellings, testing::Values(Spelling{"١", "P6", 1}));

}  // namespace
}  // namespace numoral::test

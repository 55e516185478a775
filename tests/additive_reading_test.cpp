// Numoral tests — reading additive numerals in the spellings other software uses.
#include "reading_cases.h"

namespace numoral::test {
namespace {

class AdditiveSpellings : public testing::TestWithParam<Spelling> {};
TEST_P(AdditiveSpellings, Read) { ExpectReads(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Readers, AdditiveSpellings, testing::Values(Spelling{"١", "P6", 1}));

}  // namespace
}  // namespace numoral::test

// Numoral — reading multiplicative numerals.
#include "numoral/multiplicative.h"

namespace numoral {
namespace {

bool NoSign(char32_t) { return false; }
SystemReading NotYet(std::u32string_view) { return SystemReading::Failed(0); }

}  // namespace


const NumeralReader kKanjiReader{NoSign, NotYet};
const NumeralReader kSuzhouReader{NoSign, NotYet};
const NumeralReader kKoreanReader{NoSign, NotYet};
const NumeralReader kManchuReader{NoSign, NotYet};

}  // namespace numoral

// Numoral — reading additive numerals.
#include "numoral/additive.h"

namespace numoral {
namespace {

bool NoSign(char32_t) { return false; }
SystemReading NotYet(std::u32string_view) { return SystemReading::Failed(0); }

}  // namespace


const NumeralReader kRomanReader{NoSign, NotYet};
const NumeralReader kAcrophonicReader{NoSign, NotYet};
const NumeralReader kAtticReader{NoSign, NotYet};
const NumeralReader kEgyptianReader{NoSign, NotYet};
const NumeralReader kOldHungarianReader{NoSign, NotYet};
const NumeralReader kHimyariticReader{NoSign, NotYet};

}  // namespace numoral

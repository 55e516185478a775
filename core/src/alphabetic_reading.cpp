// Numoral — reading letter numerals.
#include "numoral/alphabetic.h"

namespace numoral {
namespace {

bool NoSign(char32_t) { return false; }
SystemReading NotYet(std::u32string_view) { return SystemReading::Failed(0); }

}  // namespace

const NumeralReader kEthiopicReader{NoSign, NotYet};
const NumeralReader kArmenianReader{NoSign, NotYet};
const NumeralReader kIonicReader{NoSign, NotYet};
const NumeralReader kHebrewReader{NoSign, NotYet};
const NumeralReader kGothicReader{NoSign, NotYet};
const NumeralReader kAryabhataReader{NoSign, NotYet};

}  // namespace numoral

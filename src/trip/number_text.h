// Amounts as the result panel writes them: a 32-bit float in general
// decimal form, no group separators, no trailing zeros (1500, 487.5).
#pragma once

#include <string>

namespace trip {

std::string NumberText(float value);
// "-" and the amount for a deduction, "0" when there is none.
std::string DeductionText(float value);

}  // namespace trip

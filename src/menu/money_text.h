// The player's money as the agency shows it: a whole amount without a
// decimal point, a fractional one with its decimals.
#pragma once

#include <string>

namespace drivers {

std::string MoneyText(float money);

}  // namespace drivers

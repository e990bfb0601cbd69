// The player's money as the menus show it: a whole amount without a
// decimal point, a fractional one with its decimals.
#pragma once

#include <string>

namespace menu {

std::string MoneyText(float money);

}  // namespace menu

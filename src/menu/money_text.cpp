/*
 * Writes whole amounts through an integer, so 1500 gives "1500", and others as floats, so 2.5
 * gives "2.5".
 */
#include "menu/money_text.h"

#include <fmt/format.h>

#include <cmath>

namespace menu {

std::string MoneyText(float money) {
  // The bound keeps the cast within long long's range.
  if (std::isfinite(money) && money == std::trunc(money) && std::fabs(money) < 1e15f)
    return fmt::format("{}", static_cast<long long>(money));
  return fmt::format("{}", money);
}

}  // namespace menu

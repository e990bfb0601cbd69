/*
 * Formats amounts with fmt's shortest text that reads back as the same float value.
 */
#include "trip/number_text.h"

#include <fmt/format.h>

namespace trip {

std::string NumberText(float value) {
  if (value == 0) return "0";  // also for -0
  return fmt::format("{}", value);
}

std::string DeductionText(float value) { return value != 0 ? "-" + NumberText(value) : "0"; }

}  // namespace trip

// Upper-casing of what the player types (names, company, plate): ASCII and
// the accented Latin letters; everything else is kept as typed.
#pragma once

#include <string>
#include <string_view>

namespace home {

std::string UpperText(std::string_view text);

}  // namespace home

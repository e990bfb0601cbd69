// Upper-casing of what the player types (names, company, plate): every
// letter Unicode has a capital for.
#pragma once

#include <string>
#include <string_view>

namespace home {

std::string UpperText(std::string_view text);

}  // namespace home

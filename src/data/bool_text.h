// Booleans in the preference store: the texts "True" and "False".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace data {

const char* BoolText(bool value);
// "true" or "false" in any case, surrounding blanks ignored; nullopt for any
// other text.
std::optional<bool> ParseBoolText(std::string_view text);

}  // namespace data

// Text from outside (a file, a reply) made fit for one log line: control
// characters and bytes that are not UTF-8 are written as \xNN escapes.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string PrintableText(std::string_view text);

}  // namespace engine

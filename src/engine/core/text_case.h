// Upper-casing for every letter Unicode has (ł → Ł, č → Č, ß → SS, and
// Greek and Cyrillic too), with ICU's language-neutral case mapping.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 in, UTF-8 out; a byte that is not UTF-8 comes out as U+FFFD.
std::string UpperCase(std::string_view utf8);

}  // namespace engine

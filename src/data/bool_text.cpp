#include "data/bool_text.h"

#include <algorithm>
#include <cctype>

namespace data {

const char* BoolText(bool value) { return value ? "True" : "False"; }

std::optional<bool> ParseBoolText(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  auto equalsWord = [&](std::string_view word) {
    return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == b;
           });
  };
  if (equalsWord("true")) return true;
  if (equalsWord("false")) return false;
  return std::nullopt;
}

}  // namespace data

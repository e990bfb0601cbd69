/*
 * Splits dash-terminated text into 32-bit numbers and joins them again. Both parsers share one
 * splitter and one element check. They differ on a bad piece: one throws, the other stores nullopt
 * in its place, so positions still match the text.
 */
#include "data/dash_list.h"

#include <charconv>
#include <stdexcept>

namespace data {
namespace {

std::optional<int32_t> ParseElement(std::string_view piece) {
  if (piece.empty()) return std::nullopt;
  // Checking the digits first refuses a minus sign, which from_chars would accept.
  for (char c : piece)
    if (c < '0' || c > '9') return std::nullopt;
  int32_t value = 0;
  auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // 2147483648 is out of range for from_chars, so it also gives nullopt.
  if (ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return value;
}

template <typename F>
void ForEachPiece(std::string_view text, F&& f) {
  // "3--4-" gives "3", "" and "4"; ParseElement refuses the empty one.
  size_t start = 0;
  for (size_t dash = text.find('-'); dash != std::string_view::npos; dash = text.find('-', start)) {
    f(text.substr(start, dash - start));
    start = dash + 1;
  }
}

}  // namespace

std::vector<int32_t> ParseDashList(std::string_view text) {
  std::vector<int32_t> list;
  ForEachPiece(text, [&](std::string_view piece) {
    std::optional<int32_t> v = ParseElement(piece);
    if (!v)
      throw std::invalid_argument("dash list '" + std::string(text) + "': '" + std::string(piece) +
                                  "' is not a whole number");
    list.push_back(*v);
  });
  return list;
}

std::vector<std::optional<int32_t>> ParseDashListElements(std::string_view text) {
  std::vector<std::optional<int32_t>> list;
  ForEachPiece(text, [&](std::string_view piece) { list.push_back(ParseElement(piece)); });
  return list;
}

std::string FormatDashList(const std::vector<int32_t>& list) {
  std::string text;
  for (int32_t v : list) {
    text += std::to_string(v);
    text += '-';
  }
  return text;
}

}  // namespace data

/*
 * Control characters and bytes that are not valid UTF-8 come out as one hex escape each, while all
 * other text passes unchanged.
 */
#include "engine/core/printable_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PrintableText, EscapesControlsAndBrokenUtf8AndKeepsTheRest) {
  // One literal is split before its e, which would otherwise be read as another hex digit.
  const std::pair<std::string, std::string> cases[] = {
      {"plain text: {\"a\": 1}", "plain text: {\"a\": 1}"},
      {"Stra\xC3\x9F" "e", "Stra\xC3\x9F" "e"},
      {"line\nbreak\r\x1B[31m", "line\\x0Abreak\\x0D\\x1B[31m"},
      {"last read: '\xFF\xFE'", "last read: '\\xFF\\xFE'"},
      {"cut \xE2\x82", "cut \\xE2\\x82"},
      {"overlong \xC0\xAF", "overlong \\xC0\\xAF"},
  };
  for (const auto& [raw, shown] : cases) EXPECT_EQ(PrintableText(raw), shown);
}

}  // namespace
}  // namespace engine

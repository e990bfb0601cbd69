/*
 * Goes through ICU's UTF-16 string and back; the result can be longer than the input.
 */
#include "engine/core/text_case.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine {

std::string UpperCase(std::string_view utf8) {
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), int32_t(utf8.size())));
  text.toUpper(icu::Locale::getRoot());
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace engine

/*
 * Passes the text to the engine's case conversion and returns a new string.
 */
#include "home/upper_text.h"

#include "engine/core/text_case.h"

namespace home {

std::string UpperText(std::string_view text) { return engine::UpperCase(text); }

}  // namespace home

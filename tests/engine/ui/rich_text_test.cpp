/*
 * Checks how ParseRichText cuts a marked-up string into runs of equally styled text, starting from
 * a base style. Each case pairs an input with the exact list of runs expected, so a wrong split
 * fails as surely as a wrong style.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

const TextStyle kBase{false, Color::White(), 30};
const Color kRed = Color::Rgb(255, 0, 0);

TextStyle With(bool bold, Color color, float size) { return {bold, color, size}; }

struct RichCase {
  const char* name;
  const char* text;
  std::vector<TextRun> runs;
};

class RichText : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichText, SplitsIntoStyledRuns) { EXPECT_EQ(ParseRichText(GetParam().text, kBase), GetParam().runs); }

// Colour digits are hex pairs, so the alpha 80 becomes 128. A tag that cannot be read, or that
// closes something not open, stays in the text and does not start a new run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichText,
    ::testing::Values(
        RichCase{"Plain", "Day 3", {{"Day 3", kBase}}},
        RichCase{"Bold", "a <b>big</b> day", {{"a ", kBase}, {"big", With(true, kBase.color, 30)}, {" day", kBase}}},
        RichCase{"NestedColourInSize",
                 "<size=50>x<color=#FF0000>y</color></size>z",
                 {{"x", With(false, kBase.color, 50)}, {"y", With(false, kRed, 50)}, {"z", kBase}}},
        RichCase{"ColourWithAlpha", "<color=#FF000080>h</color>", {{"h", With(false, Color::Rgb(255, 0, 0, 128), 30)}}},
        RichCase{"MalformedTagsShowAsWritten",
                 "<color=red>a</color> <size=-2>b 1<2 </b>",
                 {{"<color=red>a</color> <size=-2>b 1<2 </b>", kBase}}},
        RichCase{"ClosingTheWrongTagIsText", "<b>x</size>y", {{"x</size>y", With(true, kBase.color, 30)}}},
        RichCase{"UnclosedRunsToTheEnd", "<b>x\ny", {{"x\ny", With(true, kBase.color, 30)}}},
        RichCase{"EmptyTagsLeaveNoRun", "<b></b>ok", {{"ok", kBase}}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine::ui

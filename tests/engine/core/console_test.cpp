/*
 * Runs whole scripts through a Console with small commands registered for the test, then parses
 * the output line by line as JSON. Both the answers and the exit code of RunScript are checked.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/console.h"

namespace engine {
namespace {

TEST(Console, AnswersOneJsonObjectPerCommandAndReportsFailures) {
  Console console;
  console.Register("add", "add A B", [](const CommandArgs& a) {
    return nlohmann::json{{"sum", a.Number(0, "A") + a.Number(1, "B")}};
  });
  console.Register("echo", "echo TEXT", [](const CommandArgs& a) { return nlohmann::json{{"text", a.Rest(0, "TEXT")}}; });
  // Of these eight lines the blank one and the comment get no answer, which leaves six.
  std::istringstream in("add 1 2\n\n# comment\nadd 1\nadd x 2\necho  \"quoted word\"\necho two  spaces\nnope\n");
  std::ostringstream out;
  // Three of the six commands fail, yet the result is 1: it is an exit code, not a count. The
  // commands after a failure still run.
  EXPECT_EQ(console.RunScript(in, out), 1);
  std::istringstream lines(out.str());
  std::vector<nlohmann::json> answers;
  for (std::string l; std::getline(lines, l);) answers.push_back(nlohmann::json::parse(l));
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(answers[0], (nlohmann::json{{"ok", true}, {"sum", 3.0}}));
  EXPECT_EQ(answers[1]["error"], "add: missing B (usage: add A B)");
  EXPECT_EQ(answers[2]["error"], "add: A must be a number, got 'x' (usage: add A B)");
  EXPECT_EQ(answers[3]["text"], "quoted word");
  EXPECT_EQ(answers[4]["text"], "two  spaces");
  EXPECT_EQ(answers[5]["ok"], false);
}

TEST(Console, AllCommandsSucceedingExitsZero) {
  Console console;
  console.Register("noop", "noop", [](const CommandArgs&) { return nlohmann::json::object(); });
  std::istringstream in("noop\nnoop\n");
  std::ostringstream out;
  EXPECT_EQ(console.RunScript(in, out), 0);
}

}  // namespace
}  // namespace engine

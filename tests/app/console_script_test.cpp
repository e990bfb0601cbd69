// Runs the longhaul executable headless with a script on standard input, as
// a player's tooling would.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>

namespace {

// The status stays -1 if the program could not be started or did not exit normally. The answers
// hold one JSON value per line of standard output, in command order.
struct RunResult {
  int status = -1;
  std::vector<nlohmann::json> answers;
};

// Each call uses a folder named after the process id and deletes it at the end, so every run
// starts with a new profile. Standard error is discarded, which leaves only the answers to parse.
RunResult RunLonghaul(const std::string& args, const std::string& script) {
  auto dir = std::filesystem::temp_directory_path() / ("longhaul-script-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string scriptFile = (dir / "script.txt").string();
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the shell opens it.
  std::ofstream(scriptFile) << script;
  std::string cmd = std::string(LONGHAUL_BINARY_DIR) + "/longhaul --headless --data-dir " + (dir / "data").string() +
                    " " + args + " < " + scriptFile + " 2>/dev/null";
  RunResult r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  std::string out;
  std::array<char, 4096> buf{};
  while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  int status = ::pclose(p);
  // An exit code exists only after a normal exit. A run killed by a signal gives -1, which no test
  // here accepts.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(out);
  // Parsing throws on a line that is not JSON, so stray text on standard output fails the test.
  for (std::string l; std::getline(lines, l);) r.answers.push_back(nlohmann::json::parse(l));
  std::filesystem::remove_all(dir);
  return r;
}

TEST(ConsoleScript, LaunchThenMenuAndExitStatus) {
  // Answers are indexed by command, waits included: the two `scene` commands are answers 1 and 3.
  // Half a second in, the launch scene is still up; by 1.5 seconds the menu has replaced it.
  RunResult r = RunLonghaul("--seed 3 --exec -", "wait 0.5\nscene\nwait 1\nscene\n");
  ASSERT_EQ(r.answers.size(), 4u);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.answers[1]["scene"], 0);
  EXPECT_EQ(r.answers[3]["scene"], 1);
  for (auto& a : r.answers) EXPECT_TRUE(a["ok"].get<bool>());
}

// The line must bring its own newline, as nothing is put between the copies.
std::string Repeat(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

TEST(ConsoleScript, AWholeRoundTripAndAFailedCommandGiveStatusOne) {
  // A new profile and the first job through the menu tutorial, 23 commands,
  // then the round trip; the player closes the trip's opening ad at once.
  const std::string toFirstJob =
      "type Canvas/SelectInfo/CompanyName north\ntype Canvas/SelectInfo/UserName ada\n"
      "type Canvas/SelectInfo/Plate ab12\nclick Canvas/SelectInfo/UserSprite/Select\n"
      "click Canvas/SelectInfo/UserSprite/Chooser/Next\nclick Canvas/SelectInfo/CompanySprite/Select\n"
      "click Canvas/SelectInfo/CompanySprite/Chooser/Next\nclick text:SAVE\n" +
      Repeat("click Canvas/Home/LearingPanel/Box/Next\n", 8) + Repeat("click Canvas/Jobs/JobLearing/Box/Next\n", 5) +
      Repeat("click Canvas/Jobs/SelectDriver/SelectDriverLearing/Box/Next\n", 2);
  // The comment line gets no answer. The wait and `ads close` are answers 0 and 1, the 23 tutorial
  // commands 2 to 24, and the drive click 25, so the first `scene` is 27. After the pause and the
  // way home, the second is 31.
  RunResult r = RunLonghaul("--exec -",
                            "# launch, menu, drive, pause, home\nwait 1.5\nads close\n" + toFirstJob + "click text:DRIVE\nwait 2.5\nscene\n"
                            "click text:II\nclick text:HOME\nwait 1.5\nscene\nload 2\nload 5\nlog\nquit\nscene\n");
  // `quit` is itself answered, as number 35; the `scene` behind it is not.
  ASSERT_EQ(r.answers.size(), 36u) << "nothing runs after quit";
  EXPECT_EQ(r.answers[27]["scene"], 2);
  EXPECT_EQ(r.answers[31]["scene"], 1);
  EXPECT_EQ(r.answers[32]["scene"], 2);
  // A failed command does not stop the script: `log` and `quit` still run, and the failure shows
  // up only in the exit status.
  EXPECT_FALSE(r.answers[33]["ok"].get<bool>());
  EXPECT_EQ(r.status, 1);
}

TEST(ConsoleScript, AScriptThatCannotBeReadEndsWithStatusTwo) {
  // The second path exists but is a folder, so finding the path is not enough to accept it.
  for (std::string script : {std::string("/nonexistent/script.txt"), std::filesystem::temp_directory_path().string()}) {
    RunResult r = RunLonghaul("--exec " + script, "");
    EXPECT_EQ(r.status, 2) << script;
    EXPECT_TRUE(r.answers.empty()) << script;
  }
}

}  // namespace

namespace {

TEST(ConsoleScript, ScreenshotWritesWhatAPlayerSeesOnlyWhenRendering) {
  auto png = std::filesystem::temp_directory_path() / ("longhaul-menu-" + std::to_string(::getpid()) + ".png");
  RunResult r = RunLonghaul("--render --exec -", "wait 2\nscreenshot " + png.string() + "\n");
  // A machine that cannot render ends before the first command, with status 1 and no answers; that
  // skips the test instead of failing it.
  if (r.status == 1 && r.answers.empty()) GTEST_SKIP() << "no offscreen OpenGL 3.3 on this machine";
  ASSERT_EQ(r.answers.size(), 2u);
  EXPECT_TRUE(r.answers[1]["ok"].get<bool>()) << r.answers[1].dump();
  EXPECT_EQ(r.answers[1]["width"], 1280);
  EXPECT_GT(r.answers[1]["widgets"].get<int>(), 2) << "the menu's panel, title and button";
  EXPECT_GT(std::filesystem::file_size(png), 5000u) << "a PNG of a drawn screen, not an empty one";
  std::filesystem::remove(png);

  // Without rendering the command is refused, the error names the option it needs, and no file is
  // created.
  RunResult plain = RunLonghaul("--exec -", "screenshot /tmp/never.png\n");
  ASSERT_EQ(plain.answers.size(), 1u);
  EXPECT_NE(plain.answers[0]["error"].get<std::string>().find("--render"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("/tmp/never.png"));
}

TEST(ConsoleScript, OnTheTestTrackTheTruckAcceleratesStopsCouplesAndHaulsRoundTheCurve) {
  // The numbers beside the script are the indexes of the answers checked below. A `drive` setting
  // stays in force through the waits that follow, so the controls are released before coupling.
  RunResult r = RunLonghaul("--track --exec -",
                            "drive 1 0 0\nwait 10\nvehicle\n"                  // 2
                            "drive 0 0 1\nwait 5\nvehicle\n"                   // 5
                            "teleport 0 25 0\ndrive 0 0 0\ncouple\n"           // 8
                            "autopilot on 30\nwait 30\nvehicle\nwait 15\nvehicle\n"  // 11, 13
                            "drive 2 0 0\nautopilot sideways\n");              // 14, 15
  ASSERT_EQ(r.answers.size(), 16u);
  EXPECT_GE(r.answers[2]["speed"].get<double>(), 40);
  EXPECT_LT(r.answers[5]["speed"].get<double>(), 0.5);
  EXPECT_TRUE(r.answers[8]["coupled"].get<bool>());
  // The coupling must hold while the rig is moving, at 30 and at 45 seconds of autopilot, not just
  // when it is made.
  for (int i : {11, 13}) {
    EXPECT_TRUE(r.answers[i]["coupled"].get<bool>());
    EXPECT_LT(r.answers[i]["kingpinGap"].get<double>(), 0.05);
  }
  // Into the far curve, then round it: heading through east toward south.
  EXPECT_GT(r.answers[11]["heading"].get<double>(), 10);
  EXPECT_GT(r.answers[13]["heading"].get<double>(), 90);
  // A control value of 2 and an unknown autopilot mode are both refused, and these two failures
  // alone give the run status 1.
  EXPECT_FALSE(r.answers[14]["ok"].get<bool>());
  EXPECT_FALSE(r.answers[15]["ok"].get<bool>());
  EXPECT_EQ(r.status, 1);
}

// Teleporting a rig brings its trailer along, coupled straight behind; a
// truck alone refuses it.
TEST(ConsoleScript, TeleportRigBringsTheCoupledTrailerAlong) {
  RunResult r = RunLonghaul("--track --exec -",
                            "teleport 0 25 0\ncouple\nteleport 40 -60 90 rig\nwait 1\nvehicle\n"  // 2, 4
                            "drive 1 0 0\nwait 4\nvehicle\n"                                   // 7
                            "uncouple\nteleport 0 0 0 rig\nteleport 0 0 0 trailer\n");         // 9, 10
  ASSERT_EQ(r.answers.size(), 11u);
  // Answer 2 is the teleport's own, given before any time passes; 4 comes after a second at rest
  // and 7 after driving off. Together they show that the trailer is placed correctly and stays so.
  for (int i : {2, 4, 7}) {
    EXPECT_TRUE(r.answers[i]["coupled"].get<bool>()) << i;
    EXPECT_LT(r.answers[i]["kingpinGap"].get<double>(), 0.05) << i;
    EXPECT_LT(std::abs(r.answers[i]["articulation"].get<double>()), 3) << i;
  }
  // The teleport's second number is the third coordinate of the position, and its third number is
  // the heading in degrees.
  EXPECT_NEAR(r.answers[4]["position"][0].get<double>(), 40, 1);
  EXPECT_NEAR(r.answers[4]["position"][2].get<double>(), -60, 1);
  EXPECT_NEAR(r.answers[4]["heading"].get<double>(), 90, 2);
  EXPECT_GT(r.answers[7]["speed"].get<double>(), 10) << "the rig drives off";
  // Once uncoupled, the truck can no longer be moved as a rig, and `trailer` is not accepted as
  // the last word either.
  EXPECT_FALSE(r.answers[9]["ok"].get<bool>());
  EXPECT_FALSE(r.answers[10]["ok"].get<bool>());
}

// The track can also be opened from a running game, without the start option; the truck's engine
// is then on with no further command.
TEST(ConsoleScript, TrackCommandOpensTheTestTrack) {
  RunResult r = RunLonghaul("--exec -", "vehicle\ntrack\nwait 0.5\nvehicle\n");
  ASSERT_EQ(r.answers.size(), 4u);
  EXPECT_FALSE(r.answers[0]["ok"].get<bool>());  // no vehicle in the launch scene
  EXPECT_EQ(r.answers[1]["scene"], 100);
  EXPECT_TRUE(r.answers[3]["engine"].get<bool>());
}

}  // namespace

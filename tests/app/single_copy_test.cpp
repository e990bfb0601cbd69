// One running copy per data directory, and the command line a desktop uses.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/instance_lock.h"
#include "game_fixture.h"

namespace app::test {
namespace {

const std::string kGame = std::string(LONGHAUL_BINARY_DIR) + "/longhaul";

// Runs the game with `args`; its exit status, and its standard error in `err`.
int RunGame(const std::string& args, std::string& err) {
  // The process id keeps test processes running at the same time from sharing the file.
  std::string errFile = std::filesystem::temp_directory_path() / ("longhaul-err-" + std::to_string(::getpid()));
  int status = std::system((kGame + " " + args + " >/dev/null 2>" + errFile).c_str());
  std::ifstream in(errFile);
  std::stringstream text;
  text << in.rdbuf();
  err = text.str();
  std::filesystem::remove(errFile);
  // -1 cannot be mistaken for an exit status, which lies between 0 and 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty string, so callers must check for that before
// comparing.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(SingleCopy, ASecondCopyOnALockedDataDirectorySaysSoAndLeavesTheSaveAlone) {
  std::string dir = FreshDataDir("lock");
  std::string script = dir + "/script.txt";
  std::ofstream(script) << "wait 1.2\nquit\n";
  std::string err;
  // This first run creates the save that the later comparison needs.
  ASSERT_EQ(RunGame("--headless --data-dir " + dir + " --exec " + script, err), 0) << err;
  std::string before = Bytes(dir + "/prefs.db");
  ASSERT_FALSE(before.empty());
  {
    // The test process itself holds the lock for this block. The game must then exit with 3 and
    // leave prefs.db the same byte for byte; the closing brace releases the lock for the next run.
    engine::platform::InstanceLock first(dir);
    ASSERT_TRUE(first.Held());
    EXPECT_EQ(RunGame("--headless --data-dir " + dir + " --exec " + script, err), 3);
    EXPECT_NE(err.find("already running"), std::string::npos) << err;
    EXPECT_EQ(Bytes(dir + "/prefs.db"), before);
  }
  EXPECT_EQ(RunGame("--headless --data-dir " + dir + " --exec " + script, err), 0) << "let go on exit: " << err;

  // A copy that crashes while holding the lock leaves none behind.
  pid_t child = ::fork();
  // SIGKILL ends the child without running the lock's destructor, as a crash would. SIGTERM
  // instead tells the parent that the child never got the lock. Either way the child does not
  // return into the test runner.
  if (child == 0) {
    engine::platform::InstanceLock held(dir);
    ::kill(::getpid(), held.Held() ? SIGKILL : SIGTERM);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child held the lock when it died";
  // The temporary lock is gone at the end of this statement, before the directory is removed.
  EXPECT_TRUE(engine::platform::InstanceLock(dir).Held());
  std::filesystem::remove_all(dir);
}

TEST(CommandLine, VersionAndSize) {
  std::string err;
  std::string out = std::filesystem::temp_directory_path() / ("longhaul-out-" + std::to_string(::getpid()));
  ASSERT_EQ(std::system((kGame + " --version >" + out).c_str()), 0);
  // Compared whole, with the line break, so any further output fails.
  EXPECT_EQ(Bytes(out), std::string("longhaul ") + LONGHAUL_VERSION_TEXT + "\n");
  std::filesystem::remove(out);
  // One number, a width of 12, three numbers, letters and no value at all: each must end with
  // status 2 and an error naming the option.
  for (const char* bad : {"--size 1280", "--size 12x720", "--size 1280x720x3", "--size axb", "--size"}) {
    EXPECT_EQ(RunGame(bad, err), 2) << bad;
    EXPECT_NE(err.find("--size"), std::string::npos) << bad << ": " << err;
  }
}

}  // namespace
}  // namespace app::test

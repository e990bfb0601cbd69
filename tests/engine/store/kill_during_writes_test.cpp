// A child process writes values as fast as it can and reports each setter
// that returned; it is killed with SIGKILL in the middle. Every reported
// value must be in the reopened file, whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/sqlite_pref_store.h"
#include "store_fixture.h"

namespace engine::store::test {
namespace {

// The text written for step i: long enough to span pages, and telling of
// its own step so a torn value cannot pass.
std::string TextOf(int i) { return std::to_string(i) + ":" + std::string(3000 + i % 97, char('a' + i % 26)); }

[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, Durability durability, int ackFd) {
  SqlitePrefStore store(file, {durability});
  for (int i = 0;; ++i) {
    store.SetInt("Counter", i);
    store.SetText("Text" + std::to_string(i % 50), TextOf(i));
    store.SetFloat("Float", float(i) + 0.5f);
    if (::write(ackFd, &i, sizeof i) != sizeof i) ::_exit(3);
  }
}

class KillDuringWrites : public StoreDirTest, public ::testing::WithParamInterface<Durability> {};

TEST_P(KillDuringWrites, EveryReturnedSetSurvivesAndNothingIsTorn) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    WriteUntilKilled(file, GetParam(), fds[1]);
  }
  ::close(fds[1]);
  int last = -1;
  int step = 0;
  while (last < 300 && ::read(fds[0], &step, sizeof step) == sizeof step) last = step;
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  // Steps acknowledged before the kill are still in the pipe.
  while (::read(fds[0], &step, sizeof step) == sizeof step) last = step;
  ::close(fds[0]);
  ASSERT_GE(last, 300);

  SqlitePrefStore store(file);
  ASSERT_FALSE(store.MovedAside().has_value());
  EXPECT_EQ(store.QuickCheck(), "ok");
  int counter = store.GetInt("Counter");
  // The child may have finished more sets than it reported, never fewer.
  EXPECT_GE(counter, last);
  EXPECT_LE(counter, last + 1);
  EXPECT_GE(store.GetFloat("Float"), float(last) + 0.5f);
  for (int k = 0; k < 50; ++k) {
    std::string text = store.GetText("Text" + std::to_string(k));
    int i = std::stoi(text);
    EXPECT_EQ(i % 50, k);
    EXPECT_EQ(text, TextOf(i)) << "key Text" << k;
    EXPECT_GT(i, last - 50) << "Text" << k << " lost a returned set";
  }
}

INSTANTIATE_TEST_SUITE_P(Durabilities, KillDuringWrites, ::testing::Values(Durability::Full, Durability::Normal),
                         [](const auto& p) { return p.param == Durability::Full ? "Full" : "Normal"; });

}  // namespace
}  // namespace engine::store::test

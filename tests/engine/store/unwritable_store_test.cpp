/*
 * Checks what a store does when it cannot write: a setter returns false, yet the getter gives the
 * new value from memory for as long as the store object lives. The cases are a path that cannot be
 * created, a file limited to a few pages, and a read-only directory. Reopening afterwards shows
 * what really reached the file. Failed writes are logged once per key, however often they are
 * repeated.
 */
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/store/sqlite_pref_store.h"
#include "store_fixture.h"

namespace engine::store::test {
namespace {

class UnwritableStore : public StoreDirTest {};

TEST_F(UnwritableStore, AFileThatCannotBeCreatedLeavesTheValuesInMemory) {
  // A regular file stands where a directory is needed, which stops even root.
  std::ofstream(dir / "blocker") << "a file where the directory should be";
  SqlitePrefStore store(dir / "blocker" / "prefs.db");
  EXPECT_FALSE(store.IsOpen());
  EXPECT_EQ(LogLines("cannot be opened").size(), 1u);

  EXPECT_FALSE(store.SetFloat("Money", 10.0f));
  EXPECT_FALSE(store.SetFloat("Money", 20.0f));
  EXPECT_FALSE(store.SetText("Plate", "AB 12"));
  EXPECT_EQ(store.GetFloat("Money"), 20.0f);
  EXPECT_EQ(store.GetText("Plate"), "AB 12");
  // Money failed twice, with 10 and then 20, and gives one line.
  EXPECT_EQ(LogLines("'Money' could not be written").size(), 1u) << "once per key";
  EXPECT_EQ(LogLines("'Plate' could not be written").size(), 1u);
}

TEST_F(UnwritableStore, AFullDiskKeepsThePreviousValueWholeAndTheNewOneInMemory) {
  // At 65536 bytes the text cannot fit; four pages of 4096 bytes hold 16384.
  const std::string big(64 * 1024, 'n');
  {
    // Four pages: room for the table and a few short values only.
    SqlitePrefStore store(file, {Durability::Normal, 4});
    ASSERT_TRUE(store.IsOpen());
    ASSERT_TRUE(store.SetText("Plate", "OLD"));
    ASSERT_TRUE(store.SetInt("Level", 3));
    EXPECT_FALSE(store.SetText("Plate", big));
    // Different from the first failed text, so the check below shows that memory follows the
    // latest set.
    EXPECT_FALSE(store.SetText("Plate", big + "2"));
    EXPECT_EQ(store.GetText("Plate"), big + "2") << "the game runs on the value it set";
    EXPECT_TRUE(store.SetInt("Level", 4)) << "a small write still fits";
    EXPECT_EQ(LogLines("'Plate' could not be written").size(), 1u) << "once per key";
    EXPECT_EQ(LogLines("'Level' could not be written").size(), 0u);
  }
  // Opened without the page limit and with no memory of the failed texts.
  SqlitePrefStore reopened(file);
  EXPECT_EQ(reopened.QuickCheck(), "ok");
  EXPECT_EQ(reopened.GetText("Plate"), "OLD") << "no half-written value";
  EXPECT_EQ(reopened.GetInt("Level"), 4);
  EXPECT_TRUE(reopened.SetText("Plate", big)) << "with room again, the write goes through";
}

// The directory is made read-only by a read-only bind mount in a private
// mount namespace of a child process (root bypasses file permissions).
TEST_F(UnwritableStore, AReadOnlyDirectoryStillGivesThePlayersValues) {
  {
    SqlitePrefStore store(file);
    store.SetFloat("Money", 77.0f);
    store.SetText("Plate", "AB 12");
  }
  std::filesystem::path readOnly = dir / "ro";
  std::filesystem::path source = dir / "rw";
  std::filesystem::create_directories(readOnly);
  std::filesystem::create_directories(source);
  // The read-only mount at ro will show this directory, so the file has to be in it first.
  std::filesystem::rename(file, source / "prefs.db");
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The order matters. The namespace is split off first and made private so that no mount
    // reaches the parent, then the directory is bound. Read-only takes a separate remount, since
    // Linux ignores that flag on the first bind.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(source.c_str(), readOnly.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
      ::_exit(77);
    SqlitePrefStore store(readOnly / "prefs.db");
    // Results travel by exit status, because a GoogleTest failure recorded in the child would not
    // reach the parent.
    bool ok = !store.IsOpen() && store.GetFloat("Money") == 77.0f && store.GetText("Plate") == "AB 12" &&
              !store.SetFloat("Money", 80.0f) && store.GetFloat("Money") == 80.0f &&
              !store.MovedAside().has_value();
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Status 77 means that the mounts were refused, for example without the needed privileges, and
  // says nothing about the store.
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mount namespace here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Read through the writable path, which the child's mounts did not affect.
  SqlitePrefStore after(source / "prefs.db");
  EXPECT_EQ(after.GetFloat("Money"), 77.0f) << "the file is untouched";
}

}  // namespace
}  // namespace engine::store::test

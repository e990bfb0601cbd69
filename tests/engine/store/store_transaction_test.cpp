// Two keys changed together: both reach the file at Commit, or neither does
// (a scope left by an exception, a kill before Commit, an inner scope that
// rolled back).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/store/memory_pref_store.h"
#include "engine/store/sqlite_pref_store.h"
#include "engine/store/store_transaction.h"
#include "store_fixture.h"

namespace engine::store::test {
namespace {

// Every test starts from a file holding the state before a purchase. Buy makes the two writes
// inside one StoreTransaction, and ExpectBefore checks that neither of them took hold.
class StoreTransactionTest : public StoreDirTest {
 protected:
  void SetUp() override {
    StoreDirTest::SetUp();
    // Closed at the end of SetUp, so each test opens the file afresh.
    SqlitePrefStore store(file);
    store.SetFloat("Money", 30000);
    store.SetText("Owned", "0-");
  }
  // A purchase: money first, then what was bought.
  static bool Buy(PrefStore& store) {
    // Leaving this scope without Commit rolls back, including when an exception passes through
    // between the two writes.
    StoreTransaction purchase(store);
    store.SetFloat("Money", 6000);
    store.SetText("Owned", "0-3-");
    return purchase.Commit();
  }
  static void ExpectBefore(const PrefStore& store) {
    EXPECT_EQ(store.GetFloat("Money"), 30000);
    EXPECT_EQ(store.GetText("Owned"), "0-");
  }
};

TEST_F(StoreTransactionTest, ACommittedPurchaseReachesTheFileWhole) {
  {
    SqlitePrefStore store(file);
    EXPECT_TRUE(Buy(store));
    // A transaction left open would swallow later writes into it.
    EXPECT_FALSE(store.InTransaction());
  }
  SqlitePrefStore reopened(file);
  EXPECT_EQ(reopened.GetFloat("Money"), 6000);
  EXPECT_EQ(reopened.GetText("Owned"), "0-3-");
}

TEST_F(StoreTransactionTest, AnAbortBetweenTheTwoWritesLeavesMemoryAndFileAsBefore) {
  MemoryPrefStore memory;
  memory.SetFloat("Money", 30000);
  memory.SetText("Owned", "0-");
  SqlitePrefStore store(file);
  for (PrefStore* s : {static_cast<PrefStore*>(&memory), static_cast<PrefStore*>(&store)}) {
    // Money has already been set to 6000 when the hook sees the key Owned, so there is a half-done
    // purchase to undo.
    s->SetWriteHook([](std::string_view key) {
      if (key == "Owned") throw std::runtime_error("stopped");
    });
    EXPECT_THROW(Buy(*s), std::runtime_error);
    // The hook must go, or the purchase at the end of the test would be stopped too.
    s->SetWriteHook(nullptr);
    ExpectBefore(*s);
    EXPECT_FALSE(s->InTransaction());
  }
  SqlitePrefStore reopened(file);
  ExpectBefore(reopened);
  // The store writes again after the rollback.
  EXPECT_TRUE(Buy(store));
}

TEST_F(StoreTransactionTest, AKillBetweenTheTwoWritesLeavesTheFileAsBefore) {
  // No store is open at the fork. The child opens its own, since a SQLite connection must not be
  // carried into a child process.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqlitePrefStore store(file);
    store.SetWriteHook([](std::string_view key) {
      // SIGKILL runs no destructors, so no rollback code gets a chance; the next opening has to
      // discard the unfinished transaction.
      if (key == "Owned") ::raise(SIGKILL);
    });
    Buy(store);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A normal exit would mean that the hook was not reached and the test proved nothing.
  ASSERT_TRUE(WIFSIGNALED(status));
  SqlitePrefStore reopened(file);
  EXPECT_EQ(reopened.QuickCheck(), "ok");
  ExpectBefore(reopened);
}

TEST_F(StoreTransactionTest, AnInnerScopeJoinsTheOuterAndItsRollbackUndoesBoth) {
  SqlitePrefStore store(file);
  {
    StoreTransaction outer(store);
    store.SetFloat("Money", 1);
    {
      StoreTransaction inner(store);
      store.SetText("Owned", "0-5-");
    }  // left without Commit
    // The inner scope has already failed, so the outer Commit reports false and the 1 written to
    // Money is undone as well.
    EXPECT_FALSE(outer.Commit());
  }
  ExpectBefore(store);
  SqlitePrefStore reopened(file);
  ExpectBefore(reopened);
}

}  // namespace
}  // namespace engine::store::test

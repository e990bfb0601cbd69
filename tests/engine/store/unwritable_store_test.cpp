#include <fstream>

#include "engine/store/sqlite_pref_store.h"
#include "store_fixture.h"

namespace engine::store::test {
namespace {

class UnwritableStore : public StoreDirTest {};

TEST_F(UnwritableStore, AFileThatCannotBeCreatedLeavesTheValuesInMemory) {
  std::ofstream(dir / "blocker") << "a file where the directory should be";
  SqlitePrefStore store(dir / "blocker" / "prefs.db");
  EXPECT_FALSE(store.IsOpen());
  EXPECT_EQ(LogLines("cannot be opened").size(), 1u);

  EXPECT_FALSE(store.SetFloat("Money", 10.0f));
  EXPECT_FALSE(store.SetFloat("Money", 20.0f));
  EXPECT_FALSE(store.SetText("Plate", "AB 12"));
  EXPECT_EQ(store.GetFloat("Money"), 20.0f);
  EXPECT_EQ(store.GetText("Plate"), "AB 12");
  EXPECT_EQ(LogLines("'Money' could not be written").size(), 1u) << "once per key";
  EXPECT_EQ(LogLines("'Plate' could not be written").size(), 1u);
}

TEST_F(UnwritableStore, AFullDiskKeepsThePreviousValueWholeAndTheNewOneInMemory) {
  const std::string big(64 * 1024, 'n');
  {
    // Four pages: room for the table and a few short values only.
    SqlitePrefStore store(file, {Durability::Normal, 4});
    ASSERT_TRUE(store.IsOpen());
    ASSERT_TRUE(store.SetText("Plate", "OLD"));
    ASSERT_TRUE(store.SetInt("Level", 3));
    EXPECT_FALSE(store.SetText("Plate", big));
    EXPECT_FALSE(store.SetText("Plate", big + "2"));
    EXPECT_EQ(store.GetText("Plate"), big + "2") << "the game runs on the value it set";
    EXPECT_TRUE(store.SetInt("Level", 4)) << "a small write still fits";
    EXPECT_EQ(LogLines("'Plate' could not be written").size(), 1u) << "once per key";
    EXPECT_EQ(LogLines("'Level' could not be written").size(), 0u);
  }
  SqlitePrefStore reopened(file);
  EXPECT_EQ(reopened.QuickCheck(), "ok");
  EXPECT_EQ(reopened.GetText("Plate"), "OLD") << "no half-written value";
  EXPECT_EQ(reopened.GetInt("Level"), 4);
  EXPECT_TRUE(reopened.SetText("Plate", big)) << "with room again, the write goes through";
}

}  // namespace
}  // namespace engine::store::test

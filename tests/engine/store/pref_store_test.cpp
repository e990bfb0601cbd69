/*
 * Runs the same expectations against the SQLite store and the in-memory store, so that either can
 * stand behind the PrefStore interface. Values are set, read back at once, and for SQLite read
 * again through a second store object, which has only the file to go by. The other tests cover
 * missing keys, a key that changes type, and the write-ahead log.
 */
#include <memory>

#include "engine/store/memory_pref_store.h"
#include "engine/store/sqlite_pref_store.h"
#include "store_fixture.h"

namespace engine::store::test {
namespace {

// The value carries its type, so one table can drive the generic Set and Get for floats, integers
// and texts.
struct Entry {
  std::string key;
  PrefValue value;
};

// Values at the edges of each type, and keys and texts that would change a
// statement built by pasting text.
const std::vector<Entry> kEntries = {
    {"Money", PrefValue{12345.5f}},
    {"Sound", PrefValue{0.0001f}},
    {"Small", PrefValue{-1.5e-30f}},
    {"Control", PrefValue{2}},
    {"Min", PrefValue{std::numeric_limits<int32_t>::min()}},
    {"Max", PrefValue{std::numeric_limits<int32_t>::max()}},
    {"Empty", PrefValue{std::string()}},
    {"UserName", PrefValue{std::string("ÖZ'; DROP TABLE prefs; --")}},
    {"it's \"quoted\"", PrefValue{std::string("a\nb\tc")}},
    {"Long", PrefValue{std::string(100000, 'x')}},
};

void ExpectHolds(const PrefStore& store) {
  for (const Entry& e : kEntries) {
    std::optional<PrefValue> got = store.Get(e.key);
    // Guards the dereference below. It leaves only this helper, so the calling test goes on.
    ASSERT_TRUE(got.has_value()) << e.key;
    EXPECT_EQ(*got, e.value) << e.key;
  }
}

class PrefStoreTest : public StoreDirTest {};

TEST_F(PrefStoreTest, TypedValuesReadBackExactlyAfterReopening) {
  {
    SqlitePrefStore store(file);
    ASSERT_TRUE(store.IsOpen());
    for (const Entry& e : kEntries) EXPECT_TRUE(store.Set(e.key, e.value)) << e.key;
    // Checks the open store first; the reopened one below then proves that the values came from
    // the file.
    ExpectHolds(store);
  }
  SqlitePrefStore reopened(file);
  ExpectHolds(reopened);
  EXPECT_EQ(reopened.QuickCheck(), "ok");
  EXPECT_TRUE(LogLines("").empty()) << LogLines("")[0];

  MemoryPrefStore memory;
  for (const Entry& e : kEntries) memory.Set(e.key, e.value);
  ExpectHolds(memory);
}

TEST_F(PrefStoreTest, MissingKeysAndKeysOfAnotherTypeReadTheMissingValue) {
  SqlitePrefStore sqlite(file);
  MemoryPrefStore memory;
  // Both stores go through the base pointer, so a difference in behaviour fails for one of them.
  for (PrefStore* store : std::initializer_list<PrefStore*>{&sqlite, &memory}) {
    store->SetText("Text", "5");
    store->SetInt("Int", 5);
    store->SetFloat("Float", 5.0f);
    EXPECT_EQ(store->GetInt("Never"), 0);
    EXPECT_EQ(store->GetFloat("Never"), 0.0f);
    EXPECT_EQ(store->GetText("Never"), "");
    EXPECT_FALSE(store->HasKey("Never"));
    EXPECT_EQ(store->KindOf("Never"), PrefKind::Missing);
    // No conversion takes place: the text 5 does not read as the integer 5, nor the integer 5 as a
    // float.
    EXPECT_EQ(store->GetInt("Text"), 0);
    EXPECT_EQ(store->GetFloat("Int"), 0.0f);
    EXPECT_EQ(store->GetText("Float"), "");
    EXPECT_TRUE(store->HasKey("Text"));
    EXPECT_EQ(store->KindOf("Text"), PrefKind::Text);
    EXPECT_EQ(store->KindOf("Int"), PrefKind::Int);
    EXPECT_EQ(store->KindOf("Float"), PrefKind::Float);
  }
}

TEST_F(PrefStoreTest, TheLastSetOfAKeyWinsEvenAcrossTypes) {
  {
    SqlitePrefStore store(file);
    store.SetInt("K", 1);
    store.SetText("K", "one");
    store.SetFloat("K", 1.25f);
  }
  // Read from the file, where a row left over from an earlier type of the key would show.
  SqlitePrefStore reopened(file);
  EXPECT_EQ(reopened.KindOf("K"), PrefKind::Float);
  EXPECT_EQ(reopened.GetFloat("K"), 1.25f);
}

TEST_F(PrefStoreTest, BothDurabilitiesKeepTheFileInWalMode) {
  // The second round opens the file the first one left, so the durability also changes on an
  // existing store.
  for (Durability d : {Durability::Full, Durability::Normal}) {
    {
      SqlitePrefStore store(file, {d});
      store.SetInt("K", 7);
      // While open, commits go to the write-ahead log beside the file.
      EXPECT_TRUE(std::filesystem::exists(file.string() + "-wal"));
    }
    SqlitePrefStore reopened(file, {d});
    EXPECT_EQ(reopened.GetInt("K"), 7);
  }
}

}  // namespace
}  // namespace engine::store::test

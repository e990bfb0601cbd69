/*
 * Opens a store on files that are not usable databases and checks that each is renamed within its
 * directory, bytes intact, while a new empty store takes its place. The kinds of damage are a
 * table of functions, and one parameterised test runs over all of them. A last test damages the
 * same path twice to check that the names stay distinct.
 */
#include <fstream>
#include <random>

#include "engine/store/sqlite_pref_store.h"
#include "store_fixture.h"

namespace engine::store::test {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}
std::string RandomBytes(size_t n) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 gen(42);
  std::string s(n, '\0');
  for (char& c : s) c = char(gen());
  return s;
}

// How each kind of damage is made in a store directory.
struct Damage {
  const char* name;
  // Called while no file exists at the path yet; it must leave one there.
  void (*make)(const std::filesystem::path& file);
  bool companions;  // -wal and -shm files lie beside it
};

const Damage kDamages[] = {
    {"RandomBytes", [](const std::filesystem::path& f) { WriteAll(f, RandomBytes(4096)); }, true},
    {"TextFile", [](const std::filesystem::path& f) { WriteAll(f, "Money=100\nSound=1\n"); }, false},
    {"HeaderThenGarbage",
     [](const std::filesystem::path& f) { WriteAll(f, std::string("SQLite format 3\0", 16) + RandomBytes(8000)); },
     false},
    {"BrokenPages",
     [](const std::filesystem::path& f) {
       {
         // The inner scope closes the store before the file is read back. While it is open, recent
         // writes may still be in the write-ahead log and not in the main file.
         SqlitePrefStore store(f);
         for (int i = 0; i < 300; ++i) store.SetText("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
       }
       std::string bytes = ReadAll(f);
       ASSERT_GT(bytes.size(), 3 * 4096u);
       // Overwrites bytes 4096 to 12287 and leaves the first 4096, with the SQLite header, intact.
       // The file still looks like a database until its later pages are read.
       for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = char(0xA5);
       WriteAll(f, bytes);
     },
     false},
    {"ForeignDatabase",
     [](const std::filesystem::path& f) {
       std::filesystem::copy_file(std::filesystem::path(LONGHAUL_FIXTURES) / "store/foreign_prefs.db", f);
     },
     false},
};

// Found by GoogleTest through the argument's namespace, so failures name the kind of damage
// instead of dumping the struct's bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedStore : public StoreDirTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsMovedAsideWithItsCompanionsAndTheStoreStartsEmpty) {
  GetParam().make(file);
  if (GetParam().companions) {
    WriteAll(file.string() + "-wal", "wal junk");
    WriteAll(file.string() + "-shm", "shm junk");
  }
  std::string original = ReadAll(file);
  // Making the damage can open a store itself, so the log is emptied here for the one-line check
  // below to count this opening alone.
  Log::Clear();
  {
    SqlitePrefStore store(file);
    ASSERT_TRUE(store.MovedAside().has_value());
    std::string aside = store.MovedAside()->string();
    // A search from position 0 backwards can match only at the start, so this is a prefix test.
    // MovedAside gives a bare file name, which is why it is joined to dir below.
    EXPECT_EQ(aside.rfind("prefs.db.damaged-", 0), 0u) << aside;
    EXPECT_TRUE(ReadAll(dir / aside) == original) << "the damaged file is kept as it was";
    std::vector<std::string> expected = {"prefs.db", aside};
    if (GetParam().companions) {
      expected.push_back(aside + "-shm");
      expected.push_back(aside + "-wal");
      EXPECT_EQ(ReadAll(dir / (aside + "-wal")), "wal junk");
    }
    std::vector<std::string> entries = DirEntries();
    for (const std::string& e : expected)
      EXPECT_NE(std::find(entries.begin(), entries.end(), e), entries.end()) << e;

    std::vector<std::string> lines = Log::All();
    ASSERT_EQ(lines.size(), 1u) << "one clear line";
    EXPECT_NE(lines[0].find("damaged"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(aside), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find('\n'), std::string::npos) << "not broken in two: " << lines[0];

    EXPECT_TRUE(store.IsOpen());
    // Both keys occur in some of the damaged files; nothing from those may leak into the new
    // store.
    EXPECT_FALSE(store.HasKey("Money"));
    EXPECT_FALSE(store.HasKey("key1"));
    EXPECT_TRUE(store.SetFloat("Money", 3.0f));
  }
  // The replacement must itself be a sound file that is not moved aside on the next start.
  SqlitePrefStore reopened(file);
  EXPECT_FALSE(reopened.MovedAside().has_value());
  EXPECT_EQ(reopened.GetFloat("Money"), 3.0f);
  EXPECT_EQ(reopened.QuickCheck(), "ok");
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StoreDirTest, ASecondDamageInTheSameSecondGetsItsOwnName) {
  WriteAll(file, "first");
  // The temporary store closes at the end of this statement, before its new file is removed.
  std::filesystem::path first = *SqlitePrefStore(file).MovedAside();
  std::filesystem::remove(file);
  WriteAll(file, "second");
  std::filesystem::path second = *SqlitePrefStore(file).MovedAside();
  EXPECT_NE(first, second);
  EXPECT_EQ(ReadAll(dir / first), "first");
  EXPECT_EQ(ReadAll(dir / second), "second");
}

}  // namespace
}  // namespace engine::store::test

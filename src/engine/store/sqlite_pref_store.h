// The preference store on disk: one SQLite file in WAL mode. Every value is
// read into memory when the store opens; each set is one prepared upsert,
// committed before the setter returns, or, inside a StoreTransaction, with
// the other sets of the transaction when it commits.
//
// The store never stops the game. A damaged or non-database file is moved
// aside (with its -wal and -shm companions) as "<file>.damaged-<timestamp>"
// and the store starts empty. When the file cannot be written (a full disk,
// a read-only directory, where the file is read as it stands) the values
// live on in memory and each key's first failed write is logged; SQLite's
// transactions mean a failed write leaves the previous value whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/store/pref_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::store {

// How hard a commit waits for the disk. Both survive a crash of the game;
// only Full also survives a power cut that follows the commit.
enum class Durability { Full, Normal };

struct SqliteStoreOptions {
  Durability durability = Durability::Normal;
  // Caps the file at this many pages; a write beyond it fails as on a full
  // disk (0: no cap).
  int64_t maxPageCount = 0;
};

class SqlitePrefStore final : public PrefStore {
 public:
  // The file name the game uses in its data directory.
  static constexpr const char* kFileName = "prefs.db";

  explicit SqlitePrefStore(std::filesystem::path path, SqliteStoreOptions options = {});
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  std::optional<PrefValue> Get(std::string_view key) const override;
  bool Set(std::string_view key, const PrefValue& value) override;

  const std::filesystem::path& Path() const { return path_; }
  // Whether writes reach the file (false: running on memory only).
  bool IsOpen() const { return upsert_ != nullptr; }
  // Where a damaged file found at open was moved, if one was.
  const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }
  // SQLite's quick_check of the open file: "ok" when intact.
  std::string QuickCheck() const;

 protected:
  void BeginWrites() override;
  bool CommitWrites() override;
  void RollbackWrites() override;
  void Restore(std::string_view key, const std::optional<PrefValue>& value) override;

 private:
  enum class OpenResult { Ok, Damaged, Unavailable };
  OpenResult TryOpen(std::string& reason);
  int LoadValues();
  void LoadReadOnly();
  void Close();
  bool MoveAside(std::string& aside, std::string& error) const;
  void ReportFailedWrite(std::string_view key, const std::string& why);

  std::filesystem::path path_;
  SqliteStoreOptions options_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::map<std::string, PrefValue, std::less<>> values_;
  std::set<std::string, std::less<>> failedKeys_;
  std::optional<std::filesystem::path> movedAside_;
  bool inTransaction_ = false;  // a BEGIN of this store is open in the file
};

}  // namespace engine::store

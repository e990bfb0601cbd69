#include "engine/store/sqlite_pref_store.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine::store {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// A file that is not a database, or one whose pages are broken.
bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A statement of this store that does not compile against the file's
// schema: the file holds a table of that name but of another shape.
bool IsForeignSchema(int rc) { return IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR; }

std::string ErrorText(sqlite3* db, int rc) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return text + " (code " + std::to_string(rc) + ")";
}

std::string Timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// SQLite's check reports its findings on several lines; the log takes one.
std::string OneLine(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      if (!out.empty() && out.back() != ' ') out += "; ";
    } else {
      out += c;
    }
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == ';')) out.pop_back();
  return out;
}

// Runs a statement that answers at most one text row (a pragma).
int QueryText(sqlite3* db, const char* sql, std::string& answer) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(stmt, 0);
    answer = t ? reinterpret_cast<const char*>(t) : "";
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  return rc;
}

// Whether the file starts as every SQLite database does. An empty or absent
// file is a new store. Checked before SQLite opens the file, which could
// otherwise discard a companion -wal file of a file that is not its own.
bool HasDatabaseHeader(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;
  char header[16] = {};
  in.read(header, sizeof header);
  if (in.gcount() == 0) return true;
  static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  return in.gcount() == sizeof header && std::equal(header, header + sizeof header, kMagic);
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::filesystem::path path, SqliteStoreOptions options)
    : path_(std::move(path)), options_(options) {
  std::string reason = "the file is not a database";
  OpenResult result = HasDatabaseHeader(path_) ? TryOpen(reason) : OpenResult::Damaged;
  if (result == OpenResult::Damaged) {
    Close();
    values_.clear();
    std::string aside, error;
    if (!MoveAside(aside, error)) {
      Log::Error("Preference store '{}' is damaged ({}) and could not be moved aside ({}); running on defaults in memory",
                 path_.string(), reason, error);
      return;
    }
    movedAside_ = aside;
    Log::Error("Preference store '{}' is damaged ({}); moved it aside as '{}' and starting from defaults",
               path_.string(), reason, aside);
    result = TryOpen(reason);
  }
  if (result != OpenResult::Ok) {
    Close();
    if (result == OpenResult::Unavailable && values_.empty()) LoadReadOnly();
    Log::Error("Preference store '{}' cannot be opened for writing ({}); values are kept in memory only",
               path_.string(), reason);
  }
}

// A file in a directory the game cannot write to: SQLite cannot create the
// companions it reads a WAL file with, so the file is read as immutable.
void SqlitePrefStore::LoadReadOnly() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  std::string uri = "file:";
  for (char c : path_.string()) {
    if (c == '%' || c == '?' || c == '#')
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    else
      uri += c;
  }
  uri += "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    if (LoadValues() != SQLITE_DONE) values_.clear();
  }
  Close();
}

SqlitePrefStore::~SqlitePrefStore() { Close(); }

void SqlitePrefStore::Close() {
  if (upsert_) sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

SqlitePrefStore::OpenResult SqlitePrefStore::TryOpen(std::string& reason) {
  reason.clear();
  bool readOnly = false;
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code) {
    reason = ErrorText(db_, code);
    return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db_, 1);
  // Look at the file before changing anything in it, so that a damaged file
  // is moved aside exactly as it was found.
  std::string check;
  rc = QueryText(db_, "PRAGMA quick_check", check);
  if (rc != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    reason = "quick_check: " + OneLine(check);
    return OpenResult::Damaged;
  }
  std::string tables;
  rc = QueryText(db_, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", tables);
  if (rc != SQLITE_OK) return fail(rc);
  if (tables != "0") {
    // A table of that name but not of this store's shape: another program's file.
    for (const char* sql : {kSelectAll, kUpsert}) {
      sqlite3_stmt* probe = nullptr;
      rc = sqlite3_prepare_v2(db_, sql, -1, &probe, nullptr);
      sqlite3_finalize(probe);
      if (rc != SQLITE_OK) {
        reason = ErrorText(db_, rc);
        return IsForeignSchema(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
      }
    }
  }

  std::string mode;
  rc = QueryText(db_, "PRAGMA journal_mode=WAL", mode);
  if (rc != SQLITE_OK) return fail(rc);
  if (mode != "wal") Log::Warning("Preference store '{}' runs in journal mode '{}', not WAL", path_.string(), mode);
  rc = sqlite3_exec(db_, options_.durability == Durability::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  if (options_.maxPageCount > 0) {
    std::string ignored;
    rc = QueryText(db_, ("PRAGMA max_page_count=" + std::to_string(options_.maxPageCount)).c_str(), ignored);
    if (rc != SQLITE_OK) return fail(rc);
  }
  rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    // A read-only file still holds the player's values: read them below.
    if ((rc & 0xff) != SQLITE_READONLY) return fail(rc);
    reason = ErrorText(db_, rc);
    readOnly = true;
  }

  // Read every value once; after this the store answers from memory.
  rc = LoadValues();
  if (rc != SQLITE_DONE) return fail(rc);
  if (readOnly) return OpenResult::Unavailable;

  rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc != SQLITE_OK) {
    upsert_ = nullptr;
    return fail(rc);
  }
  return OpenResult::Ok;
}

int SqlitePrefStore::LoadValues() {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                    size_t(sqlite3_column_bytes(select, 0)));
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(select, 1);
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
          Log::Warning("Preference '{}' holds {}, outside the integer range; it reads as missing", key, v);
          break;
        }
        values_.insert_or_assign(key, PrefValue{int32_t(v)});
        break;
      }
      case SQLITE_FLOAT:
        values_.insert_or_assign(key, PrefValue{float(sqlite3_column_double(select, 1))});
        break;
      case SQLITE_TEXT: {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        values_.insert_or_assign(key, PrefValue{std::string(t, size_t(sqlite3_column_bytes(select, 1)))});
        break;
      }
      default:
        Log::Warning("Preference '{}' holds neither a number nor a text; it reads as missing", key);
        break;
    }
  }
  sqlite3_finalize(select);
  return rc;
}

bool SqlitePrefStore::MoveAside(std::string& aside, std::string& error) const {
  namespace fs = std::filesystem;
  fs::path base = path_;
  base += ".damaged-" + Timestamp();
  fs::path target = base;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec) && n < 1000; ++n) target = fs::path(base.string() + "-" + std::to_string(n));
  fs::rename(path_, target, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  // The companions follow under SQLite's own naming, so the moved copy can
  // still be opened together with them.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path from = path_.string() + suffix;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, target.string() + suffix, ec);
    if (ec) {
      // A companion left behind would be replayed into the new file.
      fs::remove(from, ec);
    }
  }
  aside = target.filename().string();
  return true;
}

std::optional<PrefValue> SqlitePrefStore::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool SqlitePrefStore::Set(std::string_view key, const PrefValue& value) {
  auto it = values_.insert_or_assign(std::string(key), value).first;
  if (!upsert_) {
    ReportFailedWrite(key, "the file is not open");
    return false;
  }
  sqlite3_bind_text(upsert_, 1, it->first.data(), int(it->first.size()), SQLITE_STATIC);
  const PrefValue& v = it->second;
  if (const int32_t* i = std::get_if<int32_t>(&v))
    sqlite3_bind_int(upsert_, 2, *i);
  else if (const float* f = std::get_if<float>(&v))
    sqlite3_bind_double(upsert_, 2, double(*f));
  else {
    const std::string& t = std::get<std::string>(v);
    sqlite3_bind_text(upsert_, 2, t.data(), int(t.size()), SQLITE_STATIC);
  }
  int rc = sqlite3_step(upsert_);
  std::string why = rc == SQLITE_DONE ? std::string() : ErrorText(db_, rc);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (rc != SQLITE_DONE) {
    ReportFailedWrite(key, why);
    return false;
  }
  if (!failedKeys_.empty()) {
    auto failed = failedKeys_.find(key);
    if (failed != failedKeys_.end()) {
      failedKeys_.erase(failed);
      Log::Info("Preference '{}' is stored again", key);
    }
  }
  return true;
}

void SqlitePrefStore::ReportFailedWrite(std::string_view key, const std::string& why) {
  if (!failedKeys_.emplace(key).second) return;
  Log::Error("Preference '{}' could not be written to '{}' ({}); the game keeps its value in memory", key,
             path_.string(), why);
}

void SqlitePrefStore::BeginWrites() {
  inTransaction_ = false;
  if (!db_ || !upsert_) return;
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Log::Error("Preference store '{}' cannot start a transaction ({}); its writes are made one by one",
               path_.string(), ErrorText(db_, rc));
    return;
  }
  inTransaction_ = true;
}

bool SqlitePrefStore::CommitWrites() {
  if (!inTransaction_) return upsert_ != nullptr;
  inTransaction_ = false;
  // A write that failed part-way may have ended the transaction already;
  // what was set lives on in memory and was reported.
  if (sqlite3_get_autocommit(db_)) return false;
  int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  Log::Error("Preference store '{}' could not commit a transaction ({}); the game keeps its values in memory",
             path_.string(), ErrorText(db_, rc));
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

void SqlitePrefStore::RollbackWrites() {
  if (!inTransaction_) return;
  inTransaction_ = false;
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqlitePrefStore::Restore(std::string_view key, const std::optional<PrefValue>& value) {
  if (value)
    values_.insert_or_assign(std::string(key), *value);
  else if (auto it = values_.find(key); it != values_.end())
    values_.erase(it);
}

std::string SqlitePrefStore::QuickCheck() const {
  if (!db_) return "not open";
  std::string answer;
  int rc = QueryText(db_, "PRAGMA quick_check", answer);
  return rc == SQLITE_OK ? answer : ErrorText(db_, rc);
}

}  // namespace engine::store

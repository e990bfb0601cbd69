// The preference store: a persistent map from text keys to an integer, a
// 32-bit float or a text. A key that was never written reads as the missing
// value of the requested type (0, 0.0f or the empty text); a key holding a
// value of another type reads the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::store {

enum class PrefKind { Missing, Int, Float, Text };

// One stored value: int, float or text.
using PrefValue = std::variant<int32_t, float, std::string>;

std::string_view KindName(PrefKind kind);  // "missing", "int", "float", "text"

class StoreTransaction;

class PrefStore {
 public:
  virtual ~PrefStore() = default;

  int32_t GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  std::string GetText(std::string_view key) const;
  bool HasKey(std::string_view key) const { return Get(key).has_value(); }
  PrefKind KindOf(std::string_view key) const;

  // Each setter keeps the value and writes it before it returns. It returns
  // false when the value could not be made durable (it is still kept in
  // memory and read back for the rest of the run).
  // Inside a StoreTransaction the value is kept at once but reaches the file
  // only when the transaction commits.
  bool SetInt(std::string_view key, int32_t value) { return Write(key, PrefValue{value}); }
  bool SetFloat(std::string_view key, float value) { return Write(key, PrefValue{value}); }
  bool SetText(std::string_view key, std::string_view value) { return Write(key, PrefValue{std::string(value)}); }

  virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
  virtual bool Set(std::string_view key, const PrefValue& value) = 0;

  // Called with the key before every set (tests stop a write part-way with
  // it: a hook that throws leaves the value unset).
  void SetWriteHook(std::function<void(std::string_view key)> hook) { writeHook_ = std::move(hook); }
  // Called after a transaction was rolled back and the store's values put
  // back, so that copies of them (the player's records) can be read again.
  void SetRollbackListener(std::function<void()> listener) { rollbackListener_ = std::move(listener); }
  bool InTransaction() const { return depth_ > 0; }

 protected:
  // How a store groups writes: everything set between Begin and Commit
  // reaches the file together or not at all. Commit returns false when the
  // file could not take them (the values stay in memory, as for a failed
  // set); Rollback forgets them in the file.
  virtual void BeginWrites() {}
  virtual bool CommitWrites() { return true; }
  virtual void RollbackWrites() {}
  // Puts back a value (nullopt: the key was missing) when a transaction is
  // rolled back; never reaches the file.
  virtual void Restore(std::string_view key, const std::optional<PrefValue>& value) = 0;

 private:
  friend class StoreTransaction;
  bool Write(std::string_view key, const PrefValue& value);

  std::function<void(std::string_view)> writeHook_;
  std::function<void()> rollbackListener_;
  int depth_ = 0;
  bool doomed_ = false;  // an inner scope rolled back: the outer one does too
  std::map<std::string, std::optional<PrefValue>, std::less<>> before_;  // first value of each key changed
};

}  // namespace engine::store

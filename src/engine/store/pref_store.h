// The preference store: a persistent map from text keys to an integer, a
// 32-bit float or a text. A key that was never written reads as the missing
// value of the requested type (0, 0.0f or the empty text); a key holding a
// value of another type reads the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::store {

enum class PrefKind { Missing, Int, Float, Text };

// One stored value: int, float or text.
using PrefValue = std::variant<int32_t, float, std::string>;

std::string_view KindName(PrefKind kind);  // "missing", "int", "float", "text"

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
  bool SetInt(std::string_view key, int32_t value) { return Set(key, PrefValue{value}); }
  bool SetFloat(std::string_view key, float value) { return Set(key, PrefValue{value}); }
  bool SetText(std::string_view key, std::string_view value) { return Set(key, PrefValue{std::string(value)}); }

  virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
  virtual bool Set(std::string_view key, const PrefValue& value) = 0;
};

}  // namespace engine::store

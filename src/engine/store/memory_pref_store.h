// A preference store that lives only in memory (tests, and the fallback when
// no file store is configured).
#pragma once

#include <map>

#include "engine/store/pref_store.h"

namespace engine::store {

class MemoryPrefStore final : public PrefStore {
 public:
  std::optional<PrefValue> Get(std::string_view key) const override;
  bool Set(std::string_view key, const PrefValue& value) override;

 protected:
  void Restore(std::string_view key, const std::optional<PrefValue>& value) override;
 public:

  // Every key in key order, and how many sets were made (tests).
  const std::map<std::string, PrefValue, std::less<>>& Values() const { return values_; }
  int Writes() const { return writes_; }

 private:
  std::map<std::string, PrefValue, std::less<>> values_;
  int writes_ = 0;
};

}  // namespace engine::store

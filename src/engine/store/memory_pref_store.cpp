/*
 * Keeps preferences in an ordered map, where Set counts each write and Restore puts back old
 * values uncounted.
 */
#include "engine/store/memory_pref_store.h"

namespace engine::store {

std::optional<PrefValue> MemoryPrefStore::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryPrefStore::Set(std::string_view key, const PrefValue& value) {
  values_.insert_or_assign(std::string(key), value);
  ++writes_;
  return true;
}

void MemoryPrefStore::Restore(std::string_view key, const std::optional<PrefValue>& value) {
  // An empty value means the key was absent before the transaction, so its entry is erased.
  if (value)
    values_.insert_or_assign(std::string(key), *value);
  else if (auto it = values_.find(key); it != values_.end())
    values_.erase(it);
}

}  // namespace engine::store

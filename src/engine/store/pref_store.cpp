/*
 * Builds the typed getters and setters on the virtual Get and Set of a concrete store. Reads turn
 * a missing key or another type into a default value, while writes pass through Write, which notes
 * old values for StoreTransaction.
 */
#include "engine/store/pref_store.h"

namespace engine::store {

std::string_view KindName(PrefKind kind) {
  switch (kind) {
    case PrefKind::Int: return "int";
    case PrefKind::Float: return "float";
    case PrefKind::Text: return "text";
    case PrefKind::Missing: break;
  }
  return "missing";
}

namespace {
template <typename T>
T Read(const PrefStore& store, std::string_view key) {
  std::optional<PrefValue> v = store.Get(key);
  if (v) {
    if (const T* t = std::get_if<T>(&*v)) return *t;
  }
  return T{};
}
}  // namespace

int32_t PrefStore::GetInt(std::string_view key) const { return Read<int32_t>(*this, key); }
float PrefStore::GetFloat(std::string_view key) const { return Read<float>(*this, key); }
std::string PrefStore::GetText(std::string_view key) const { return Read<std::string>(*this, key); }

PrefKind PrefStore::KindOf(std::string_view key) const {
  std::optional<PrefValue> v = Get(key);
  if (!v) return PrefKind::Missing;
  // These indexes follow the order of types in PrefValue and must change with it.
  switch (v->index()) {
    case 0: return PrefKind::Int;
    case 1: return PrefKind::Float;
    default: return PrefKind::Text;
  }
}

bool PrefStore::Write(std::string_view key, const PrefValue& value) {
  if (writeHook_) writeHook_(key);
  // Must run before Set replaces the value. Setting 1, then 2, then 3 records just the 1.
  if (depth_ > 0 && before_.find(key) == before_.end()) before_.emplace(std::string(key), Get(key));
  return Set(key, value);
}

}  // namespace engine::store

/*
 * Builds and owns the one pool that holds the player records. The first Instance() call runs the
 * configured opener, or falls back to a store in memory, and the constructor then reads the
 * records and checks their stored indices against the catalogue. The store must therefore be
 * configured before that call. When the store rolls back, its listener has the records read again.
 */
#include "data/data_pool.h"

#include <stdexcept>

#include "data/shared_content.h"
#include "data/stored_value_check.h"
#include "engine/core/log.h"
#include "engine/store/memory_pref_store.h"

namespace data {
namespace {
DataPool::StoreOpener& ConfiguredOpener() {
  static DataPool::StoreOpener opener;
  return opener;
}
}  // namespace

std::unique_ptr<DataPool> DataPool::_Instance;

DataPool& DataPool::Instance() {
  if (!_Instance) {
    std::shared_ptr<engine::store::PrefStore> store;
    if (ConfiguredOpener()) store = ConfiguredOpener()();
    // An opener that returns null also ends up here, with the memory store.
    if (!store) {
      engine::Log::Warning("No preference store is configured; player data lives in memory for this run");
      store = std::make_shared<engine::store::MemoryPrefStore>();
    }
    _Instance.reset(new DataPool(std::move(store)));
  }
  return *_Instance;
}

void DataPool::UseStore(std::shared_ptr<engine::store::PrefStore> store) {
  UseStoreOpener([store] { return store; });
}

void DataPool::UseStoreOpener(StoreOpener opener) {
  if (_Instance) throw std::logic_error("the data pool is already built on its store");
  ConfiguredOpener() = std::move(opener);
}

bool DataPool::IsBuilt() { return _Instance != nullptr; }

void DataPool::Reset() {
  _Instance.reset();
  ConfiguredOpener() = nullptr;
}

// store_ is declared before the records, so it is initialised first and *store_ is valid when they
// are constructed.
DataPool::DataPool(std::shared_ptr<engine::store::PrefStore> store)
    : store_(std::move(store)),
      saveData_(std::make_unique<data::SaveData>(*store_)),
      profil_(std::make_unique<data::Profil>(*store_)),
      truckData_(std::make_unique<data::TruckData>(*store_)),
      drivers_(std::make_unique<data::Drivers>(*store_)) {
  const GameResource* content = nullptr;
  try {
    content = &SharedGameResource();
  } catch (const std::exception& e) {
    engine::Log::Error("The stored indices are not checked: the catalogue cannot be read ({})", e.what());
  }
  if (content) CheckStoredIndices(*this, *content);
  store_->SetRollbackListener([this] { ReloadRecords(); });
}

// The store is shared and may outlive the pool, while its listener captures this, so the listener
// has to be cleared here.
DataPool::~DataPool() { store_->SetRollbackListener(nullptr); }

void DataPool::ReloadRecords() {
  // In place: screens hold references to the records and to their parts.
  *saveData_ = data::SaveData(*store_);
  *profil_ = data::Profil(*store_);
  truckData_->ReadAgain(data::TruckData(*store_));
  *drivers_ = data::Drivers(*store_);
}

}  // namespace data

// The process-wide data pool: every persistent player record, the job
// chosen for the coming trip and three flags that live only while the
// process runs. Built on first use of Instance(), from the store configured
// before then; it lives until the process ends (tests Reset it).
#pragma once

#include <functional>
#include <memory>

#include "data/drivers.h"
#include "data/profile.h"
#include "data/save_data.h"
#include "data/truck_data.h"
#include "engine/store/pref_store.h"

namespace data {

// The job catalogue's record (declared with the catalogue).
struct Mission;

class DataPool {
 public:
  using StoreOpener = std::function<std::shared_ptr<engine::store::PrefStore>()>;

  // The pool; builds it on first access, reading every record (first-run
  // writes included).
  static DataPool& Instance();
  // The store the pool is built on; configure before the first Instance().
  // Without one the pool runs on a store in memory. std::logic_error once
  // the pool is built.
  static void UseStore(std::shared_ptr<engine::store::PrefStore> store);
  // Same, but the store is opened only when the pool is built.
  static void UseStoreOpener(StoreOpener opener);
  static bool IsBuilt();
  // Drops the pool and the configured store (tests; a new game run).
  static void Reset();

  data::SaveData& SaveData() { return *saveData_; }
  data::Profil& Profil() { return *profil_; }
  data::TruckData& TruckData() { return *truckData_; }
  data::Drivers& Drivers() { return *drivers_; }
  const data::SaveData& SaveData() const { return *saveData_; }
  const data::Profil& Profil() const { return *profil_; }
  const data::TruckData& TruckData() const { return *truckData_; }
  const data::Drivers& Drivers() const { return *drivers_; }

  // The job chosen for the coming trip; empty until the job board sets it.
  const std::shared_ptr<const data::Mission>& Mission() const { return mission_; }
  void SetMission(std::shared_ptr<const data::Mission> value) { mission_ = std::move(value); }

  // The store itself, for keys read and written straight through it (the
  // daily reward calendar).
  engine::store::PrefStore& Store() { return *store_; }

  bool rewardMission = false;
  bool gameOverShowRestartAds = false;
  bool homeAds = false;

  ~DataPool();
  DataPool(const DataPool&) = delete;
  DataPool& operator=(const DataPool&) = delete;

 private:
  explicit DataPool(std::shared_ptr<engine::store::PrefStore> store);
  // Reads every record from the store again (after a rolled-back purchase).
  void ReloadRecords();

  static std::unique_ptr<DataPool> _Instance;

  std::shared_ptr<engine::store::PrefStore> store_;
  std::unique_ptr<data::SaveData> saveData_;
  std::unique_ptr<data::Profil> profil_;
  std::unique_ptr<data::TruckData> truckData_;
  std::unique_ptr<data::Drivers> drivers_;
  std::shared_ptr<const data::Mission> mission_;
};

}  // namespace data

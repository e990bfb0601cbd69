#include "app/data_pool_launch.h"

#include <filesystem>

#include "app/first_scene.h"
#include "data/data_pool.h"
#include "engine/store/sqlite_pref_store.h"

namespace app {

void PrepareDataPool(const std::string& dataDir) {
  // Each game run starts from what its own data directory holds.
  data::DataPool::Reset();
  data::DataPool::UseStoreOpener([dataDir] {
    auto path = std::filesystem::path(dataDir) / engine::store::SqlitePrefStore::kFileName;
    return std::make_shared<engine::store::SqlitePrefStore>(path);
  });
  FirstScene::SetPrepare([] { data::DataPool::Instance(); });
}

}  // namespace app

/*
 * Forwards money and sound to the save data in the data pool, and the volume to the engine.
 * Nothing is cached here: the pool is looked up on each call.
 */
#include "app/data_ads_host.h"

#include "data/data_pool.h"
#include "data/save_data.h"
#include "engine/core/master_volume.h"

namespace app {

float DataAdsHost::Money() const { return data::DataPool::Instance().SaveData().Money(); }

void DataAdsHost::SetMoney(float money) { data::DataPool::Instance().SaveData().SetMoney(money); }

float DataAdsHost::Sound() const { return data::DataPool::Instance().SaveData().Sound(); }

float DataAdsHost::MasterVolume() const { return engine::MasterVolume(); }

void DataAdsHost::SetMasterVolume(float volume) { engine::SetMasterVolume(volume); }

}  // namespace app

/*
 * Brings the hub up to date whenever it is shown: OnStarted does so the first time and OnEnabled
 * on later showings, both through Refresh. Refresh takes its pointers from the data pool first,
 * since the profile strip, the driver job check and the truck choice all read through them. The
 * driver job check runs as a routine of its own, so the rest of the hub does not wait for world
 * time.
 */
#include "home/home.h"

#include <string>

#include "ads/ads_controller.h"
#include "daily/world_time.h"
#include "data/data_pool.h"
#include "data/game_resource.h"
#include "engine/core/game_object.h"
#include "engine/net/reachability.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/core/master_volume.h"

namespace home {

data::DataPool* Home::dataPool = nullptr;

void Home::ProfilUI::SetProfil(const data::Profil* value) {
  profil = value;
  // A null profile is kept, but the strip goes on showing what it had.
  if (!profil) return;
  const data::Sprite& picture = gameResource->UserSprites.at(size_t(profil->UserSpriteIndex()));
  if (Image) Image->sprite = picture.get();
  if (learingImage) learingImage->sprite = picture.get();
  if (Name) Name->SetValue(profil->UserName());
  if (Level) Level->SetValue("LEVEL " + std::to_string(profil->Level()));
  if (ProgressBar) ProgressBar->SetFillAmount(profil->Xp() / data::Profil::kXpPerLevel);
}

void Home::SetProfilUI() { profilUI.SetProfil(&data::DataPool::Instance().Profil()); }

void Home::AddMoney() {
  auto* ads = ads::AdsControler::Instance();
  if (!ads) return;
  ads->SetSetUIMoney({});  // the hub shows no money figure
  ads->ShowReward(ads::RewardState::AddMoney);
}

void Home::OnStarted() {
  Refresh();
  if (profil->SaveData() == 0) {
    selectInfoPanel->SetActive(true);
    // The hub hides itself behind profile creation, yet the rest of this method still runs and
    // sets restartData, so the next showing refreshes it.
    Object().SetActive(false);
  }
  if (dataPool->homeAds) {
    if (auto* ads = ads::AdsControler::Instance()) ads->ShowTransition();
  }
  restartData = true;
  engine::SetMasterVolume(dataPool->SaveData().Sound());
}

void Home::OnEnabled() {
  if (!restartData) return;
  Refresh();
  engine::SetMasterVolume(dataPool->SaveData().Sound());
}

void Home::Refresh() {
  dataPool = &data::DataPool::Instance();
  worldTime = daily::WorldTime::Instance();
  profil = &dataPool->Profil();
  if (!dataPool->SaveData().LearingMain() && learingPanel) learingPanel->SetActive(true);
  SetProfilUI();
  Drivers = &dataPool->Drivers();
  if (engine::net::IsDeviceOnline())
    StartRoutine(DriverJobCheck());
  else if (notInternetPanel)
    notInternetPanel->SetActive(true);
  // Only the selected truck's slot is shown, so a truck chosen in the garage
  // replaces the one shown before.
  size_t selected = size_t(dataPool->TruckData().SelectTrukId());
  // The truck id serves as the position in trucks, and at() throws for an id without a slot.
  engine::GameObject* shown = trucks.at(selected);
  for (engine::GameObject* truck : trucks)
    if (truck != shown) truck->SetActive(false);
  shown->SetActive(true);
  auto* ads = ads::AdsControler::Instance();
  if (addMoney) addMoney->SetActive(ads && ads->ReadyReward());
}

}  // namespace home

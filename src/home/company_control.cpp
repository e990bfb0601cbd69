#include "home/company_control.h"

#include <set>
#include <string>

#include "ads/ads_controller.h"
#include "data/data_pool.h"
#include "data/game_resource.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/money_text.h"

namespace home {

void CompanyControl::CompanyUI::SetUI() {
  if (!profil) profil = &data::DataPool::Instance().Profil();
  UserSprite->sprite = gameResource->UserSprites.at(size_t(profil->UserSpriteIndex())).get();
  UserName->SetValue(profil->UserName());
  CompanySprite->sprite = gameResource->CompanySprites.at(size_t(profil->CompanySpriteIndex())).get();
  CompanyText->SetValue(profil->CompanyName());
  Level->SetValue(std::to_string(profil->Level()));
  // The figures count the company as it stands: the hired drivers and the
  // owned trucks (the stored Driver and TruckNumber keys never follow them).
  auto& pool = data::DataPool::Instance();
  Driver->SetValue(std::to_string(pool.Drivers().DriverIndexs.size()));
  const std::vector<int32_t>& owned = pool.TruckData().buyTruckIds;
  std::set<int32_t> trucks(owned.begin(), owned.end());
  Truck->SetValue(std::to_string(trucks.size()));
}

void CompanyControl::SetMoney() { companyUI.Money->SetValue(menu::MoneyText(data::DataPool::Instance().SaveData().Money())); }

void CompanyControl::StartSetting() {
  companyUI.SetUI();
  SetMoney();
  auto* ads = ads::AdsControler::Instance();
  bool ready = ads && ads->ReadyReward();
  if (companyUI.addMoneyButton) companyUI.addMoneyButton->SetActive(ready);
  for (engine::ui::Button* b : companyUI.moneyButtons) b->SetInteractable(ready);
}

void CompanyControl::Edit() { selectInfoPanel->SetActive(true); }

void CompanyControl::AddMoney() {
  auto* ads = ads::AdsControler::Instance();
  if (!ads) return;
  std::weak_ptr<int> alive = alive_;
  ads->SetSetUIMoney([this, alive] {
    if (!alive.expired()) SetMoney();
  });
  ads->ShowReward(ads::RewardState::AddMoney);
}

// The card is drawn as soon as it is shown, the first time as every other.
void CompanyControl::OnEnabled() {
  StartSetting();
  restartData = true;
}

}  // namespace home

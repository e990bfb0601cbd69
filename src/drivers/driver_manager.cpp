/*
 * Runs the agency from two lists: the catalogue in gameResource, addressed by driver id, and
 * Drivers, the candidates left once the player's own picture is taken out, addressed by page
 * position. Each showing rebuilds the candidates and draws the first page. A click on a card
 * carries its driver's id into selectDrive, and BuySellDriver acts on that id and on the card it
 * came from. Who is hired is read from the data pool at each draw, so the cards keep no such flag.
 */
#include "drivers/driver_manager.h"

#include <algorithm>
#include <string>

#include "ads/ads_controller.h"
#include "data/data_pool.h"
#include "data/game_resource.h"
#include "data/stored_amount.h"
#include "menu/money_text.h"
#include "engine/core/game_object.h"
#include "engine/store/store_transaction.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drivers {

bool IsHired(const data::DataPool& pool, int32_t id) {
  const std::vector<int32_t>& hired = pool.Drivers().DriverIndexs;
  return std::find(hired.begin(), hired.end(), id) != hired.end();
}

void DriverManager::DriverUI::SetUI(const data::Driver& value) {
  // The card keeps its own copy, so DriveSelect can ask it for the id later, and the portrait's
  // raw pointer comes from a sprite the card holds.
  driver = value;
  Name->SetValue(driver.Name);
  Image->sprite = driver.Sprite.get();
  if (IsHired(data::DataPool::Instance(), driver.Id)) {
    Select->sprite = dismiss.get();
    Money->SetValue("0");
  } else {
    Select->sprite = hire.get();
    Money->SetValue(std::to_string(driver.Money));
  }
}

void DriverManager::SelectDrive::SetDriverIndex(int32_t value) {
  driverIndex = value;
  SetIU();
}

void DriverManager::SelectDrive::SetIU() {
  // The driver's Id is used as a position, so the catalogue must be ordered with the two equal; at
  // throws for an id past the end.
  const data::Driver& d = gameResource->Drivers.at(size_t(driverIndex));
  driverImage->sprite = d.Sprite.get();
  driverName->SetValue(d.Name);
  driverAge->SetValue(d.Age);
  driverCommission->SetValue(std::to_string(d.Commmission));
  driverFast->SetValue("%" + std::to_string(d.Fast) + " FASTER");
  if (IsHired(data::DataPool::Instance(), d.Id)) {
    driverMoney->SetValue("0");
    buttonHire->sprite = dismiss.get();
  } else {
    driverMoney->SetValue(std::to_string(d.Money));
    buttonHire->sprite = hire.get();
  }
  Panel->SetActive(true);
}

DriverManager::DriverManager() = default;

// Every showing of the panel starts again from the first page.
void DriverManager::OnEnabled() {
  SartSetting();
  restartData = true;
}

void DriverManager::SartSetting() {
  dataPool = &data::DataPool::Instance();
  DriverIndex = 0;
  SetMoneyUI();
  // The candidates must be rebuilt before SetUI, which fills the first page from them.
  SetDrivers();
  SetUI();
}

void DriverManager::SetMoneyUI() {
  if (!dataPool) dataPool = &data::DataPool::Instance();
  orderUI.Money->SetValue(menu::MoneyText(dataPool->SaveData().Money()));
  auto* ads = ads::AdsControler::Instance();
  // Without an ad controller this is false, and the extra-money button is hidden.
  bool ready = ads && ads->ReadyReward();
  if (orderUI.AddMoneyButton) orderUI.AddMoneyButton->SetActive(ready);
  for (engine::ui::Button* b : orderUI.moneyButtons) b->SetInteractable(ready);
}

void DriverManager::AddMoney() {
  auto* ads = ads::AdsControler::Instance();
  if (!ads) return;
  // alive_ is destroyed with the manager, so in a later callback the weak pointer has expired and
  // `this` is not touched.
  std::weak_ptr<int> alive = alive_;
  ads->SetSetUIMoney([this, alive] {
    if (!alive.expired()) SetMoneyUI();
  });
  ads->ShowReward(ads::RewardState::AddMoney);
}

void DriverManager::SetDrivers() {
  // The driver who wears the player's own picture is never for hire.
  int32_t own = dataPool->Profil().UserSpriteIndex();
  Drivers.clear();
  for (const data::Driver& d : gameResource->Drivers)
    if (d.Id != own) Drivers.push_back(d);
}

// Draws one candidate on each card and moves DriverIndex on by the number of cards. A full page
// must remain from DriverIndex on, since at throws past the end.
void DriverManager::FillPage() {
  for (DriverUI& card : DriverUIs) {
    card.SetUI(Drivers.at(size_t(DriverIndex)));
    ++DriverIndex;
  }
}

void DriverManager::SetUI() {
  FillPage();
  orderUI.Previous->SetInteractable(false);
  orderUI.Next->SetInteractable(true);
}

void DriverManager::PreviousNextButton(bool value) {
  if (value)
    Next();
  else
    Previous();
}

void DriverManager::Next() {
  FillPage();
  // With eight candidates and four cards, DriverIndex goes from 4 to 8 here, the size of the list,
  // so no page follows.
  if (size_t(DriverIndex) == Drivers.size()) orderUI.Next->SetInteractable(false);
  orderUI.Previous->SetInteractable(true);
}

void DriverManager::Previous() {
  // DriverIndex is already past the page on screen, so one page back takes two steps: from 8 it
  // drops to 0, and the fill leaves it at 4, which marks the first page.
  DriverIndex -= 2 * int32_t(DriverUIs.size());
  FillPage();
  if (size_t(DriverIndex) == DriverUIs.size()) orderUI.Previous->SetInteractable(false);
  orderUI.Next->SetInteractable(true);
}

void DriverManager::DriveSelect(int32_t index) {
  selectDrive.SetDriverIndex(DriverUIs.at(size_t(index)).Driver().Id);
  selectDrive.cardIndex = index;
}

void DriverManager::BuySellDriver() {
  if (!dataPool) dataPool = &data::DataPool::Instance();
  int32_t id = selectDrive.DriverIndex();
  const data::Driver& d = gameResource->Drivers.at(size_t(id));
  DriverUI& card = DriverUIs.at(size_t(selectDrive.cardIndex));
  data::Drivers& hired = dataPool->Drivers();
  if (IsHired(*dataPool, id)) {
    // Dismissing is free; a job the driver is out on still finishes and pays.
    hired.DeleteDrive(id);
    card.Select->sprite = card.hire.get();
    card.Money->SetValue(std::to_string(d.Money));
    selectDrive.Panel->SetActive(false);
    return;
  }
  data::SaveData& save = dataPool->SaveData();
  // Money equal to the price is enough: with 500, a driver at 500 can be hired.
  if (save.Money() < float(d.Money)) {
    insufficientMoneyPanel->SetActive(true);
    return;
  }
  {
    // The payment and the hire go into one transaction and are committed together.
    engine::store::StoreTransaction hiring(dataPool->Store());
    save.SetMoney(data::AddAmount(save.Money(), -int64_t(d.Money)));
    // The hired list is extended as text, one character for a driver: id 3 appends "3".
    hired.SetValues(hired.Values() + char('0' + id));
    hiring.Commit();
  }
  // The price reads "0" from the next page fill on.
  card.Select->sprite = card.dismiss.get();
  selectDrive.Panel->SetActive(false);
  SetMoneyUI();
}

}  // namespace drivers

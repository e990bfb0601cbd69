/*
 * Runs the showroom: it puts one truck on the stand, fills the information panel, and handles
 * browsing, buying, selling and selecting. `truckId` is the position of the truck on show, while
 * the saved selection changes only on select, buy or sell. Enabling the screen runs `MyStart`,
 * which must set `dataPool` before the other steps use it. Whenever the truck changes, the old
 * model is hidden before `truckId` moves and the new one is shown after.
 */
#include "garage/garage_manager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "ads/ads_controller.h"
#include "data/dash_list.h"
#include "data/stored_amount.h"
#include "engine/store/store_transaction.h"
#include "garage/garage_pictures.h"

namespace garage {

data::DataPool* GarageManager::dataPool = nullptr;
// Static, so the position outlasts any one screen object.
int32_t GarageManager::truckId = 0;

std::string BalanceText(float money) {
  // The finite and size tests come before the cast, which is undefined for values `long long`
  // cannot hold. 2500 prints as "2500", 12.5 as "12.5" and 12500000 as "1.25e+07".
  if (std::isfinite(money) && money == std::trunc(money) && std::fabs(money) < 1e7f)
    return fmt::format("{}", static_cast<long long>(money));
  return fmt::format("{:.7g}", money);
}

namespace {
data::TruckData& Trucks() { return data::DataPool::Instance().TruckData(); }
data::SaveData& Save() { return data::DataPool::Instance().SaveData(); }
}  // namespace

// ---- PropertyUI ----

void GarageManager::PropertyUI::Property::SetInfo(float figure, float maxValue) {
  value->SetValue(BalanceText(figure) + " " + unit);
  // The fill is a share of the fixed maximum: 400 against a maximum of 800 fills half the bar.
  progressBar->SetFillAmount(figure / maxValue);
}

void GarageManager::PropertyUI::SetTruck(const data::Truck& value) {
  // Only the address is kept, so the truck must outlive its time on the panel. It is set first
  // because the calls below read it.
  truck = &value;
  SetInfo();
  if (Trucks().OwnsTruck(truck->id)) {
    SetSelectTruckUI();
    // The buy/sell button is hidden for an owned truck at this point; `SelectTruck` reveals it,
    // and a press then means sell.
    buyState = MyEnums::BuyState::Sell;
  } else {
    SetBuyTruckUI();
    buyState = MyEnums::BuyState::Buy;
  }
}

void GarageManager::PropertyUI::SetInfo() {
  truckImage->sprite = truck->truckSprite.get();
  trukName->SetValue(truck->truckName);
  power.SetInfo(float(truck->truckPower), maxPowerProgressBarValue);
  torq.SetInfo(float(truck->truckTroq), maxTorqProgressBarValue);
  fuelTank.SetInfo(float(truck->fuelTank), maxFuelTankProgressBarValue);
}

void GarageManager::PropertyUI::SetBuyTruckUI() {
  modifiedPanel->sprite = StoreBg;
  modifiedButtons->SetActive(false);
  selectButton->SetActive(false);
  ShowFace(*selButton, buySprite);
  selButton->Object().SetActive(true);
  Money->SetActive(true);
  MoneyValue->SetValue(std::to_string(truck->Money));
}

void GarageManager::PropertyUI::SetSelectTruckUI() {
  modifiedPanel->sprite = StoreBg;
  modifiedButtons->SetActive(false);
  selectButton->SetActive(true);
  selButton->Object().SetActive(false);
  Money->SetActive(false);
}

void GarageManager::PropertyUI::SelectTruck() {
  modifiedPanel->sprite = ModifiedBg;
  modifiedButtons->SetActive(true);
  selectButton->SetActive(false);
  // A sale falls back to truck 0, so that truck is never offered for sale.
  const bool sellable = truck->id != 0;
  ShowFace(*selButton, selSprite);
  selButton->Object().SetActive(sellable);
  // Integer division drops the odd unit, 2501 giving 1250. `BuySellButton` pays by the same
  // formula, so the two must change together.
  MoneyValue->SetValue(std::to_string(truck->Money / 2));
  Money->SetActive(sellable);
}

// ---- OrderUI ----

void GarageManager::OrderUI::SetMoney() { Money->SetValue(BalanceText(Save().Money())); }

void GarageManager::OrderUI::SetLeft() {
  Next->SetInteractable(true);
  Previous->SetInteractable(false);
}

void GarageManager::OrderUI::SetRight() {
  Next->SetInteractable(false);
  Previous->SetInteractable(true);
}

void GarageManager::OrderUI::OpenNextPreviousButton() {
  Next->SetInteractable(true);
  Previous->SetInteractable(true);
}

// ---- GarageManager: the showroom ----

void GarageManager::OnEnabled() {
  if (room) room->SetActive(true);
  restartData = true;
  MyStart();
}

void GarageManager::OnStarted() {}

void GarageManager::OnDisabled() {
  // The bounds check covers a `truckId` with no matching model, such as when the list is empty.
  if (size_t(truckId) < propertyUI.trucks.size()) propertyUI.trucks[size_t(truckId)]->SetActive(false);
  if (room) room->SetActive(false);
}

void GarageManager::MyStart() {
  dataPool = &data::DataPool::Instance();
  SetStartTruck();
  orderUI.SetMoney();
  auto* ads = ads::AdsControler::Instance();
  // With no ad controller this is false, and the money buttons are switched off rather than left
  // without effect.
  const bool ready = ads && ads->ReadyReward();
  if (orderUI.AddMoneyButon) orderUI.AddMoneyButon->SetActive(ready);
  for (engine::ui::Button* b : orderUI.moneyButtons) b->SetInteractable(ready);
}

void GarageManager::SetStartTruck() {
  // The model shown before (a truck browsed to last time) leaves the stand.
  if (size_t(truckId) < propertyUI.trucks.size()) propertyUI.trucks[size_t(truckId)]->SetActive(false);
  // The saved id is used directly as an index, so a truck's id must equal its catalogue position.
  // The `at` calls below throw if it is out of range.
  truckId = dataPool->TruckData().SelectTrukId();
  propertyUI.SetTruck(gameResource->trucks.at(size_t(truckId)));
  propertyUI.trucks.at(size_t(truckId))->SetActive(true);
  if (truckId == 0)
    orderUI.SetLeft();
  else if (size_t(truckId) + 1 == gameResource->trucks.size())
    orderUI.SetRight();
  else
    orderUI.OpenNextPreviousButton();
}

// True steps forward, false steps back. With three trucks, a forward step from position 2 returns
// at once since 2 + 1 >= 3.
void GarageManager::NextPreviousTruck(bool value) {
  // There is nothing to browse to past either end.
  if (value ? size_t(truckId) + 1 >= gameResource->trucks.size() : truckId <= 0) return;
  propertyUI.trucks.at(size_t(truckId))->SetActive(false);
  if (value)
    Next();
  else
    Prev();
  propertyUI.trucks.at(size_t(truckId))->SetActive(true);
  propertyUI.SetTruck(gameResource->trucks.at(size_t(truckId)));
  // The shop works on the truck on the stand, so moving to another truck resets its buttons and
  // closes its panel.
  modifiedPanel.modifiedButtons.OpenButtons();
  modifiedPanel.ClosePanel();
}

// Does no bounds check of its own; `NextPreviousTruck` makes it before calling. With three trucks,
// stepping from 1 to 2 reaches the end and turns the forward button off.
void GarageManager::Next() {
  ++truckId;
  if (size_t(truckId) + 1 == gameResource->trucks.size())
    orderUI.SetRight();
  else
    orderUI.OpenNextPreviousButton();
}

void GarageManager::Prev() {
  --truckId;
  if (truckId == 0)
    orderUI.SetLeft();
  else
    orderUI.OpenNextPreviousButton();
}

void GarageManager::BuySellButton() {
  // `SetTruck` must have run before this, as the pointer is followed without a null check.
  const data::Truck& truck = *propertyUI.Truck();
  data::TruckData& trucks = dataPool->TruckData();
  data::SaveData& save = dataPool->SaveData();
  if (propertyUI.BuyState() == MyEnums::BuyState::Buy) {
    if (save.Money() >= float(truck.Money)) {
      // The price and the truck are stored together, or neither is.
      engine::store::StoreTransaction purchase(dataPool->Store());
      save.SetMoney(data::AddAmount(save.Money(), -int64_t(truck.Money)));
      // Each id in the stored list is followed by a dash, so buying truck 3 turns "0-2-" into
      // "0-2-3-".
      trucks.SetBuyTruckValue(trucks.BuyTruckValue() + std::to_string(truck.id) + "-");
      trucks.SetSelectTrukId(truck.id);
      purchase.Commit();
      // A bought truck is also the selected one, so the panel goes straight to the modification
      // view.
      propertyUI.SelectTruck();
      orderUI.SetMoney();
      // `SelectTruck` leaves the buy state alone; without this line the next press would buy the
      // same truck again.
      propertyUI.SetBuyState(MyEnums::BuyState::Sell);
    } else {
      insufficientMoneyPanel->SetActive(true);
    }
    return;
  }
  // Selling: every entry of this truck leaves the owned list, the others
  // keep their order.
  std::vector<int32_t> owned = trucks.buyTruckIds;
  owned.erase(std::remove(owned.begin(), owned.end(), truck.id), owned.end());
  engine::store::StoreTransaction sale(dataPool->Store());
  trucks.SetBuyTruckValue(data::FormatDashList(owned));
  save.SetMoney(data::AddAmount(save.Money(), truck.Money / 2));
  // The truck being sold may be the saved selection, which must not point at a truck no longer
  // owned.
  trucks.SetSelectTrukId(0);
  sale.Commit();
  orderUI.SetMoney();
  // Uses the old `truckId`, so it has to come before the reset to 0.
  propertyUI.trucks.at(size_t(truckId))->SetActive(false);
  truckId = 0;
  // Checks ownership afresh, so the buy state and buttons now fit truck 0.
  propertyUI.SetTruck(gameResource->trucks.at(0));
  propertyUI.trucks.at(0)->SetActive(true);
  orderUI.SetLeft();
}

void GarageManager::SelectTruck() {
  // Saved so that `SetStartTruck` opens on this truck next time.
  dataPool->TruckData().SetSelectTrukId(propertyUI.Truck()->id);
  propertyUI.SelectTruck();
}

void GarageManager::AddMoney() {
  auto* ads = ads::AdsControler::Instance();
  if (!ads) return;
  // The callback may run after this screen is gone. It holds a weak pointer, which expires with
  // the screen, and tests it before touching `this`.
  std::weak_ptr<int> alive = alive_;
  ads->SetSetUIMoney([this, alive] {
    if (!alive.expired()) orderUI.SetMoney();
  });
  // Comes after the callback is set, so the balance on screen can follow the reward.
  ads->ShowReward(ads::RewardState::AddMoney);
}

}  // namespace garage

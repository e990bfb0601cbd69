// The modification shop of the garage screen: categories, stepping through
// the options on the stand model, prices and fitting, and the plate entry.
#include <cstdint>
#include <string>

#include "garage/garage_manager.h"
#include "garage/garage_pictures.h"

#include "data/data_pool.h"
#include "data/stored_amount.h"
#include "engine/store/store_transaction.h"

namespace garage {

using Category = MyEnums::ModifiedState;
using Modified = GarageManager::Modified;

// ---- ModifiedButtons ----

engine::ui::Button* Modified::ModifiedButtons::ButtonOf(Category state) const {
  // Null for None, so callers must check the result.
  switch (state) {
    case Category::Guard: return guard;
    case Category::HornRof: return hornRof;
    case Category::Wheel: return wheel;
    case Category::Color: return color;
    case Category::Picture: return paint;
    case Category::Plate: return plate;
    case Category::None: break;
  }
  return nullptr;
}

// Marks the open category by disabling its button. The old button is enabled before the new one is
// disabled, so reopening the same category leaves its button disabled.
void Modified::ModifiedButtons::CloseButons(Category modifiedState) {
  if (auto* b = ButtonOf(backModifiedState)) b->SetInteractable(true);
  if (auto* b = ButtonOf(modifiedState)) b->SetInteractable(false);
  // The guard and roof horn buttons are inside the parts menu, so it stays open for those two and
  // closes for every other category.
  if (modifiedState != Category::Guard && modifiedState != Category::HornRof && buttonAnim->GetBool("Start"))
    buttonAnim->SetBool("Start", false);
  backModifiedState = modifiedState;
}

void Modified::ModifiedButtons::OpenButtons() {
  for (auto* b : {guard, hornRof, color, paint, wheel, plate})
    if (b) b->SetInteractable(true);
}

// ---- Modified ----

truck::TruckModified::Modified& Modified::truckModified() const {
  // at() throws if truckId is outside the list. A negative id becomes a huge size_t and throws as
  // well.
  return truckModifieds.at(size_t(GarageManager::truckId))->modified;
}

// Opens a category. The saved fitting is loaded first, so an option that was only tried on in the
// previous category is dropped, and the button then starts as a free fit because the truck shows
// what it already has.
void Modified::SetState(Category value) {
  truckModified().GetSaveModified();
  SelectButton();
  modifiedState = value;
  switch (value) {
    case Category::Guard: buyMoney = guardMoney; break;
    case Category::HornRof: buyMoney = hornRofMoney; break;
    case Category::Wheel: buyMoney = wheelMoney; break;
    case Category::Color: buyMoney = bodyColorMoney; break;
    case Category::Picture: buyMoney = bodyPictureMoney; break;
    // Neither has a price here, so buyMoney keeps its last value. SelectButton has already hidden
    // the price box.
    case Category::Plate:
    case Category::None: break;
  }
  modifiedButtons.CloseButons(value);
  moneyText->SetValue(std::to_string(buyMoney));
}

// Guards, roof horns and pictures can be absent, which is position -1. Wheels and colour always
// have some option, so they start at 0.
int32_t Modified::FirstPosition(Category state) const {
  return state == Category::Wheel || state == Category::Color ? 0 : -1;
}

// Index of the last option. An empty guard list gives -1, equal to its first position, so
// SetStepButtons disables both step buttons.
int32_t Modified::LastPosition(Category state) const {
  const truck::TruckModified::Modified& shown = truckModified();
  switch (state) {
    case Category::Guard: return int32_t(shown.guards.size()) - 1;
    case Category::HornRof: return int32_t(shown.hornRofs.size()) - 1;
    case Category::Wheel: return int32_t(gameResource->wheelMaterials.size()) - 1;
    case Category::Color: return int32_t(gameResource->Colors.size()) - 1;
    case Category::Picture: return int32_t(gameResource->truckSprites.size()) - 1;
    case Category::Plate:
    case Category::None: break;
  }
  return 0;
}

// Reads what the stand model shows now, which may be an option tried on but not saved.
int32_t Modified::ShownPosition(Category state) const {
  const truck::TruckModified::Modified& shown = truckModified();
  switch (state) {
    case Category::Guard: return shown.GuardIndex();
    case Category::HornRof: return shown.HornRofIndex();
    case Category::Wheel: return shown.WheelIndex();
    case Category::Color: return shown.ColorIndex();
    case Category::Picture: return shown.PictureIndex();
    case Category::Plate:
    case Category::None: break;
  }
  return 0;
}

void Modified::SetStepButtons() {
  if (modifiedState == Category::Plate || modifiedState == Category::None) {
    prevButton->SetInteractable(false);
    nextButton->SetInteractable(true);
    return;
  }
  // With three guards the range is -1 to 2: at 1 both buttons work, at 2 only Prev does.
  const int32_t at = ShownPosition(modifiedState);
  prevButton->SetInteractable(at > FirstPosition(modifiedState));
  nextButton->SetInteractable(at < LastPosition(modifiedState));
}

// Steps the open category forward on the model. BuyControl has to come after the step, because it
// reads the new index and the buyState that the step has just set.
void Modified::Next() {
  switch (modifiedState) {
    case Category::Guard: NextGuard(); break;
    case Category::HornRof: NextHornRof(); break;
    case Category::Wheel: NextWheel(); break;
    case Category::Color: NextColor(); break;
    case Category::Picture: NextPicture(); break;
    case Category::Plate:
    case Category::None: return;
  }
  BuyControl();
}

void Modified::Prev() {
  switch (modifiedState) {
    case Category::Guard: PrevGuard(); break;
    case Category::HornRof: PrevHornRof(); break;
    case Category::Wheel: PrevWheel(); break;
    case Category::Color: PrevColor(); break;
    case Category::Picture: PrevPicture(); break;
    case Category::Plate:
    case Category::None: return;
  }
  BuyControl();
}

// There is no bounds check here: the range is kept by disabling Next at the last position. The
// index is read back after setting, so the buttons follow what the model really holds. The other
// Next methods work the same way.
void Modified::NextGuard() {
  auto& m = truckModified();
  m.SetGuardIndex(m.GuardIndex() + 1);
  NextButtonControl(m.GuardIndex(), LastPosition(Category::Guard));
}

// From guard 0 this goes to -1, no guard, where PrevButtonControl disables Prev and marks the
// choice as free. The other Prev methods follow the same pattern.
void Modified::PrevGuard() {
  auto& m = truckModified();
  m.SetGuardIndex(m.GuardIndex() - 1);
  PrevButtonControl(m.GuardIndex());
}

void Modified::NextHornRof() {
  auto& m = truckModified();
  m.SetHornRofIndex(m.HornRofIndex() + 1);
  NextButtonControl(m.HornRofIndex(), LastPosition(Category::HornRof));
}

void Modified::PrevHornRof() {
  auto& m = truckModified();
  m.SetHornRofIndex(m.HornRofIndex() - 1);
  PrevButtonControl(m.HornRofIndex());
}

void Modified::NextWheel() {
  auto& m = truckModified();
  m.SetWheelIndex(m.WheelIndex() + 1);
  NextButtonControl(m.WheelIndex(), LastPosition(Category::Wheel));
}

void Modified::PrevWheel() {
  auto& m = truckModified();
  m.SetWheelIndex(m.WheelIndex() - 1);
  PrevButtonControl(m.WheelIndex());
}

void Modified::NextColor() {
  auto& m = truckModified();
  m.SetColorIndex(m.ColorIndex() + 1);
  NextButtonControl(m.ColorIndex(), LastPosition(Category::Color));
}

void Modified::PrevColor() {
  auto& m = truckModified();
  m.SetColorIndex(m.ColorIndex() - 1);
  PrevButtonControl(m.ColorIndex());
}

void Modified::NextPicture() {
  auto& m = truckModified();
  m.SetPictureIndex(m.PictureIndex() + 1);
  NextButtonControl(m.PictureIndex(), LastPosition(Category::Picture));
}

void Modified::PrevPicture() {
  auto& m = truckModified();
  m.SetPictureIndex(m.PictureIndex() - 1);
  PrevButtonControl(m.PictureIndex());
}

// After a step forward there is always something to go back to, so Prev is enabled without a test.
// With a last index of 2, arriving at 2 disables Next.
void Modified::NextButtonControl(int32_t index, int32_t controlIndex) {
  buyState = MyEnums::BuyState::Buy;
  prevButton->SetInteractable(true);
  nextButton->SetInteractable(index < controlIndex);
}

void Modified::PrevButtonControl(int32_t index) {
  nextButton->SetInteractable(true);
  // Reaching the first position means Select, which makes taking off a guard, horn or picture
  // free. Wheels and colour also get Select at 0, but BuyControl ignores it for them.
  if (index <= FirstPosition(modifiedState)) {
    prevButton->SetInteractable(false);
    buyState = MyEnums::BuyState::Select;
  } else {
    buyState = MyEnums::BuyState::Buy;
  }
}

// Chooses between a free fit and a purchase for the option on show. Wheels and colour depend on
// the model's answer alone, since their position 0 is a real option and not an empty one.
void Modified::BuyControl() {
  const auto& m = truckModified();
  switch (modifiedState) {
    case Category::Wheel:
      m.BuyWheel() ? SelectButton() : BuyButton();
      break;
    case Category::Color:
      m.BuyColor() ? SelectButton() : BuyButton();
      break;
    case Category::Guard:
      // The condition groups as (BuyGuard() || Select) ? fit : buy, so either one is enough to
      // make the guard free.
      m.BuyGuard() || buyState == MyEnums::BuyState::Select ? SelectButton() : BuyButton();
      break;
    case Category::HornRof:
      m.BuyHornRof() || buyState == MyEnums::BuyState::Select ? SelectButton() : BuyButton();
      break;
    case Category::Picture:
      m.BuyPicture() || buyState == MyEnums::BuyState::Select ? SelectButton() : BuyButton();
      break;
    case Category::Plate:
    case Category::None: break;
  }
}

void Modified::SetGroupShown(bool shown) {
  if (engine::GameObject* group = moneyText->Object().Parent()) group->SetActive(shown);
}

// Face, price box and buyState change together here and in BuyButton. ModifiedBuy decides by
// buyState, so changing the face alone would show one action and perform another.
void Modified::SelectButton() {
  ShowFace(*buttonImage, selectSprite);
  SetGroupShown(false);
  buyState = MyEnums::BuyState::Select;
}

void Modified::BuyButton() {
  ShowFace(*buttonImage, buySprite);
  SetGroupShown(true);
  buyState = MyEnums::BuyState::Buy;
}

// The "Start" trigger flips the panel rather than opening it, so panelShow guards against a second
// call, which would close it again. ClosePanel has the matching guard.
void Modified::ShowPanel() {
  if (panelShow) return;
  modifiedPanelAnimator->SetTrigger("Start");
  panelShow = true;
}

void Modified::ClosePanel() {
  if (!panelShow) return;
  modifiedPanelAnimator->SetTrigger("Start");
  panelShow = false;
}

// ---- GarageManager: the shop's controls ----

void GarageManager::ModifiedOpenGuardHorn() { modifiedPanel.modifiedButtons.buttonAnim->SetBool("Start", true); }

// The flag keeps Colour from moving a camera that is already at the main view. Coming from Wheel
// it is still true, so "Finish" brings the camera back; it is then cleared, and opening Colour
// again sends no trigger. Any other category sets it again.
void GarageManager::OpenCategory(Category state, const std::string& trigger, int rotationY) {
  if (state != Category::Color) finishCameraAnim = true;
  // Must come before ModifiedUISetting, which reads the new state to choose the panel and set the
  // step buttons.
  modifiedPanel.SetState(state);
  ModifiedUISetting(trigger, rotationY);
  if (state == Category::Color) finishCameraAnim = false;
}

void GarageManager::ModifiedGuard() { OpenCategory(Category::Guard, "MainToGuard", 0); }
void GarageManager::ModifiedHornRof() { OpenCategory(Category::HornRof, "MainToHornRof", 0); }
void GarageManager::ModifiedWheel() { OpenCategory(Category::Wheel, "MainToWheel", 0); }
// Colour is seen from the main view with the truck turned by 30 degrees; the other categories use
// a close view and no turn.
void GarageManager::ModifiedColor() { OpenCategory(Category::Color, "Finish", 30); }
void GarageManager::ModifiedPaint() { OpenCategory(Category::Picture, "MainToPaint", 0); }
void GarageManager::ModifiedPlate() { OpenCategory(Category::Plate, "MainToPlate", 0); }

void GarageManager::ModifiedUISetting(const std::string& animString, int rotationY) {
  Modified& shop = modifiedPanel;
  if (shop.State() == Category::Plate) {
    shop.platePanel.palteAnimator->SetTrigger("Start");
    shop.platePanel.notClosePanel->SetActive(true);
    // The field starts with the plate now on the truck.
    shop.platePanel.inputField->SetValue(shop.truckModified().Plate());
  }
  shop.SetStepButtons();
  // The rotation is absolute, so opening a category with 0 also undoes the turn left by Colour.
  propertyUI.trucks.at(size_t(truckId))->SetLocalRotation(engine::Quat::Euler(0, float(rotationY), 0));
  // Plate has its own entry panel, so the stepping panel is not opened for it.
  if (shop.State() != Category::Plate) shop.ShowPanel();
  if (finishCameraAnim) cameraAnimator->SetTrigger(animString);
}

void GarageManager::ModifiedNextButton() { modifiedPanel.Next(); }
void GarageManager::ModifiedPrevButton() { modifiedPanel.Prev(); }

// Acts on the option on show in one of three ways: a free one is just saved, an affordable one is
// paid for and saved, and otherwise the notice appears. With 400 in hand and a price of 500
// nothing is taken or saved.
void GarageManager::ModifiedBuy() {
  Modified& shop = modifiedPanel;
  data::SaveData& save = data::DataPool::Instance().SaveData();
  if (shop.BuyState() != MyEnums::BuyState::Buy) {
    SaveModifiedIndex();
  } else if (save.Money() >= float(shop.BuyMoney())) {
    // The price and the fitted part are stored together, or neither is.
    engine::store::StoreTransaction purchase(data::DataPool::Instance().Store());
    // The price is widened to 64 bits before it is negated, so the minus sign cannot overflow.
    save.SetMoney(data::AddAmount(save.Money(), -int64_t(shop.BuyMoney())));
    shop.SelectButton();
    SaveModifiedIndex();
    // Commit comes after both the money and the part are written, and the balance on screen is
    // refreshed only after that.
    purchase.Commit();
    orderUI.SetMoney();
  } else {
    insufficientMoneyPanel->SetActive(true);
  }
  // Runs on all three paths, so the panel also closes when the money is short.
  shop.ClosePanel();
}

// Saves the open category only. Plate is left out because its OK button saves it through
// ModifiedPlateComplate.
void GarageManager::SaveModifiedIndex() {
  truck::TruckModified::Modified& m = modifiedPanel.truckModified();
  switch (modifiedPanel.State()) {
    case Category::Guard: m.SaveGuard(); break;
    case Category::HornRof: m.SaveHornRof(); break;
    case Category::Wheel: m.SaveWheel(); break;
    case Category::Color: m.SaveColor(); break;
    case Category::Picture: m.SavePicture(); break;
    case Category::Plate:
    case Category::None: break;
  }
}

void GarageManager::ModifiedPlateText() {
  modifiedPanel.truckModified().SetPlate(modifiedPanel.platePanel.inputField->Value());
}

// Ends plate entry. Call it only while the entry panel is open: its "Start" trigger is a toggle
// with no guard like panelShow, so an extra call would open the panel again.
void GarageManager::ModifiedPlateComplate(bool value) {
  Modified& shop = modifiedPanel;
  if (value)
    shop.truckModified().SavePlate();
  else
    shop.truckModified().GetSaveModified();
  shop.platePanel.palteAnimator->SetTrigger("Start");
  cameraAnimator->SetTrigger("Finish");
  shop.platePanel.notClosePanel->SetActive(false);
}

}  // namespace garage


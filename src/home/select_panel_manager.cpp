/*
 * Runs the profile form between the stored data and the widgets. Typed texts and picked pictures
 * stay in the form until SavaProfil has checked them and writes them to the data pool; LoadProfile
 * copies the other way. The stored SaveData value tells a first profile (0) from an edit, which
 * decides whether the form may be left unsaved and what happens after saving. OnCreated must run
 * first, because it fetches the data pool the other steps use.
 */
#include "home/select_panel_manager.h"

#include <stdexcept>

#include "data/data_pool.h"
#include "data/game_resource.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "home/company_control.h"
#include "home/upper_text.h"

namespace home {

// The value is checked before anything is assigned, so a throw leaves the chooser as it was. With
// -1 the picture is cleared and its image switched off.
void SelectPanelManager::SelectSpritePanel::SetIndex(int32_t value) {
  const auto& list = State == data::MyEnums::EditPanel::User ? gameResource->UserSprites
                                                             : gameResource->CompanySprites;
  const engine::Picture* picture = nullptr;
  if (value != -1) {
    if (value < 0 || size_t(value) >= list.size())
      throw std::out_of_range("picture " + std::to_string(value) + " is outside the list of " +
                              std::to_string(list.size()));
    picture = list[size_t(value)].get();
  }
  index = value;
  sprite = picture;
  if (image) {
    image->sprite = sprite;
    image->SetEnabled(sprite != nullptr);
  }
  // No way back from the first picture (or from none), no way on from the last.
  int32_t last = int32_t(list.size()) - 1;
  // With five pictures `last` is 4: Prev is off at 0 and Next is off at 4. An empty list gives
  // `last` = -1, so with no picture chosen both arrows are off.
  if (prevButton) prevButton->SetInteractable(index > 0);
  if (nextButton) nextButton->SetInteractable(index < last);
}

void SelectPanelManager::SelectSpritePanel::ShowPanel() {
  if (selectButton) selectButton->SetActive(false);
  if (selectPanel) selectPanel->SetActive(true);
}

void SelectPanelManager::SelectSpritePanel::ClosePanel() {
  if (selectPanel) selectPanel->SetActive(false);
  if (selectButton) selectButton->SetActive(true);
}

bool SelectPanelManager::FieldArea::FieldControl() const {
  return !companyText->Value().empty() && !userText->Value().empty() && !plakaText->Value().empty();
}

// Returns converted copies; the inputs keep the text as typed until SavaProfil writes the result
// back.
SelectPanelManager::FieldArea::Info SelectPanelManager::FieldArea::GetInfo() const {
  return {UpperText(companyText->Value()), UpperText(userText->Value()), UpperText(plakaText->Value())};
}

// The chooser goes first: if it throws, this index is not touched and the two stay equal.
void SelectPanelManager::SetUserSpriteIndex(int32_t value) {
  userSprite.SetIndex(value);
  userSpriteIndex = value;
}

void SelectPanelManager::SetCompanySpriteIndex(int32_t value) {
  companySprite.SetIndex(value);
  companySpriteIndex = value;
}

void SelectPanelManager::SelectSprite(bool value) {
  // The chooser opens on the stored picture, or on the first one rather than an empty slot.
  if (value && userSpriteIndex < 0) SetUserSpriteIndex(0);
  // Only the side being opened gets a default. The other keeps -1, so a save is still refused
  // until its picture has been chosen too.
  if (!value && companySpriteIndex < 0) SetCompanySpriteIndex(0);
  (value ? userSprite : companySprite).ShowPanel();
  (value ? companySprite : userSprite).ClosePanel();
}

// Just closes the strip. The arrows have already set the picture, and it is stored on saving.
void SelectPanelManager::OkSprite(bool value) { (value ? userSprite : companySprite).ClosePanel(); }

// Relies on the Next arrow being disabled at the last picture; a step beyond it would make
// SetIndex throw.
void SelectPanelManager::Next(bool value) {
  if (value)
    SetUserSpriteIndex(userSpriteIndex + 1);
  else
    SetCompanySpriteIndex(companySpriteIndex + 1);
}

// From picture 0 this would reach -1, which SetIndex accepts as "none". The disabled Prev arrow is
// what keeps a chosen picture from being cleared.
void SelectPanelManager::Prev(bool value) {
  if (value)
    SetUserSpriteIndex(userSpriteIndex - 1);
  else
    SetCompanySpriteIndex(companySpriteIndex - 1);
}

void SelectPanelManager::OnCreated() {
  dataPool = &data::DataPool::Instance();
  // Starts both choosers empty with their arrows set to match, before a stored profile replaces
  // that state.
  SetUserSpriteIndex(-1);
  SetCompanySpriteIndex(-1);
  if (dataPool->Profil().SaveData() == 1) LoadProfile();
}

void SelectPanelManager::OnEnabled() {
  if (closeButton) closeButton->SetActive(dataPool && dataPool->Profil().SaveData() != 0);
}

// The plate is kept with the truck data, not in the profile. Stored picture numbers pass through
// SetIndex, so one outside the current list throws.
void SelectPanelManager::LoadProfile() {
  const data::Profil& profile = dataPool->Profil();
  SetUserSpriteIndex(profile.UserSpriteIndex());
  SetCompanySpriteIndex(profile.CompanySpriteIndex());
  fields.companyText->SetValue(profile.CompanyName());
  fields.userText->SetValue(profile.UserName());
  fields.plakaText->SetValue(dataPool->TruckData().Plate());
}

void SelectPanelManager::SavaProfil() {
  // The whole form is checked before the first write, so an incomplete one stores nothing.
  if (!fields.FieldControl() || !userSprite.SpriteControl() || !companySprite.SpriteControl()) {
    panels.error->SetActive(true);
    return;
  }
  FieldArea::Info info = fields.GetInfo();
  data::Profil& profile = dataPool->Profil();
  profile.SetCompanyName(info.company);
  profile.SetUserName(info.user);
  dataPool->TruckData().SetPlate(info.plate);
  profile.SetCompanySpriteIndex(companySpriteIndex);
  profile.SetUserSpriteIndex(userSpriteIndex);
  // The shown texts become what was stored.
  fields.companyText->SetValue(info.company);
  fields.userText->SetValue(info.user);
  fields.plakaText->SetValue(info.plate);
  panels.error->SetActive(false);
  // An edit only refreshes the company card, if one is linked. A first profile marks itself as
  // stored and opens the home panel.
  if (profile.SaveData() != 0) {
    if (companyControl) companyControl->companyUI.SetUI();
  } else {
    profile.SetSaveData(1);
    panels.home->SetActive(true);
  }
  userSprite.ClosePanel();
  companySprite.ClosePanel();
  Object().SetActive(false);
}

void SelectPanelManager::Close() {
  if (dataPool->Profil().SaveData() == 0) return;  // a first profile cannot be skipped
  // Puts the stored values back before hiding, so abandoned edits are not there at the next
  // opening.
  LoadProfile();
  panels.error->SetActive(false);
  userSprite.ClosePanel();
  companySprite.ClosePanel();
  Object().SetActive(false);
}

}  // namespace home

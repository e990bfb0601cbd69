#include "home/setting_manager.h"

#include "data/data_pool.h"
#include "engine/core/game_object.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "home/menu_style.h"
#include "engine/core/master_volume.h"

namespace home {

data::DataPool* SettingManager::dataPool = nullptr;

void SettingManager::SetSound() {
  soundSlider->SetValueWithoutNotify(dataPool->SaveData().Sound());
  // One listener for the panel's life; it is not added again at each showing.
  if (!listening_) {
    soundSlider->onValueChanged.AddListener([this](float) { SetSoundValue(); });
    listening_ = true;
  }
}

void SettingManager::SetAnim() {
  int32_t control = dataPool->SaveData().Control();
  // Only the three steering modes have a selector state.
  if (control >= 0 && control < 3) animator->SetTrigger(animNames[size_t(control)]);
  for (size_t i = 0; i < modeButtons.size(); ++i)
    if (modeButtons[i]) modeButtons[i]->color = int32_t(i) == control ? style::kGo : style::kAction;
}

void SettingManager::SetSoundValue() {
  float value = soundSlider->Value();
  dataPool->SaveData().SetSound(value);
  engine::SetMasterVolume(value);
}

void SettingManager::SetControl(int32_t index) {
  if (index < 0 || index >= 3) return;
  dataPool->SaveData().SetControl(index);
  SetAnim();
  animator->SetTrigger(animNames[size_t(index)]);
  Object().SetActive(false);
}

void SettingManager::Open() {
  dataPool = &data::DataPool::Instance();
  SetSound();
  SetAnim();
  SetSoundValue();
}

// Set up as soon as it is shown, the first time as every other.
void SettingManager::OnEnabled() {
  Open();
  restartData = true;
}

}  // namespace home

/*
 * Keeps the settings widgets in step with the stored and active settings. Each showing runs Open,
 * which loads the stored sound and steering and marks the active choices; a change by the player
 * takes effect at once, with no separate save step. Sound and steering are stored through the data
 * pool, while the graphics level is read from and written to the engine.
 */
#include "home/setting_manager.h"

#include "data/data_pool.h"
#include "engine/core/game_object.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "menu/menu_style.h"
#include "engine/core/master_volume.h"
#include "engine/graphics/graphics_quality.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/menu_style.h"

namespace home {

namespace style = menu::style;

// Shared by all instances and null until the first Open.
data::DataPool* SettingManager::dataPool = nullptr;

void SettingManager::SetSound() {
  // Set silently, so that loading the stored value does not run the change listener.
  soundSlider->SetValueWithoutNotify(dataPool->SaveData().Sound());
  // One listener for the panel's life; it is not added again at each showing.
  if (!listening_) {
    soundSlider->onValueChanged.AddListener([this](float) { SetSoundValue(); });
    listening_ = true;
  }
}

// A stored number outside 0 to 2 fires no trigger and leaves no mode button highlighted.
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

// Picking a mode also closes the panel; an index out of range does neither.
void SettingManager::SetControl(int32_t index) {
  if (index < 0 || index >= 3) return;
  dataPool->SaveData().SetControl(index);
  SetAnim();
  animator->SetTrigger(animNames[size_t(index)]);
  Object().SetActive(false);
}

void SettingManager::SetGraphics(int index) {
  if (index < 0 || index > 1) return;
  engine::graphics::SetGraphicsQuality(index == 0 ? engine::graphics::GraphicsQuality::Low
                                                  : engine::graphics::GraphicsQuality::High);
  ShowGraphics();
}

// Reads the level back from the engine, so the highlight shows what is really active. Anything
// other than Low counts as high.
void SettingManager::ShowGraphics() {
  int shown = engine::graphics::CurrentGraphicsQuality() == engine::graphics::GraphicsQuality::Low ? 0 : 1;
  for (int i = 0; i < 2; ++i)
    if (engine::ui::Button* b = graphicsButtons[size_t(i)])
      if (auto* image = b->Object().GetComponent<engine::ui::Image>()) image->color = i == shown ? style::kGo : style::kBack;
}

// The order matters: the pool comes first because the next steps read it, and SetSound must
// precede SetSoundValue, which would otherwise store the slider's old position over the saved
// volume. SetSoundValue also applies that volume.
void SettingManager::Open() {
  dataPool = &data::DataPool::Instance();
  SetSound();
  SetAnim();
  SetSoundValue();
  ShowGraphics();
}

// Set up as soon as it is shown, the first time as every other.
void SettingManager::OnEnabled() {
  Open();
  restartData = true;
}

}  // namespace home

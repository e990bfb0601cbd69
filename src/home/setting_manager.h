// The settings panel: the master volume slider, the three ways to steer
// (on-screen buttons, steering wheel, tilting the device) and the graphics
// level (low, high).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Animator;
class Button;
class Image;
class Slider;
}  // namespace engine::ui
namespace data {
class DataPool;
}

namespace home {

class SettingManager : public engine::Component {
 public:
  static data::DataPool* dataPool;
  engine::ui::Slider* soundSlider = nullptr;
  engine::ui::Animator* animator = nullptr;  // the control-mode selector
  std::array<engine::ui::Button*, 2> graphicsButtons{};  // low, high
  // The selector's buttons by mode; the stored mode's is lit.
  std::array<engine::ui::Image*, 3> modeButtons{};
  // Selector triggers by stored control mode; "Finish" closes the selector.
  const std::array<std::string, 4> animNames{"Button", "Wheel", "Gyro", "Finish"};
  bool restartData = false;

  // The slider shows the stored volume and reports every move.
  void SetSound();
  // Shows the stored control mode on the selector (its button lit).
  void SetAnim();
  // Stores the slider's value and applies it as the master volume.
  void SetSoundValue();
  // The control-mode buttons: 0 buttons, 1 wheel, 2 tilt.
  void SetControl(int32_t index);
  // The graphics buttons: 0 low, 1 high; kept in the settings file.
  void SetGraphics(int index);
  // Marks the button of the level in use.
  void ShowGraphics();

  void OnEnabled() override;

 private:
  void Open();
  bool listening_ = false;
};

}  // namespace home

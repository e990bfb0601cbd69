// A small truck details panel with figures of its own: engine power,
// torque and range of the entry shown, browsed with two buttons.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace garage {

class StoreManager : public engine::Component {
 public:
  struct SelectTruckProperty {
    float EnginePower = 0;
    float EngineTorque = 0;
    float MaxKm = 0;
    float Money = 0;
    engine::Vec3 CameraPos;
  };
  struct SelectPanel {
    engine::ui::Image* EnginePowerBar = nullptr;
    engine::ui::Text* EnginePowerText = nullptr;
    engine::ui::Image* EngineTorqueBar = nullptr;
    engine::ui::Text* EngineTorgueText = nullptr;
    engine::ui::Image* MaxKmBar = nullptr;
    engine::ui::Text* MaxKmText = nullptr;
    engine::ui::Button* RgihtButton = nullptr;
    engine::ui::Button* LeftButton = nullptr;
  };

  static constexpr float EnginePowerBarMax = 800;
  static constexpr float EngineTorqueBarMax = 1000;
  static constexpr float MaxKmBarMax = 180;

  static StoreManager* Instance();

  std::vector<SelectTruckProperty> SelectTruckPropertys;
  SelectPanel SelectUI;

  int32_t SelectTruckIndex() const { return selectTruckIndex; }
  void SetSelectTruckIndex(int32_t value) { selectTruckIndex = value; }
  void SetSelectPanel();
  // 1 steps forward, anything else back; the index stays within the list.
  void SelectButtonClicks(int value);

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  static StoreManager* instance_;
  int32_t selectTruckIndex = 0;
};

}  // namespace garage

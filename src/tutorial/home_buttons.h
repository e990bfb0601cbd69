// The screen parts of the home hub's tutorial and what each step of it does
// to them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {
class GameObject;
}

namespace tutorial {

struct HomeButtons {
  engine::GameObject* garage = nullptr;
  engine::GameObject* job = nullptr;  // carries a button
  engine::GameObject* drivers = nullptr;
  engine::GameObject* company = nullptr;
  engine::GameObject* startJob = nullptr;
  engine::GameObject* learingStartJob = nullptr;  // carries a PointerPulse
  engine::GameObject* settings = nullptr;
  engine::GameObject* skills = nullptr;
  engine::GameObject* homePanel = nullptr;
  engine::GameObject* jobPanel = nullptr;

  // Where learingStartJob goes among its siblings while the job text is up,
  // and afterwards.
  size_t startJobFrontIndex = 7;
  size_t startJobBackIndex = 4;

  // Applies step `index`; a step without changes does nothing.
  void OpenButton(int32_t index);
};

}  // namespace tutorial

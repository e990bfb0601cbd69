// The cab controls the trip-start tutorial shows, one a step.
#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace tutorial {

struct GamePlayStart {
  engine::GameObject* gas = nullptr;
  engine::GameObject* brake = nullptr;
  engine::GameObject* right = nullptr;
  engine::GameObject* left = nullptr;
  engine::GameObject* handBrake = nullptr;
  engine::GameObject* starStop = nullptr;
  engine::GameObject* gear = nullptr;
  engine::GameObject* pause = nullptr;
  // These two appear together at step 8, so the sixteen fields take fifteen steps, 0 to 14.
  engine::GameObject* truckHeat = nullptr;
  engine::GameObject* trailerHeat = nullptr;
  engine::GameObject* camera = nullptr;
  engine::GameObject* righLight = nullptr;
  engine::GameObject* leftLight = nullptr;
  engine::GameObject* hazard = nullptr;
  engine::GameObject* horn = nullptr;
  engine::GameObject* attach = nullptr;

  // `count` is the step reached, not a number of controls: 3 shows `left` alone and does not catch
  // up on steps 0 to 2.
  void OpenButtons(int32_t count);
};

}  // namespace tutorial

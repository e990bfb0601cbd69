// The delivery choice as the trip-finish tutorial walks through it: the
// delivery button, the panel of the three ways to deliver and the skip
// button, with the box holding the text moved out of the way.
#pragma once

#include <cstdint>

#include "tutorial/board_calls.h"

namespace engine {
class GameObject;
}

namespace tutorial {

struct GamePlayFinish {
  engine::GameObject* deliveryButton = nullptr;
  engine::GameObject* deliveryPanel = nullptr;
  engine::GameObject* backward = nullptr;
  engine::GameObject* forward = nullptr;
  engine::GameObject* skip = nullptr;
  engine::GameObject* deliverySkipButton = nullptr;
  engine::GameObject* learingPanel = nullptr;  // the box that holds the text
  GameManagerCalls gameManager;

  void OpenButtons(int32_t count);
};

}  // namespace tutorial

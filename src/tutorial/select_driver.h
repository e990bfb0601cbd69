// The screen parts of the who-drives tutorial and what each step of it does
// to them.
#pragma once

#include <cstdint>

#include "tutorial/board_calls.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace tutorial {

struct SelectDriver {
  engine::GameObject* myDriver = nullptr;
  engine::GameObject* driver = nullptr;
  engine::ui::Button* myDriverButton = nullptr;
  engine::ui::Button* myDriverButton1 = nullptr;
  JobsControlCalls jobsControl;

  void OpenButton(int32_t count);
};

}  // namespace tutorial

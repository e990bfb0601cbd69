// The screen parts of the job board's tutorial and what each step of it does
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

struct JobButtons {
  engine::ui::Button* cardButton = nullptr;
  engine::ui::Button* selectButton = nullptr;
  engine::GameObject* cartPanel = nullptr;
  engine::GameObject* level = nullptr;
  engine::GameObject* time = nullptr;
  engine::GameObject* money = nullptr;
  // The board's paging buttons, put away while the tour's box stands where
  // they are (from its first step to its end).
  engine::GameObject* previous = nullptr;
  engine::GameObject* next = nullptr;
  JobsControlCalls jobsControl;

  void OpenButton(int32_t count);
  // Puts the paging buttons away while the tour shows, and back when it goes.
  void ShowPaging(bool shown);
};

}  // namespace tutorial

// What the tutorial asks of the screens it runs on. The screens sit above
// the tutorial, so they hand these in when they build their panels.
#pragma once

#include <cstdint>
#include <functional>

namespace tutorial {

// The job board.
struct JobsControlCalls {
  std::function<void(int32_t)> SelectMission;  // picks the card at a position
  std::function<void()> PlayGame;              // drives the picked job
};

// The trip controller.
struct GameManagerCalls {
  std::function<void()> ShowDeliveryPanel;  // opens the delivery choice
};

}  // namespace tutorial

// The gauges and maps the mid-trip tutorial points at. The panel dims the
// interface behind it; to point at a gauge a step brings the gauge's nodes
// into the panel's node, where they are drawn above the dimming, and returns
// the previous gauge's nodes to the panel's parent.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {
class GameObject;
}

namespace tutorial {

struct GamePlayMid {
  engine::GameObject* speed = nullptr;
  engine::GameObject* speedNeedle = nullptr;
  engine::GameObject* rpm = nullptr;
  engine::GameObject* rpmNeedle = nullptr;
  engine::GameObject* fuel = nullptr;
  engine::GameObject* fuelNeedle = nullptr;
  engine::GameObject* heat = nullptr;
  engine::GameObject* heatNeedle = nullptr;
  engine::GameObject* time = nullptr;
  engine::GameObject* timeValue = nullptr;
  engine::GameObject* map = nullptr;
  engine::GameObject* miniMap = nullptr;
  engine::GameObject* bigMap = nullptr;

  // Places in the interface's authored order: the panel's (on top of the
  // gauges it returns), the two map nodes', and the big map's under the
  // panel's grandparent.
  size_t panelIndex = 14;
  size_t mapIndex = 10;
  size_t miniMapIndex = 11;
  size_t bigMapIndex = 6;

  void OpenButtons(int32_t count, engine::GameObject& learingTranform);
};

}  // namespace tutorial

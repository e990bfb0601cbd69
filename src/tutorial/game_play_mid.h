// The gauges and maps the mid-trip tutorial points at. The panel dims the
// interface behind it and is drawn over the rest of the HUD; to point at a
// gauge a step brings the gauge's nodes into the panel's node, where they are
// drawn above the dimming, and returns the previous gauge's nodes to their
// own places under the panel's parent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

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
  // The big map's overlays and legend, shown and hidden with it.
  engine::GameObject* bigMapView = nullptr;

  // The big map's place under the panel's grandparent.
  size_t bigMapIndex = 6;

  void OpenButtons(int32_t count, engine::GameObject& learingTranform);

 private:
  void BringIn(engine::GameObject* a, engine::GameObject* b, engine::GameObject& panel);
  void ReturnBrought(engine::GameObject& panel);
  // The nodes inside the panel now and the places they came from.
  std::vector<std::pair<engine::GameObject*, size_t>> brought;
};

}  // namespace tutorial

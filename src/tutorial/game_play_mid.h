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

#include "tutorial/tutorial_panel_builder.h"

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
  // Where the box stands for the gauges, and for the big map: a column at
  // the screen's right side, the map shifted and shrunk to leave it clear.
  BoxPlace place;
  BoxPlace mapPlace;

  void OpenButtons(int32_t count, engine::GameObject& learingTranform);
  // The panel is closing part-way (a failure, the arrival, any reason): the
  // gauges and the big map it holds go back to their own places, so that
  // nothing of the HUD is hidden with it.
  void PutBack(engine::GameObject& learingTranform);

 private:
  void BringIn(engine::GameObject* a, engine::GameObject* b, engine::GameObject& panel);
  void ReturnBrought(engine::GameObject& panel);
  // Narrows the big map's panel to leave the screen's right side to the box,
  // or gives it back the whole width.
  void MakeRoomForBox(bool room);
  // The big map back under the panel's grandparent at its place, hidden,
  // and the box back where it stands for the gauges.
  void ReturnBigMap(engine::GameObject& panel);
  // The nodes inside the panel now and the places they came from.
  std::vector<std::pair<engine::GameObject*, size_t>> brought;
};

}  // namespace tutorial

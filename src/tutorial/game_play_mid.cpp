#include "tutorial/game_play_mid.h"

#include "engine/core/game_object.h"
#include "tutorial/stage_ops.h"

namespace tutorial {
namespace {

// Makes the node a child of the panel's node, drawn above the dimming.
void BringIn(engine::GameObject* node, engine::GameObject& panel) {
  if (node) node->SetParent(&panel, true);
}

// Makes the node a child of the panel's parent again.
void Return(engine::GameObject* node, engine::GameObject& panel) {
  if (node) node->SetParent(panel.Parent(), true);
}

}  // namespace

void GamePlayMid::OpenButtons(int32_t count, engine::GameObject& learingTranform) {
  engine::GameObject& panel = learingTranform;
  auto step = [&](engine::GameObject* back1, engine::GameObject* back2, engine::GameObject* in1,
                  engine::GameObject* in2) {
    Return(back1, panel);
    Return(back2, panel);
    MoveToSibling(&panel, panelIndex);
    BringIn(in1, panel);
    BringIn(in2, panel);
  };
  switch (count) {
    case 0:
      BringIn(speedNeedle, panel);
      BringIn(speed, panel);
      break;
    case 1: step(speedNeedle, speed, rpmNeedle, rpm); break;
    case 2: step(rpmNeedle, rpm, fuelNeedle, fuel); break;
    case 3: step(fuelNeedle, fuel, heatNeedle, heat); break;
    case 4: step(heatNeedle, heat, time, timeValue); break;
    case 5: step(time, timeValue, map, miniMap); break;
    case 6:
      Return(miniMap, panel);
      Return(map, panel);
      // Back to their authored places; the lower place first, so that the
      // second move does not shift the first.
      if (miniMapIndex < mapIndex) {
        MoveToSibling(miniMap, miniMapIndex);
        MoveToSibling(map, mapIndex);
      } else {
        MoveToSibling(map, mapIndex);
        MoveToSibling(miniMap, miniMapIndex);
      }
      MoveToSibling(&panel, panelIndex);
      BringIn(bigMap, panel);
      MoveToSibling(bigMap, 0);
      Show(bigMap);
      break;
    case 7:
      if (bigMap && panel.Parent()) bigMap->SetParent(panel.Parent()->Parent(), true);
      MoveToSibling(&panel, panelIndex);
      Hide(bigMap);
      MoveToSibling(bigMap, bigMapIndex);
      break;
    default:
      break;
  }
}

}  // namespace tutorial

#include "tutorial/game_play_mid.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tutorial/stage_ops.h"

namespace tutorial {
void GamePlayMid::BringIn(engine::GameObject* a, engine::GameObject* b, engine::GameObject& panel) {
  // Both places first: taking one node out shifts the places after it.
  for (engine::GameObject* node : {a, b})
    if (node) brought.push_back({node, node->SiblingIndex()});
  for (engine::GameObject* node : {a, b})
    if (node) node->SetParent(&panel, true);
}

void GamePlayMid::ReturnBrought(engine::GameObject& panel) {
  // Back to the places they had, the lowest first, so each lands where it was.
  std::sort(brought.begin(), brought.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
  for (auto [node, index] : brought) {
    node->SetParent(panel.Parent(), true);
    MoveToSibling(node, index);
  }
  brought.clear();
}

void GamePlayMid::MakeRoomForBox(bool room) {
  auto* rect = bigMap ? bigMap->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect) return;
  float width = 0;
  if (const engine::ui::Canvas* canvas = room ? engine::ui::FindCanvas(*bigMap) : nullptr) {
    // The box keeps to the safe area: its gap to the safe edge on both sides.
    engine::ui::Canvas::Area safe = canvas->SafeArea();
    float outside = canvas->Size().x - (safe.x + safe.width);
    float gap = -mapPlace.offset.x - mapPlace.size.x / 2;
    width = outside + mapPlace.size.x + 2 * gap;
  }
  // Whole values, so the interface sees the change and redraws.
  rect->size = {-width, rect->size.y};
  rect->position = {-width / 2, rect->position.y};
}

void GamePlayMid::ReturnBigMap(engine::GameObject& panel) {
  if (engine::GameObject* box = panel.Find("Box")) PlaceBox(*box, place);
  MakeRoomForBox(false);
  if (bigMap && panel.Parent()) bigMap->SetParent(panel.Parent()->Parent(), true);
  Hide(bigMap);
  Hide(bigMapView);
  MoveToSibling(bigMap, bigMapIndex);
}

void GamePlayMid::PutBack(engine::GameObject& panel) {
  ReturnBrought(panel);
  if (bigMap && bigMap->Parent() == &panel) ReturnBigMap(panel);
}

void GamePlayMid::OpenButtons(int32_t count, engine::GameObject& learingTranform) {
  engine::GameObject& panel = learingTranform;
  auto step = [&](engine::GameObject* in1, engine::GameObject* in2) {
    ReturnBrought(panel);
    // Over everything else on the HUD, the gauges it points at inside it.
    panel.SetAsLastSibling();
    BringIn(in1, in2, panel);
  };
  switch (count) {
    case 0: step(speedNeedle, speed); break;
    case 1: step(rpmNeedle, rpm); break;
    case 2: step(fuelNeedle, fuel); break;
    case 3: step(heatNeedle, heat); break;
    case 4: step(time, timeValue); break;
    case 5: step(map, miniMap); break;
    case 6:
      step(nullptr, nullptr);
      if (engine::GameObject* box = panel.Find("Box")) PlaceBox(*box, mapPlace);
      if (bigMap) {
        bigMap->SetParent(&panel, true);
        MoveToSibling(bigMap, 0);
        MakeRoomForBox(true);
        Show(bigMap);
      }
      Show(bigMapView);
      break;
    case 7: ReturnBigMap(panel); break;
    default:
      break;
  }
}

}  // namespace tutorial

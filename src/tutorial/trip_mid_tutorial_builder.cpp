#include "tutorial/trip_mid_tutorial_builder.h"

#include "engine/core/game_object.h"
#include "tutorial/learning.h"

namespace tutorial {

TutorialPanel BuildTripMidTutorial(engine::GameObject& hud, const GamePlayMid& gauges,
                                  const data::LearingResource& texts) {
  BoxPlace place;
  // Left of centre and a little narrower, clear of the minimap at the top
  // right; between the marks of the buttons over it (health, ATTACH) and
  // under it (HORN).
  place.anchor = {0.5f, 0};
  place.offset = {-130, 347};
  place.size = {1220, 210};
  TutorialPanel panel = BuildTutorialPanel(hud, "LearingMid", Sceene::GamePlayMid, texts, place, false);
  GamePlayMid& m = panel.learning->gamePlayMid;
  m = gauges;
  if (m.bigMap) m.bigMapIndex = m.bigMap->SiblingIndex();
  return panel;
}

}  // namespace tutorial

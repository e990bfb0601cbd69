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
  m.place = place;
  // Beside the big map and its legend, its text over its button.
  m.mapPlace.anchor = {1, 0.5f};
  m.mapPlace.offset = {-250, 0};
  m.mapPlace.size = {440, 560};
  m.mapPlace.column = true;
  if (m.bigMap) m.bigMapIndex = m.bigMap->SiblingIndex();
  return panel;
}

}  // namespace tutorial

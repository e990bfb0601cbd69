#include "tutorial/trip_start_tutorial_builder.h"

#include "tutorial/learning.h"

namespace tutorial {

TutorialPanel BuildTripStartTutorial(engine::GameObject& parent, const TripStartTargets& c,
                                    const data::LearingResource& texts) {
  BoxPlace place;
  // Left of centre and a little narrower, clear of the minimap at the top
  // right; between the marks of the buttons over it (health, ATTACH) and
  // under it (HORN).
  place.anchor = {0.5f, 0};
  place.offset = {-130, 347};
  place.size = {1220, 210};
  TutorialPanel panel = BuildTutorialPanel(parent, "LearingStart", Sceene::GamePlayStart, texts, place, false);
  GamePlayStart& s = panel.learning->gamePlayStart;
  auto mark = [&panel](const char* name, engine::GameObject* target) -> engine::GameObject* {
    return target ? &CreatePointer(panel, name, target) : nullptr;
  };
  s.gas = mark("Gas", c.gas);
  s.brake = mark("Brake", c.brake);
  s.right = mark("Right", c.right);
  s.left = mark("Left", c.left);
  s.handBrake = mark("HandBrake", c.handBrake);
  s.starStop = mark("StarStop", c.starStop);
  s.gear = mark("Gear", c.gear);
  s.pause = mark("Pause", c.pause);
  s.truckHeat = mark("TruckHeat", c.truckHeat);
  s.trailerHeat = mark("TrailerHeat", c.trailerHeat);
  s.camera = mark("Camera", c.camera);
  s.righLight = mark("RighLight", c.righLight);
  s.leftLight = mark("LeftLight", c.leftLight);
  s.hazard = mark("Hazard", c.hazard);
  s.horn = mark("Horn", c.horn);
  s.attach = mark("Attach", c.attach);
  return panel;
}

}  // namespace tutorial

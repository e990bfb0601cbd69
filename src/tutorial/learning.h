// A tutorial panel: a text, a next button, and the screen parts of its stage.
// Every press of next advances the panel one step: it shows the step's text
// and shows, hides or moves what the text talks about. The stage's stored
// flag is set at its last text; the step after it ends the panel.
#pragma once

#include <cstdint>

#include "data/tutorial_stage.h"
#include "engine/core/component.h"
#include "tutorial/game_play_finish.h"
#include "tutorial/game_play_mid.h"
#include "tutorial/game_play_start.h"
#include "tutorial/home_buttons.h"
#include "tutorial/job_buttons.h"
#include "tutorial/select_driver.h"

namespace engine::ui {
class Text;
}
namespace data {
struct LearingResource;
}

namespace tutorial {

class SpotlightShade;

class Learnig : public engine::Component {
 public:
  Sceene sceene = Sceene::Home;
  engine::ui::Text* panelText = nullptr;
  const data::LearingResource* learingResource = nullptr;
  HomeButtons homeButtons;
  JobButtons jobButtons;
  SelectDriver selectDriver;
  GamePlayStart gamePlayStart;
  GamePlayMid gamePlayMid;
  GamePlayFinish gamePlayFinish;
  int32_t count = -1;
  // Redrawn after every step so the dimming matches what is shown (optional).
  SpotlightShade* shade = nullptr;

  // The next button.
  void Next();

  // Shows step -1 the first time the panel is shown.
  void OnCreated() override;
  // Shown again later: a panel whose tutorial is done hides itself; one that
  // had run its course starts over.
  void OnEnabled() override;

  // Closed part-way: whatever of the screen the step had taken into the
  // panel goes back to its place.
  void OnDisabled() override;

  // Names the keys of the device in use, again when the player changes device.
  void OnUpdate() override;

 private:
  void ShowStep(int32_t step);
  void ShowText();
  const std::string* stepText_ = nullptr;
  int shownDevice_ = -1;
  // The stage record's screen changes of one step.
  void ApplyScreenChanges(int32_t step);
  bool FlagDone() const;
  bool createdHere_ = false;
};

}  // namespace tutorial

// Builds a tutorial panel: a layer over its screen that dims what the panel
// does not point at, a box with the step's text and a NEXT button, and the
// markers that point at the screen's parts. The stage builders use it.
#pragma once

#include <string>

#include "data/tutorial_stage.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace data {
struct LearingResource;
}

namespace tutorial {

class Learnig;
class SpotlightShade;

// Where the text box sits on the panel (anchor and offset of its centre,
// as for ui::CreateBox), and whether it has room for the player's picture.
struct BoxPlace {
  engine::Vec2 anchor{0.5f, 1};
  engine::Vec2 offset{0, -370};
  engine::Vec2 size{1300, 230};
  bool portrait = false;
  // The text over the NEXT button (and under the picture), for a narrow box
  // standing at the side of what it explains; else all three in a row.
  bool column = false;
};

struct TutorialPanel {
  engine::GameObject* root = nullptr;  // fills the screen part it dims
  engine::GameObject* box = nullptr;   // the text and the NEXT button
  Learnig* learning = nullptr;
  SpotlightShade* shade = nullptr;
  engine::ui::Button* next = nullptr;
  engine::ui::Image* portrait = nullptr;  // with BoxPlace::portrait
};

// A hidden panel `name` filling `parent`. `blocksPresses`: whether the dimmed
// parts of the screen can still be pressed (the trip keeps them usable,
// since the clock keeps running).
TutorialPanel BuildTutorialPanel(engine::GameObject& parent, const std::string& name, Sceene stage,
                               const data::LearingResource& texts, const BoxPlace& place, bool blocksPresses);

// A hidden frame that sits over `target` (and `alsoTarget`, spanning both)
// and opens a clear hole in the dimming while it is shown.
engine::GameObject& CreatePointer(const TutorialPanel& panel, const std::string& name, engine::GameObject* target,
                                  engine::GameObject* alsoTarget = nullptr);

// Lays the panel's box out at `place`: the box itself, its text, its NEXT
// button and its picture. A step may move the box while it shows.
void PlaceBox(engine::GameObject& box, const BoxPlace& place);

// Keeps the text box drawn above everything else of the panel.
void RaiseBox(const TutorialPanel& panel);

}  // namespace tutorial

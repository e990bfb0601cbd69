// A live scene with a canvas and a data pool in memory, for tutorial panels
// built over small fixture screens.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../engine/core/engine_fixture.h"
#include "data/data_pool.h"
#include "data/learning_resource.h"
#include "engine/ui/builders.h"
#include "tutorial/learning.h"

namespace tutorial::test {

// Every string is unique across all the tutorials: a letter for the tutorial, then the step, as in
// "j.time" or "m.time". A test can therefore tell from the shown text alone which tutorial and
// step a panel is on. Keep new entries distinct, and in step order.
inline data::LearingResource NumberedTexts() {
  data::LearingResource t;
  auto& h = t.homeText;
  h = {"h.start", "h.garage", "h.job", "h.drivers", "h.company", "h.setting", "h.skill", "h.finish"};
  t.jobText = {"j.start", "j.level", "j.time", "j.money", "j.finish"};
  t.selectDriverTexxt = {"s.start", "s.driver", "s.finish"};
  t.gamePlayStartText = {"g.start", "g.gas",  "g.brake",     "g.right",    "g.left",   "g.handBrake",
                         "g.starStop", "g.gear", "g.pause", "g.head", "g.camera", "g.righLight",
                         "g.leftLight", "g.hazard", "g.horn", "g.attach", "g.finish"};
  t.gamePlayMidTex = {"m.start", "m.speed", "m.rpm", "m.fuel", "m.heat", "m.time", "m.map", "m.bigMap", "m.finish"};
  t.gamePlayFinishText = {"f.start", "f.deliveryButton", "f.backward", "f.forward",
                          "f.skip",  "f.deliverySkipButton", "f.finish"};
  return t;
}

class TutorialTest : public engine::test::EngineTest {
 protected:
  // The pool is a singleton that outlives a test, so it is reset before anything is built here and
  // again in the destructor. Without both, flags saved by one test would carry over into another.
  // The canvas has to exist before the screen, which is looked up in it by name.
  TutorialTest() {
    data::DataPool::Reset();
    canvas = &engine::ui::CreateCanvas(Active(), "Canvas");
    engine::ui::CreatePanel(*canvas, "Screen", engine::Color::Clear());
    screen = canvas->Find("Screen");
  }
  ~TutorialTest() override { data::DataPool::Reset(); }

  data::SaveData& Save() { return data::DataPool::Instance().SaveData(); }
  // Widgets made without an offset all land on the same spot at the same size, so a test that
  // compares positions must pass its own.
  engine::GameObject& Widget(const std::string& name, engine::Vec2 offset = {0, 0}) {
    return engine::ui::CreateBox(*screen, name, engine::Color::White(), {0.5f, 0.5f}, offset, {200, 100});
  }
  engine::ui::Button& ButtonWidget(const std::string& name) {
    return engine::ui::CreateButton(*screen, name, name, {0.5f, 0.5f}, {0, 0}, {200, 100});
  }
  // Dereferences the panel's text unchecked, so panelText must be set before this is called.
  static std::string Text(const Learnig& l) { return l.panelText->Value(); }

  data::LearingResource texts = NumberedTexts();
  engine::GameObject* canvas = nullptr;
  engine::GameObject* screen = nullptr;
};

}  // namespace tutorial::test

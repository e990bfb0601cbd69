/*
 * Finds a step's text by its position in a list written out for each stage. LastStep keeps the
 * matching lengths by hand, so adding or removing a text means changing both functions.
 */
#include "tutorial/step_text.h"

#include <array>

namespace tutorial {
namespace {

// The texts of steps -1, 0, 1, ... in order.
template <size_t N>
const std::string* Pick(const std::array<const std::string*, N>& order, int32_t step) {
  // Steps start at -1, so the index is one higher. In a list of five, step 3 gives the last text
  // and step 4 gives nullptr, as does a step below -1.
  size_t at = size_t(step + 1);
  return step >= -1 && at < N ? order[at] : nullptr;
}

}  // namespace

// The arrays are temporaries, but the pointer returned leads into t, so it is good only while that
// resource lives.
const std::string* StepText(const data::LearingResource& t, Sceene stage, int32_t step) {
  switch (stage) {
    case Sceene::Home: {
      const auto& h = t.homeText;
      // The level comes before the settings, as the screen changes go.
      return Pick(std::array{&h.start, &h.garage, &h.job, &h.drivers, &h.company, &h.skill, &h.setting, &h.finish},
                  step);
    }
    case Sceene::Job: {
      const auto& j = t.jobText;
      return Pick(std::array{&j.start, &j.level, &j.time, &j.money, &j.finish}, step);
    }
    case Sceene::SelectDirve: {
      const auto& s = t.selectDriverTexxt;
      return Pick(std::array{&s.start, &s.driver, &s.finish}, step);
    }
    case Sceene::GamePlayStart: {
      const auto& g = t.gamePlayStartText;
      return Pick(std::array{&g.start, &g.gas, &g.brake, &g.right, &g.left, &g.handBrake, &g.starStop, &g.gear,
                             &g.pause, &g.head, &g.camera, &g.righLight, &g.leftLight, &g.hazard, &g.horn,
                             &g.attach, &g.finish},
                  step);
    }
    case Sceene::GamePlayMid: {
      const auto& m = t.gamePlayMidTex;
      return Pick(std::array{&m.start, &m.speed, &m.rpm, &m.fuel, &m.heat, &m.time, &m.map, &m.bigMap, &m.finish},
                  step);
    }
    case Sceene::GamePlayFinish: {
      const auto& f = t.gamePlayFinishText;
      return Pick(std::array{&f.start, &f.deliveryButton, &f.backward, &f.forward, &f.skip, &f.deliverySkipButton,
                             &f.finish},
                  step);
    }
  }
  return nullptr;
}

// Each value is the stage's number of texts minus one: Job has five, on steps -1 to 3, so step 4
// is the first without a text.
int32_t LastStep(Sceene stage) {
  switch (stage) {
    case Sceene::Home: return 7;
    case Sceene::Job: return 4;
    case Sceene::SelectDirve: return 2;
    case Sceene::GamePlayStart: return 16;
    case Sceene::GamePlayMid: return 8;
    case Sceene::GamePlayFinish: return 6;
  }
  return 0;
}

}  // namespace tutorial

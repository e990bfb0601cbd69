#include "tutorial/learning.h"

#include "data/data_pool.h"
#include "engine/core/game_object.h"
#include "engine/device/input.h"
#include "engine/ui/text.h"
#include "tutorial/device_words.h"
#include "tutorial/spotlight_shade.h"
#include "tutorial/stage_ops.h"
#include "tutorial/step_text.h"

namespace tutorial {

void Learnig::OnCreated() {
  createdHere_ = true;
  ShowStep(-1);
}

void Learnig::OnEnabled() {
  if (createdHere_) {
    createdHere_ = false;  // the first showing, just started at step -1
    return;
  }
  if (FlagDone()) {
    // Done elsewhere while this panel stood part-way: leave the screen as
    // the tutorial's end leaves it (the hub's JOBS button shown again).
    if (count < LastStep(sceene) - 1) ApplyScreenChanges(LastStep(sceene) - 1);
    if (sceene == Sceene::Job) jobButtons.ShowPaging(true);
    Object().SetActive(false);
    return;
  }
  if (count >= LastStep(sceene)) {
    // Put the markers back as they were built before walking through again.
    if (shade)
      for (engine::GameObject* marker : shade->holes) Hide(marker);
    ScaleTo(homeButtons.learingStartJob, 1);
    count = -1;
    ShowStep(-1);
  }
  if (sceene == Sceene::Job) jobButtons.ShowPaging(false);
  // Shown again part-way: the step takes its gauge back into the panel.
  if (sceene == Sceene::GamePlayMid && count >= 0) gamePlayMid.OpenButtons(count, Object());
}

void Learnig::OnDisabled() {
  // A scene being torn down is left as it is.
  if (Object().IsDestroyed()) return;
  if (sceene == Sceene::GamePlayMid) gamePlayMid.PutBack(Object());
}

void Learnig::Next() {
  count = count + 1;
  ShowStep(count);
}

bool Learnig::FlagDone() const {
  const data::SaveData& save = data::DataPool::Instance().SaveData();
  switch (sceene) {
    case Sceene::Home:
    case Sceene::Job:
    case Sceene::SelectDirve: return save.LearingMain();
    case Sceene::GamePlayStart: return save.LearingStart();
    case Sceene::GamePlayMid: return save.LearingMid();
    case Sceene::GamePlayFinish: return save.LearingFinish();
  }
  return false;
}

void Learnig::ApplyScreenChanges(int32_t step) {
  switch (sceene) {
    case Sceene::Home: homeButtons.OpenButton(step); break;
    case Sceene::Job: jobButtons.OpenButton(step); break;
    case Sceene::SelectDirve: selectDriver.OpenButton(step); break;
    case Sceene::GamePlayStart: gamePlayStart.OpenButtons(step); break;
    case Sceene::GamePlayMid: gamePlayMid.OpenButtons(step, Object()); break;
    case Sceene::GamePlayFinish: gamePlayFinish.OpenButtons(step); break;
  }
}

void Learnig::ShowText() {
  auto device = engine::device::Input::Get().LastDevice();
  shownDevice_ = int(device);
  if (panelText && stepText_) panelText->SetValue(ForDevice(*stepText_, device));
}

void Learnig::OnUpdate() {
  if (stepText_ && int(engine::device::Input::Get().LastDevice()) != shownDevice_) ShowText();
}

void Learnig::ShowStep(int32_t step) {
  if (learingResource && panelText)
    if (const std::string* text = StepText(*learingResource, sceene, step)) {
      stepText_ = text;
      ShowText();
    }

  data::SaveData& save = data::DataPool::Instance().SaveData();
  switch (sceene) {
    case Sceene::Home:
      ApplyScreenChanges(step);
      // The board has opened; the panel goes with the hub so that it is not
      // left standing when the player comes back.
      if (step == 7) Object().SetActive(false);
      break;
    case Sceene::Job:
      ApplyScreenChanges(step);  // the last step gives the paging back before the card opens its panel
      if (step == 4) {
        Object().SetActive(false);
        if (jobButtons.jobsControl.SelectMission) jobButtons.jobsControl.SelectMission(0);
      }
      break;
    case Sceene::SelectDirve:
      if (step == 1) save.SetLearingMain(true);
      if (step == 2 && selectDriver.jobsControl.PlayGame) selectDriver.jobsControl.PlayGame();
      ApplyScreenChanges(step);
      break;
    case Sceene::GamePlayStart:
      if (step == 15) save.SetLearingStart(true);
      if (step == 16) Object().SetActive(false);
      gamePlayStart.OpenButtons(step);
      break;
    case Sceene::GamePlayMid:
      if (step == 7) save.SetLearingMid(true);
      if (step == 8) Object().SetActive(false);
      gamePlayMid.OpenButtons(step, Object());
      break;
    case Sceene::GamePlayFinish:
      if (step == 5) save.SetLearingFinish(true);
      if (step == 6) {
        if (gamePlayFinish.gameManager.ShowDeliveryPanel) gamePlayFinish.gameManager.ShowDeliveryPanel();
        Object().SetActive(false);
      }
      gamePlayFinish.OpenButtons(step);
      break;
  }
  if (shade) shade->Refresh();
}

}  // namespace tutorial

/*
 * Shows a truck's fitted options on its model, previews others and stores the shown ones. Each
 * index setter changes the model at once but leaves the stored data alone; the Save methods then
 * copy the shown option into the stored data. Binding has to come first, since the stored look is
 * read through the record and truck data pointers. Stored guard, horn and picture numbers are one
 * higher than the indexes, with 0 for none.
 */
#include "truck/truck_modified.h"

#include <nlohmann/json.hpp>

#include "data/dash_list.h"
#include "data/data_pool.h"

namespace truck {

using Modified = TruckModified::Modified;

void TruckModified::OnCreated() {
  data::TruckData& truckData = data::DataPool::Instance().TruckData();
  // Must come before SetSelectModified, which shows the look at once and reads the plate through
  // this pointer.
  modified.SetTruckData(&truckData);
  modified.SetId(Id);
  modified.SetSelectModified(&truckData.selectModifieds.at(size_t(Id)));
}

void TruckModified::OnEnabled() {
  // The null test skips an enable that comes before OnCreated has bound a record.
  if (showStoredWhenShown && modified.SelectModified()) modified.GetSaveModified();
}

void TruckModified::Describe(nlohmann::json& out) const {
  out["truck"] = {{"id", Id},
                  {"guard", modified.GuardIndex()},
                  {"hornRof", modified.HornRofIndex()},
                  {"wheel", modified.WheelIndex()},
                  {"color", modified.ColorIndex()},
                  {"picture", modified.PictureIndex()},
                  {"plate", modified.Plate()}};
}

void Modified::SetSelectModified(data::SelectModified* value) {
  selectModified = value;
  SetTruckData();
}

void Modified::SetGuardIndex(int32_t value) {
  // The past index is 0 when nothing is shown, so it can be used without a test as long as one
  // guard exists. Going from 2 to -1 hides guard 2 and resets it to 0. Hiding first also lets the
  // same guard be chosen again.
  guards.at(size_t(pastGuradIndex))->SetActive(false);
  if (value >= 0) {
    guardIndex = pastGuradIndex = value;
    guards.at(size_t(value))->SetActive(true);
  } else {
    guardIndex = -1;
    pastGuradIndex = 0;
  }
}

void Modified::SetHornRofIndex(int32_t value) {
  hornRofs.at(size_t(pastHornRofIndex))->SetActive(false);
  if (value >= 0) {
    hornRofIndex = pastHornRofIndex = value;
    hornRofs.at(size_t(value))->SetActive(true);
  } else {
    hornRofIndex = -1;
    pastHornRofIndex = 0;
  }
}

void Modified::SetPictureIndex(int32_t value) {
  if (value >= 0) {
    const engine::Picture* sprite = gameResource->truckSprites.at(size_t(value)).get();
    pictureIndex = value;
    for (auto* r : picture) {
      r->material.picture = sprite;
      r->SetEnabled(true);
    }
  } else {
    pictureIndex = -1;
    for (auto* r : picture) {
      r->material.picture = nullptr;
      r->SetEnabled(false);
    }
  }
}

void Modified::SetWheelIndex(int32_t value) {
  // Looked up before any change, so an index out of range throws with the old wheels still shown.
  const data::WheelMaterial& look = gameResource->wheelMaterials.at(size_t(value));
  wheelIndex = value;
  for (auto* r : wheelFront) {
    r->material.color = look.fornt.color;
    r->material.picture = look.fornt.texture.get();
  }
  for (auto* r : wheelBack) {
    r->material.color = look.back.color;
    r->material.picture = look.back.texture.get();
  }
}

void Modified::SetColorIndex(int32_t value) {
  engine::Color color = gameResource->Colors.at(size_t(value));
  colorIndex = value;
  bodyMaterial->SetColor(color);
}

void Modified::SetPlate(std::string value) {
  plate = std::move(value);
  plateText->SetText(plate);
}

// Turns on the stored guard and horn but does not turn off others already shown, so
// GetSaveModified hides those first. A stored guard of 3 shows index 2.
void Modified::SetTruckData() {
  const data::SelectModified& stored = *selectModified;
  if (stored.Guard() < 1) {
    guardIndex = -1;
    pastGuradIndex = 0;
  } else {
    guardIndex = pastGuradIndex = stored.Guard() - 1;
    guards.at(size_t(guardIndex))->SetActive(true);
  }
  if (stored.HornRof() < 1) {
    hornRofIndex = -1;
    pastHornRofIndex = 0;
  } else {
    hornRofIndex = pastHornRofIndex = stored.HornRof() - 1;
    hornRofs.at(size_t(hornRofIndex))->SetActive(true);
  }
  SetPictureIndex(stored.Picture() > 0 ? stored.Picture() - 1 : -1);
  SetWheelIndex(stored.Wheel());
  SetColorIndex(stored.Color());
  SetPlate(truckData->Plate());
}

void Modified::GetSaveModified() {
  guards.at(size_t(pastGuradIndex))->SetActive(false);
  hornRofs.at(size_t(pastHornRofIndex))->SetActive(false);
  SetTruckData();
}

std::string Modified::SetSaveValue(std::vector<int32_t>& array, int32_t id, int32_t newIndex) {
  array.at(size_t(id)) = newIndex;
  return data::FormatDashList(array);
}

void Modified::SaveGuard() {
  // The record is written first because the list entry is read back from it; both then hold the
  // same number.
  selectModified->SetGuard(guardIndex + 1);
  truckData->SetGuardValue(SetSaveValue(truckData->guardList, id, selectModified->Guard()));
}

void Modified::SaveHornRof() {
  selectModified->SetHornRof(hornRofIndex + 1);
  truckData->SetHornRofValue(SetSaveValue(truckData->hornRofList, id, selectModified->HornRof()));
}

void Modified::SaveWheel() {
  selectModified->SetWheel(wheelIndex);
  truckData->SetWheelValue(SetSaveValue(truckData->wheelList, id, selectModified->Wheel()));
}

void Modified::SaveColor() {
  selectModified->SetColor(colorIndex);
  truckData->SetColorValue(SetSaveValue(truckData->colorList, id, selectModified->Color()));
}

void Modified::SavePicture() {
  selectModified->SetPicture(pictureIndex + 1);
  truckData->SetPictureValue(SetSaveValue(truckData->pictureList, id, selectModified->Picture()));
}

// The plate is kept once in the truck data, not by truck id, so models bound to the same data
// share it.
void Modified::SavePlate() { truckData->SetPlate(plate); }

}  // namespace truck

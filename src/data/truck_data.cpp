/*
 * Holds the truck choices in several forms that must agree: the stored text, the same text in
 * memory, the parsed list and, for fitted parts, one record per truck. Part maps a kind of
 * modification to its list, text, key and defaults, so that SetPart, LoadPart and SaveChoice can
 * serve all five kinds. SetPart updates list, text and store but not the records; the constructor
 * and SaveChoice fill those. Loading repairs damaged text first, because the strict parser behind
 * the setters throws on it.
 */
#include "data/truck_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/dash_list.h"
#include "engine/core/log.h"

namespace data {

TruckData::TruckData(engine::store::PrefStore& store) : store_(&store) {
  selectTrukId = store_->GetInt(prefKey.SelectTruckId);
  plate = store_->GetText(prefKey.Plate);

  // Guard has to stay first, because the test for a fresh install looks at the first text read.
  const MyEnums::ModifiedState parts[] = {MyEnums::ModifiedState::Guard, MyEnums::ModifiedState::HornRof,
                                          MyEnums::ModifiedState::Wheel, MyEnums::ModifiedState::Color,
                                          MyEnums::ModifiedState::Picture};
  std::vector<std::string> stored;
  // All five texts are read before any list is set, as setting a list also writes its key.
  for (MyEnums::ModifiedState p : parts) stored.push_back(store_->GetText(*Part(p).key));
  // A guard text this short means a fresh install: every list starts from
  // its defaults. Only the guard text decides.
  bool fresh = stored[0].size() < 10;
  for (size_t i = 0; i < std::size(parts); ++i) {
    PartList part = Part(parts[i]);
    if (fresh)
      SetPart(part, part.defaults);
    else
      LoadPart(part, stored[i]);
  }

  selectModifieds.resize(kTruckCount);
  // Every list has at least 12 entries by now, either from the defaults or from LoadPart's
  // padding, so the checked access does not throw.
  for (int i = 0; i < kTruckCount; ++i) {
    SelectModified& m = selectModifieds[size_t(i)];
    m.SetGuard(guardList.at(size_t(i)));
    m.SetHornRof(hornRofList.at(size_t(i)));
    m.SetWheel(wheelList.at(size_t(i)));
    m.SetColor(colorList.at(size_t(i)));
    m.SetPicture(pictureList.at(size_t(i)));
  }

  // Ownership has no fixed length, so an unreadable element is dropped instead of replaced by a
  // default: elements 1, unreadable, 3 leave trucks 1 and 3.
  std::string owned = store_->GetText(prefKey.BuyTruckIds);
  if (!owned.empty()) {
    std::vector<int32_t> ids;
    bool damaged = false;
    for (const std::optional<int32_t>& id : ParseDashListElements(owned)) {
      if (id)
        ids.push_back(*id);
      else
        damaged = true;
    }
    if (damaged) {
      engine::Log::Warning("Stored '{}' holds '{}' with elements that are not numbers; they are skipped",
                           prefKey.BuyTruckIds, owned);
      owned = ids.empty() ? std::string() : FormatDashList(ids);
    }
    // These are direct assignments, so a text repaired here is corrected in memory only. If
    // nothing readable was left, the emptied text leads to the default below, which is stored.
    buyTruckIds = std::move(ids);
    buyTruckValue = owned;
  }
  if (owned.empty()) SetBuyTruckValue(kDefaultOwned);
}

// A stored list with elements that are not numbers, or with fewer than 12,
// reads those positions as their defaults; the repaired text is stored.
void TruckData::LoadPart(const PartList& part, const std::string& stored) {
  std::vector<int32_t> defaults = ParseDashList(part.defaults);
  std::vector<std::optional<int32_t>> elements = ParseDashListElements(stored);
  bool damaged = elements.size() < defaults.size();
  std::vector<int32_t> list;
  // The loop runs to the longer of the two lengths, so extra stored elements are kept. For
  // colours, the elements 2, unreadable, 5 become 2, 1, 5, 3, 4 and so on up to 11; an unreadable
  // element past the twelfth becomes 0.
  for (size_t i = 0; i < std::max(elements.size(), defaults.size()); ++i) {
    if (i < elements.size() && elements[i]) {
      list.push_back(*elements[i]);
    } else {
      damaged = damaged || i < elements.size();
      list.push_back(i < defaults.size() ? defaults[i] : 0);
    }
  }
  if (!damaged) {
    SetPart(part, stored);
    return;
  }
  std::string repaired = FormatDashList(list);
  engine::Log::Warning("Stored '{}' holds '{}', not 12 numbers; bad or missing positions read as their defaults: '{}'",
                       *part.key, stored, repaired);
  SetPart(part, repaired);
}

// The result points into this object's own members, so it must not be used after the object is
// gone. A kind without a per-truck list throws, which SaveChoice relies on to reject it before
// changing anything.
TruckData::PartList TruckData::Part(MyEnums::ModifiedState part) {
  switch (part) {
    case MyEnums::ModifiedState::Guard: return {&guardList, &guardValue, &prefKey.SelectGuardIds, kDefaultParts};
    case MyEnums::ModifiedState::HornRof:
      return {&hornRofList, &hornRofValue, &prefKey.SelectHornRofIds, kDefaultParts};
    case MyEnums::ModifiedState::Wheel: return {&wheelList, &wheelValue, &prefKey.SelectWheelIds, kDefaultParts};
    case MyEnums::ModifiedState::Color: return {&colorList, &colorValue, &prefKey.SelectColorIds, kDefaultColors};
    case MyEnums::ModifiedState::Picture:
      return {&pictureList, &pictureValue, &prefKey.SelectPaintIds, kDefaultParts};
    default: break;
  }
  throw std::invalid_argument("no per-truck list for modification " + std::to_string(int(part)));
}

void TruckData::SetPart(const PartList& part, std::string_view value) {
  std::vector<int32_t> parsed = ParseDashList(value);  // throws before anything changes
  *part.list = std::move(parsed);
  *part.value = value;
  store_->SetText(*part.key, value);
}

void TruckData::SetSelectTrukId(int32_t value) {
  selectTrukId = value;
  store_->SetInt(prefKey.SelectTruckId, value);
}

void TruckData::SetPlate(std::string_view value) {
  plate = value;
  store_->SetText(prefKey.Plate, value);
}

// The text is parsed before any member changes, so a refused text leaves the list, the text in
// memory and the store as they were.
void TruckData::SetBuyTruckValue(std::string_view value) {
  std::vector<int32_t> parsed = ParseDashList(value);
  buyTruckIds = std::move(parsed);
  buyTruckValue = value;
  store_->SetText(prefKey.BuyTruckIds, value);
}

void TruckData::SetGuardValue(std::string_view value) { SetPart(Part(MyEnums::ModifiedState::Guard), value); }
void TruckData::SetHornRofValue(std::string_view value) { SetPart(Part(MyEnums::ModifiedState::HornRof), value); }
void TruckData::SetWheelValue(std::string_view value) { SetPart(Part(MyEnums::ModifiedState::Wheel), value); }
void TruckData::SetColorValue(std::string_view value) { SetPart(Part(MyEnums::ModifiedState::Color), value); }
void TruckData::SetPictureValue(std::string_view value) { SetPart(Part(MyEnums::ModifiedState::Picture), value); }

// Fitting wheel 2 to truck 3 sets position 3 of the wheel list and that truck's record, then
// rebuilds and stores the whole text. All checks come before the first change.
void TruckData::SaveChoice(MyEnums::ModifiedState part, int32_t truckId, int32_t value) {
  if (value < 0) throw std::invalid_argument("a fitted part is never negative, got " + std::to_string(value));
  PartList p = Part(part);
  // Both sizes are tested because a stored list may be longer than 12 while there are exactly 12
  // records.
  if (truckId < 0 || size_t(truckId) >= p.list->size() || size_t(truckId) >= selectModifieds.size())
    throw std::out_of_range("truck id " + std::to_string(truckId) + " is outside the list");
  (*p.list)[size_t(truckId)] = value;
  SelectModified& record = selectModifieds[size_t(truckId)];
  // The default branch can only be Picture, since Part has already thrown for any other kind.
  switch (part) {
    case MyEnums::ModifiedState::Guard: record.SetGuard(value); break;
    case MyEnums::ModifiedState::HornRof: record.SetHornRof(value); break;
    case MyEnums::ModifiedState::Wheel: record.SetWheel(value); break;
    case MyEnums::ModifiedState::Color: record.SetColor(value); break;
    default: record.SetPicture(value); break;
  }
  SetPart(p, FormatDashList(*p.list));
}

float TruckData::FuelShare(int32_t truckId) const {
  std::string key = "TruckFuel" + std::to_string(truckId);
  // The key test tells a truck that ended with an empty tank, stored as 0, from one with nothing
  // stored, which starts full.
  if (!store_->HasKey(key)) return 1;
  float share = store_->GetFloat(key);
  // A finite value outside the range goes to the nearer end, so -0.2 reads as 0 and 1.4 as 1; NaN
  // and infinity read as a full tank.
  return std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 1.0f;
}

void TruckData::SetFuelShare(int32_t truckId, float share) {
  // A share that is not finite is ignored, and the value stored before remains.
  if (!std::isfinite(share)) return;
  store_->SetFloat("TruckFuel" + std::to_string(truckId), std::clamp(share, 0.0f, 1.0f));
}

void TruckData::ReadAgain(const TruckData& fresh) {
  // Moving the vector out keeps its buffer, and with it the record addresses, away from the
  // assignment below. The new values are then copied into that buffer and it is moved back. Both
  // objects need the same number of records, which the constructor ensures. The part lists get no
  // such care, so pointers to their elements may not survive this call.
  std::vector<SelectModified> records = std::move(selectModifieds);
  *this = fresh;
  std::copy(fresh.selectModifieds.begin(), fresh.selectModifieds.end(), records.begin());
  selectModifieds = std::move(records);
}

bool TruckData::OwnsTruck(int32_t truckId) const {
  return std::find(buyTruckIds.begin(), buyTruckIds.end(), truckId) != buyTruckIds.end();
}

}  // namespace data

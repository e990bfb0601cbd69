// Owned trucks, the selected truck, the number plate and the parts fitted
// to every truck model. The per-truck choices are dash lists with one
// position per truck id (0-11). Every setter writes the store at once; the
// store is read once, by the constructor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/my_enums.h"
#include "data/pref_key.h"
#include "data/select_modified.h"
#include "engine/store/pref_store.h"

namespace data {

class TruckData {
 public:
  static constexpr int kTruckCount = 12;
  static constexpr const char* kDefaultParts = "0-0-0-0-0-0-0-0-0-0-0-0-";
  static constexpr const char* kDefaultColors = "0-1-2-3-4-5-6-7-8-9-10-11-";
  static constexpr const char* kDefaultOwned = "0-";

  explicit TruckData(engine::store::PrefStore& store);

  int32_t SelectTrukId() const { return selectTrukId; }
  void SetSelectTrukId(int32_t value);
  const std::string& Plate() const { return plate; }
  void SetPlate(std::string_view value);

  // The list setters parse the text into their list, then store the text.
  // A text with an element that is not a number is refused with
  // std::invalid_argument and changes nothing.
  const std::string& BuyTruckValue() const { return buyTruckValue; }
  void SetBuyTruckValue(std::string_view value);
  const std::string& GuardValue() const { return guardValue; }
  void SetGuardValue(std::string_view value);
  const std::string& HornRofValue() const { return hornRofValue; }
  void SetHornRofValue(std::string_view value);
  const std::string& WheelValue() const { return wheelValue; }
  void SetWheelValue(std::string_view value);
  const std::string& ColorValue() const { return colorValue; }
  void SetColorValue(std::string_view value);
  const std::string& PictureValue() const { return pictureValue; }
  void SetPictureValue(std::string_view value);

  // Saves one choice of truck `truckId` (Guard, HornRof, Wheel, Color or
  // Picture): sets the list position and the record, then stores the
  // rebuilt list. std::out_of_range for a truck id outside the list.
  void SaveChoice(MyEnums::ModifiedState part, int32_t truckId, int32_t value);
  bool OwnsTruck(int32_t truckId) const;
  // Takes the values of `fresh` (the store read again), keeping the
  // addresses of selectModifieds' records, which screens hold.
  void ReadAgain(const TruckData& fresh);

  // The share of its tank a truck ends its last completed trip with, stored
  // as "TruckFuel<id>": 1 (full) for a truck that never drove one, or when
  // the stored value is not a share.
  float FuelShare(int32_t truckId) const;
  void SetFuelShare(int32_t truckId, float share);

  // Read directly by the garage, the daily reward and the appearance.
  std::vector<int32_t> buyTruckIds;
  std::vector<SelectModified> selectModifieds;  // kTruckCount records, never resized
  std::vector<int32_t> guardList;
  std::vector<int32_t> hornRofList;
  std::vector<int32_t> wheelList;
  std::vector<int32_t> colorList;
  std::vector<int32_t> pictureList;

 private:
  struct PartList {
    std::vector<int32_t>* list;
    std::string* value;
    const std::string* key;
    const char* defaults;
  };
  PartList Part(MyEnums::ModifiedState part);
  void SetPart(const PartList& part, std::string_view value);
  void LoadPart(const PartList& part, const std::string& stored);

  engine::store::PrefStore* store_;
  PrefKey prefKey;
  int32_t selectTrukId = 0;
  std::string plate;
  std::string buyTruckValue;
  std::string guardValue;
  std::string hornRofValue;
  std::string wheelValue;
  std::string colorValue;
  std::string pictureValue;
};

}  // namespace data

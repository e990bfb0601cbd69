/*
 * Turns the pool into one JSON object for display. The records are read through their const
 * getters, so describing the pool changes neither them nor the store. Floats pass through
 * FloatJson, and the driver job's start time uses the same text form as the store.
 */
#include "data/data_pool_json.h"

#include <fmt/format.h>

#include <cstdlib>

namespace data {

// Widening 0.1f straight to double would show 0.10000000149011612. Formatting the float first
// gives "0.1", and parsing that gives the double nearest to 0.1, which prints as 0.1.
nlohmann::json FloatJson(float value) {
  std::string text = fmt::format("{}", value);
  return std::strtod(text.c_str(), nullptr);
}

nlohmann::json DescribeDataPool(const DataPool& pool) {
  const data::SaveData& s = pool.SaveData();
  const data::Profil& p = pool.Profil();
  const data::TruckData& t = pool.TruckData();
  const data::Drivers& d = pool.Drivers();
  const data::Drivers::DriverMission& m = d.driverMission;

  // Starting from array() makes an empty list come out as [] instead of null.
  nlohmann::json modifieds = nlohmann::json::array();
  for (const SelectModified& r : t.selectModifieds)
    modifieds.push_back({{"Guard", r.Guard()},
                         {"HornRof", r.HornRof()},
                         {"Wheel", r.Wheel()},
                         {"Color", r.Color()},
                         {"Picture", r.Picture()}});
  // nlohmann::json makes an object of a braced list only if every element is a pair that starts
  // with a string; otherwise the whole list becomes an array. Keep new entries in the {"name",
  // value} form. The mission is reported only as "set" or null, without its contents.
  return {
      {"SaveData",
       {{"Money", FloatJson(s.Money())},
        {"Sound", FloatJson(s.Sound())},
        {"Control", s.Control()},
        {"LearingMain", s.LearingMain()},
        {"LearingStart", s.LearingStart()},
        {"LearingMid", s.LearingMid()},
        {"LearingFinish", s.LearingFinish()}}},
      {"Profil",
       {{"SaveData", p.SaveData()},
        {"UserSpriteIndex", p.UserSpriteIndex()},
        {"UserName", p.UserName()},
        {"CompanySpriteIndex", p.CompanySpriteIndex()},
        {"CompanyName", p.CompanyName()},
        {"Level", p.Level()},
        {"Xp", FloatJson(p.Xp())},
        {"Driver", p.Driver()},
        {"TruckNumber", p.TruckNumber()}}},
      {"TruckData",
       {{"SelectTrukId", t.SelectTrukId()},
        {"Plate", t.Plate()},
        {"BuyTruckValue", t.BuyTruckValue()},
        {"buyTruckIds", t.buyTruckIds},
        {"GuardValue", t.GuardValue()},
        {"HornRofValue", t.HornRofValue()},
        {"WheelValue", t.WheelValue()},
        {"ColorValue", t.ColorValue()},
        {"PictureValue", t.PictureValue()},
        {"selectModifieds", modifieds}}},
      {"Drivers",
       {{"Values", d.Values()},
        {"DriverIndexs", d.DriverIndexs},
        {"driverMission",
         {{"Job", m.Job()},
          {"WorkDriverId", m.WorkDriverId()},
          {"MissionMoney", m.MissionMoney()},
          {"StartTime", FormatDateTime(m.StartTime())},
          {"JobTime", m.JobTime()}}}}},
      {"Mission", pool.Mission() ? nlohmann::json("set") : nlohmann::json(nullptr)},
      {"rewardMission", pool.rewardMission},
      {"gameOverShowRestartAds", pool.gameOverShowRestartAds},
      {"homeAds", pool.homeAds},
  };
}

}  // namespace data

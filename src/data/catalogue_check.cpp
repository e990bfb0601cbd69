#include "data/catalogue_check.h"

#include <fmt/format.h>

#include <algorithm>

namespace data {
namespace {

// A refusal; caught in CheckGameResource.
struct Broken {
  std::string text;
};

[[noreturn]] void Fail(const std::string& entry, std::string_view field, const std::string& problem) {
  throw Broken{field.empty() ? entry + ": " + problem : entry + ", field " + std::string(field) + ": " + problem};
}

std::string At(const char* list, size_t i, const std::string& name = "") {
  std::string s = fmt::format("{}[{}]", list, i);
  return name.empty() ? s : s + " (\"" + name + "\")";
}

const char* TrailerListName(MyEnums::TrailerType t) {
  switch (t) {
    case MyEnums::TrailerType::Null: return "NullTrailers";
    case MyEnums::TrailerType::Container: return "ContainerTrailers";
    case MyEnums::TrailerType::Oil: return "OilTrailers";
    case MyEnums::TrailerType::Till: return "TillTrailers";
    case MyEnums::TrailerType::Freezing: return "FreezinTrailers";
    case MyEnums::TrailerType::HeavyVehicle: return "VehicleTrailers";
  }
  return "?";
}

const char* PaintListName(TrailerPaint p) {
  switch (p) {
    case TrailerPaint::Container: return "ContainerMaterials";
    case TrailerPaint::Freezin: return "FreezinaMaterials";
    case TrailerPaint::OilContainer: return "OilContainerMaterials";
    case TrailerPaint::OilTank: return "OilTankMaterials";
    case TrailerPaint::OilTanker: return "OilTankerMaterials";
    case TrailerPaint::None: break;
  }
  return "no paint list";
}

// The job's trailer is painted by the job for every kind but timber and
// vehicle carriers.
bool PaintedByJob(MyEnums::TrailerType t) {
  return t != MyEnums::TrailerType::Till && t != MyEnums::TrailerType::HeavyVehicle;
}

constexpr MyEnums::TrailerType kTrailerTypes[] = {
    MyEnums::TrailerType::Null, MyEnums::TrailerType::Container, MyEnums::TrailerType::Oil,
    MyEnums::TrailerType::Till, MyEnums::TrailerType::Freezing, MyEnums::TrailerType::HeavyVehicle};

void CheckTrucks(const GameResource& r) {
  if (r.trucks.size() < 2 || r.trucks.size() > size_t(kMaxTrucks))
    Fail("trucks", "", fmt::format("holds {} trucks; the garage needs 2 to {}", r.trucks.size(), kMaxTrucks));
  for (size_t i = 0; i < r.trucks.size(); ++i) {
    const Truck& t = r.trucks[i];
    std::string at = At("trucks", i, t.truckName);
    if (t.id != int32_t(i)) Fail(at, "id", fmt::format("is {}, must equal its position {}", t.id, i));
    if (t.truckPower <= 0) Fail(at, "truckPower", "must be above 0");
    if (t.truckTroq <= 0) Fail(at, "truckTroq", "must be above 0");
    if (t.fuelTank <= 0) Fail(at, "fuelTank", "must be above 0");
    if (t.Money < 0) Fail(at, "Money", "must not be negative");
    if (t.truck.guards < 1) Fail(at, "truck.guards", "every model carries at least one guard part");
    if (t.truck.hornRofs < 1) Fail(at, "truck.hornRofs", "every model carries at least one roof-horn part");
    if (t.truck.axles < 2 || t.truck.axles > 3) Fail(at, "truck.axles", "must be 2 or 3");
    if (!(t.truck.length > 0)) Fail(at, "truck.length", "must be above 0");
  }
}

void CheckDrivers(const GameResource& r) {
  size_t n = r.Drivers.size();
  if (n > size_t(kMaxDrivers))
    Fail("Drivers", "", fmt::format("holds {} drivers; at most {} fit the stored one-digit indices", n, kMaxDrivers));
  // The agency hides the driver whose picture the player wears and shows the
  // rest in whole pages.
  if (n < size_t(kCardsPerPage) + 1 || (n - 1) % kCardsPerPage != 0)
    Fail("Drivers", "",
         fmt::format("holds {} drivers; with one hidden the rest must fill whole pages of {} (5 or 9)", n,
                     kCardsPerPage));
  for (size_t i = 0; i < n; ++i) {
    const Driver& d = r.Drivers[i];
    std::string at = At("Drivers", i, d.Name);
    if (d.Id != int32_t(i)) Fail(at, "Id", fmt::format("is {}, must equal its position {}", d.Id, i));
    if (d.Money < 0) Fail(at, "Money", "must not be negative");
    if (d.Commmission < 0) Fail(at, "Commmission", "must not be negative");
    if (d.Fast < 0 || d.Fast > 90) Fail(at, "Fast", fmt::format("is {}, must be a percentage from 0 to 90", d.Fast));
  }
}

void CheckPictures(const GameResource& r) {
  if (r.Colors.size() < size_t(kMinColors))
    Fail("Colors", "", fmt::format("holds {} colours; trucks 0 to 11 start with colours 0 to 11", r.Colors.size()));
  if (r.UserSprites.size() < 2) Fail("UserSprites", "", "needs at least 2 pictures to choose from");
  if (r.CompanySprites.size() < 2) Fail("CompanySprites", "", "needs at least 2 pictures to choose from");
  // The agency hides the driver whose Id equals the player's picture; a
  // picture without a driver would leave one candidate too many for the pages.
  if (r.UserSprites.size() > r.Drivers.size())
    Fail("UserSprites", "",
         fmt::format("holds {} pictures but there are {} drivers; each player picture must hide one driver",
                     r.UserSprites.size(), r.Drivers.size()));
  if (r.wheelMaterials.empty()) Fail("wheelMaterials", "", "must not be empty");
}

void CheckTrailers(const GameResource& r) {
  for (auto type : kTrailerTypes) {
    const auto& list = r.TrailersOf(type);
    const char* name = TrailerListName(type);
    if (list.empty()) Fail(name, "", "must hold at least one trailer model");
    for (size_t i = 0; i < list.size(); ++i) {
      std::string at = At(name, i, list[i].name);
      if (PaintedByJob(type) && list[i].paint == TrailerPaint::None)
        Fail(at, "paint", "this kind is painted for its cargo, so it must name a paint list");
      if (list[i].paint != TrailerPaint::None && r.MaterialsOf(list[i].paint).empty())
        Fail(PaintListName(list[i].paint), "", "must not be empty: " + at + " takes its paint from it");
    }
  }
}

void CheckMissions(const GameResource& r) {
  if (r.Missions.empty() || r.Missions.size() % kCardsPerPage != 0)
    Fail("Missions", "",
         fmt::format("holds {} jobs; the job board needs whole pages of {}", r.Missions.size(), kCardsPerPage));
  for (size_t i = 0; i < r.Missions.size(); ++i) {
    const Mission& m = r.Missions[i];
    std::string at = At("Missions", i, m.MissionName);
    auto city = [&](const std::vector<TakePutTrailer>& slots, const char* slotList, int32_t index,
                    const std::string& cityName, const char* field) {
      if (index < 0 || size_t(index) >= slots.size())
        Fail(at, field, fmt::format("is {}, but {} has entries 0 to {}", index, slotList, int(slots.size()) - 1));
      const TakePutTrailer& s = slots[size_t(index)];
      if (s.CityName != cityName)
        Fail(at, field, fmt::format("points at {}[{}] (\"{}\"), not at \"{}\"", slotList, index, s.CityName, cityName));
      if (s.IndexsFor(m.MissionType).empty())
        Fail(At(slotList, size_t(index), s.CityName),
             m.MissionType == MyEnums::MissionType::Vehicle ? "VehicleMissiionIndexs" : "TillMissiionIndexs",
             "must not be empty: " + at + " uses it");
    };
    city(r.TakeTrailers, "TakeTrailers", m.StartCityIndex, m.StartCityName, "StartCityIndex");
    city(r.PutTrailers, "PutTrailers", m.FinishCityIndex, m.FinishCityName, "FinishCityIndex");
    if (m.StartCityIndex == m.FinishCityIndex) Fail(at, "FinishCityIndex", "must differ from StartCityIndex");
    if (m.RoadsAndCars < 0) Fail(at, "RoadsAndCars", "must not be negative");
    if (m.Time <= 0) Fail(at, "Time", "must be at least 1 minute");
    if (m.Money < 0) Fail(at, "Money", "must not be negative");
    if (m.Xp < 0) Fail(at, "Xp", "must not be negative");
    if (m.Level < 1) Fail(at, "Level", "must be at least 1");
    if (int(m.TrailerType) < 0 || int(m.TrailerType) > 5) Fail(at, "TrailerType", "is not a trailer type");
    if (!PaintedByJob(m.TrailerType)) continue;
    if (!m.MaterialIndexs || m.MaterialIndexs->empty())
      Fail(at, "MaterialIndexs", "must list at least one paint for this trailer kind");
    for (const TrailerTemplate& t : r.TrailersOf(m.TrailerType)) {
      size_t size = r.MaterialsOf(t.paint).size();
      for (int32_t k : *m.MaterialIndexs)
        if (k < 0 || size_t(k) >= size)
          Fail(at, "MaterialIndexs",
               fmt::format("holds {}, but trailer \"{}\" paints from {} with entries 0 to {}", k, t.name,
                           PaintListName(t.paint), int(size) - 1));
    }
  }
}

void CheckSlots(const GameResource& r) {
  for (const char* name : {"TakeTrailers", "PutTrailers"}) {
    const auto& list = std::string_view(name) == "TakeTrailers" ? r.TakeTrailers : r.PutTrailers;
    for (size_t i = 0; i < list.size(); ++i)
      for (auto* field : {&list[i].TillMissiionIndexs, &list[i].VehicleMissiionIndexs})
        for (int32_t slot : *field)
          if (slot < 0)
            Fail(At(name, i, list[i].CityName),
                 field == &list[i].TillMissiionIndexs ? "TillMissiionIndexs" : "VehicleMissiionIndexs",
                 "site numbers must not be negative");
  }
}

void CheckPrizes(const GameResource& r) {
  const auto& prizes = CalendarPrizes();
  for (const CalendarPrize& p : prizes) {
    std::string why = fmt::format("the daily calendar's Day {} prize needs", p.day);
    if (size_t(p.truckId) >= r.trucks.size())
      Fail("trucks", "", fmt::format("{} truck {}, but there are {} trucks", why, p.truckId, r.trucks.size()));
    const Truck& t = r.trucks[size_t(p.truckId)];
    std::string at = At("trucks", size_t(p.truckId), t.truckName);
    if (p.guardIndex >= t.truck.guards) Fail(at, "truck.guards", fmt::format("{} guard {}", why, p.guardIndex));
    if (p.hornRofIndex >= t.truck.hornRofs)
      Fail(at, "truck.hornRofs", fmt::format("{} roof horn {}", why, p.hornRofIndex));
    if (size_t(p.colorIndex) >= r.Colors.size()) Fail("Colors", "", fmt::format("{} colour {}", why, p.colorIndex));
    if (size_t(p.pictureIndex) >= r.truckSprites.size())
      Fail("truckSprites", "", fmt::format("{} paint picture {}", why, p.pictureIndex));
    if (size_t(p.wheelIndex) >= r.wheelMaterials.size())
      Fail("wheelMaterials", "", fmt::format("{} wheel look {}", why, p.wheelIndex));
  }
}

}  // namespace

const std::vector<CalendarPrize>& CalendarPrizes() {
  static const std::vector<CalendarPrize> prizes = {
      {2, 0, -1, -1, 4, 24, 0}, {4, 0, 2, 0, 9, 19, 0}, {5, 1, 0, 3, 3, 25, 3},
      {7, 2, -1, 5, 12, 27, 6}, {8, 2, 5, 6, 17, 30, 6}};
  return prizes;
}

std::string CheckGameResource(const GameResource& r) {
  try {
    CheckTrucks(r);
    CheckDrivers(r);
    CheckPictures(r);
    CheckTrailers(r);
    CheckSlots(r);
    CheckMissions(r);
    CheckPrizes(r);
  } catch (const Broken& b) {
    return b.text;
  }
  return {};
}

}  // namespace data

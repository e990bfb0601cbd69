/*
 * Compares stored indices with the sizes of the catalogue's lists and replaces those that point
 * past the end. Each check goes through the setters of the record concerned, so a repair reaches
 * memory and store together and the next launch finds a valid value. It has to run after the
 * records have read the store and before other code uses their indices to look up catalogue
 * entries.
 */
#include "data/stored_value_check.h"

#include <algorithm>

#include "data/dash_list.h"
#include "data/data_pool.h"
#include "data/game_resource.h"
#include "engine/core/log.h"

namespace data {
namespace {

// The sign is tested before the cast to an unsigned type; with a count of 0 no index passes.
bool Within(int32_t value, size_t count) { return value >= 0 && size_t(value) < count; }

void LogDefault(const std::string& key, int32_t value, int32_t replacement) {
  engine::Log::Warning("Stored '{}' holds {}, which names nothing in the catalogue; it reads as {}", key, value,
                       replacement);
}

void CheckProfile(Profil& profile, const GameResource& content) {
  static const PrefKey key;
  if (!Within(profile.UserSpriteIndex(), content.UserSprites.size())) {
    LogDefault(key.UserSpriteIndex, profile.UserSpriteIndex(), 0);
    profile.SetUserSpriteIndex(0);
  }
  if (!Within(profile.CompanySpriteIndex(), content.CompanySprites.size())) {
    LogDefault(key.CompanySpriteIndex, profile.CompanySpriteIndex(), 0);
    profile.SetCompanySpriteIndex(0);
  }
}

void CheckTrucks(TruckData& trucks, const GameResource& content) {
  static const PrefKey key;
  // The limit is the smaller of the catalogue's size and the 12 list positions, so an accepted id
  // can index both.
  const size_t truckCount = std::min(content.trucks.size(), size_t(TruckData::kTruckCount));
  if (!Within(trucks.SelectTrukId(), truckCount)) {
    LogDefault(key.SelectTruckId, trucks.SelectTrukId(), 0);
    trucks.SetSelectTrukId(0);
  }

  std::vector<int32_t> owned;
  for (int32_t id : trucks.buyTruckIds)
    if (Within(id, truckCount)) owned.push_back(id);
  // The filter only drops ids, so equal sizes mean nothing was removed and the stored text can
  // stay. If no id is left, the default gives the player truck 0.
  if (owned.size() != trucks.buyTruckIds.size()) {
    std::string kept = owned.empty() ? TruckData::kDefaultOwned : FormatDashList(owned);
    engine::Log::Warning("Stored '{}' holds '{}' with trucks the catalogue does not have; it reads as '{}'",
                         key.BuyTruckIds, trucks.BuyTruckValue(), kept);
    trucks.SetBuyTruckValue(kept);
  }

  using Part = MyEnums::ModifiedState;
  // The references stay valid during the repairs, because SaveChoice replaces the contents of a
  // list but not the vector object itself.
  struct PartCheck {
    Part part;
    const std::string& key;
    const std::vector<int32_t>& list;
  };
  const PartCheck parts[] = {{Part::Guard, key.SelectGuardIds, trucks.guardList},
                             {Part::HornRof, key.SelectHornRofIds, trucks.hornRofList},
                             {Part::Wheel, key.SelectWheelIds, trucks.wheelList},
                             {Part::Color, key.SelectColorIds, trucks.colorList},
                             {Part::Picture, key.SelectPaintIds, trucks.pictureList}};
  for (const PartCheck& p : parts) {
    // The text is taken before the loop, since SaveChoice changes the list and the warning has to
    // show what was stored.
    std::string before = FormatDashList(p.list);
    bool damaged = false;
    for (size_t i = 0; i < truckCount && i < p.list.size(); ++i) {
      const TruckTemplate& model = content.trucks[i].truck;
      // Guard, roof horn and picture: 0 is none, k the part at k - 1.
      size_t choices = 0;
      // A model with 2 guards allows 0, 1 and 2, hence the added one; a negative count is raised
      // to 0 first, or the cast would make it huge. Wheels and colours have no "none" value, so
      // their choices are just the size of the list.
      switch (p.part) {
        case Part::Guard: choices = size_t(std::max(model.guards, 0)) + 1; break;
        case Part::HornRof: choices = size_t(std::max(model.hornRofs, 0)) + 1; break;
        case Part::Wheel: choices = content.wheelMaterials.size(); break;
        case Part::Color: choices = content.Colors.size(); break;
        default: choices = content.truckSprites.size() + 1; break;
      }
      if (Within(p.list[i], choices)) continue;
      // The default colour of a truck is its own id, as in kDefaultColors. With 4 colours, truck 5
      // cannot take colour 5 and falls back to 0.
      int32_t fallback = p.part == Part::Color ? int32_t(i) : 0;
      if (!Within(fallback, choices)) fallback = 0;
      trucks.SaveChoice(p.part, int32_t(i), fallback);
      damaged = true;
    }
    if (damaged)
      engine::Log::Warning("Stored '{}' holds '{}' with parts the catalogue does not have; it reads as '{}'", p.key,
                           before, FormatDashList(p.list));
  }
}

void CheckDrivers(Drivers& drivers, const GameResource& content) {
  const PrefKey& key = Drivers::prefKey;
  std::string kept;
  // The text is rebuilt with one character per driver: with 4 drivers in the catalogue, indices 1,
  // 7 and 3 give "13".
  for (int32_t index : drivers.DriverIndexs)
    if (Within(index, content.Drivers.size())) kept += char('0' + index);
  if (kept != drivers.Values()) {
    engine::Log::Warning("Stored '{}' holds '{}' with drivers the catalogue does not have; it reads as '{}'",
                         key.Drivers, drivers.Values(), kept);
    drivers.ReplaceValues(kept);
  }
  Drivers::DriverMission& job = drivers.driverMission;
  if (!Within(job.WorkDriverId(), content.Drivers.size())) {
    LogDefault(key.WorkDriver, job.WorkDriverId(), 0);
    job.SetWorkDriverId(0);
  }
}

}  // namespace

void CheckStoredIndices(DataPool& pool, const GameResource& content) {
  CheckProfile(pool.Profil(), content);
  CheckTrucks(pool.TruckData(), content);
  CheckDrivers(pool.Drivers(), content);
}

}  // namespace data

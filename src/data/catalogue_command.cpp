#include "data/catalogue_command.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/picture_library.h"
#include "data/shared_content.h"

namespace data {
namespace {

using nlohmann::json;

std::string PictureName(const Sprite& s) { return s ? s->name : ""; }

std::string Hex(engine::Color c) {
  auto b = [](float v) { return int(engine::Clamp01(v) * 255 + 0.5f); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b), b(c.a));
}

json Describe(const Mission& m) {
  return {{"MissionName", m.MissionName},     {"StartCityName", m.StartCityName}, {"StartCityIndex", m.StartCityIndex},
          {"FinishCityName", m.FinishCityName}, {"FinishCityIndex", m.FinishCityIndex},
          {"RoadsAndCars", m.RoadsAndCars},   {"Time", m.Time},                   {"Money", m.Money},
          {"MissionType", int(m.MissionType)}, {"TrailerType", int(m.TrailerType)},
          {"MaterialIndexs", *m.MaterialIndexs}, {"Level", m.Level},              {"Xp", m.Xp},
          {"Sprite", PictureName(m.Sprite)}};
}

json Describe(const Driver& d) {
  return {{"Id", d.Id},       {"Name", d.Name},           {"Age", d.Age}, {"Sprite", PictureName(d.Sprite)},
          {"Money", d.Money}, {"Commmission", d.Commmission}, {"Fast", d.Fast}};
}

json Describe(const Truck& t) {
  return {{"id", t.id},
          {"truckName", t.truckName},
          {"truckPower", t.truckPower},
          {"truckTroq", t.truckTroq},
          {"fuelTank", t.fuelTank},
          {"Money", t.Money},
          {"guards", t.truck.guards},
          {"hornRofs", t.truck.hornRofs},
          {"truckSprite", PictureName(t.truckSprite)}};
}

json Describe(const TrailerTemplate& t) { return {{"name", t.name}, {"paint", int(t.paint)}, {"length", t.length}}; }
json Describe(const TakePutTrailer& s) {
  return {{"CityName", s.CityName}, {"TillMissiionIndexs", s.TillMissiionIndexs},
          {"VehicleMissiionIndexs", s.VehicleMissiionIndexs}};
}
json Describe(const Material& m) { return {{"name", m.name}, {"color", Hex(m.color)}, {"accent", Hex(m.accent)}}; }
json Describe(const WheelMaterial& w) { return {{"fornt", Describe(w.fornt)}, {"back", Describe(w.back)}}; }
json Describe(const Sprite& s) {
  return {{"name", PictureName(s)}, {"width", s ? s->width : 0}, {"height", s ? s->height : 0}};
}
json Describe(const engine::Color& c) { return Hex(c); }

template <typename T>
json Table(const std::vector<T>& list) {
  json t = {{"count", list.size()}};
  t["first"] = list.empty() ? json(nullptr) : Describe(list.front());
  return t;
}

}  // namespace

json DescribeCatalogue(const GameResource& r, const LearingResource& l) {
  json tables = {{"Missions", Table(r.Missions)},
                 {"Drivers", Table(r.Drivers)},
                 {"trucks", Table(r.trucks)},
                 {"NullTrailers", Table(r.NullTrailers)},
                 {"ContainerTrailers", Table(r.ContainerTrailers)},
                 {"OilTrailers", Table(r.OilTrailers)},
                 {"TillTrailers", Table(r.TillTrailers)},
                 {"FreezinTrailers", Table(r.FreezinTrailers)},
                 {"VehicleTrailers", Table(r.VehicleTrailers)},
                 {"TakeTrailers", Table(r.TakeTrailers)},
                 {"PutTrailers", Table(r.PutTrailers)},
                 {"UserSprites", Table(r.UserSprites)},
                 {"CompanySprites", Table(r.CompanySprites)},
                 {"ContainerMaterials", Table(r.ContainerMaterials)},
                 {"OilContainerMaterials", Table(r.OilContainerMaterials)},
                 {"OilTankMaterials", Table(r.OilTankMaterials)},
                 {"OilTankerMaterials", Table(r.OilTankerMaterials)},
                 {"FreezinaMaterials", Table(r.FreezinaMaterials)},
                 {"truckSprites", Table(r.truckSprites)},
                 {"wheelMaterials", Table(r.wheelMaterials)},
                 {"Colors", Table(r.Colors)}};
  json tutorial = {{"homeText", {{"count", 8}, {"first", l.homeText.start}}},
                   {"jobText", {{"count", 5}, {"first", l.jobText.start}}},
                   {"selectDriverTexxt", {{"count", 3}, {"first", l.selectDriverTexxt.start}}},
                   {"gamePlayStartText", {{"count", 17}, {"first", l.gamePlayStartText.start}}},
                   {"gamePlayMidTex", {{"count", 9}, {"first", l.gamePlayMidTex.start}}},
                   {"gamePlayFinishText", {{"count", 7}, {"first", l.gamePlayFinishText.start}}}};
  return {{"tables", tables}, {"tutorial", tutorial}, {"pictures", PictureLibrary::Shared().Size()}};
}

void RegisterCatalogueCommand(engine::Console& console) {
  console.Register("catalogue", "catalogue", [](const engine::CommandArgs& a) {
    a.ExpectAtMost(0, "catalogue");
    try {
      return DescribeCatalogue(SharedGameResource(), SharedLearningResource());
    } catch (const std::runtime_error& e) {
      throw engine::CommandError(e.what());
    }
  });
}

}  // namespace data

// The world a fixed definition generates (a copy of the shipped world.json,
// kept apart so that editing the content does not move it), pinned by a hash
// of every field of the model: a change to the generator that moves one
// point, renames one road or reorders one list shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "world/world_generator.h"
#include "world/world_loader.h"

namespace world {
namespace {

// FNV-1a over the bytes of every value, in field order; each list is preceded
// by its length so that moving an item between lists changes the hash.
class ModelHash {
 public:
  // Starts at the 64-bit FNV offset basis and carries on from call to call, so each model needs a
  // new ModelHash.
  uint64_t value = 0xcbf29ce484222325ull;

  // The order of xor first, then multiply, is what makes this FNV-1a. Bytes are read as unsigned
  // so that values from 0x80 up are not sign-extended, and the product wraps modulo 2^64.
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) value = (value ^ p[i]) * 0x100000001b3ull;
  }
  // Numbers go in as they lie in memory, so the hash also depends on the byte order and on the
  // width of size_t.
  void Feed(int v) { Bytes(&v, sizeof v); }
  void Feed(bool v) { Feed(int(v)); }
  void Feed(size_t v) { Bytes(&v, sizeof v); }
  // Hashes the exact bits: a change in the last place shows, and 0.0 and -0.0 give different
  // hashes although they compare equal.
  void Feed(float v) { Bytes(&v, sizeof v); }
  // The length keeps neighbouring strings apart: without it "ab" then "c" would hash like "a" then
  // "bc".
  void Feed(const std::string& s) {
    Feed(s.size());
    Bytes(s.data(), s.size());
  }
  // Structs are fed member by member, here and below, since hashing them whole would take in any
  // padding bytes.
  void Feed(engine::Vec3 v) { Feed(v.x), Feed(v.y), Feed(v.z); }
  void Feed(engine::Color c) { Feed(c.r), Feed(c.g), Feed(c.b), Feed(c.a); }
  void Feed(const Box& b) { Feed(b.centre), Feed(b.size), Feed(b.yawDeg); }
  void Feed(const Pose& p) { Feed(p.position), Feed(p.yawDeg); }
  // Picks the overload for the item type, including this one again for lists of lists. Overloads
  // declared further down are found too, because member bodies are compiled with the class
  // complete. An empty list still adds its zero length.
  template <typename T>
  void Feed(const std::vector<T>& items) {
    Feed(items.size());
    for (const T& item : items) Feed(item);
  }
  // Enums are cast to int, so renumbering the enumerators changes the hash even when the world
  // looks the same.
  void Feed(const RoadRibbon& r) { Feed(r.name), Feed(int(r.kind)), Feed(r.centre), Feed(r.width), Feed(r.city), Feed(r.motorway); }
  void Feed(const Building& b) { Feed(b.name), Feed(b.city), Feed(b.box), Feed(b.color); }
  void Feed(const GroundArea& g) { Feed(g.name), Feed(int(g.kind)), Feed(g.area), Feed(g.color); }
  void Feed(const Mountain& m) { Feed(m.name), Feed(m.box), Feed(m.color); }
  void Feed(const TriggerVolume& t) { Feed(t.name), Feed(t.tag), Feed(t.box); }
  void Feed(const TunnelVolume& v) { Feed(int(v.tunnelType)), Feed(v.box); }
  void Feed(const Tunnel& t) {
    Feed(t.name), Feed(t.motorway), Feed(t.startArc), Feed(t.endArc), Feed(t.centre), Feed(t.width), Feed(t.height);
    Feed(t.volumes);
  }
  void Feed(const FuelStation& f) { Feed(f.name), Feed(f.motorway), Feed(f.side), Feed(f.layBy), Feed(f.trigger), Feed(f.shop); }
  void Feed(const ScenerySpot& s) { Feed(s.name), Feed(int(s.kind)), Feed(s.pose), Feed(s.footprint); }
  void Feed(const TrailerSlot& s) { Feed(s.name), Feed(s.pose); }
  void Feed(const ParkBay& b) { Feed(b.name), Feed(b.sprite), Feed(b.trailer), Feed(b.corners), Feed(b.direction); }
  void Feed(const SiteCommon& s) {
    Feed(s.name), Feed(s.city), Feed(s.index), Feed(s.suitsTill), Feed(s.suitsVehicle), Feed(s.placement);
    Feed(s.yard), Feed(s.gate), Feed(s.driveway), Feed(s.node), Feed(s.defaultTrailers);
  }
  // The cast selects the SiteCommon overload for the shared fields; without it the call would pick
  // this same function and never end.
  void Feed(const PickupSite& s) { Feed(static_cast<const SiteCommon&>(s)), Feed(s.basePark), Feed(s.attachZone); }
  void Feed(const DropoffSite& s) {
    Feed(static_cast<const SiteCommon&>(s)), Feed(s.arrivalChildName), Feed(s.arrivalZone);
    for (const ParkBay& bay : s.Parks) Feed(bay);
  }
  void Feed(const City& c) {
    Feed(c.index), Feed(c.name), Feed(c.centre), Feed(c.bounds), Feed(c.tillStart), Feed(c.vehicleStart);
    Feed(c.tillNode), Feed(c.vehicleNode), Feed(c.centreNode), Feed(c.pickups), Feed(c.dropoffs);
  }
  void Feed(const Motorway& m) { Feed(m.name), Feed(m.from), Feed(m.to), Feed(m.ribbon), Feed(m.length); }
  void Feed(const TrafficLane& l) { Feed(l.name), Feed(l.motorway), Feed(l.points); }
  void Feed(const RouteVariant& r) {
    Feed(r.index), Feed(r.from), Feed(r.to), Feed(r.motorways), Feed(r.road), Feed(r.car), Feed(r.navigation);
    Feed(r.navigationLength);
  }
  void Feed(const RoadGraph::Edge& e) { Feed(e.a), Feed(e.b), Feed(e.length), Feed(e.motorway), Feed(e.points); }
  void Feed(const RoadGraph& g) { Feed(g.nodes), Feed(g.edges), Feed(g.adjacency); }
  // The order of these calls is part of the pinned value. A field added to the model is not
  // covered until it is fed here or in the overload of its type.
  void Feed(const WorldModel& w) {
    Feed(w.ground), Feed(w.groundColor), Feed(w.streetWidth), Feed(w.motorwayWidth), Feed(w.cities), Feed(w.roads);
    Feed(w.buildings), Feed(w.groundAreas), Feed(w.mountains), Feed(w.tunnels), Feed(w.fuelStations);
    Feed(w.scenerySpots), Feed(w.motorways), Feed(w.routes), Feed(w.graph);
  }
};

// Needs GenerateWorld to give bit-identical floats on each run, so a different rounding of one
// coordinate fails it just as a moved road does.
TEST(WorldReference, AFixedDefinitionGeneratesTheModelItAlwaysHas) {
  WorldModel world = GenerateWorld(LoadWorldDefinition(std::string(LONGHAUL_FIXTURES) + "/world/reference_world.json"));
  ModelHash hash;
  hash.Feed(world);
  // The message gives the new hash in hex, in the form the constant is written in, for when the
  // model was changed on purpose.
  EXPECT_EQ(hash.value, 0x47a6ecd5c0f64e7cull) << std::hex << "hash 0x" << hash.value;
}

}  // namespace
}  // namespace world

// Towns: the street grid, the blocks of houses and parks, and the two start
// points; the sites are placed by site_generator.cpp.
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "world/geometry_2d.h"
#include "world/world_generation.h"

namespace world {

using engine::Color;
using engine::Vec3;

namespace {

constexpr float kSidewalk = 3;      // from the kerb to the building line
constexpr float kCornerClear = 14;  // open ground at a block's corners, along its west-east kerbs

// Small deterministic generator (same numbers on every platform).
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * float(Next() >> 40) / float(1ull << 24); }
  size_t Pick(size_t n) { return size_t(Next() % n); }

 private:
  uint64_t state_;
};

// The west-east streets, then the south-north ones, each a little past the
// last crossing; the graph gets one road per block side.
void AddStreets(WorldBuild& build, const CityFrame& frame) {
  const CityDef& c = *frame.def;
  const WorldDefinition& def = build.def;
  WorldModel& w = build.world;
  float ext = def.streetWidth / 2;
  for (int j = 0; j <= c.rows; ++j) {
    Polyline line{frame.Lattice(0, j) - Vec3{ext, 0, 0}};
    for (int i = 0; i <= c.columns; ++i) line.push_back(frame.Lattice(i, j));
    line.push_back(frame.Lattice(c.columns, j) + Vec3{ext, 0, 0});
    w.roads.push_back({fmt::format("{} street W-E {}", c.name, j), RoadKind::Street, line, def.streetWidth, c.index, -1});
    for (int i = 0; i < c.columns; ++i) build.graph.AddRoad({frame.Lattice(i, j), frame.Lattice(i + 1, j)});
  }
  for (int i = 0; i <= c.columns; ++i) {
    Polyline line{frame.Lattice(i, 0) - Vec3{0, 0, ext}};
    for (int j = 0; j <= c.rows; ++j) line.push_back(frame.Lattice(i, j));
    line.push_back(frame.Lattice(i, c.rows) + Vec3{0, 0, ext});
    w.roads.push_back({fmt::format("{} street S-N {}", c.name, i), RoadKind::Street, line, def.streetWidth, c.index, -1});
    for (int j = 0; j < c.rows; ++j) build.graph.AddRoad({frame.Lattice(i, j), frame.Lattice(i, j + 1)});
  }
}

// Rows of houses along the four kerbs of one block, facing the street; the
// middle of the block stays an open yard, and the corners stay open so an
// articulated truck's trailer can cut across them in a turn.
void AddHouses(WorldModel& w, const CityDef& c, int i, int j, Vec3 bc, float inner) {
  Dice dice(uint64_t(c.seed) * 1000003ull + uint64_t(j * 131 + i));
  int n = 0;
  for (int side = 0; side < 4; ++side) {
    bool alongX = side == 0 || side == 2;  // south and north rows run west-east
    float from = alongX ? -inner + kCornerClear : -inner + 20, to = alongX ? inner - kCornerClear : inner - 20;
    for (float at = from; at < to - 8;) {
      float width = std::min(dice.Range(12, 26), to - at);
      float depth = dice.Range(10, 18);
      float height = dice.Range(6, 26);
      float mid = at + width / 2, back = inner - depth / 2;
      Vec3 offset = side == 0   ? Vec3{mid, 0, -back}
                    : side == 2 ? Vec3{mid, 0, back}
                    : side == 1 ? Vec3{back, 0, mid}
                                : Vec3{-back, 0, mid};
      Vec3 size = alongX ? Vec3{width, height, depth} : Vec3{depth, height, width};
      w.buildings.push_back({fmt::format("{} house {}-{}-{}", c.name, i, j, n++), c.index,
                             Box{bc + offset + Vec3{0, height / 2, 0}, size, 0}, c.palette[dice.Pick(c.palette.size())]});
      at += width + dice.Range(2, 6);
    }
  }
}

// Every block: a park, a site's (left to the sites) or houses.
void AddBlocks(WorldBuild& build, const CityFrame& frame) {
  const CityDef& c = *frame.def;
  WorldModel& w = build.world;
  auto taken = [&](int i, int j) {
    for (auto& p : c.parks) if (p == std::pair{i, j}) return 1;
    for (auto& s : c.pickups) if (s.blockColumn == i && s.blockRow == j) return 2;
    for (auto& s : c.dropoffs) if (s.blockColumn == i && s.blockRow == j) return 2;
    return 0;
  };
  float inner = c.block / 2 - build.def.streetWidth / 2 - kSidewalk;
  for (int j = 0; j < c.rows; ++j) {
    for (int i = 0; i < c.columns; ++i) {
      Vec3 bc = frame.BlockCentre(i, j);
      int use = taken(i, j);
      if (use == 1) {
        w.groundAreas.push_back({fmt::format("{} park {}-{}", c.name, i, j), GroundKind::Park,
                                 Box{bc, Vec3{2 * inner, 0, 2 * inner}, 0}, Color::Rgb(92, 150, 70)});
        continue;
      }
      if (use == 2) continue;
      AddHouses(w, c, i, j, bc, inner);
    }
  }
}

// The two start points, in the right-hand lane of their street, and the
// graph stops of the start points and the town's middle.
void AddStartPoints(WorldBuild& build, const CityFrame& frame, City& city) {
  const CityDef& c = *frame.def;
  float streetWidth = build.def.streetWidth;
  auto start = [&](const StartPointDef& s) {
    Vec3 f = SideVector(s.heading);
    return Pose{frame.Lattice(s.cornerColumn, s.cornerRow) + f * s.along + RightOf(f) * (streetWidth / 4), HeadingOf(f)};
  };
  city.tillStart = start(c.tillStart);
  city.vehicleStart = start(c.vehicleStart);
  CityStops& stops = build.stops[size_t(c.index)];
  stops.till = build.graph.AddStop(city.tillStart.position, streetWidth / 2);
  stops.vehicle = build.graph.AddStop(city.vehicleStart.position, streetWidth / 2);
  stops.centre = build.graph.AddStop(frame.Lattice(c.columns / 2, c.rows / 2), 0.5f);
}

}  // namespace

Vec3 SideVector(Side s) {
  switch (s) {
    case Side::North: return {0, 0, 1};
    case Side::East: return {1, 0, 0};
    case Side::South: return {0, 0, -1};
    case Side::West: return {-1, 0, 0};
  }
  return {};
}

void AddTown(WorldBuild& build, const CityDef& c) {
  CityFrame frame{&c};
  City city;
  city.index = c.index;
  city.name = c.name;
  city.centre = {c.centre.x, 0, c.centre.y};
  city.bounds = {city.centre, Vec3{c.columns * c.block + 40, 0, c.rows * c.block + 40}, 0};
  build.world.groundAreas.push_back({c.name + " town", GroundKind::Town, city.bounds, Color::Rgb(150, 146, 138)});
  AddStreets(build, frame);
  AddBlocks(build, frame);
  AddSites(build, frame, city);
  AddStartPoints(build, frame, city);
  build.world.cities.push_back(std::move(city));
}

}  // namespace world

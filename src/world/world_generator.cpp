#include "world/world_generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "world/geometry_2d.h"
#include "world/road_graph.h"
#include "world/site_layout.h"

namespace trip {

using engine::Color;
using engine::Vec3;

namespace {

constexpr float kSidewalk = 3;         // from the kerb to the building line
constexpr float kCornerClear = 14;     // open ground at a block's corners, along its west-east kerbs
constexpr float kMotorwayExit = 150;   // straight run out of a town before the curve
constexpr float kSampleStep = 20;      // spacing of motorway centre points
constexpr float kPortalMargin = 30;    // tunnel tube beyond the mountain's foot
constexpr float kTunnelGapBridged = 400;
constexpr float kLayByReach = 10.5f;   // lay-by centre from the motorway centre
constexpr float kLayByWidth = 5;
constexpr float kLaneTrim = 40;        // traffic lanes start and end this far out of the towns' edge crossings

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

Vec3 SideVector(Side s) {
  switch (s) {
    case Side::North: return {0, 0, 1};
    case Side::East: return {1, 0, 0};
    case Side::South: return {0, 0, -1};
    case Side::West: return {-1, 0, 0};
  }
  return {};
}

struct CityFrame {
  const CityDef* def;
  Vec3 Lattice(int i, int j) const {
    return {def->centre.x + (float(i) - float(def->columns) / 2) * def->block, 0,
            def->centre.y + (float(j) - float(def->rows) / 2) * def->block};
  }
  Vec3 BlockCentre(int i, int j) const { return (Lattice(i, j) + Lattice(i + 1, j + 1)) * 0.5f; }
};

// Centripetal Catmull-Rom through the control points, sampled about every `step`.
Polyline SmoothCurve(const std::vector<Vec3>& ctrl, float step) {
  Polyline out;
  auto knot = [](Vec3 a, Vec3 b) { return std::sqrt(std::max(1e-3f, Length2(Flat(b - a)))); };
  for (size_t i = 0; i + 1 < ctrl.size(); ++i) {
    Vec3 p1 = ctrl[i], p2 = ctrl[i + 1];
    Vec3 p0 = i > 0 ? ctrl[i - 1] : p1 * 2 - p2;
    Vec3 p3 = i + 2 < ctrl.size() ? ctrl[i + 2] : p2 * 2 - p1;
    float t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    int n = std::max(1, int(std::ceil(Length2(Flat(p2 - p1)) / step)));
    for (int k = 0; k < n; ++k) {
      float t = t1 + (t2 - t1) * float(k) / float(n);
      Vec3 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
      Vec3 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
      Vec3 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
      Vec3 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
      Vec3 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
      out.push_back(b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1)));
    }
  }
  out.push_back(ctrl.back());
  for (Vec3& p : out) p.y = 0;
  return out;
}

// The crossing on the town's edge where a motorway toward `target` starts,
// and the outward direction there.
std::pair<Vec3, Vec3> TownExit(const CityFrame& city, Vec3 target) {
  const CityDef& c = *city.def;
  Vec3 centre{c.centre.x, 0, c.centre.y};
  Vec3 d = target - centre;
  bool eastWest = std::abs(d.x) > std::abs(d.z);
  Vec3 out = eastWest ? Vec3{d.x > 0 ? 1.0f : -1.0f, 0, 0} : Vec3{0, 0, d.z > 0 ? 1.0f : -1.0f};
  int count = eastWest ? c.rows : c.columns;
  int lo = count > 1 ? 1 : 0, hi = count > 1 ? count - 1 : count;
  Vec3 best;
  float bestDistance = 1e30f;
  for (int k = lo; k <= hi; ++k) {
    Vec3 p = eastWest ? city.Lattice(d.x > 0 ? c.columns : 0, k) : city.Lattice(k, d.z > 0 ? c.rows : 0);
    // Distance of the crossing from the straight line between the towns.
    Vec3 dir = d.Normalized();
    Vec3 rel = p - centre;
    float off = std::abs(rel.x * dir.z - rel.z * dir.x);
    if (off < bestDistance - 1e-3f) bestDistance = off, best = p;
  }
  return {best, out};
}

std::vector<std::pair<float, float>> MountainSpans(const Polyline& line, float width,
                                                   const std::vector<Mountain>& mountains) {
  std::vector<std::pair<float, float>> spans;
  float walked = 0;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    float len = Length2(Flat(line[i + 1] - line[i]));
    Polyline seg{line[i], line[i + 1]};
    for (const Mountain& m : mountains) {
      if (!StripTouchesBox(seg, width, m.box)) continue;
      // Short gaps between ridges stay under the same tube.
      if (!spans.empty() && spans.back().second >= walked - kTunnelGapBridged) spans.back().second = walked + len;
      else spans.push_back({walked, walked + len});
      break;
    }
    walked += len;
  }
  return spans;
}

}  // namespace

WorldModel GenerateWorld(const WorldDefinition& def) {
  WorldModel w;
  w.streetWidth = def.streetWidth;
  w.motorwayWidth = def.motorwayWidth;
  w.groundColor = def.groundColor;
  Vec3 gmin{def.groundMin.x, 0, def.groundMin.y}, gmax{def.groundMax.x, 0, def.groundMax.y};
  w.ground = {(gmin + gmax) * 0.5f, Vec3{gmax.x - gmin.x, 0, gmax.z - gmin.z}, 0};
  w.groundAreas.push_back({"Land", GroundKind::Land, w.ground, def.groundColor});

  RoadGraphBuilder graph;
  struct Stops {
    int till, vehicle, centre;
    std::vector<int> pickups, dropoffs;
  };
  std::vector<Stops> stops(def.cities.size());

  // Towns: street grid, blocks of buildings, parks and sites.
  for (const CityDef& c : def.cities) {
    CityFrame frame{&c};
    City city;
    city.index = c.index;
    city.name = c.name;
    city.centre = {c.centre.x, 0, c.centre.y};
    city.bounds = {city.centre, Vec3{c.columns * c.block + 40, 0, c.rows * c.block + 40}, 0};
    w.groundAreas.push_back({c.name + " town", GroundKind::Town, city.bounds, Color::Rgb(150, 146, 138)});

    float ext = def.streetWidth / 2;
    for (int j = 0; j <= c.rows; ++j) {
      Polyline line{frame.Lattice(0, j) - Vec3{ext, 0, 0}};
      for (int i = 0; i <= c.columns; ++i) line.push_back(frame.Lattice(i, j));
      line.push_back(frame.Lattice(c.columns, j) + Vec3{ext, 0, 0});
      w.roads.push_back({fmt::format("{} street W-E {}", c.name, j), RoadKind::Street, line, def.streetWidth, c.index, -1});
      for (int i = 0; i < c.columns; ++i) graph.AddRoad({frame.Lattice(i, j), frame.Lattice(i + 1, j)});
    }
    for (int i = 0; i <= c.columns; ++i) {
      Polyline line{frame.Lattice(i, 0) - Vec3{0, 0, ext}};
      for (int j = 0; j <= c.rows; ++j) line.push_back(frame.Lattice(i, j));
      line.push_back(frame.Lattice(i, c.rows) + Vec3{0, 0, ext});
      w.roads.push_back({fmt::format("{} street S-N {}", c.name, i), RoadKind::Street, line, def.streetWidth, c.index, -1});
      for (int j = 0; j < c.rows; ++j) graph.AddRoad({frame.Lattice(i, j), frame.Lattice(i, j + 1)});
    }

    auto taken = [&](int i, int j) {
      for (auto& p : c.parks) if (p == std::pair{i, j}) return 1;
      for (auto& s : c.pickups) if (s.blockColumn == i && s.blockRow == j) return 2;
      for (auto& s : c.dropoffs) if (s.blockColumn == i && s.blockRow == j) return 2;
      return 0;
    };
    float inner = c.block / 2 - def.streetWidth / 2 - kSidewalk;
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
        // Rows of houses along the four kerbs, facing the street; the middle
        // of the block stays an open yard, and the corners stay open so an
        // articulated truck's trailer can cut across them in a turn.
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
                                   Box{bc + offset + Vec3{0, height / 2, 0}, size, 0},
                                   c.palette[dice.Pick(c.palette.size())]});
            at += width + dice.Range(2, 6);
          }
        }
      }
    }

    auto placeSite = [&](const SiteDef& s, SiteCommon& site, const std::vector<Vec3>& yardPath) {
      Vec3 bc = frame.BlockCentre(s.blockColumn, s.blockRow);
      Vec3 out = SideVector(s.gate);
      site.city = c.index;
      site.suitsTill = s.suitsTill;
      site.suitsVehicle = s.suitsVehicle;
      site.placement = {bc, HeadingOf(-out)};
      Vec3 street = bc + out * (c.block / 2);
      site.driveway = int(w.roads.size());
      w.roads.push_back({site.name + " driveway", RoadKind::Driveway, {street, ToWorld(site.placement, site.gate)}, 7,
                         c.index, -1});
      w.groundAreas.push_back({site.name + " yard", GroundKind::Yard, ToWorld(site.placement, site.yard),
                               Color::Rgb(120, 120, 124)});
      Polyline path{street};
      for (Vec3 p : yardPath) path.push_back(ToWorld(site.placement, p));
      graph.AddRoad(path);
      graph.AddStop(street, 0.5f);
      return graph.AddStop(path.back(), 0.5f);
    };
    for (size_t k = 0; k < c.pickups.size(); ++k) {
      PickupSite site;
      site.name = fmt::format("{} pick-up {}", c.name, k);
      site.index = int(k);
      LayOutPickup(site);
      stops[size_t(c.index)].pickups.push_back(placeSite(c.pickups[k], site, PickupYardPath()));
      city.pickups.push_back(std::move(site));
    }
    for (size_t k = 0; k < c.dropoffs.size(); ++k) {
      DropoffSite site;
      site.name = fmt::format("{} drop-off {}", c.name, k);
      site.index = int(k);
      LayOutDropoff(site);
      stops[size_t(c.index)].dropoffs.push_back(placeSite(c.dropoffs[k], site, DropoffYardPath()));
      city.dropoffs.push_back(std::move(site));
    }

    auto start = [&](const StartPointDef& s) {
      Vec3 f = SideVector(s.heading);
      return Pose{frame.Lattice(s.cornerColumn, s.cornerRow) + f * s.along + RightOf(f) * (def.streetWidth / 4),
                  HeadingOf(f)};
    };
    city.TillSpam = start(c.tillStart);
    city.VehicleSpam = start(c.vehicleStart);
    stops[size_t(c.index)].till = graph.AddStop(city.TillSpam.position, def.streetWidth / 2);
    stops[size_t(c.index)].vehicle = graph.AddStop(city.VehicleSpam.position, def.streetWidth / 2);
    stops[size_t(c.index)].centre = graph.AddStop(frame.Lattice(c.columns / 2, c.rows / 2), 0.5f);
    w.cities.push_back(std::move(city));
  }

  for (const MountainDef& m : def.mountains)
    w.mountains.push_back({m.name, Box{Vec3{m.centre.x, m.size.y / 2, m.centre.y}, m.size, m.yawDeg}, m.color});

  // Motorways: out of each town straight, then a gentle sweep between them.
  for (const MotorwayDef& m : def.motorways) {
    CityFrame a{&def.cities[size_t(m.from)]}, b{&def.cities[size_t(m.to)]};
    Vec3 ca{a.def->centre.x, 0, a.def->centre.y}, cb{b.def->centre.x, 0, b.def->centre.y};
    auto [gateA, outA] = TownExit(a, cb);
    auto [gateB, outB] = TownExit(b, ca);
    Vec3 pa = gateA + outA * kMotorwayExit, pb = gateB + outB * kMotorwayExit;
    std::vector<Vec3> ctrl{gateA, pa};
    Vec3 span = pb - pa;
    int n = std::max(2, int(std::lround(Length2(Flat(span)) / 700)));
    Vec3 side = RightOf(span.Normalized());
    for (int k = 1; k < n; ++k) {
      float t = float(k) / float(n);
      float sweep = m.bend * std::sin(engine::kPi * t) + 0.25f * m.bend * std::sin(3 * engine::kPi * t);
      ctrl.push_back(pa + span * t + side * sweep);
    }
    ctrl.push_back(pb);
    ctrl.push_back(gateB);
    Polyline line = SmoothCurve(ctrl, kSampleStep);
    Motorway mw{m.name, m.from, m.to, int(w.roads.size()), PolylineLength(line)};
    w.roads.push_back({m.name, RoadKind::Motorway, line, def.motorwayWidth, -1, m.index});
    graph.AddRoad(line, m.index);

    int t = 0;
    for (auto [s0, s1] : MountainSpans(line, def.motorwayWidth, w.mountains)) {
      Tunnel tunnel;
      tunnel.name = fmt::format("{} tunnel {}", m.name, t++);
      tunnel.motorway = m.index;
      tunnel.startArc = std::max(0.0f, s0 - kPortalMargin);
      tunnel.endArc = std::min(mw.length, s1 + kPortalMargin);
      tunnel.centre = SubPolyline(line, tunnel.startArc, tunnel.endArc);
      tunnel.width = def.motorwayWidth + 3;
      tunnel.height = 7;
      auto volume = [&](TunnelType type, float arc) {
        Vec3 d;
        Vec3 p = PointAtArc(line, arc, &d);
        return TunnelVolume{type, Box{p + Vec3{0, 3, 0}, Vec3{def.motorwayWidth + 2, 6, 4}, HeadingOf(d)}};
      };
      tunnel.volumes = {volume(TunnelType::Exit, tunnel.startArc - 12), volume(TunnelType::Enter, tunnel.startArc + 6),
                        volume(TunnelType::Enter, tunnel.endArc - 6), volume(TunnelType::Exit, tunnel.endArc + 12)};
      w.tunnels.push_back(std::move(tunnel));
    }

    // A fuel stop on each side: lay-by, "Fuel" trigger, shop, parking for scenery.
    float at = m.fuelAt * mw.length;
    for (int s : {1, -1}) {
      std::string name = fmt::format("{} fuel {}", m.name, s > 0 ? "A" : "B");
      auto offset = [at, s](float arc) {
        float u = std::abs(arc - at);
        float k = u < 40 ? 1.0f : std::max(0.0f, 1 - (u - 40) / 30);
        k = k * k * (3 - 2 * k);
        return float(s) * (3 + (kLayByReach - 3) * k);
      };
      FuelStation fs;
      fs.name = name;
      fs.motorway = m.index;
      fs.side = s;
      fs.layBy = int(w.roads.size());
      w.roads.push_back({name + " lay-by", RoadKind::LayBy, OffsetPolyline(line, at - 70, at + 70, 5, offset),
                         kLayByWidth, -1, m.index});
      Vec3 d;
      Vec3 p = PointAtArc(line, at, &d);
      Vec3 r = RightOf(d) * float(s);
      float heading = HeadingOf(d * float(s));
      fs.trigger = {name + " trigger", "Fuel", Box{p + r * kLayByReach + Vec3{0, 2, 0}, Vec3{kLayByWidth, 4, 30}, heading}};
      fs.shop = {name + " shop", -1, Box{p + r * 21 + Vec3{0, 2.5f, 0}, Vec3{8, 5, 14}, heading}, Color::Rgb(210, 60, 50)};
      w.buildings.push_back(fs.shop);
      auto spot = [&](SceneryKind kind, float along, float length, const char* what) {
        Vec3 q = PointAtArc(line, at + along * float(s));
        Pose pose{q + r * 19, heading};
        w.scenerySpots.push_back({name + " " + what, kind, pose, Box{pose.position + Vec3{0, 2, 0}, Vec3{3, 4, length}, heading}});
      };
      spot(SceneryKind::Truck, -26, 8, "truck");
      spot(SceneryKind::Trailer, 28, 14, "trailer");
      w.fuelStations.push_back(std::move(fs));
    }
    w.motorways.push_back(std::move(mw));
  }

  w.graph = graph.Build();
  for (City& city : w.cities) {
    const Stops& s = stops[size_t(city.index)];
    city.tillNode = graph.NodeOf(s.till);
    city.vehicleNode = graph.NodeOf(s.vehicle);
    city.centreNode = graph.NodeOf(s.centre);
    for (size_t k = 0; k < city.pickups.size(); ++k) city.pickups[k].node = graph.NodeOf(s.pickups[k]);
    for (size_t k = 0; k < city.dropoffs.size(); ++k) city.dropoffs[k].node = graph.NodeOf(s.dropoffs[k]);
  }

  // Route variants: their motorways and lay-bys, both carriageways' traffic,
  // and the navigation line between the two towns.
  for (const RouteDef& r : def.routes) {
    RouteVariant v;
    v.index = r.index;
    v.from = r.from;
    v.to = r.to;
    v.motorways = r.motorways;
    std::vector<bool> open(def.motorways.size(), false);
    for (int m : r.motorways) open[size_t(m)] = true;
    for (size_t i = 0; i < w.roads.size(); ++i)
      if (w.roads[i].motorway >= 0 && open[size_t(w.roads[i].motorway)]) v.road.push_back(int(i));
    for (int m : r.motorways) {
      const Polyline& line = w.roads[size_t(w.motorways[size_t(m)].ribbon)].centre;
      float len = w.motorways[size_t(m)].length;
      float lane = def.motorwayWidth / 4;
      // Cars run out on the motorway only: where a lane ends they start over
      // at its beginning, which must not be in a crossing the truck turns in.
      v.car.push_back({fmt::format("{} lane A", w.motorways[size_t(m)].name), m,
                       OffsetPolyline(line, kLaneTrim, len - kLaneTrim, kSampleStep, [lane](float) { return lane; })});
      Polyline back = OffsetPolyline(line, kLaneTrim, len - kLaneTrim, kSampleStep, [lane](float) { return -lane; });
      std::reverse(back.begin(), back.end());
      v.car.push_back({fmt::format("{} lane B", w.motorways[size_t(m)].name), m, std::move(back)});
    }
    RoadPath nav = ShortestPath(w.graph, w.cities[size_t(r.from)].centreNode, w.cities[size_t(r.to)].centreNode, open);
    v.navigation = std::move(nav.points);
    v.navigationLength = nav.length;
    w.routes.push_back(std::move(v));
  }
  return w;
}

}  // namespace trip

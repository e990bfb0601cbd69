// Motorways: out of each town straight, then a gentle sweep between them;
// tunnels where they cross a mountain and a fuel stop on each side.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "world/geometry_2d.h"
#include "world/world_generation.h"

namespace world {

using engine::Color;
using engine::Vec3;

namespace {

constexpr float kMotorwayExit = 150;  // straight run out of a town before the curve
constexpr float kPortalMargin = 30;   // tunnel tube beyond the mountain's foot
constexpr float kTunnelGapBridged = 400;
constexpr float kLayByReach = 10.5f;  // lay-by centre from the motorway centre
constexpr float kLayByWidth = 5;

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

// The stretches of the line, by arc length, that run through a mountain.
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

// The centre line from town to town, sweeping to the side by the bend.
Polyline MotorwayLine(const WorldDefinition& def, const MotorwayDef& m) {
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
  return SmoothCurve(ctrl, kSampleStep);
}

// A tube wherever the motorway runs through a mountain, with a trigger pair
// (exit, enter) at each portal.
void AddTunnels(WorldBuild& build, const MotorwayDef& m, const Motorway& mw, const Polyline& line) {
  WorldModel& w = build.world;
  float motorwayWidth = build.def.motorwayWidth;
  int t = 0;
  for (auto [s0, s1] : MountainSpans(line, motorwayWidth, w.mountains)) {
    Tunnel tunnel;
    tunnel.name = fmt::format("{} tunnel {}", m.name, t++);
    tunnel.motorway = m.index;
    tunnel.startArc = std::max(0.0f, s0 - kPortalMargin);
    tunnel.endArc = std::min(mw.length, s1 + kPortalMargin);
    tunnel.centre = SubPolyline(line, tunnel.startArc, tunnel.endArc);
    tunnel.width = motorwayWidth + 3;
    tunnel.height = 7;
    auto volume = [&](TunnelType type, float arc) {
      Vec3 d;
      Vec3 p = PointAtArc(line, arc, &d);
      return TunnelVolume{type, Box{p + Vec3{0, 3, 0}, Vec3{motorwayWidth + 2, 6, 4}, HeadingOf(d)}};
    };
    tunnel.volumes = {volume(TunnelType::Exit, tunnel.startArc - 12), volume(TunnelType::Enter, tunnel.startArc + 6),
                      volume(TunnelType::Enter, tunnel.endArc - 6), volume(TunnelType::Exit, tunnel.endArc + 12)};
    w.tunnels.push_back(std::move(tunnel));
  }
}

// A fuel stop on each side: lay-by, "Fuel" trigger, shop, parking for scenery.
void AddFuelStops(WorldModel& w, const MotorwayDef& m, const Motorway& mw, const Polyline& line) {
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
    w.roads.push_back({name + " lay-by", RoadKind::LayBy, OffsetPolyline(line, at - 70, at + 70, 5, offset), kLayByWidth,
                       -1, m.index});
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
}

}  // namespace

void AddMotorway(WorldBuild& build, const MotorwayDef& m) {
  WorldModel& w = build.world;
  Polyline line = MotorwayLine(build.def, m);
  Motorway mw{m.name, m.from, m.to, int(w.roads.size()), PolylineLength(line)};
  w.roads.push_back({m.name, RoadKind::Motorway, line, build.def.motorwayWidth, -1, m.index});
  build.graph.AddRoad(line, m.index);
  AddTunnels(build, m, mw, line);
  AddFuelStops(w, m, mw, line);
  w.motorways.push_back(std::move(mw));
}

}  // namespace world

/*
 * Draws the world from above into a picture through MapCanvas, which fits the longer side of the
 * ground to the picture's width and uses one scale for both axes. Later strokes cover earlier
 * ones, so the order of calls in DrawBigMap is the order of the layers. DrawBigMapLine draws in
 * the same frame on a picture of its own, and BigMapPlace gives places as shares of that frame.
 * All of them have to derive the square from the ground in the same way, or overlays drift off the
 * map.
 */
#include "trip/big_map_picture.h"

#include <fmt/format.h>

#include <algorithm>

#include "world/geometry_2d.h"

namespace trip {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using world::Box;
using world::City;
using world::ContainsOnGround;
using world::Footprint;
using world::Motorway;
using world::Mountain;
using world::Polyline;
using world::RoadKind;
using world::RoadRibbon;
using world::RouteVariant;
using world::SegmentDistance;
using world::ToWorld;
using world::Tunnel;
using world::WorldModel;

namespace {

class MapCanvas {
 public:
  // Draws on `into` when it is given, which then has to outlive the canvas and be `size` wide;
  // otherwise the canvas makes its own square picture.
  MapCanvas(const WorldModel& w, int size, engine::Picture* into = nullptr)
      : picture_(into ? engine::Picture{} : engine::Picture("BigMap", size, size)), target_(into ? into : &picture_) {
    Vec3 c = w.ground.centre;
    span_ = std::max(w.ground.size.x, w.ground.size.z);
    // The shorter side is centred in the square. Ground of 4000 by 3000 about zero gives the
    // origin (-2000, 2000) and, at 1024 pixels, a scale of 0.256, so the land's north edge at z
    // 1500 falls on row 128.
    origin_ = {c.x - span_ / 2, c.z + span_ / 2};
    scale_ = float(size) / span_;
  }
  engine::Picture& Picture() { return *target_; }

  // Rows count downwards while z grows to the north, hence the turned subtraction for y.
  Vec2 ToPixel(Vec3 p) const { return {(p.x - origin_.x) * scale_, (origin_.y - p.z) * scale_}; }
  Vec3 ToWorld(float px, float py) const { return {origin_.x + px / scale_, 0, origin_.y - py / scale_}; }
  float Pixels(float metres) const { return metres * scale_; }

  void Fill(Color c) {
    for (int y = 0; y < target_->height; ++y)
      for (int x = 0; x < target_->width; ++x) target_->Set(x, y, c);
  }
  void FillBox(const Box& box, Color c) {
    auto f = Footprint(box);
    // The bounds of the footprint only limit the search; a box may be turned, so each pixel's
    // centre is tested against the box itself.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vec2 p : f) {
      Vec2 q = ToPixel({p.x, 0, p.y});
      lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
      hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    for (int y = std::max(0, int(lo.y)); y <= std::min(target_->height - 1, int(hi.y)); ++y)
      for (int x = std::max(0, int(lo.x)); x <= std::min(target_->width - 1, int(hi.x)); ++x)
        if (ContainsOnGround(box, ToWorld(float(x) + 0.5f, float(y) + 0.5f))) target_->Set(x, y, c);
  }
  void Line(const Polyline& line, float radiusPx, Color c) {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      Vec2 a = ToPixel(line[i]), b = ToPixel(line[i + 1]);
      int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - radiusPx)));
      int x1 = std::min(target_->width - 1, int(std::ceil(std::max(a.x, b.x) + radiusPx)));
      int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - radiusPx)));
      int y1 = std::min(target_->height - 1, int(std::ceil(std::max(a.y, b.y) + radiusPx)));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
          // The pixel is passed as a segment of no length, which gives the distance from a point
          // to the line. Ends and bends come out round.
          if (SegmentDistance(p, p, a, b) <= radiusPx) target_->Set(x, y, c);
        }
    }
  }
  // A segment with equal ends leaves a disc.
  void Dot(Vec3 at, float radiusPx, Color c) { Line({at, at}, radiusPx, c); }

 private:
  engine::Picture picture_;
  // Points at picture_ or at the caller's picture, so a copied canvas would go on drawing into the
  // first one's.
  engine::Picture* target_;
  Vec2 origin_;  // world x, z of the picture's top-left corner
  float span_ = 1;
  float scale_ = 1;
};

}  // namespace

void DrawBigMapLine(const WorldModel& w, const std::vector<Vec3>& line, Color color, engine::Picture& out) {
  std::fill(out.rgba.begin(), out.rgba.end(), uint8_t{0});
  MapCanvas map(w, out.width, &out);
  map.Line(line, std::max(2.0f, float(out.width) / 300), color);
  // The pixels change in place while the picture object stays the same; the raised version marks
  // the new contents.
  out.version += 1;
}

Vec2 BigMapPlace(const WorldModel& w, Vec3 p) {
  Vec3 c = w.ground.centre;
  float span = std::max(w.ground.size.x, w.ground.size.z);
  // Nothing is clamped: a point outside the square gives a share below 0 or above 1.
  return {(p.x - (c.x - span / 2)) / span, ((c.z + span / 2) - p.z) / span};
}

engine::Picture DrawBigMap(const WorldModel& w, int routeIndex, int size) {
  MapCanvas map(w, size);
  map.Fill(Color::Rgb(70, 110, 160));
  map.FillBox(w.ground, w.groundColor);
  for (const Mountain& m : w.mountains) map.FillBox(m.box, Color::Rgb(150, 140, 125));
  for (const City& c : w.cities) map.FillBox(c.bounds, Color::Rgb(205, 195, 180));
  // Line takes a radius, hence half the width. The lower limit keeps narrow roads visible: a 6
  // metre street at 0.1 pixels a metre would have a radius of 0.3 and gets 0.5.
  for (const RoadRibbon& r : w.roads)
    if (r.kind == RoadKind::Street) map.Line(r.centre, std::max(0.5f, map.Pixels(r.width / 2)), Color::Rgb(255, 255, 255));
  for (const Motorway& m : w.motorways)
    map.Line(w.roads[size_t(m.ribbon)].centre, std::max(1.5f, map.Pixels(w.motorwayWidth / 2)), Color::Rgb(110, 110, 115));
  for (const Tunnel& t : w.tunnels) map.Line(t.centre, 2.5f, Color::Rgb(60, 60, 60));
  // An index out of range throws std::out_of_range; a negative one turns into a huge value in the
  // cast and throws too.
  const RouteVariant& route = w.routes.at(size_t(routeIndex));
  map.Line(route.navigation, 3.5f, Color::Rgb(255, 140, 0));
  for (const City& c : w.cities) {
    bool onRoute = c.index == route.from || c.index == route.to;
    // The smaller dot drawn over this one leaves a dark ring 3 pixels wide.
    map.Dot(c.centre, 9, Color::Rgb(40, 40, 40));
    map.Dot(c.centre, 6, onRoute ? Color::Rgb(255, 140, 0) : Color::Rgb(250, 250, 250));
  }
  map.Picture().name = fmt::format("BigMap{}", routeIndex);
  return map.Picture();
}

}  // namespace trip

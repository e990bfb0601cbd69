/*
 * Builds the big-map panel once and lays it out again on each late update. BuildBigMapView puts
 * the overlays under the map image and a legend beside it, and stores pointers to the parts that
 * move in a BigMapView. OnLateUpdate settles the side of the square first, because OnMap scales by
 * it, and then places the labels, markers, truck and route. The world, the guide and the map image
 * are kept as pointers, so they have to outlive the view's updates.
 */
#include "trip/big_map_view.h"

#include <algorithm>
#include <functional>

#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "trip/big_map_picture.h"
#include "trip/game_manager.h"
#include "trip/guide_pictures.h"
#include "trip/trip_guide.h"

namespace trip {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kMargin = 40;
constexpr float kLegendWidth = 380;
// Size of the route's own picture in pixels. It is stretched to the map's side, so the two stay
// aligned at any panel size.
constexpr int kRouteSize = 768;
const Color kPickup = Color::Rgb(255, 150, 20);
const Color kDropoff = Color::Rgb(230, 40, 50);
const Color kFuel = Color::Rgb(40, 170, 70);
const Color kRoute = Color::Rgb(30, 190, 255);

// A dark disc with a coloured one on top, 3 smaller all round: size 40 gives radii of 20 and 17.
// The dot and the letter are children of the returned disc, so moving or hiding that one moves or
// hides the whole marker.
ui::Image& Marker(engine::GameObject& parent, const std::string& name, Color color, float size, const std::string& letter) {
  auto& o = ui::CreateBox(parent, name, Color::Rgb(20, 24, 30), {0.5f, 0.5f}, {0, 0}, {size, size});
  auto& ring = *o.GetComponent<ui::Image>();
  ring.cornerRadius = size / 2;
  ring.raycastTarget = false;
  auto& dot = ui::CreateBox(o, "Dot", color, {0.5f, 0.5f}, {0, 0}, {size - 6, size - 6});
  dot.GetComponent<ui::Image>()->cornerRadius = (size - 6) / 2;
  dot.GetComponent<ui::Image>()->raycastTarget = false;
  if (!letter.empty()) ui::CreateText(dot, "Letter", letter, std::max(28.0f, size * 0.7f), {0.5f, 0.5f}, {0, 0}, {size, size}).bold = true;
  return ring;
}

}  // namespace

Vec2 BigMapView::OnMap(Vec3 p) const {
  Vec2 u = BigMapPlace(*world, p);
  // Offsets count from the picture's middle: on a side of 800, a share of (0.75, 0.5) gives (200,
  // 0). The y needs no turning, as both frames count downwards.
  return {(u.x - 0.5f) * side_, (u.y - 0.5f) * side_};
}

void BigMapView::OnLateUpdate() {
  if (!world || !map) return;
  ui::Canvas* canvas = ui::FindCanvas(Object());
  if (!canvas) return;
  // The picture is square: as large as the panel allows beside the legend
  // (the panel leaves room at the side while a tutorial box stands there).
  ui::Rect area = Object().GetComponent<ui::RectTransform>()->CanvasRect();
  ui::Canvas::Area safe = canvas->SafeArea();
  // Only the width is cut to the safe area; the height is the panel's own.
  float left = std::max(area.x, safe.x), right = std::min(area.x + area.width, safe.x + safe.width);
  Vec2 screen{right - left, area.height};
  // Three margins are left, middle and right. An area of 1920 by 1080 leaves 1000 by height and
  // 1420 by width, so the side is 1000; the lower limit keeps the size positive on a tiny panel.
  side_ = std::max(100.0f, std::min(screen.y - 2 * kMargin, screen.x - kLegendWidth - 3 * kMargin));
  float total = side_ + kMargin + kLegendWidth;
  map->size = {side_, side_};
  // Map and legend are centred as one block. With a side of 1000 the total is 1420, the map's
  // middle is at -210 and the legend's at 520, which leaves the margin of 40 between their edges.
  map->position = {-total / 2 + side_ / 2, 0};
  if (legend) legend->position = {total / 2 - kLegendWidth / 2, 0};

  // Labels and cities are paired by index, and the double bound stops at the shorter list.
  for (size_t i = 0; i < cityLabels.size() && i < world->cities.size(); ++i)
    cityLabels[i]->position = OnMap(world->cities[i].centre) + Vec2{0, -34};
  for (size_t i = 0; i < fuelMarkers.size() && i < world->fuelStations.size(); ++i)
    fuelMarkers[i]->position = OnMap(world->fuelStations[i].trigger.box.centre);

  GameManager* manager = GameManager::Instance();
  // A marker without a place is hidden, so a site or truck that does not exist leaves nothing
  // behind on the map.
  auto place = [this](ui::Image* image, const engine::GameObject* at) {
    if (!image) return;
    image->Object().SetActive(at != nullptr);
    if (at) image->Object().GetComponent<ui::RectTransform>()->position = OnMap(at->Position());
  };
  // Once the trailer is coupled there is nothing left to pick up, so the marker goes.
  place(pickupMarker, manager && !manager->Coupled() ? manager->PickupSite() : nullptr);
  place(dropoffMarker, manager ? manager->DropoffSite() : nullptr);
  engine::GameObject* truck = manager ? manager->TruckObject() : nullptr;
  place(truckIcon, truck);
  // The icon turns by taking the picture for the truck's heading; the box itself is not rotated.
  if (truck && truckIcon) truckIcon->sprite = &SharedGuidePictures().TruckIcon(truck->Rotation().Yaw());

  if (routeImage) {
    routeImage->Object().GetComponent<ui::RectTransform>()->size = {side_, side_};
    // Drawing the route clears and fills a whole picture, so it is done only when the guide's plan
    // count differs from the one last drawn.
    if (guide && guide->Plans() != routePlans_) {
      routePlans_ = guide->Plans();
      // Made at the first plan and then reused, which keeps the sprite pointer below valid for as
      // long as the view lives.
      if (!route_) route_ = std::make_unique<engine::Picture>("BigMapRoute", kRouteSize, kRouteSize);
      DrawBigMapLine(*world, guide->Route().points, kRoute, *route_);
      routeImage->sprite = route_.get();
    }
    // Without a found route the image is hidden, whatever was last drawn on it.
    routeImage->Object().SetActive(guide && guide->Route().found);
  }
}

engine::GameObject& BuildBigMapView(engine::GameObject& panel, engine::GameObject& mapImage, const world::WorldModel& world,
                                    const TripGuide* guide) {
  const GuidePictures& pictures = SharedGuidePictures();
  auto& root = ui::CreatePanel(panel, "BigMapView", Color::Clear());
  root.GetComponent<ui::Image>()->raycastTarget = false;
  auto& view = root.AddComponent<BigMapView>();
  view.world = &world;
  view.guide = guide;
  view.map = mapImage.GetComponent<ui::RectTransform>();

  // Overlays ride on the picture: their places are offsets from its middle.
  auto& overlays = ui::CreatePanel(mapImage, "Overlays", Color::Clear());
  overlays.GetComponent<ui::Image>()->raycastTarget = false;
  // The size here is only a start; OnLateUpdate sets it to the map's side.
  auto& route = ui::CreateBox(overlays, "Route", Color::White(), {0.5f, 0.5f}, {0, 0}, {100, 100});
  view.routeImage = route.GetComponent<ui::Image>();
  view.routeImage->raycastTarget = false;
  // Added in the world's order, since OnLateUpdate matches markers to fuel stations by index.
  for (size_t i = 0; i < world.fuelStations.size(); ++i)
    view.fuelMarkers.push_back(Marker(overlays, "Fuel" + std::to_string(i), kFuel, 22, "").Object().GetComponent<ui::RectTransform>());
  for (const world::City& c : world.cities) {
    auto& label = ui::CreateText(overlays, "City " + c.name, c.name, 30, {0.5f, 0.5f}, {0, 0}, {320, 44});
    label.bold = true;
    view.cityLabels.push_back(label.Object().GetComponent<ui::RectTransform>());
  }
  view.pickupMarker = &Marker(overlays, "Pickup", kPickup, 40, "P");
  view.dropoffMarker = &Marker(overlays, "Dropoff", kDropoff, 40, "D");
  auto& truck = ui::CreateBox(overlays, "Truck", Color::White(), {0.5f, 0.5f}, {0, 0}, {48, 48});
  view.truckIcon = truck.GetComponent<ui::Image>();
  view.truckIcon->raycastTarget = false;
  view.truckIcon->sprite = &pictures.TruckIcon(0);

  // The legend names every marker and line.
  auto& legend = ui::CreateBox(root, "Legend", Color::Rgb(24, 30, 38, 235), {0.5f, 0.5f}, {0, 0}, {kLegendWidth, 640});
  legend.GetComponent<ui::Image>()->cornerRadius = 16;
  view.legend = legend.GetComponent<ui::RectTransform>();
  ui::CreateText(legend, "Title", "Legend", 40, {0.5f, 0.0f}, {0, 50}, {kLegendWidth, 60}).bold = true;
  float y = 120;
  // Makes one legend row and moves y down by 64 for the next. The key's anchors are set again here
  // because Marker anchors to the middle, while the rows count from the legend's top-left corner.
  auto row = [&](const std::string& label, const std::function<engine::GameObject&(engine::GameObject&)>& makeKey) {
    engine::GameObject& key = makeKey(legend);
    auto* rt = key.GetComponent<ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
    rt->position = {40, y};
    ui::CreateText(legend, "Label " + label, label, 28, {0.0f, 0.0f}, {120, y}, {250, 50}).align = ui::TextAlign::Left;
    y += 64;
  };
  row("Your truck", [&](engine::GameObject& p) -> engine::GameObject& {
    auto& o = ui::CreateBox(p, "KeyTruck", Color::White(), {0, 0}, {0, 0}, {44, 44});
    o.GetComponent<ui::Image>()->sprite = &pictures.TruckIcon(0);
    return o;
  });
  row("Pick-up (trailer)", [&](engine::GameObject& p) -> engine::GameObject& { return Marker(p, "KeyPickup", kPickup, 40, "P").Object(); });
  row("Drop-off", [&](engine::GameObject& p) -> engine::GameObject& { return Marker(p, "KeyDropoff", kDropoff, 40, "D").Object(); });
  row("Fuel stop", [&](engine::GameObject& p) -> engine::GameObject& { return Marker(p, "KeyFuel", kFuel, 26, "").Object(); });
  row("Your route", [&](engine::GameObject& p) -> engine::GameObject& { return ui::CreateBox(p, "KeyRoute", kRoute, {0, 0}, {0, 0}, {56, 10}); });
  // The colours in this row and the motorway, tunnel and town rows repeat those in DrawBigMap, so
  // a change there has to be made here too.
  row("Job's motorway", [&](engine::GameObject& p) -> engine::GameObject& {
    return ui::CreateBox(p, "KeyJobMotorway", Color::Rgb(255, 140, 0), {0, 0}, {0, 0}, {56, 10});
  });
  row("Motorway", [&](engine::GameObject& p) -> engine::GameObject& {
    return ui::CreateBox(p, "KeyMotorway", Color::Rgb(110, 110, 115), {0, 0}, {0, 0}, {56, 10});
  });
  row("Tunnel", [&](engine::GameObject& p) -> engine::GameObject& {
    return ui::CreateBox(p, "KeyTunnel", Color::Rgb(60, 60, 60), {0, 0}, {0, 0}, {56, 10});
  });
  row("Town", [&](engine::GameObject& p) -> engine::GameObject& {
    return ui::CreateBox(p, "KeyTown", Color::Rgb(205, 195, 180), {0, 0}, {0, 0}, {44, 32});
  });
  auto* legendRect = legend.GetComponent<ui::RectTransform>();
  // The height follows the rows: nine of them take y from 120 to 696, so the box becomes 706 high.
  legendRect->size = {legendRect->size.x, y + 10};
  // The panel starts hidden, and whoever receives it has to activate it.
  root.SetActive(false);
  return root;
}

}  // namespace trip

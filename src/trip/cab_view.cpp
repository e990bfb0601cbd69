#include "trip/cab_view.h"

#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/builders.h"
#include "trip/inset_viewport.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/player_camera.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/vehicle_controller.h"

namespace trip {

namespace ui = engine::ui;
using engine::Color;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {

// The side mirrors look back past the cab's flank: turned out far enough
// that the trailer's side is a strip along the inner edge and its rear
// corner stands clear of it, tipped down so that the ground beside and
// behind the trailer (a bay's lines and posts) fills most of the glass
// rather than the sky.
constexpr float kMirrorOutwardDegrees = 13;
constexpr float kMirrorDownDegrees = 11;
constexpr float kMirrorFieldOfView = 48;  // vertical; the glass is about as wide as tall

// The rear view's camera stands just behind the trailer's tail, so that no
// trailer's body hides the ground right behind it.
constexpr float kRearViewHeight = 3.0f;
constexpr float kRearViewBehind = 0.1f;
constexpr float kRearViewDownDegrees = 36;
constexpr float kRearViewFieldOfView = 80;  // vertical

engine::graphics::Camera& InsetCamera(engine::Scene& scene, const std::string& name, float fov, int depth) {
  auto& o = scene.CreateObject(name);
  auto& camera = o.AddComponent<engine::graphics::Camera>();
  camera.fieldOfViewDeg = fov;
  camera.nearClip = 0.3f;
  camera.farClip = 600;
  camera.depth = depth;
  camera.background = Color::Rgb(150, 190, 228);
  HideInset(camera);
  return camera;
}

// A window on the HUD for an inset camera: an outline round clear glass
// (inset pictures are drawn under the interface), with a label under it.
ui::RectTransform& Frame(engine::GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor,
                         Vec2 offset, Vec2 size) {
  constexpr float kEdge = 6;
  engine::GameObject& frame = ui::CreateBox(parent, name, Color::Clear(), anchor, offset, size + Vec2{2 * kEdge, 2 * kEdge});
  frame.GetComponent<ui::Image>()->raycastTarget = false;
  const Color edge = Color::Rgb(20, 24, 30);
  const struct {
    Vec2 anchor, size;
  } edges[] = {{{0.5f, 0.0f}, {size.x + 2 * kEdge, kEdge}},
               {{0.5f, 1.0f}, {size.x + 2 * kEdge, kEdge}},
               {{0.0f, 0.5f}, {kEdge, size.y + 2 * kEdge}},
               {{1.0f, 0.5f}, {kEdge, size.y + 2 * kEdge}}};
  int i = 0;
  for (const auto& e : edges)
    ui::CreateBox(frame, "Edge" + std::to_string(i++), edge, e.anchor, {0, 0}, e.size)
        .GetComponent<ui::Image>()
        ->raycastTarget = false;
  engine::GameObject& glass = ui::CreateBox(frame, "Glass", Color::Clear(), {0.5f, 0.5f}, {0, 0}, size);
  glass.GetComponent<ui::Image>()->raycastTarget = false;
  if (!label.empty()) ui::CreateText(frame, "Label", label, 28, {0.5f, 1.0f}, {0, 38}, {size.x, 36});
  frame.SetActive(false);
  return *glass.GetComponent<ui::RectTransform>();
}

void Place(engine::graphics::Camera& camera, Vec3 eye, Vec3 direction) {
  camera.Object().SetPositionAndRotation(eye, Quat::LookRotation(direction.Normalized(), Vec3::Up()));
}

void Show(ui::RectTransform* box, bool shown) {
  if (box && box->Object().Parent() && box->Object().Parent()->ActiveSelf() != shown)
    box->Object().Parent()->SetActive(shown);
}

}  // namespace

void CabView::TurnWheel(float degrees) {
  if (std::abs(degrees - shownTurn_) < 0.5f) return;
  shownTurn_ = degrees;
  auto at = [this, degrees](float angle, float radius) {
    float a = (angle + degrees) * engine::kDegToRad;
    return Vec2{std::sin(a) * radius, -std::cos(a) * radius};
  };
  for (int i = 0; i < kRimDots; ++i)
    if (wheelDots[size_t(i)]) wheelDots[size_t(i)]->position = at(360.0f * float(i) / kRimDots, wheelRadius);
  const float spokes[3] = {90, 180, 270};
  for (int s = 0; s < 3; ++s)
    for (int j = 0; j < kSpokeDots; ++j)
      if (auto* dot = wheelDots[size_t(kRimDots + s * kSpokeDots + j)])
        dot->position = at(spokes[s], wheelRadius * float(j + 1) / float(kSpokeDots + 1));
}

void CabView::OnLateUpdate() {
  vehicle::VehicleController* v = vehicle::ActiveVehicle();
  vehicle::PlayerCamera* player = vehicle::PlayerCamera::Active();
  bool cab = v && player && player->AppliedMode() == vehicle::CameraMode::FPS;
  if (dashboard && dashboard->ActiveSelf() != cab) dashboard->SetActive(cab);
  Show(leftMirrorBox, cab);
  Show(rightMirrorBox, cab);
  const vehicle::TrailerController* trailer = v ? v->Trailer() : nullptr;
  // The rear view comes on as the rig backs with a trailer and stays while
  // it stands after backing (a driver stops to look, and braking to a stop
  // puts the box back in first), until it drives forward or the trailer is
  // let go.
  if (!trailer || v->SignedSpeed() > 1) backingShown_ = false;
  if (trailer && (v->Gear() < 0 || v->SignedSpeed() < -1)) backingShown_ = true;
  bool reversing = backingShown_;
  // From the cab the road ahead fills the top centre, and the rear view sits
  // there under the timer, between the mirrors; the views from outside show
  // the rig itself in the middle of the screen, so there a smaller rear view
  // stands aside at the top left, under the health bars.
  ui::RectTransform* rearBox = cab ? rearViewBox : rearViewAsideBox;
  Show(rearViewBox, reversing && cab);
  Show(rearViewAsideBox, reversing && !cab);
  if (!v) {
    for (auto* camera : {leftMirror, rightMirror, rearView})
      if (camera) HideInset(*camera);
    return;
  }
  const engine::GameObject& truck = v->Object();
  const vehicle::TruckSpec& spec = v->Spec();
  if (cab) {
    TurnWheel(v->SteerAngle() * kWheelTurnsPerRoadDegree);
    float out = std::tan(kMirrorOutwardDegrees * engine::kDegToRad);
    float down = std::tan(kMirrorDownDegrees * engine::kDegToRad);
    for (int side : {-1, 1}) {
      engine::graphics::Camera* mirror = side < 0 ? leftMirror : rightMirror;
      if (!mirror) continue;
      Vec3 eye = truck.TransformPoint({float(side) * (spec.track * 0.5f + 0.45f), spec.driverEye.y, spec.driverEye.z + 0.2f});
      Place(*mirror, eye, truck.Forward() * -1.0f + truck.Right() * (float(side) * out) + Vec3{0, -down, 0});
      FitInsetToBox(*mirror, side < 0 ? leftMirrorBox : rightMirrorBox);
    }
  } else {
    if (leftMirror) HideInset(*leftMirror);
    if (rightMirror) HideInset(*rightMirror);
  }
  if (rearView) {
    if (reversing) {
      const engine::GameObject& t = trailer->Object();
      Vec3 eye = t.TransformPoint({0, kRearViewHeight, -trailer->Spec().halfLength - kRearViewBehind});
      // A wide reversing camera on the tail, tipped down so that its
      // picture runs from the ground just behind the tail, where a bay's
      // far posts stand as the trailer reaches them, up to the horizon.
      float down = std::tan(kRearViewDownDegrees * engine::kDegToRad);
      Place(*rearView, eye, t.Forward() * -1.0f + Vec3{0, -down, 0});
      FitInsetToBox(*rearView, rearBox);
    } else {
      HideInset(*rearView);
    }
  }
}

void CabView::OnDisabled() {
  for (auto* camera : {leftMirror, rightMirror, rearView})
    if (camera) HideInset(*camera);
}

CabView& BuildCabView(engine::Scene& scene, engine::GameObject& hud) {
  auto& view = hud.AddComponent<CabView>();
  // The dashboard band goes under the HUD's own controls.
  engine::GameObject& dash = ui::CreateBox(hud, "CabDashboard", Color::Clear(), {0.5f, 1.0f}, {0, 0}, {4000, 400});
  dash.SetAsFirstSibling();
  dash.GetComponent<ui::Image>()->raycastTarget = false;
  auto& band = ui::CreateBox(dash, "Band", Color::Rgb(34, 36, 40), {0.5f, 1.0f}, {0, 0}, {4000, 330});
  band.GetComponent<ui::Image>()->raycastTarget = false;
  auto& top = ui::CreateBox(dash, "Top", Color::Rgb(52, 55, 60), {0.5f, 1.0f}, {0, -330}, {4000, 26});
  top.GetComponent<ui::Image>()->raycastTarget = false;
  // The wheel sits behind the dials, between them.
  auto& wheel = ui::CreateBox(dash, "Wheel", Color::Clear(), {0.5f, 1.0f}, {-100, -80}, {10, 10});
  wheel.GetComponent<ui::Image>()->raycastTarget = false;
  wheel.GetComponent<ui::RectTransform>()->pivot = {0.5f, 0.5f};
  view.wheelRadius = 250;
  for (int i = 0; i < CabView::kRimDots + 3 * CabView::kSpokeDots; ++i) {
    bool rim = i < CabView::kRimDots;
    float size = rim ? 62.0f : 40.0f;
    Color c = i == 0 ? Color::Rgb(230, 120, 40) : Color::Rgb(96, 98, 106);
    auto& dot = ui::CreateBox(wheel, "Dot" + std::to_string(i), c, {0.5f, 0.5f}, {0, 0}, {size, size});
    dot.GetComponent<ui::Image>()->cornerRadius = size / 2;
    dot.GetComponent<ui::Image>()->raycastTarget = false;
    view.wheelDots[size_t(i)] = dot.GetComponent<ui::RectTransform>();
  }
  view.TurnWheel(0);
  dash.SetActive(false);
  view.dashboard = &dash;

  // The mirrors high at the sides of the windscreen, above the horizon so
  // that the road ahead stays in sight: on the left between the health bars
  // and the horn, on the right under the action button (ATTACH, DELIVER)
  // beside the minimap. Tall, as a truck's mirrors are, to show the
  // trailer's side down to the ground. The rear view under the timer, as
  // wide as the room between the parking countdown's label and the right
  // mirror allows (so a little right of the middle), or aside at the top
  // left in the other views.
  view.leftMirrorBox = &Frame(hud, "LeftMirror", "", {0.0f, 0.0f}, {165, 190}, {250, 268});
  view.rightMirrorBox = &Frame(hud, "RightMirror", "", {1.0f, 0.0f}, {-398, 228}, {250, 268});
  view.rearViewBox = &Frame(hud, "RearView", "REAR VIEW", {0.5f, 0.0f}, {22, 220}, {476, 250});
  view.rearViewAsideBox = &Frame(hud, "RearViewAside", "REAR VIEW", {0.0f, 0.0f}, {170, 190}, {300, 150});
  view.leftMirror = &InsetCamera(scene, "LeftMirrorCamera", kMirrorFieldOfView, 10);
  view.rightMirror = &InsetCamera(scene, "RightMirrorCamera", kMirrorFieldOfView, 11);
  // A side mirror shows the world the wrong way round, the cab's own flank on
  // its inner edge. The rear view is turned round the same way, as a
  // reversing camera's screen is, so that what stands on the right of the
  // trailer shows on the right in all three.
  view.leftMirror->mirrored = view.rightMirror->mirrored = true;
  view.rearView = &InsetCamera(scene, "RearViewCamera", kRearViewFieldOfView, 12);
  view.rearView->mirrored = true;
  return view;
}

}  // namespace trip

/*
 * Refreshes the dashboard once a frame, rewriting a text only when its value differs from the one
 * last shown. Health and the parking countdown come from the trip and are drawn even with no
 * truck; everything after the truck check needs one. Needles take a share of their scale, which is
 * clamped to 0..1 before it becomes an angle.
 */
#include "trip/hud_gauges.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "trip/game_manager.h"
#include "trip/park_control.h"
#include "trip/truck_port.h"
#include "vehicle/fuel_tank.h"

namespace trip {

engine::Vec2 DialNeedle::At(float share, float radius) {
  float degrees = (std::clamp(share, 0.0f, 1.0f) * 2 - 1) * kSweepDegrees;
  float a = degrees * std::numbers::pi_v<float> / 180;
  return {std::sin(a) * radius, -std::cos(a) * radius};
}

void DialNeedle::Point(float share) {
  share = std::clamp(share, 0.0f, 1.0f);
  // 0.002 of the scale is about half a degree of the 240 swept. `shown` moves only on a redraw, so
  // a slow drift adds up until it passes the threshold, and its start at -1 makes the first call
  // draw.
  if (std::abs(share - shown) < 0.002f) return;
  shown = share;
  for (int i = 0; i < kDots; ++i)
    if (dots[size_t(i)]) dots[size_t(i)]->position = At(share, length * float(i + 1) / kDots);
}

// Reverse is tested first, so it reads R even with the engine off. Forward gears count from 0:
// gear 0 reads D1.
std::string GearText(int gear, bool engineRunning) {
  if (gear < 0) return "R";
  if (!engineRunning) return "N";
  return "D" + std::to_string(gear + 1);
}

namespace {
void ShowHealth(engine::ui::Text* text, float health, int& shown) {
  int value = std::clamp(int(std::lround(health)), 0, 100);
  if (!text || value == shown) return;
  shown = value;
  text->SetValue(std::to_string(value) + " %");
}
}  // namespace

void HudGauges::OnUpdate() {
  if (GameManager* manager = GameManager::Instance()) {
    ShowHealth(truckHealth, manager->Damage().TruckHealt(), shownTruck_);
    ShowHealth(trailerHealth, manager->Damage().TrailerHealt(), shownTrailer_);
  }
  // A negative share means no countdown is running and hides the ring.
  float park = ParkControl::CountdownShare();
  if (parkRing && parkRing->ActiveSelf() != (park >= 0)) parkRing->SetActive(park >= 0);
  if (park >= 0) {
    if (parkFill) parkFill->SetFillAmount(park);
    // Rounded up, so 0.0 appears only once the share reaches 1; 1.23 seconds left gives 13 tenths,
    // shown as 1.3.
    int tenths = int(std::ceil((1 - park) * ParkControl::kCountdownSeconds * 10));
    if (parkText && tenths != shownTenths_) {
      shownTenths_ = tenths;
      parkText->SetValue(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    }
  }
  TruckPort* truck = ActiveTruck();
  if (!truck) return;
  speedNeedle.Point(truck->Speed() / kSpeedometerTopKmh);
  int speed = int(std::lround(std::abs(truck->Speed())));
  if (speedText && speed != shownSpeed_) {
    shownSpeed_ = speed;
    speedText->SetValue(std::to_string(speed));
  }
  // A top of 0 rests the needle at the bottom instead of dividing by zero; the fuel needle does
  // the same.
  rpmNeedle.Point(truck->MaxRpm() > 0 ? truck->Rpm() / truck->MaxRpm() : 0);
  fuelNeedle.Point(truck->FuelCapacity() > 0 ? truck->FuelLevel() / truck->FuelCapacity() : 0);
  heatNeedle.Point(truck->EngineHeat());
  std::string gear = GearText(truck->Gear(), truck->EngineRunning());
  if (gearText && gear != shownGear_) {
    shownGear_ = gear;
    gearText->SetValue(gear);
  }
  bool low = truck->FuelLevel() < truck->FuelCapacity() * vehicle::FuelTank::kLowShare;
  if (fuelLamp) fuelLamp->color = low ? kLampLit : kLampOff;
}

}  // namespace trip

// A person drives a whole job with the keyboard alone: a small driver looks at
// what the screen shows (the truck's place, heading and speed, the route line
// the maps draw, the HUD's buttons), decides once every tenth of a second of
// game time, and answers only by pressing and letting go of keys through
// SDL's event queue: W, S, A, D, Space and Return. It drives job 0 from the
// start to the trailer, couples it with Return, drives on to the drop-off and
// delivers it there.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "../app/game_fixture.h"
#include "trip/game_manager.h"
#include "trip/trip_guide.h"

namespace trip::test {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDecisionSeconds = 0.1f;

struct Flat2 {
  float x = 0, z = 0;
};
Flat2 operator-(Flat2 a, Flat2 b) { return {a.x - b.x, a.z - b.z}; }
Flat2 operator+(Flat2 a, Flat2 b) { return {a.x + b.x, a.z + b.z}; }
Flat2 operator*(Flat2 a, float s) { return {a.x * s, a.z * s}; }
float Dot(Flat2 a, Flat2 b) { return a.x * b.x + a.z * b.z; }
float Len(Flat2 a) { return std::sqrt(Dot(a, a)); }
Flat2 Unit(Flat2 a) {
  float l = Len(a);
  return l > 1e-4f ? a * (1 / l) : Flat2{0, 1};
}
// To the right of a direction on the ground (+X is to the right of +Z).
Flat2 RightOf(Flat2 d) { return {d.z, -d.x}; }

// What the driver keeps of the route the maps draw: the line, moved over
// into the right-hand lane, with its arc lengths.
struct Lane {
  std::vector<Flat2> points;
  std::vector<float> arcs;
  float Length() const { return arcs.empty() ? 0 : arcs.back(); }
  Flat2 At(float arc) const {
    arc = std::clamp(arc, 0.0f, Length());
    size_t i = 1;
    while (i + 1 < arcs.size() && arcs[i] < arc) ++i;
    float span = std::max(arcs[i] - arcs[i - 1], 1e-4f);
    return points[i - 1] + (points[i] - points[i - 1]) * ((arc - arcs[i - 1]) / span);
  }
  // The arc of the point of the line nearest `p`.
  float Nearest(Flat2 p) const {
    float best = 1e30f, arc = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      Flat2 d = points[i + 1] - points[i];
      float l = Len(d);
      float t = l > 1e-4f ? std::clamp(Dot(p - points[i], d) / (l * l), 0.0f, 1.0f) : 0;
      float off = Len(points[i] + d * t - p);
      if (off < best) {
        best = off;
        arc = arcs[i] + t * l;
      }
    }
    return arc;
  }
  // How far the line turns, radians, between `arc - span` and `arc + span`.
  float Turn(float arc, float span) const {
    Flat2 a = Unit(At(arc) - At(arc - span)), b = Unit(At(arc + span) - At(arc));
    return std::acos(std::clamp(Dot(a, b), -1.0f, 1.0f));
  }
};

Lane KeepRight(const std::vector<engine::Vec3>& line, float laneOffset) {
  Lane lane;
  const size_t n = line.size();
  for (size_t i = 0; i < n; ++i) {
    Flat2 p{line[i].x, line[i].z};
    // The last point is the goal in the yard: driven to as it is.
    if (i + 1 < n && n >= 2) {
      Flat2 prev{line[i == 0 ? 0 : i - 1].x, line[i == 0 ? 0 : i - 1].z};
      Flat2 next{line[i + 1].x, line[i + 1].z};
      p = p + RightOf(Unit(next - prev)) * laneOffset;
    }
    if (!lane.points.empty() && Len(p - lane.points.back()) < 0.5f) continue;
    lane.arcs.push_back(lane.points.empty() ? 0 : lane.arcs.back() + Len(p - lane.points.back()));
    lane.points.push_back(p);
  }
  return lane;
}

// What the driver saw and did over the run.
struct Log {
  int decisions = 0;
  int keyPresses = 0;
  float worstOffLane = 0;
};

class KeyDrive : public app::test::GameTest {
 protected:
  // A key held down or let go, only when that changes.
  void Key(const std::string& name, bool down) {
    if (down == (held_.count(name) > 0)) return;
    Run(fmt::format("key {} \"{}\"", down ? "down" : "up", name));
    if (down) {
      held_.insert(name);
      ++log_.keyPresses;
    } else {
      held_.erase(name);
    }
  }
  void Tap(const std::string& name) {
    Key(name, true);
    Run("frames 2");
    Key(name, false);
  }
  void LetGoOfAll() {
    for (const std::string& k : std::vector<std::string>(held_.begin(), held_.end())) Key(k, false);
  }
  bool Shown(const char* hud) {
    nlohmann::json o = Run(std::string("tree TripCanvas/Hud/") + hud)["objects"];
    return !o.empty() && o[0]["active"].get<bool>();
  }

  // The route line as the maps draw it, in the right-hand lane.
  const Lane& SeeRoute() {
    const TripGuide* guide = GameManager::Instance()->GetScene()->Find("Guide")->GetComponent<TripGuide>();
    if (guide->Plans() != plans_) {
      plans_ = guide->Plans();
      lane_ = KeepRight(guide->Route().points, guide->world->streetWidth / 4);
    }
    return lane_;
  }

  // One decision: steer for a point ahead in the lane, hold the speed the
  // bends ahead and the stop at the end allow. Answers the way left, metres.
  float Drive(const nlohmann::json& v) {
    const Lane& lane = SeeRoute();
    float heading = v["heading"].get<float>() * kPi / 180;
    Flat2 fwd{std::sin(heading), std::cos(heading)};
    Flat2 pos{v["position"][0].get<float>(), v["position"][2].get<float>()};
    float kmh = v["speed"].get<float>(), ms = kmh / 3.6f;
    float steerNow = v["input"]["steer"].get<float>();
    // The driven axles follow the line; the driver aims from them.
    Flat2 rear = pos - fwd * 1.95f;
    float here = lane.Nearest(rear);
    float left = lane.Length() - here;
    // On the straights of the streets; the yards have no lanes, and a corner is cut.
    if (left > 40 && here > 5 && lane.Turn(here, 15) < 0.1f)
      log_.worstOffLane = std::max(log_.worstOffLane, Len(lane.At(here) - rear));
    float look = std::clamp(4.0f + 0.5f * ms, 6.0f, 18.0f);
    Flat2 aim = lane.At(here + look);
    Flat2 to = aim - rear;
    float alpha = std::atan2(Dot(to, RightOf(fwd)), Dot(to, fwd));
    float wheelbase = 3.9f;
    float delta = std::atan(2 * wheelbase * std::sin(alpha) / std::max(Len(to), 1.0f)) * 180 / kPi;
    float lock = ms < 0.5f ? 35 : std::min(35.0f, std::atan(wheelbase * 3.5f / (ms * ms)) * 180 / kPi);
    float want = std::clamp(delta / lock, -1.0f, 1.0f);
    const float band = 0.08f;
    Key("D", want > steerNow + band || (want > band && steerNow < want && held_.count("D")));
    Key("A", want < steerNow - band || (want < -band && steerNow > want && held_.count("A")));

    // Speed: a town pace, slower for what the line does ahead, and a stop at its end.
    float target = 45 / 3.6f;
    for (float ahead = 0; ahead < 80; ahead += 5) {
      float turn = lane.Turn(here + ahead, 10);
      if (turn < 0.05f) continue;
      // A street corner is taken at a walking pace or a little more.
      float corner = std::max(std::sqrt(1.5f * 8 / turn), 2.5f);
      target = std::min(target, std::sqrt(corner * corner + 2 * 0.8f * std::max(0.0f, ahead - 4)));
    }
    target = std::min(target, std::sqrt(2 * 0.8f * std::max(0.0f, left - 3)) + 0.5f);
    Key("W", ms < target - 0.4f);
    Key("S", ms > target + 1.0f && ms > 1.0f);
    return left;
  }

  // Drives along the route until the HUD shows `button` with the truck
  // stopped (true), the trip fails or `seconds` of game time pass (false).
  bool DriveTo(const char* button, float seconds) {
    for (float t = 0; t < seconds; t += kDecisionSeconds) {
      nlohmann::json v = Run("vehicle");
      ++log_.decisions;
      if (Shown(button) && v["speed"].get<float>() < 1.0f) {
        LetGoOfAll();
        Key("Space", true);
        return true;
      }
      float left = Drive(v);
      if (Shown(button) || left < 1.5f) {
        // In the zone, or at the end of the line: brake to a stop.
        Key("W", false);
        Key("S", v["speed"].get<float>() > 1.0f);
      }
      if (Run("trip")["state"] == "failed") return false;
      Run(fmt::format("wait {}", kDecisionSeconds));
    }
    return false;
  }

  std::set<std::string> held_;
  Lane lane_;
  int plans_ = -1;
  Log log_;
};

TEST_F(KeyDrive, JobZeroIsDrivenToTheTrailerAndTheDropOffWithKeysAlone) {
  StartTrip();
  nlohmann::json trip = Run("trip");
  ASSERT_EQ(trip["route"]["goal"], "trailer");
  const std::string limit = trip["timer"].get<std::string>();
  const double start = Run("wait 0")["gameTime"].get<double>();

  ASSERT_TRUE(DriveTo("AttachButton", 600)) << Run("trip").dump() << Run("vehicle").dump();
  Tap("Return");
  Run("frames 2");
  ASSERT_TRUE(Run("trip")["coupled"].get<bool>());
  Key("Space", false);
  Run("wait 1");
  ASSERT_EQ(Run("trip")["route"]["goal"], "drop-off");
  const double coupledAt = Run("wait 0")["gameTime"].get<double>();

  ASSERT_TRUE(DriveTo("DeliveryButton", 900)) << Run("trip").dump() << Run("vehicle").dump();
  const double arrivedAt = Run("wait 0")["gameTime"].get<double>();
  Tap("Return");
  Run("frames 2");
  ASSERT_EQ(Run("trip")["state"], "delivery choice");
  Run("click TripCanvas/DeliveryPanel/Card/Put2");  // Skip
  for (int i = 0; i < 30 && Run("trip")["state"] != "completed"; ++i) Run("wait 1");
  trip = Run("trip");
  EXPECT_EQ(trip["state"], "completed");
  EXPECT_EQ(trip["payouts"], 1);
  // No hit on the way, and never a lane's width off the lane on a straight.
  EXPECT_EQ(trip["truckHealt"].get<float>(), 100);
  EXPECT_EQ(trip["trailerHealt"].get<float>(), 100);
  EXPECT_LT(log_.worstOffLane, 4.0f);
  std::cout << fmt::format(
      "key drive: limit {}, to the trailer {:.0f} s, to the drop-off {:.0f} s, timer left {}, truck {} trailer {}, "
      "{} decisions, {} key presses, worst {:.1f} m off the lane, {} plans\n",
      limit, coupledAt - start, arrivedAt - coupledAt, trip["timer"].get<std::string>(), trip["truckHealt"].dump(),
      trip["trailerHealt"].dump(), log_.decisions, log_.keyPresses, log_.worstOffLane, plans_);
}

}  // namespace
}  // namespace trip::test

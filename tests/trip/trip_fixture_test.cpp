/*
 * Plays whole trips against the real GameManager in a small scene and checks what the player would
 * see and be paid. Each trip test starts a trip, raises trigger events or calls button handlers by
 * hand, moves game time on with Seconds or Frames, and then reads the manager, the scene objects
 * and the shared DataPool. The order of these steps matters, because placement, blinking, damage
 * bars and countdowns all advance with game time. The console tests read the same trip through its
 * JSON report.
 */
#include <vector>

#include "trip/base_park.h"
#include "trip/gear_control.h"
#include "trip/mission_completed_box.h"
#include "trip/park_child.h"
#include "trip/park_control.h"
#include "trip/park_direction.h"
#include "trip/painted_part.h"
#include "trip/trailer_arrow.h"
#include "trip/trailer_mat_control.h"
#include "trip/trip_commands.h"
#include "trip/truck_refuel.h"
#include "trip_fixture.h"

namespace trip::test {
namespace {

using Delivery = data::MyEnums::Delivery;

// gameOver() reads the other way round from its name: it is true while the trip can still be
// driven, also at 0:00, and turns false once the trip has failed.
TEST_F(TripTest, TimerCountsDownInGameTimeAndFailsOneSecondAfterZero) {
  GameManager& m = Start();
  EXPECT_EQ(Timer(), "5:00");
  Seconds(1);
  EXPECT_EQ(Timer(), "4:59");
  m.Pause();
  Seconds(30);
  EXPECT_EQ(Timer(), "4:59");
  m.Resume();
  // With the first second this makes 295 of the 300 seconds used, which leaves 0:05. The 30
  // seconds spent paused do not count.
  Seconds(294);
  EXPECT_EQ(Timer(), "0:05");
  Seconds(5);
  EXPECT_EQ(Timer(), "0:00");
  EXPECT_TRUE(m.gameOver());
  // The failure comes one second after zero, so 1.1 steps just past that limit without depending
  // on the exact frame.
  Seconds(1.1);
  EXPECT_FALSE(m.gameOver());
  EXPECT_EQ(m.State(), TripState::Failed);
  EXPECT_EQ(engine::time::TimeScale(), 0);
}

// The pick-up is drawn in city 0 and the drop-off in city 1. The truck's side already knows the
// placed trailer before any coupling, which is why PeekTruckTrailer() returns it here.
TEST_F(TripTest, PlacementActivatesTheDrawnSitesAndHandsOverThePaintedTrailer) {
  GameManager& m = Start();
  ASSERT_NE(MissionControl::Instance(), nullptr);
  ASSERT_NE(MissionCompleted::Instance(), nullptr);
  EXPECT_TRUE(m.PickupSite()->ActiveSelf());
  EXPECT_TRUE(m.PickupSite()->IsChildOf(*m.Citys[0].Transform));
  EXPECT_TRUE(m.DropoffSite()->IsChildOf(*m.Citys[1].Transform));
  engine::GameObject* trailer = MissionControl::Instance()->PlacedTrailer();
  ASSERT_NE(trailer, nullptr);
  EXPECT_FLOAT_EQ(trailer->Position().y, 0.5f);
  EXPECT_EQ(m.PeekTruckTrailer(), trailer->GetComponent<FakeTrailer>());
  EXPECT_TRUE(m.traffic.roadAndCars[0].road->ActiveSelf());
  // The navigation stays hidden until the trailer is coupled; placement shows just the road.
  EXPECT_FALSE(m.traffic.roadAndCars[0].navigation->ActiveSelf());
  // Decorative trailers: at the pick-up without attach point, at the drop-off with it.
  auto& pickupSlot = *m.PickupSite()->Find("Slot0");
  auto& dropSlot = *m.DropoffSite()->Find("DefaultTrailer0");
  Frames(1);
  ASSERT_EQ(pickupSlot.ChildCount(), 1u);
  ASSERT_EQ(dropSlot.ChildCount(), 1u);
  EXPECT_TRUE(pickupSlot.Child(0).GetComponent<FakeTrailer>()->scenery);
  EXPECT_EQ(pickupSlot.Child(0).Find("Trailer Attach Point"), nullptr);
  EXPECT_NE(dropSlot.Child(0).Find("Trailer Attach Point"), nullptr);
}

// The zone's handler is called directly, so no truck has to drive into it. It only offers the
// button; TrailerAttach does the coupling, hides the button again and turns on the navigation.
TEST_F(TripTest, AttachZoneOffersCouplingAndCouplingShowsTheRoute) {
  GameManager& m = Start(false);
  auto& zone = *m.PickupSite()->Find("AttachZone")->GetComponent<BasePark>();
  auto& player = Tagged("Player");
  zone.OnTriggerEntered(player);
  EXPECT_TRUE(m.orderUI.attachButton->ActiveSelf());
  m.TrailerAttach();
  EXPECT_FALSE(m.orderUI.attachButton->ActiveSelf());
  auto* trailer = dynamic_cast<FakeTrailer*>(m.PeekTruckTrailer());
  EXPECT_TRUE(trailer->enabled && trailer->coupled);
  EXPECT_TRUE(m.traffic.roadAndCars[0].navigation->ActiveSelf());
  EXPECT_TRUE(m.learings.Mid->ActiveSelf());
  EXPECT_EQ(m.State(), TripState::Coupled);
}

// One delivery choice with the parking reward it must record: backward 500 money and 50 XP,
// forward half of that, skip nothing.
struct DeliveryCase {
  Delivery choice;
  float parkMoney, parkXp;
};
class DeliveryChoice : public TripTest, public ::testing::WithParamInterface<DeliveryCase> {};

// The open panel slows the game to 0.2. A parking choice brings it back to 1, while Skip completes
// the trip at once and leaves time standing at 0.
TEST_P(DeliveryChoice, RecordsTheParkingRewardAndSkipCompletesAtOnce) {
  const DeliveryCase c = GetParam();
  GameManager& m = Start();
  m.ShowDeliveryPanel();
  EXPECT_EQ(engine::time::TimeScale(), 0.2);
  m.PutTrailer(int32_t(c.choice));
  EXPECT_EQ(m.MissionMoneyXp().ParkMoney(), c.parkMoney);
  EXPECT_EQ(m.MissionMoneyXp().ParkXp(), c.parkXp);
  // The arrival object goes away whichever choice was made, so the rig can't ask for a second
  // choice there.
  EXPECT_FALSE(m.DropoffSite()->Find("MissionCompleted")->ActiveSelf());
  auto* site = MissionCompleted::Instance();
  // Parks[0] is the forward bay and Parks[1] the backward one. Skip must open neither.
  EXPECT_EQ(site->Parks[0]->ActiveSelf(), c.choice == Delivery::Forward);
  EXPECT_EQ(site->Parks[1]->ActiveSelf(), c.choice == Delivery::Backward);
  EXPECT_EQ(m.Completed(), c.choice == Delivery::Skip);
  EXPECT_EQ(engine::time::TimeScale(), c.choice == Delivery::Skip ? 0 : 1);
}
INSTANTIATE_TEST_SUITE_P(Choices, DeliveryChoice,
                         ::testing::Values(DeliveryCase{Delivery::Backward, 500, 50},
                                           DeliveryCase{Delivery::Forward, 250, 25}, DeliveryCase{Delivery::Skip, 0, 0}));

// The total is mission plus parking minus penalty minus fuel: 1000 + 500 - 50 - 12 = 1438 money
// and 100 + 50 - 10 = 140 XP. The account goes from 2000 to 3438.
TEST_F(TripTest, PayoutShowsTheNineAmountsAndPaysOnlyOnce) {
  GameManager& m = Start();
  auto& pool = data::DataPool::Instance();
  pool.SaveData().SetMoney(2000);
  // Each counted hit takes 2 health and costs 10 money and 2 XP, so five hits give the penalty of
  // 50 and 10. The wait lets the damage bar finish, since a hit during its run is free.
  for (int i = 0; i < 5; ++i) {  // trailer at 90
    m.TrailerHit();
    Seconds(2);
  }
  m.MissionMoneyXp().SetFuelMoney(12);
  m.PutTrailer(int32_t(Delivery::Backward));
  m.MissionComplete();
  auto& r = m.panelManager.missionCompleted;
  const std::vector<std::string> shown = {r.missionMoney->Value(), r.missionXp->Value(),  r.parkMoney->Value(),
                                          r.parkXp->Value(),       r.penaltyMoney->Value(), r.penaltyXp->Value(),
                                          r.fuelMoney->Value(),    r.totalMoney->Value(),  r.totalXp->Value()};
  EXPECT_EQ(shown, (std::vector<std::string>{"1000", "100", "500", "50", "-50", "-10", "-12", "1438", "140"}));
  EXPECT_TRUE(r.panel->ActiveSelf());
  EXPECT_EQ(pool.SaveData().Money(), 3438);
  EXPECT_EQ(pool.Profil().Xp(), 140);
  // The skip button pressed behind the result panel, a second countdown: no second payout.
  m.DeliverySkip();
  m.MissionComplete();
  EXPECT_EQ(pool.SaveData().Money(), 3438);
  EXPECT_EQ(pool.Profil().Xp(), 140);
  EXPECT_EQ(m.Payouts(), 1);
  // The late skip must not wipe the recorded parking reward either, because the trip is already
  // complete.
  EXPECT_EQ(m.MissionMoneyXp().ParkMoney(), 500);
}

// Choosing the forward bay records 250, but skipping afterwards pays the mission's 1000 alone. The
// delivery choice itself still reads Forward.
TEST_F(TripTest, SkipButtonAppearsAfterSixtySecondsAndCompletesWithoutParkingReward) {
  GameManager& m = Start();
  m.PutTrailer(int32_t(Delivery::Forward));
  // The two waits land at 59.5 and 60.5 seconds, on either side of the 60 second limit.
  Seconds(59.5);
  EXPECT_FALSE(m.orderUI.skipButton->ActiveSelf());
  Seconds(1);
  ASSERT_TRUE(m.orderUI.skipButton->ActiveSelf());
  m.DeliverySkip();
  EXPECT_TRUE(m.Completed());
  EXPECT_EQ(m.MissionMoneyXp().TotalMoney(), 1000);
  EXPECT_EQ(m.Delivery(), Delivery::Forward);
}

// Shared start for the parking tests: a trip whose backward bay is open, with access to its four
// corner triggers and its direction trigger.
class Parking : public TripTest {
 protected:
  // The order matters: the trip must run before a delivery can be chosen, and the choice is what
  // opens Parks[1]. Call this before Corner or Direction, which go through the bay pointer.
  void Open() {
    Start();
    manager->PutTrailer(int32_t(Delivery::Backward));
    Frames(1);  // the bay and its corners start
    bay = MissionCompleted::Instance()->Parks[1];
    control = bay->GetComponent<ParkControl>();
  }
  ParkChild& Corner(int i) { return *bay->Find("Corner" + std::to_string(i))->GetComponent<ParkChild>(); }
  ParkDirection& Direction() { return *bay->Find("Direction")->GetComponent<ParkDirection>(); }
  // Both pointers are null until Open() and point at objects of the scene.
  engine::GameObject* bay = nullptr;
  ParkControl* control = nullptr;
};

// The bay is judged when a corner is entered, and it needs all four corners covered and the truck
// in the direction trigger. Entering the direction trigger last therefore starts nothing until
// some corner is entered again.
TEST_F(Parking, AllCornersWithTheTruckInPlaceCountDownAndComplete) {
  Open();
  ASSERT_EQ(control->childTrigers.size(), 4u);
  auto& trailer = Tagged("Trailer");
  auto& player = Tagged("Player");
  for (int i = 0; i < 4; ++i) Corner(i).OnTriggerEntered(trailer);
  EXPECT_EQ(control->Countdowns(), 0);  // truck not yet in the direction trigger
  Direction().OnTriggerEntered(player);
  EXPECT_EQ(control->Countdowns(), 0);  // the direction trigger alone judges nothing
  // Leaving and re-entering one corner supplies the event that makes the bay judge itself, now
  // with the truck in place.
  Corner(3).OnTriggerExited(trailer);
  Corner(3).OnTriggerEntered(trailer);
  EXPECT_EQ(control->Countdowns(), 1);
  Corner(0).OnTriggerExited(trailer);  // leaving a corner does not stop it
  // The countdown takes about 3.6 seconds, so it is still open at 3.55 and done at 3.65.
  Seconds(3.55);
  EXPECT_FALSE(manager->Completed());
  Seconds(0.1);
  EXPECT_TRUE(manager->Completed());
  EXPECT_EQ(bay->GetComponent<ZoneSprite>()->color, ZoneGreen());
  // The mission's 1000 plus 500 for parking backward.
  EXPECT_EQ(data::DataPool::Instance().SaveData().Money(), 1500);
}

// Leaving a corner judges nothing, so the countdown would run on after both exits. Re-entering
// corner 1 judges the bay again, finds corner 0 empty and stops it.
TEST_F(Parking, ReenteringOneCornerWhileAnotherIsUncoveredStopsTheCountdown) {
  Open();
  auto& trailer = Tagged("Trailer");
  // With the truck in place first, the fourth corner entered starts the countdown without any
  // re-entry.
  Direction().OnTriggerEntered(Tagged("Player"));
  for (int i = 0; i < 4; ++i) Corner(i).OnTriggerEntered(trailer);
  Seconds(1);
  Corner(0).OnTriggerExited(trailer);
  Corner(1).OnTriggerExited(trailer);
  Corner(1).OnTriggerEntered(trailer);
  Seconds(5);
  EXPECT_FALSE(manager->Completed());
  EXPECT_EQ(bay->GetComponent<ZoneSprite>()->color, ZoneRed());
}

// The `trip` answer tells a driver what the open bay shows: which corner
// posts the trailer covers, whether the truck stands where it must, and how
// far the countdown has come.
TEST_F(Parking, TheTripAnswerShowsTheOpenBaysCornersDirectionAndCountdown) {
  EXPECT_FALSE(TripReport().contains("bay"));  // before the delivery choice
  Open();
  auto& trailer = Tagged("Trailer");
  // Asks for a fresh report on each call. The name hides the fixture's bay pointer, hence
  // this->bay below.
  auto bay = [] { return TripReport()["bay"]; };
  ASSERT_EQ(bay()["name"], this->bay->Name());
  ASSERT_EQ(bay()["corners"].size(), 4u);
  // The answer is kept in a named value because the loop walks a reference into it; looping over
  // bay()["corners"] directly would leave that reference pointing into a destroyed temporary.
  const nlohmann::json opened = bay();
  for (const auto& c : opened["corners"]) EXPECT_FALSE(c["held"].get<bool>());
  // -1 stands for no countdown running; a running one is reported as a fraction from 0 to 1.
  EXPECT_EQ(bay()["countdown"], -1);

  Corner(2).OnTriggerEntered(trailer);
  std::vector<bool> held;
  const nlohmann::json one = bay();
  for (const auto& c : one["corners"]) held.push_back(c["held"].get<bool>());
  EXPECT_EQ(held, (std::vector<bool>{false, false, true, false}));
  // The post and the square at its foot (what the top view shows) turn green.
  ASSERT_TRUE(Corner(2).post && Corner(2).pad);
  EXPECT_EQ(Corner(2).post->material.color, ZoneGreen());
  EXPECT_EQ(Corner(2).pad->material.color, ZoneGreen());
  EXPECT_EQ(Corner(1).pad->material.color, ZoneRed());

  Direction().OnTriggerEntered(Tagged("Player"));
  EXPECT_TRUE(bay()["direction"].get<bool>());
  // Corner 2 is still held from above, so these three complete the set and the last of them starts
  // the countdown.
  for (int i : {0, 1, 3}) Corner(i).OnTriggerEntered(trailer);
  Seconds(1.8);
  // 1.8 of about 3.6 seconds is half; the tolerance takes up the frame steps.
  EXPECT_NEAR(bay()["countdown"].get<double>(), 0.5, 0.05);
}

// Until the finished tutorial is stored in the save data, arriving opens the tutorial instead of
// the delivery button. The same entry offers the button once SetLearingFinish(true) is set.
TEST_F(TripTest, ArrivalBrakesAFastTruckAndOffersTheDeliveryOrTheTutorial) {
  GameManager& m = Start(false);
  auto& box = *m.DropoffSite()->Find("MissionCompleted/ArrivalZone")->GetComponent<MissionCompletedBox>();
  truck.speed = 30;
  box.OnTriggerEntered(Tagged("Player"));
  EXPECT_TRUE(m.learings.Finmish->ActiveSelf());
  EXPECT_FALSE(m.panelManager.deliveryButton->ActiveSelf());
  // Braking works over several frames, so the speed is read after ten of them rather than right
  // after the entry.
  Frames(10);
  EXPECT_LE(truck.speed, MissionCompletedBox::kStopSpeed);
  // Driving out again: the delivery tutorial goes with the rig (its DELIVER
  // and SKIP pictures, and its last step's choice, belong in the zone) and
  // comes back when the rig returns.
  box.OnTriggerExited(Tagged("Player"));
  EXPECT_FALSE(m.learings.Finmish->ActiveSelf());
  EXPECT_FALSE(m.panelManager.deliveryButton->ActiveSelf());
  box.OnTriggerEntered(Tagged("Player"));
  EXPECT_TRUE(m.learings.Finmish->ActiveSelf());
  box.OnTriggerExited(Tagged("Player"));

  data::DataPool::Instance().SaveData().SetLearingFinish(true);
  // A truck that is nearly standing is not braked, so the brake must stay at the 0 set here.
  truck.speed = 0.4f;
  truck.brake = 0;
  box.OnTriggerEntered(Tagged("Player"));
  EXPECT_EQ(truck.brake, 0);
  EXPECT_TRUE(m.panelManager.deliveryButton->ActiveSelf());
}

// Each counted hit takes 2 health and then blocks further hits while its bar runs. Truck and
// trailer have separate bars: the first trailer hit below follows a truck hit with no wait and
// still counts.
TEST_F(TripTest, DamageGateAndTrailerPenalty) {
  GameManager& m = Start();
  m.TruckHit();
  Seconds(0.5);
  m.TruckHit();  // the bar is still running: free
  EXPECT_EQ(m.Damage().TruckHealt(), 98);
  Seconds(2);
  m.TruckHit();
  EXPECT_EQ(m.Damage().TruckHealt(), 96);
  // Forty-nine counted trailer hits leave 2 health; the fiftieth fails the trip.
  for (int i = 0; i < 49; ++i) {
    m.TrailerHit();
    Seconds(2.5);
  }
  EXPECT_EQ(m.Damage().TrailerHealt(), 2);
  // The penalty follows the trailer's lost health, 5 money and 1 XP per point: 98 lost gives 490
  // and 98. The truck's own 4 lost points add nothing.
  EXPECT_EQ(m.MissionMoneyXp().PenaltyMoney(), 490);
  EXPECT_EQ(m.MissionMoneyXp().PenaltyXp(), 98);
  m.TrailerHit();
  EXPECT_FALSE(m.gameOver());
  EXPECT_TRUE(m.panelManager.failedPanel->ActiveSelf());
  EXPECT_FALSE(m.orderUI.RewardRestart->ActiveSelf());  // no ad ready

  // Continue: full health and bars and tank, the engine running, the trip
  // running again, penalty kept until the next hit.
  truck.level = 0;
  truck.running = false;  // the tank ran dry
  m.ComplateRewardRestart();
  EXPECT_TRUE(truck.running);
  EXPECT_TRUE(m.gameOver());
  EXPECT_EQ(m.Damage().TruckHealt(), 100);
  EXPECT_EQ(m.Damage().TrailerHealt(), 100);
  EXPECT_EQ(m.panelManager.healtPanel.trailerHealtPanel.image->FillAmount(), 1);
  EXPECT_EQ(truck.level, truck.capacity);
  EXPECT_EQ(m.MissionMoneyXp().PenaltyMoney(), 490);
  Seconds(3);
  // The penalty is worked out anew from the restored health: 100 - 98 = 2 lost points give 10
  // money and 2 XP, replacing the old 490 instead of adding to it.
  m.TrailerHit();
  EXPECT_EQ(m.MissionMoneyXp().PenaltyMoney(), 10);
  EXPECT_EQ(m.MissionMoneyXp().PenaltyXp(), 2);
}

TEST_F(TripTest, RefuelChargesPerStepUntilOneBelowCapacityOrUntilLeaving) {
  GameManager& m = Start();
  ASSERT_NE(m.TruckObject(), nullptr);
  auto& refuel = *m.TruckObject()->GetComponent<TruckRefuel>();
  auto& fuel = Tagged("Fuel");
  // Filling stops at capacity - 1, here 9. Each step adds 0.4 and costs 1, so starting from 8
  // takes three steps.
  truck.capacity = 10;
  truck.level = 8;
  refuel.OnTriggerEntered(fuel);  // 8 -> 8.4 -> 8.8 -> 9.2, three steps
  EXPECT_TRUE(m.orderUI.fuelLoading->ActiveSelf());
  Seconds(2);
  EXPECT_EQ(m.MissionMoneyXp().FuelMoney(), 3);
  EXPECT_FALSE(m.orderUI.fuelLoading->ActiveSelf());

  refuel.OnTriggerEntered(fuel);  // already at capacity - 1 or above: nothing
  EXPECT_EQ(m.MissionMoneyXp().FuelMoney(), 3);
  EXPECT_FALSE(m.orderUI.fuelLoading->ActiveSelf());

  truck.level = 0;
  refuel.OnTriggerEntered(fuel);
  Seconds(0.65);  // steps at 0, 0.3, 0.6
  refuel.OnTriggerExited(fuel);
  Seconds(2);
  // The fuel cost adds up over the trip, 3 from the first stop and 3 from this one. Three steps of
  // 0.4 from empty give the level 1.2, and nothing is added after leaving.
  EXPECT_EQ(m.MissionMoneyXp().FuelMoney(), 6);
  EXPECT_NEAR(truck.level, 1.2f, 1e-5);
}

// A lamp lights at once, is dark 0.6 seconds later and lit again at 1.2 seconds, so the waits
// sample different halves of the blink.
TEST_F(TripTest, LampsFollowTheDashboardButtons) {
  GameManager& m = Start();
  auto& ind = m.indicator;
  m.StartBurnLeftLight();
  EXPECT_TRUE(ind.LeftLit());
  Seconds(0.6);
  EXPECT_FALSE(ind.LeftLit());
  m.StartBurnRightLight();  // the left one goes dark at once
  EXPECT_FALSE(ind.LeftLit());
  EXPECT_TRUE(ind.RightLit());
  Seconds(2);
  m.StartBurnHazardLight();
  EXPECT_TRUE(ind.LeftLit() && ind.RightLit());
  Seconds(1.2);
  EXPECT_TRUE(ind.LeftLit() && ind.RightLit());
  ind.CloseLight();
  EXPECT_FALSE(ind.LeftLit() || ind.RightLit());
  // The extra wait shows that no blink left over from before CloseLight turns a lamp on again.
  Seconds(2);
  EXPECT_FALSE(ind.LeftLit() || ind.RightLit());
}

// The lever switches between reverse (-1) and 0, beginning with reverse. Its animation fires once
// per change, so the unchanged count without a truck shows that the call stopped early.
TEST_F(TripTest, GearLeverStartsWithReverseAndDoesNothingWithoutATruck) {
  GameManager& m = Start();
  auto& lever = *m.GetScene()->Find("TripCanvas/Hud/GearLever")->GetComponent<GearControl>();
  for (int i = 0; i < 4; ++i) lever.ChangeGear();
  EXPECT_EQ(truck.gears, (std::vector<int>{-1, 0, -1, 0}));
  EXPECT_EQ(lever.animator->TimesFired("Start"), 4);
  hasTruck = false;
  lever.ChangeGear();
  EXPECT_EQ(lever.animator->TimesFired("Start"), 4);
}

TEST_F(TripTest, TrailerPaintTakesTheJobsSchemeOrAnyOfItsKind) {
  Start();
  auto& o = manager->GetScene()->CreateObject("Painted");
  auto& paint = o.AddComponent<TrailerMatControl>();
  auto& part = o.AddComponent<PaintedPart>();
  paint.gameResource = &resource;
  paint.meshRenderers = {&part};
  // The job's paint is applied before the component has had a frame, so the random paint of its
  // first frame must find the choice already made and leave it alone.
  paint.SelectTexture();
  EXPECT_EQ(part.material->name, "blue");
  Frames(1);  // no random paint on its first frame after the job's paint
  EXPECT_EQ(part.material->name, "blue");
}

}  // namespace
}  // namespace trip::test

namespace trip::test {
namespace {

// Picking writes the chosen mission into the DataPool, and an index beyond the catalogue is
// refused. Skip completes the trip before any time has passed, which is why the timer still reads
// 5:00.
TEST_F(TripTest, ConsoleReportsTheTripAndPicksCatalogueJobs) {
  engine::Console console;
  RegisterTripCommands(console);
  EXPECT_EQ(console.Execute("trip")["active"], false);
  auto picked = console.Execute("pick 0");
  ASSERT_EQ(picked["ok"], true);
  EXPECT_EQ(data::DataPool::Instance().Mission()->MissionName, picked["name"]);
  EXPECT_EQ(console.Execute("pick 100000")["ok"], false);

  Start();
  manager->PutTrailer(int32_t(data::MyEnums::Delivery::Skip));
  auto report = console.Execute("trip");
  EXPECT_EQ(report["state"], "completed");
  EXPECT_EQ(report["timer"], "5:00");
  EXPECT_EQ(report["account"]["totalMoney"], 1000);
  EXPECT_EQ(report["delivery"], "Skip");
  EXPECT_EQ(report["payouts"], 1);
  EXPECT_EQ(report["pickup"], "City0/Pickups/Pickup");
}

TEST_F(TripTest, TheAttachArrowBobsOverTheTrailerStopsWhilePausedAndGoesAtCoupling) {
  GameManager& m = Start();
  engine::GameObject* arrow = MissionControl::Instance()->Arrow();
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->ActiveInHierarchy());
  const engine::GameObject& trailer = *MissionControl::Instance()->PlacedTrailer();
  // A whole rise and fall: from its lowest back to its lowest takes at least 3 s.
  float low = ArrowHeightOverRoof(*arrow, trailer), high = low;
  // -1 means no low point seen yet. low keeps the starting height, so the measurement relies on
  // the arrow beginning at its lowest.
  double lastLow = -1, cycle = 0;
  for (int f = 0; f < 60 * 8; ++f) {
    Frames(1);
    float h = ArrowHeightOverRoof(*arrow, trailer);
    high = std::max(high, h);
    // The first half second is left out so that the start does not count as a return to the
    // bottom.
    if (h <= low + 1e-3f && f > 30) {
      // Neighbouring frames near the bottom all count as low, so only a gap above 0.5 seconds is
      // taken as a full cycle. Lows at frames 200 and 400 would give 200 / 60 = 3.33 seconds. If
      // the arrow came back less than twice in the 8 seconds, cycle would stay 0 and fail the
      // check below.
      if (lastLow >= 0 && f / 60.0 - lastLow > 0.5) cycle = f / 60.0 - lastLow;
      lastLow = f / 60.0;
    }
  }
  EXPECT_GE(low, 2.0f);
  EXPECT_NEAR(high - low, 5, 0.2f);
  EXPECT_GE(cycle, 3.0);
  m.Pause();
  float still = arrow->Position().y;
  Seconds(2);
  EXPECT_EQ(arrow->Position().y, still);
  m.Resume();
  m.TrailerAttach();
  EXPECT_FALSE(arrow->ActiveInHierarchy());
  EXPECT_FALSE(TripReport()["arrow"]["shown"]);
}

}  // namespace
}  // namespace trip::test

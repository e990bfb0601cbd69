// A first trip on the trip's own scene and interface: the three trip
// tutorials at trip start, coupling and arrival, the delivery choice opened
// by the last one; then a second trip that shows none of them.
#include "../trip/trip_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "trip/base_park.h"
#include "trip/mission_completed_box.h"
#include "tutorial/learning.h"

namespace trip::test {
namespace {

class TripStages : public TripTest {
 public:
  // Loads the driving scene with the flags as they stand.
  GameManager& Load() {
    data::DataPool::Instance().SetMission(std::make_shared<const data::Mission>(job));
    engine.Scenes().Register(2, "Fixture", [this](engine::Scene& s) { Build(s); });
    engine.Scenes().LoadNow(2);
    Frames(1);
    return *manager;
  }
  void Press(engine::GameObject* panel, int times) {
    auto* next = panel->Find("Box/Next")->GetComponent<engine::ui::Button>();
    for (int i = 0; i < times; ++i) ASSERT_TRUE(next->Press());
  }
  void Couple(GameManager& m) {
    m.PickupSite()->Find("AttachZone")->GetComponent<BasePark>()->OnTriggerEntered(Tagged("Player"));
    m.TrailerAttach();
  }
  void Arrive(GameManager& m) {
    m.DropoffSite()->Find("MissionCompleted/ArrivalZone")->GetComponent<MissionCompletedBox>()->OnTriggerEntered(
        Tagged("Player"));
  }
  data::SaveData& Save() { return data::DataPool::Instance().SaveData(); }
};

TEST_F(TripStages, AFirstTripRunsAllThreeAndTheSecondShowsNone) {
  GameManager& m = Load();
  engine::GameObject* start = m.learings.Start;
  ASSERT_TRUE(start->ActiveInHierarchy());
  Press(start, 16);
  EXPECT_TRUE(Save().LearingStart());
  Press(start, 1);
  EXPECT_FALSE(start->ActiveSelf());

  Couple(m);
  engine::GameObject* mid = m.learings.Mid;
  ASSERT_TRUE(mid->ActiveInHierarchy());
  engine::GameObject* speedometer = mid->Parent()->Find("Speedometer");
  Press(mid, 1);
  EXPECT_EQ(speedometer->Parent(), mid) << "the speedometer is drawn above the dimming";
  Press(mid, 7);
  EXPECT_TRUE(Save().LearingMid());
  EXPECT_EQ(speedometer->Parent(), mid->Parent());
  EXPECT_FALSE(m.panelManager.bigMapPanel->ActiveSelf());
  Press(mid, 1);
  EXPECT_FALSE(mid->ActiveSelf());

  Arrive(m);
  engine::GameObject* finish = m.learings.Finmish;
  ASSERT_TRUE(finish->ActiveInHierarchy());
  EXPECT_FALSE(m.panelManager.deliveryButton->ActiveSelf());
  Press(finish, 6);
  EXPECT_TRUE(Save().LearingFinish());
  EXPECT_FALSE(m.panelManager.deliveryPanel->ActiveSelf()) << "the choice opens only through the last step";
  Press(finish, 1);
  EXPECT_FALSE(finish->ActiveSelf());
  EXPECT_TRUE(m.panelManager.deliveryPanel->ActiveSelf());
  m.PutTrailer(2);  // skip parking: the trip completes
  EXPECT_FALSE(m.panelManager.deliveryPanel->ActiveSelf());

  // The next trip.
  engine::time::SetTimeScale(1);
  GameManager& again = Load();
  EXPECT_FALSE(again.learings.Start->ActiveSelf());
  Couple(again);
  EXPECT_FALSE(again.learings.Mid->ActiveSelf());
  Arrive(again);
  EXPECT_FALSE(again.learings.Finmish->ActiveSelf());
  EXPECT_TRUE(again.panelManager.deliveryButton->ActiveSelf());
}

// The boxes lie under every panel the player opens, one stage's box at a
// time: coupling or arriving before pressing through a box closes it.
TEST_F(TripStages, OneBoxAtATimeUnderEveryPanelThePlayerOpens) {
  GameManager& m = Load();
  engine::GameObject* start = m.learings.Start;
  engine::GameObject* finish = m.learings.Finmish;
  auto& p = m.panelManager;
  for (engine::GameObject* panel :
       {p.bigMapPanel, p.pausePanel, p.deliveryPanel, p.failedPanel, p.missionCompleted.panel})
    for (engine::GameObject* box : {start, finish}) {
      ASSERT_EQ(panel->Parent(), box->Parent());
      EXPECT_GT(panel->SiblingIndex(), box->SiblingIndex()) << panel->Name() << " over " << box->Name();
    }

  Press(start, 3);
  Couple(m);
  EXPECT_FALSE(start->ActiveSelf()) << "coupled before the start tutorial's end";
  EXPECT_TRUE(m.learings.Mid->ActiveInHierarchy());
  Arrive(m);
  EXPECT_FALSE(m.learings.Mid->ActiveSelf());
  ASSERT_TRUE(finish->ActiveInHierarchy());
  EXPECT_FALSE(Save().LearingStart());
  EXPECT_FALSE(Save().LearingMid());
}

// At the start tutorial's last text every mark is shown: the box covers none
// of them, on a 16:9 screen and on a phone's wide one.
TEST_F(TripStages, TheStartBoxCoversNoneOfItsMarks) {
  GameManager& m = Load();
  engine::GameObject* start = m.learings.Start;
  Press(start, 15);
  auto rect = [](engine::GameObject* o) { return o->GetComponent<engine::ui::RectTransform>()->CanvasRect(); };
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    start->Parent()->GetComponent<engine::ui::Canvas>()->FitTo(w, h);
    Frames(1);
    engine::ui::Rect box = rect(start->Find("Box"));
    int marks = 0;
    for (const auto& mark : start->Children()) {
      if (mark->Name() == "Box" || mark->Name() == "Shade" || !mark->ActiveSelf()) continue;
      ++marks;
      engine::ui::Rect r = rect(mark.get());
      bool overlap = box.x < r.x + r.width && r.x < box.x + box.width && box.y < r.y + r.height && r.y < box.y + box.height;
      EXPECT_FALSE(overlap) << w << "x" << h << ": the box covers the mark " << mark->Name();
    }
    EXPECT_GE(marks, 15);
  }
}

// The mid-trip tutorial takes the gauge it talks about into its box; closed
// part-way, for whatever reason, it hands every gauge and the big map back
// to the HUD, shown.
TEST_F(TripStages, TheMidTutorialClosedPartWayGivesEveryGaugeBack) {
  struct Closer {
    const char* name;
    void (*close)(GameManager&, TripStages&);
  };
  const Closer closers[] = {
      {"arriving", [](GameManager& m, TripStages& t) { t.Arrive(m); }},
      {"a failure", [](GameManager& m, TripStages&) { m.GameOver(FailReason::TimeUp); }},
  };
  Save().SetLearingStart(true);
  for (const Closer& closer : closers)
    for (int presses : {1, 3, 5, 6, 7}) {  // speedometer, fuel, timer, minimap, big map
      SCOPED_TRACE(std::string(closer.name) + " after " + std::to_string(presses) + " presses");
      engine::time::SetTimeScale(1);
      GameManager& m = Load();
      Couple(m);
      engine::GameObject* mid = m.learings.Mid;
      const tutorial::GamePlayMid& g = mid->GetComponent<tutorial::Learnig>()->gamePlayMid;
      engine::GameObject* bigMapParent = g.bigMap->Parent();
      Press(mid, presses);
      closer.close(m, *this);
      ASSERT_FALSE(mid->ActiveInHierarchy());
      for (engine::GameObject* gauge : {g.speed, g.speedNeedle, g.rpm, g.rpmNeedle, g.fuel, g.fuelNeedle, g.heat,
                                        g.heatNeedle, g.time, g.timeValue, g.map, g.miniMap}) {
        if (!gauge) continue;
        EXPECT_EQ(gauge->Parent(), mid->Parent()) << gauge->Name();
        EXPECT_TRUE(gauge->ActiveInHierarchy()) << gauge->Name();
      }
      EXPECT_EQ(g.bigMap->Parent(), bigMapParent);
      EXPECT_FALSE(g.bigMap->ActiveSelf());
    }
}

TEST_F(TripStages, LeavingBeforeTheMidTutorialEndsShowsItAgainAtTheNextCoupling) {
  Save().SetLearingStart(true);
  GameManager& m = Load();
  Couple(m);
  Press(m.learings.Mid, 5);
  EXPECT_FALSE(Save().LearingMid());
  GameManager& again = Load();
  Couple(again);
  ASSERT_TRUE(again.learings.Mid->ActiveInHierarchy());
  EXPECT_EQ(again.learings.Mid->GetComponent<tutorial::Learnig>()->count, -1);
}

}  // namespace
}  // namespace trip::test

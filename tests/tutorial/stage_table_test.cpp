// Each stage's steps, press by press: the text, what is shown, hidden and
// moved, and which flag is set; presses past the end change nothing.
#include <map>
#include <vector>

#include "tutorial/home_tutorial_builder.h"
#include "tutorial/job_tutorial_builder.h"
#include "tutorial/pointer_pulse.h"
#include "tutorial/select_driver_tutorial_builder.h"
#include "tutorial/spotlight_shade.h"
#include "tutorial/trip_finish_tutorial_builder.h"
#include "tutorial/trip_mid_tutorial_builder.h"
#include "tutorial/trip_start_tutorial_builder.h"
#include "tutorial_fixture.h"

namespace tutorial::test {
namespace {

using engine::GameObject;

// The names of the listed objects that are shown, in list order.
std::string Shown(const std::vector<std::pair<const char*, GameObject*>>& parts) {
  std::string out;
  // A null part is skipped. ActiveSelf ignores the parents, so a part switched on inside a hidden
  // panel is still listed. Two shown parts read as "job startJob", with no space at either end.
  for (auto& [name, o] : parts)
    if (o && o->ActiveSelf()) out += std::string(out.empty() ? "" : " ") + name;
  return out;
}

// The hub with its tutorial panel, and a job board that starts hidden. The board hangs on the
// canvas beside the hub's screen, so it can be shown while that screen is off.
class HomeStage : public TutorialTest {
 protected:
  HomeStage() {
    jobPanel = &engine::ui::CreatePanel(*canvas, "Jobs", engine::Color::Clear());
    jobPanel->SetActive(false);
    HomeTutorialTargets t;
    t.garage = &Widget("Garage");
    // Jobs is made as a real button, unlike the plain widgets around it, since its marked copy is
    // expected to read JOBS.
    t.jobs = &ButtonWidget("Jobs").Object();
    t.drivers = &Widget("Drivers");
    t.company = &Widget("Company");
    t.settings = &Widget("Settings");
    t.skills = &Widget("Level");
    // The hub panel is the very screen the tutorial is built under, so closing the hub takes the
    // tutorial out of view too.
    t.homePanel = screen;
    t.jobPanel = jobPanel;
    panel = BuildHomeTutorial(*screen, t, texts);
  }
  // The order of this list, not the order of showing, sets the order of names in the expected
  // strings.
  std::string Parts() {
    const HomeButtons& b = panel.learning->homeButtons;
    return Shown({{"garage", b.garage}, {"job", b.job}, {"drivers", b.drivers}, {"company", b.company},
                  {"skills", b.skills}, {"settings", b.settings}, {"startJob", b.startJob},
                  {"learingStartJob", b.learingStartJob}});
  }
  GameObject* jobPanel = nullptr;
  TutorialPanel panel;
};

TEST_F(HomeStage, EveryPressShowsItsTextAndParts) {
  panel.root->SetActive(true);
  Learnig& l = *panel.learning;
  HomeButtons& b = l.homeButtons;
  auto* pulse = b.learingStartJob->GetComponent<PointerPulse>();
  auto* jobButton = b.job->GetComponent<engine::ui::Button>();

  // The count starts at -1, so the first press reaches step 0 and the row index in the loop below
  // equals the step.
  EXPECT_EQ(l.count, -1);
  EXPECT_EQ(Text(l), "h.start");
  EXPECT_EQ(Parts(), "learingStartJob");
  EXPECT_FALSE(pulse->Enabled());

  struct Row {
    const char* text;
    const char* parts;
  };
  // Six rows mark one part each and drop the one before, while learingStartJob stays on
  // throughout. The last row swaps it for startJob and marks the job button again.
  const std::vector<Row> rows = {
      {"h.garage", "garage learingStartJob"},
      {"h.job", "job learingStartJob"},
      {"h.drivers", "drivers learingStartJob"},
      {"h.company", "company learingStartJob"},
      {"h.skill", "skills learingStartJob"},
      {"h.setting", "settings learingStartJob"},
      {"h.finish", "job startJob"},
  };
  for (size_t step = 0; step < rows.size(); ++step) {
    panel.next->Press();
    EXPECT_EQ(Text(l), rows[step].text) << "step " << step;
    EXPECT_EQ(Parts(), rows[step].parts) << "step " << step;
    // The job text marks the button while it is still locked; the pulse runs for this step alone.
    if (step == 1) {
      EXPECT_FALSE(jobButton->Interactable());
      EXPECT_TRUE(pulse->Enabled());
      // Index 7 is wanted, but a parent with fewer than eight children has no such place, so the
      // last one counts: with five children, min(7, 4) is 4.
      EXPECT_EQ(b.learingStartJob->SiblingIndex(), std::min<size_t>(7, b.learingStartJob->Parent()->ChildCount() - 1));
    }
    // A stopped pulse must not leave the badge at whatever size it had reached; it rests at a y
    // scale of 0.5.
    if (step == 2) {
      EXPECT_FALSE(pulse->Enabled());
      EXPECT_FLOAT_EQ(b.learingStartJob->LocalScale().y, 0.5f);
    }
  }
  // Seven presses in, the text is the last one and the job button is unlocked, but nothing has
  // opened yet.
  EXPECT_TRUE(jobButton->Interactable());
  EXPECT_TRUE(screen->ActiveSelf());
  EXPECT_FALSE(jobPanel->ActiveSelf());

  panel.next->Press();  // step 7: the board opens
  EXPECT_FALSE(screen->ActiveSelf());
  EXPECT_TRUE(jobPanel->ActiveSelf());
  EXPECT_FALSE(panel.root->ActiveSelf()) << "the panel goes with the hub";
  EXPECT_FALSE(Save().LearingMain()) << "the home stage sets no flag";

  // Next is called directly, since the panel that holds the button is now hidden. A count running
  // on past the last step must not reopen the hub or change the text.
  for (int i = 0; i < 5; ++i) l.Next();  // extra presses
  EXPECT_EQ(Text(l), "h.finish");
  EXPECT_TRUE(jobPanel->ActiveSelf());
  EXPECT_FALSE(screen->ActiveSelf());
}

TEST_F(HomeStage, TheMarkedJobsButtonGoesOnToTheBoardOnceItReacts) {
  panel.root->SetActive(true);
  // The count starts at -1, so two presses give step 1.
  for (int i = 0; i < 2; ++i) panel.next->Press();  // step 1: the job text
  auto* jobButton = panel.learning->homeButtons.job->GetComponent<engine::ui::Button>();
  // It stands in for the hidden JOBS button, so it reads as that button.
  GameObject* label = panel.learning->homeButtons.job->Find("Text");
  // An ASSERT, because the next line reads through the pointer.
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<engine::ui::Text>()->Value(), "JOBS");
  // Press returns false while the button is locked, and the tour must not move on.
  EXPECT_FALSE(jobButton->Press());
  // Five more presses make seven in all, which is step 6, where the button is unlocked. Pressing
  // it then does what one more press of Next would do.
  for (int i = 0; i < 5; ++i) panel.next->Press();  // step 6: finish
  EXPECT_TRUE(jobButton->Press());
  EXPECT_TRUE(jobPanel->ActiveSelf());
}

TEST_F(HomeStage, ShownAgainAfterItRanItsCourseItStartsOver) {
  panel.root->SetActive(true);
  // Seven texts and the press that opens the board: eight presses leave both the hub and the panel
  // hidden.
  for (int i = 0; i < 8; ++i) panel.next->Press();
  // Back on the hub before the main tutorial is done: the hub shows it again.
  screen->SetActive(true);
  panel.root->SetActive(true);
  // Showing the panel again resets the count; without that, the next press would run past the end
  // and do nothing.
  EXPECT_EQ(panel.learning->count, -1);
  EXPECT_EQ(Text(*panel.learning), "h.start");
  panel.next->Press();
  EXPECT_EQ(Parts(), "garage learingStartJob");
}

TEST_F(HomeStage, AStandingPanelHidesWhenShownAfterTheTutorialWasDone) {
  panel.root->SetActive(true);
  panel.next->Press();
  // Only the hub is switched off and on here; the panel gets no call of its own. It has to notice
  // the finished tutorial when its parent brings it back.
  screen->SetActive(false);
  Save().SetLearingMain(true);
  screen->SetActive(true);
  EXPECT_FALSE(panel.root->ActiveSelf());
}

// The job board's tutorial over plain widgets, with mission picks recorded instead of carried out.
class JobStage : public TutorialTest {
 protected:
  JobStage() {
    JobTutorialTargets t;
    t.card = &Widget("Card0");
    t.level = &Widget("Level");
    t.time = &Widget("Time");
    t.money = &Widget("Money");
    t.cardButton = &ButtonWidget("Select");
    t.selectButton = &ButtonWidget("Lock");
    JobsControlCalls calls;
    calls.SelectMission = [this](int32_t i) {
      picked.push_back(i);
      // The order of hiding and picking cannot be told once both are done, so the panel's state is
      // noted inside the call. The lambda holds this, so it reads the panel assigned below, not
      // the empty one of this moment.
      pickedWhilePanelShown = panel.root->ActiveSelf();
    };
    panel = BuildJobTutorial(*screen, t, calls, texts);
  }
  std::string Parts() {
    const JobButtons& b = panel.learning->jobButtons;
    return Shown({{"cartPanel", b.cartPanel}, {"level", b.level}, {"time", b.time}, {"money", b.money}});
  }
  TutorialPanel panel;
  std::vector<int32_t> picked;
  // Starts true so that a pick that never happens fails the check for false.
  bool pickedWhilePanelShown = true;
};

TEST_F(JobStage, EveryPressShowsItsTextAndParts) {
  panel.root->SetActive(true);
  Learnig& l = *panel.learning;
  // Reads both locks as one string: "--" when neither button can be pressed, "cardselect" when
  // both can.
  auto pressable = [&] {
    return std::string(l.jobButtons.cardButton->Interactable() ? "card" : "-") +
           (l.jobButtons.selectButton->Interactable() ? "select" : "-");
  };
  EXPECT_EQ(Text(l), "j.start");
  EXPECT_EQ(Parts(), "");
  EXPECT_EQ(pressable(), "--");
  // cartPanel stays marked through the three details and goes with the last of them. The buttons
  // unlock in the same press that shows the finish text.
  const std::vector<std::tuple<const char*, const char*, const char*>> rows = {
      {"j.level", "cartPanel level", "--"},
      {"j.time", "cartPanel time", "--"},
      {"j.money", "cartPanel money", "--"},
      {"j.finish", "", "cardselect"},
  };
  for (auto& [text, parts, press] : rows) {
    panel.next->Press();
    EXPECT_EQ(Text(l), text);
    EXPECT_EQ(Parts(), parts) << text;
    EXPECT_EQ(pressable(), press) << text;
  }
  // Unlocking is not picking: the mission is chosen by the press after the finish text, and it is
  // the first card, index 0.
  EXPECT_TRUE(picked.empty());
  panel.next->Press();  // step 4
  EXPECT_EQ(picked, std::vector<int32_t>{0});
  EXPECT_FALSE(pickedWhilePanelShown) << "the panel hides before the card is picked";
  EXPECT_FALSE(panel.root->ActiveSelf());
  // Further steps must not pick the mission a second time.
  for (int i = 0; i < 3; ++i) l.Next();
  EXPECT_EQ(picked.size(), 1u);
  EXPECT_FALSE(Save().LearingMain());
}

// The who-drives panel with two driver slots at 300 and 600, so that a marker meant to span both
// can be told from one that fits a single slot. Starting the game is only counted.
class SelectStage : public TutorialTest {
 protected:
  SelectStage() {
    SelectDriverTutorialTargets t;
    t.myDriver = &Widget("MyDriver");
    t.driver = &Widget("Driver0", {300, 0});
    t.driverEnd = &Widget("Driver1", {600, 0});
    t.myDriverButton = &ButtonWidget("Drive");
    t.myDriverButton1 = &ButtonWidget("Close");
    JobsControlCalls calls;
    calls.PlayGame = [this] { ++played; };
    panel = BuildSelectDriverTutorial(*screen, t, calls, texts);
  }
  TutorialPanel panel;
  int played = 0;
};

TEST_F(SelectStage, EveryPressShowsItsTextPartsAndFlag) {
  panel.root->SetActive(true);
  Learnig& l = *panel.learning;
  SelectDriver& s = l.selectDriver;
  EXPECT_EQ(Text(l), "s.start");
  EXPECT_FALSE(s.myDriverButton->Interactable());
  EXPECT_FALSE(s.myDriverButton1->Interactable());
  EXPECT_FALSE(s.driver->ActiveSelf());

  panel.next->Press();
  EXPECT_EQ(Text(l), "s.driver");
  EXPECT_TRUE(s.driver->ActiveSelf());
  EXPECT_FALSE(s.myDriver->ActiveSelf());
  EXPECT_FALSE(Save().LearingMain());

  // The flag is set as the finish text appears, one press before the game starts, and both buttons
  // unlock with it. A player who leaves by either button at this point has already finished the
  // main tutorial.
  panel.next->Press();
  EXPECT_EQ(Text(l), "s.finish");
  EXPECT_FALSE(s.driver->ActiveSelf());
  EXPECT_TRUE(s.myDriverButton->Interactable());
  EXPECT_TRUE(s.myDriverButton1->Interactable());
  EXPECT_TRUE(Save().LearingMain());
  EXPECT_EQ(played, 0);

  panel.next->Press();
  EXPECT_EQ(played, 1);
  // Extra steps must not start the game twice.
  for (int i = 0; i < 3; ++i) l.Next();
  EXPECT_EQ(played, 1);
}

TEST_F(SelectStage, TheDriverMarkerSpansBothSlots) {
  panel.root->SetActive(true);
  panel.next->Press();
  auto r = panel.learning->selectDriver.driver->GetComponent<engine::ui::RectTransform>()->CanvasRect();
  auto a = canvas->Find("Screen/Driver0")->GetComponent<engine::ui::RectTransform>()->CanvasRect();
  auto b = canvas->Find("Screen/Driver1")->GetComponent<engine::ui::RectTransform>()->CanvasRect();
  // Strict comparisons: the marker has to reach past the first slot's left edge and the second
  // slot's right edge, not merely touch them.
  EXPECT_LT(r.x, a.x);
  EXPECT_GT(r.x + r.width, b.x + b.width);
}

class StartStage : public TutorialTest {
 protected:
  StartStage() {
    // The order matters: the widgets are passed on by position, so each name has to stand where
    // TripStartTargets expects its control. Swapping two would mark the wrong control.
    const char* names[] = {"gas",    "brake",  "right",     "left",      "handBrake", "starStop",
                           "gear",   "pause",  "truckHeat", "trailerHeat", "camera",  "righLight",
                           "leftLight", "hazard", "horn",    "attach"};
    GameObject* w[16];
    for (int i = 0; i < 16; ++i) w[i] = &Widget(names[i]);
    TripStartTargets c{w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10], w[11], w[12], w[13],
                       w[14], w[15]};
    panel = BuildTripStartTutorial(*screen, c, texts);
  }
  std::string Parts() {
    const GamePlayStart& s = panel.learning->gamePlayStart;
    return Shown({{"gas", s.gas}, {"brake", s.brake}, {"right", s.right}, {"left", s.left},
                  {"handBrake", s.handBrake}, {"starStop", s.starStop}, {"gear", s.gear}, {"pause", s.pause},
                  {"truckHeat", s.truckHeat}, {"trailerHeat", s.trailerHeat}, {"camera", s.camera},
                  {"righLight", s.righLight}, {"leftLight", s.leftLight}, {"hazard", s.hazard}, {"horn", s.horn},
                  {"attach", s.attach}});
  }
  TutorialPanel panel;
};

// Unlike the hub's tour, this one keeps every control it has marked, so the shown list only grows.
TEST_F(StartStage, EachPressShowsOneMoreControlAndTheSixteenthSetsTheFlag) {
  panel.root->SetActive(true);
  Learnig& l = *panel.learning;
  EXPECT_EQ(Text(l), "g.start");
  EXPECT_EQ(Parts(), "");
  // Fifteen rows for sixteen controls, since g.head marks the truck and trailer heat together.
  const std::vector<std::pair<const char*, const char*>> rows = {
      {"g.gas", "gas"}, {"g.brake", "brake"}, {"g.right", "right"}, {"g.left", "left"},
      {"g.handBrake", "handBrake"}, {"g.starStop", "starStop"}, {"g.gear", "gear"}, {"g.pause", "pause"},
      {"g.head", "truckHeat trailerHeat"}, {"g.camera", "camera"}, {"g.righLight", "righLight"},
      {"g.leftLight", "leftLight"}, {"g.hazard", "hazard"}, {"g.horn", "horn"}, {"g.attach", "attach"}};
  std::string expected;
  for (auto& [text, added] : rows) {
    panel.next->Press();
    // After three presses this is "gas brake right". It matches Parts only while the rows and that
    // list name the controls in the same order.
    expected += (expected.empty() ? "" : " ") + std::string(added);
    EXPECT_EQ(Text(l), text);
    EXPECT_EQ(Parts(), expected) << text;
    EXPECT_FALSE(Save().LearingStart()) << text;
  }
  // The flag comes with the finish text while the panel is still up; it takes one more press to
  // hide it.
  panel.next->Press();  // the sixteenth press
  EXPECT_EQ(Text(l), "g.finish");
  EXPECT_TRUE(Save().LearingStart());
  EXPECT_TRUE(panel.root->ActiveSelf());
  panel.next->Press();  // the seventeenth
  EXPECT_FALSE(panel.root->ActiveSelf());
  l.Next();
  l.Next();
  // The marks keep their own active state inside the hidden panel, so the list still reads in
  // full.
  EXPECT_EQ(Parts(), expected);
}

// The trip's interface in its authored order: 15 children of the HUD, the
// big map beside the HUD under the canvas.
class MidStage : public TutorialTest {
 protected:
  MidStage() {
    hud = screen;
    const char* names[] = {"Speed", "SpeedNeedle", "Rpm", "RpmNeedle", "Fuel", "FuelNeedle", "Heat", "HeatNeedle",
                           "Time", "TimeValue", "Map", "MiniMap", "Pedal", "Lever"};
    for (const char* n : names) nodes[n] = &Widget(n);
    // Filler siblings give the big map a place in the middle of the canvas, so putting it back at
    // index 3 can be told from adding it at the end.
    for (int i = 0; i < 5; ++i) engine::ui::CreatePanel(*canvas, "Other" + std::to_string(i), engine::Color::Clear());
    nodes["BigMap"] = &engine::ui::CreatePanel(*canvas, "BigMap", engine::Color::Clear());
    nodes["BigMap"]->SetSiblingIndex(3);
    nodes["BigMap"]->SetActive(false);
    GamePlayMid g;
    g.speed = nodes["Speed"];
    g.speedNeedle = nodes["SpeedNeedle"];
    g.rpm = nodes["Rpm"];
    g.rpmNeedle = nodes["RpmNeedle"];
    g.fuel = nodes["Fuel"];
    g.fuelNeedle = nodes["FuelNeedle"];
    g.heat = nodes["Heat"];
    g.heatNeedle = nodes["HeatNeedle"];
    g.time = nodes["Time"];
    g.timeValue = nodes["TimeValue"];
    g.map = nodes["Map"];
    g.miniMap = nodes["MiniMap"];
    g.bigMap = nodes["BigMap"];
    panel = BuildTripMidTutorial(*hud, g, texts);
    // Built after the tutorial, as the trip's mirrors are.
    nodes["Mirror"] = &Widget("Mirror");
    // The order is read from the HUD itself once the mirror is in. The panel is not among the
    // named nodes and the big map is not a HUD child, so neither is recorded.
    for (auto& c : hud->Children())
      for (auto& [n, o] : nodes)
        if (o == c.get()) authored.push_back(n);
  }
  // Names of the HUD's own nodes outside the panel, in order.
  std::string Outside() {
    std::string out;
    // The outer loop follows the children because the map is sorted by name and would lose their
    // order.
    for (auto& c : hud->Children())
      for (auto& [n, o] : nodes)
        if (o == c.get()) out += (out.empty() ? "" : " ") + n;
    return out;
  }
  // The authored order without the nodes named in `inside`.
  std::string AuthoredWithout(const std::string& inside) {
    std::string out;
    for (const std::string& n : authored)
      if ((" " + inside + " ").find(" " + n + " ") == std::string::npos) out += (out.empty() ? "" : " ") + n;
    return out;
  }
  std::vector<std::string> authored;
  // Names of the nodes inside the panel, in order.
  std::string Inside() {
    std::string out;
    // The panel's own children, such as its box, are not in the map and are passed over.
    for (auto& c : panel.root->Children())
      for (auto& [n, o] : nodes)
        if (o == c.get()) out += (out.empty() ? "" : " ") + n;
    return out;
  }
  GameObject* hud = nullptr;
  std::map<std::string, GameObject*> nodes;
  TutorialPanel panel;
};

TEST_F(MidStage, EachGaugeIsBroughtAboveTheDimmingAndReturned) {
  panel.root->SetActive(true);
  Learnig& l = *panel.learning;
  EXPECT_EQ(Text(l), "m.start");
  EXPECT_EQ(Inside(), "");
  // Fourteen widgets were built before the panel, at 0 to 13, and the mirror after it, so the
  // panel is not yet the last child.
  EXPECT_EQ(panel.root->SiblingIndex(), 14u);
  // Names stand in child order inside the panel. The four dials come after their needles, the
  // reverse of the HUD, while the time and map pairs keep the HUD's order.
  const std::vector<std::pair<const char*, const char*>> rows = {
      {"m.speed", "SpeedNeedle Speed"}, {"m.rpm", "RpmNeedle Rpm"},    {"m.fuel", "FuelNeedle Fuel"},
      {"m.heat", "HeatNeedle Heat"},    {"m.time", "Time TimeValue"}, {"m.map", "Map MiniMap"},
  };
  for (auto& [text, inside] : rows) {
    panel.next->Press();
    EXPECT_EQ(Text(l), text);
    EXPECT_EQ(Inside(), inside) << text;
    EXPECT_EQ(panel.root->Parent(), hud);
    // With the speed pair borrowed, 14 of the HUD's 16 children remain and the panel is at 13, now
    // above the mirror too.
    EXPECT_EQ(panel.root->SiblingIndex(), hud->ChildCount() - 1) << "the panel stays on top at " << text;
    // The gauges pointed at before are back in their own places, under the panel.
    EXPECT_EQ(Outside(), AuthoredWithout(inside)) << text;
  }
  panel.next->Press();  // big map
  EXPECT_EQ(Text(l), "m.bigMap");
  EXPECT_EQ(nodes["Map"]->Parent(), hud);
  // The small map is back before the big one is shown, at its authored index counted from 0.
  EXPECT_EQ(nodes["Map"]->SiblingIndex(), 10u);
  EXPECT_EQ(nodes["MiniMap"]->SiblingIndex(), 11u);
  EXPECT_EQ(nodes["BigMap"]->Parent(), panel.root);
  // First among the panel's children, so the rest of the panel comes after it.
  EXPECT_EQ(nodes["BigMap"]->SiblingIndex(), 0u);
  EXPECT_TRUE(nodes["BigMap"]->ActiveSelf());
  EXPECT_FALSE(Save().LearingMid());

  panel.next->Press();  // finish
  EXPECT_EQ(Text(l), "m.finish");
  EXPECT_TRUE(Save().LearingMid());
  // Parent, index and hidden state all have to be restored, as the big map was borrowed from the
  // canvas and not from the HUD.
  EXPECT_EQ(nodes["BigMap"]->Parent(), canvas);
  EXPECT_EQ(nodes["BigMap"]->SiblingIndex(), 3u);
  EXPECT_FALSE(nodes["BigMap"]->ActiveSelf());
  EXPECT_EQ(Inside(), "");
  // Every gauge is back in the HUD, in its authored place.
  const char* order[] = {"Speed", "SpeedNeedle", "Rpm", "RpmNeedle", "Fuel", "FuelNeedle", "Heat", "HeatNeedle",
                         "Time", "TimeValue", "Map", "MiniMap"};
  for (const char* n : order) EXPECT_EQ(nodes[n]->Parent(), hud) << n;
  EXPECT_EQ(nodes["Map"]->SiblingIndex(), 10u);
  EXPECT_EQ(nodes["MiniMap"]->SiblingIndex(), 11u);

  panel.next->Press();
  EXPECT_FALSE(panel.root->ActiveSelf());
  // A step past the end must not borrow the big map again.
  l.Next();
  EXPECT_EQ(nodes["BigMap"]->Parent(), canvas);
}

// The delivery tutorial, with the opening of the real choice counted and the panel's state noted
// at that moment, as the order of the two is part of the test.
class FinishStage : public TutorialTest {
 protected:
  FinishStage() {
    GameManagerCalls calls;
    calls.ShowDeliveryPanel = [this] {
      ++opened;
      openedWhilePanelShown = panel.root->ActiveSelf();
    };
    panel = BuildTripFinishTutorial(*screen, {&Widget("Delivery"), &Widget("Skip")}, calls, texts);
  }
  std::string Parts() {
    const GamePlayFinish& f = panel.learning->gamePlayFinish;
    return Shown({{"deliveryButton", f.deliveryButton}, {"deliveryPanel", f.deliveryPanel},
                  {"backward", f.backward}, {"forward", f.forward}, {"skip", f.skip},
                  {"deliverySkipButton", f.deliverySkipButton}});
  }
  float BoxY() { return panel.box->LocalPosition().y; }
  TutorialPanel panel;
  int opened = 0;
  // Starts false, so a choice that never opens fails the check for true.
  bool openedWhilePanelShown = false;
};

TEST_F(FinishStage, EveryPressShowsItsTextPartsAndBoxPlace) {
  panel.root->SetActive(true);
  Learnig& l = *panel.learning;
  EXPECT_EQ(Text(l), "f.start");
  EXPECT_EQ(Parts(), "backward forward skip");  // inside the hidden choice panel
  // The arrows and skip are on from the start, unseen in the hidden choice panel. Showing that
  // panel turns forward and skip off, then each comes back with its own text. Hiding it again
  // leaves them on, which is why they end the last two rows.
  const std::vector<std::pair<const char*, const char*>> rows = {
      {"f.deliveryButton", "deliveryButton backward forward skip"},
      {"f.backward", "deliveryPanel backward"},
      {"f.forward", "deliveryPanel backward forward"},
      {"f.skip", "deliveryPanel backward forward skip"},
      {"f.deliverySkipButton", "backward forward skip deliverySkipButton"},
      {"f.finish", "backward forward skip"},
  };
  for (auto& [text, parts] : rows) {
    panel.next->Press();
    EXPECT_EQ(Text(l), text);
    EXPECT_EQ(Parts(), parts) << text;
    EXPECT_FLOAT_EQ(BoxY(), 0) << text << ": the box keeps its place";
    // One check for both cases: the flag must be false for the first five texts and true at
    // f.finish. The std::string makes it compare letters, not pointers.
    EXPECT_EQ(Save().LearingFinish(), std::string(text) == "f.finish") << text;
  }
  EXPECT_EQ(opened, 0);
  panel.next->Press();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(openedWhilePanelShown) << "the choice opens first, then the panel hides";
  EXPECT_FALSE(panel.root->ActiveSelf());
  // A step after the end must not open the choice again.
  l.Next();
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace tutorial::test

// The modification shop of the garage screen: categories, stepping through
// the options on the stand model, prices, fitting, the camera and the plate.
#include "garage_fixture.h"

#include "garage/panel_animator.h"

namespace garage::test {
namespace {

class ShopTest : public GarageTest {
 protected:
  void SetUp() override {
    GarageTest::SetUp();
    Pool().SaveData().SetMoney(5000);
  }

 public:
  // The garage on the selected truck 0, in its selected view.
  void OpenSelected() {
    Open();
    Click("Select");
  }
  // Guard and roof horn sit in a sub-menu, so opening either takes two clicks. The category must
  // not be open already, because its button cannot be pressed then.
  void Guard() {
    Click("ModifiedButtons/GuardHorn");
    Click("ModifiedButtons/PartsMenu/Guard");
  }
  void HornRof() {
    Click("ModifiedButtons/GuardHorn");
    Click("ModifiedButtons/PartsMenu/HornRof");
  }
  void Step(bool forward) { Click(forward ? "Shop/ModifiedPanel/Next" : "Shop/ModifiedPanel/Prev"); }
  void Fit() { Click("Shop/ModifiedPanel/Buy"); }
  // Compares the address of the sprite with the shared buy picture. False only means that the
  // button wears some other face.
  bool BuyFace() { return Get<engine::ui::Image>(P("Shop/ModifiedPanel/Buy")).sprite == &Faces().buy; }
  bool PriceShown() { return GarageShown("Shop/ModifiedPanel/Price"); }
  bool PanelIn() { return Manager().modifiedPanel.panelShow && GarageShown("Shop/ModifiedPanel"); }
  // The stored choice of truck 0, open to direct changes. Guard, picture and roof horn keep 0 for
  // nothing fitted and count from 1, so stored guard 1 is guard 0 on the model. Wheel and colour
  // have no empty option and count from 0.
  data::SelectModified& Stored() { return Trucks().selectModifieds.at(0); }
  const std::vector<std::string>& CameraFired() { return Manager().cameraAnimator->Fired(); }
};

TEST_F(ShopTest, StepButtonsFollowTheFittedPositionAndTheEndsOfEachRow) {
  // Truck 0's model has 3 guards; the catalogue has 32 paint pictures, 8 wheel looks.
  struct Case {
    const char* name;
    std::function<void(data::SelectModified&)> stored;
    std::function<void(ShopTest&)> open;
    bool back, forward;
  };
  // With three guards the row has positions 0 to 3, so a stored 3 is its end, while a stored
  // picture 1 still has the empty option behind it. Neighbouring cases must use different
  // categories, since an open one cannot be opened again.
  const Case cases[] = {
      {"no guard fitted", [](auto&) {}, [](ShopTest& t) { t.Guard(); }, false, true},
      {"the first picture fitted", [](auto& s) { s.SetPicture(1); }, [](ShopTest& t) { t.Click("ModifiedButtons/Paint"); },
       true, true},
      {"the last guard fitted", [](auto& s) { s.SetGuard(3); }, [](ShopTest& t) { t.Guard(); }, true, false},
      {"the first wheel fitted", [](auto& s) { s.SetWheel(0); }, [](ShopTest& t) { t.Click("ModifiedButtons/Wheel"); },
       false, true},
      {"the last colour fitted", [](auto& s) { s.SetColor(19); }, [](ShopTest& t) { t.Click("ModifiedButtons/Color"); },
       true, false},
      {"the plate", [](auto&) {}, [](ShopTest& t) { t.Click("ModifiedButtons/Plate"); }, false, true},
  };
  OpenSelected();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from the defaults, so nothing fitted for an earlier case shifts the
    // position.
    Stored() = data::SelectModified{};
    c.stored(Stored());
    c.open(*this);
    EXPECT_EQ(Get<engine::ui::Button>(P("Shop/ModifiedPanel/Prev")).Interactable(), c.back);
    EXPECT_EQ(Get<engine::ui::Button>(P("Shop/ModifiedPanel/Next")).Interactable(), c.forward);
    if (GarageShown("PlateHolder/PlatePanel")) Click("PlateHolder/PlatePanel/Cancel");
  }
}

TEST_F(ShopTest, StepsShowEachOptionWithItsFaceAndTheEmptyOptionIsFree) {
  OpenSelected();
  Guard();
  EXPECT_TRUE(PanelIn());
  // The row opens on what is fitted, here no guard, so there is nothing to buy yet.
  EXPECT_FALSE(BuyFace());
  Step(true);
  EXPECT_EQ(Model(0).GuardIndex(), 0);
  EXPECT_TRUE(Model(0).guards.at(0)->ActiveSelf()) << "the stand model shows the first guard";
  EXPECT_TRUE(BuyFace());
  EXPECT_TRUE(PriceShown());
  EXPECT_EQ(Text("Shop/ModifiedPanel/Price/Value"), "500");
  Step(false);
  // The model uses -1 for no guard, which matches position 0 of the row.
  EXPECT_EQ(Model(0).GuardIndex(), -1);
  EXPECT_FALSE(Model(0).guards.at(0)->ActiveSelf());
  EXPECT_FALSE(BuyFace());
  EXPECT_FALSE(PriceShown());
  EXPECT_FALSE(Get<engine::ui::Button>(P("Shop/ModifiedPanel/Prev")).Interactable());
}

TEST_F(ShopTest, WithOneGuardOnTheModelOneStepReachesTheEnd) {
  OpenSelected();
  // With one guard the row has just two positions, none and the guard. The list is cut before the
  // category opens, so the ends of the row are worked out from the short list.
  Model(0).guards.resize(1);  // a model authored with a single guard
  Guard();
  Step(true);
  EXPECT_TRUE(Get<engine::ui::Button>(P("Shop/ModifiedPanel/Prev")).Interactable());
  EXPECT_FALSE(Get<engine::ui::Button>(P("Shop/ModifiedPanel/Next")).Interactable());
}

TEST_F(ShopTest, FittingPaysThePriceOnlyWhenTheWholePriceIsThere) {
  struct Case {
    float money;
    bool fitted;
  };
  OpenSelected();
  // The two amounts sit on either side of the price of 500: exactly enough leaves 0, and one short
  // must leave all 499 untouched.
  for (Case c : {Case{500, true}, Case{499, false}}) {
    SCOPED_TRACE(c.money);
    // Puts back both the stored choice and the saved row. Without this the second case would begin
    // with the guard that the first one paid for.
    Stored().SetGuard(0);
    Trucks().SetGuardValue("0-0-0-0-0-0-0-0-0-0-0-0-");
    Pool().SaveData().SetMoney(c.money);
    Guard();
    Step(true);
    Fit();
    EXPECT_FLOAT_EQ(Money(), c.fitted ? 0 : 499);
    EXPECT_EQ(Stored().Guard(), c.fitted ? 1 : 0);
    // The saved row has one number per truck, each followed by a dash, and truck 0 comes first.
    EXPECT_EQ(Run("pref SelectGuardIds")["value"], c.fitted ? "1-0-0-0-0-0-0-0-0-0-0-0-" : "0-0-0-0-0-0-0-0-0-0-0-0-");
    EXPECT_EQ(GarageShown("InsufficientMoney"), !c.fitted);
    EXPECT_FALSE(PanelIn()) << "the slide-in panel closes either way";
    // Paying changes the stored choice and not the model, which has shown the guard since the
    // step.
    EXPECT_EQ(Model(0).GuardIndex(), 0) << "the option stays on the model, paid or not";
    if (!c.fitted) Click("InsufficientMoney/Box/Ok");
    Click("ModifiedButtons/Wheel");  // so the guard button can be pressed again
  }
}

TEST_F(ShopTest, WhatAnOptionCostsDependsOnWhatIsFitted) {
  struct Case {
    const char* name;
    std::function<void(ShopTest&)> run;
    float cost;
    std::function<bool(data::SelectModified&)> stored;
  };
  // An option is free when it is the empty one or already fitted. Wheel 0 is a real wheel, so
  // going from 2 back to 0 costs the full 500, while the same two steps on the roof horn end at
  // the empty option and cost nothing.
  const Case cases[] = {
      {"the first wheel while another is fitted",
       [](ShopTest& t) {
         t.Stored().SetWheel(2);
         t.Click("ModifiedButtons/Wheel");
         t.Step(false);
         t.Step(false);
         EXPECT_TRUE(t.BuyFace());
         t.Fit();
       },
       500, [](auto& s) { return s.Wheel() == 0; }},
      {"the empty roof horn",
       [](ShopTest& t) {
         t.Stored().SetHornRof(2);
         t.HornRof();
         t.Step(false);
         t.Step(false);
         EXPECT_FALSE(t.BuyFace());
         t.Fit();
       },
       0, [](auto& s) { return s.HornRof() == 0; }},
      {"the fitted colour again",
       [](ShopTest& t) {
         t.Click("ModifiedButtons/Color");
         t.Step(true);
         t.Step(false);
         EXPECT_FALSE(t.BuyFace());
         t.Fit();
       },
       0, [](auto& s) { return s.Color() == 0; }},
  };
  OpenSelected();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click("ModifiedButtons/Plate");  // any other category first, so every button is pressable
    Click("PlateHolder/PlatePanel/Cancel");
    Pool().SaveData().SetMoney(1000);
    c.run(*this);
    EXPECT_FLOAT_EQ(Money(), 1000 - c.cost);
    EXPECT_TRUE(c.stored(Stored()));
  }
  EXPECT_EQ(Run("pref SelectHornRofIds")["value"], "0-0-0-0-0-0-0-0-0-0-0-0-");
  EXPECT_EQ(Run("pref SelectWheelIds")["value"], "0-0-0-0-0-0-0-0-0-0-0-0-");
}

TEST_F(ShopTest, OpeningACategoryPutsAnUnpaidPreviewBack) {
  OpenSelected();
  Click("ModifiedButtons/Color");
  Step(true);
  Step(true);
  EXPECT_EQ(Model(0).ColorIndex(), 2);
  // Opening another category sets the model back to the stored colour 0. Steps never touch the
  // stored choice, only a fitted option does.
  Guard();
  EXPECT_EQ(Model(0).ColorIndex(), 0);
  EXPECT_EQ(Stored().Color(), 0);
}

TEST_F(ShopTest, TheCameraGoesToEachCategoryAndBackThroughTheColourView) {
  OpenSelected();
  Click("ModifiedButtons/Color");
  EXPECT_TRUE(CameraFired().empty()) << "the camera is already in the main view";
  EXPECT_FALSE(Pressable("ModifiedButtons/Color")) << "an open category cannot be opened again";
  // The colour view turns the truck on its stand by 30 degrees, and the wheel category turns it
  // straight again.
  EXPECT_FLOAT_EQ(Manager().propertyUI.trucks.at(0)->LocalRotation().EulerAngles().y, 30.0f);
  Click("ModifiedButtons/Wheel");
  EXPECT_FLOAT_EQ(Manager().propertyUI.trucks.at(0)->LocalRotation().EulerAngles().y, 0.0f);
  // Gives the camera time to arrive, so that `atWheel` is the place of the wheel view and not a
  // point on the way.
  Run("wait 1");
  EXPECT_EQ(Manager().cameraAnimator->View(), "Wheel");
  engine::Vec3 atWheel = Manager().cameraAnimator->Object().LocalPosition();
  Click("ModifiedButtons/Color");
  EXPECT_TRUE(Pressable("ModifiedButtons/Wheel"));
  Run("wait 1");
  // Colour uses the main view, so going back to it fires "Finish" and no trigger of its own. The
  // list keeps everything fired since the test began.
  EXPECT_EQ(CameraFired(), (std::vector<std::string>{"MainToWheel", "Finish"}));
  EXPECT_EQ(Manager().cameraAnimator->View(), GarageCamera::kMain);
  // View() is only a name. Comparing positions makes sure that the camera itself has left the
  // wheel view.
  EXPECT_GT(engine::Distance(Manager().cameraAnimator->Object().LocalPosition(), atWheel), 1.0f)
      << "the camera really moved";
  // The guard and roof-horn sub-menu stays open for its two categories only.
  Guard();
  EXPECT_TRUE(GarageShown("ModifiedButtons/PartsMenu"));
  Click("ModifiedButtons/Paint");
  EXPECT_FALSE(GarageShown("ModifiedButtons/PartsMenu"));
  EXPECT_EQ(CameraFired().back(), "MainToPaint");
}

TEST_F(ShopTest, BrowsingAwayClosesThePanelAndFreesEveryCategoryButton) {
  // Truck 1 has to be owned as well, so that Select can be used on the truck that Next brings up.
  Trucks().SetBuyTruckValue("0-1-");
  OpenSelected();
  Click("ModifiedButtons/Wheel");
  ASSERT_TRUE(PanelIn());
  Click("Next");
  EXPECT_FALSE(PanelIn());
  Click("Select");
  // Normally the button of an open category cannot be pressed. Here the category is still Wheel
  // but its panel has closed, so the button must be free or the player could not open the panel
  // again.
  EXPECT_TRUE(Pressable("ModifiedButtons/Wheel"));
  EXPECT_EQ(Manager().modifiedPanel.State(), data::MyEnums::ModifiedState::Wheel) << "the category stays open";
}

TEST_F(ShopTest, APlateTypedAndCancelledGoesBackAndAConfirmedOneIsEveryTrucks) {
  Trucks().SetBuyTruckValue("0-1-");
  OpenSelected();
  Click("ModifiedButtons/Plate");
  EXPECT_EQ(Get<engine::ui::InputField>(P("PlateHolder/PlatePanel/Input")).Value(), "AB 12");
  EXPECT_TRUE(GarageShown("PlateHolder/NotClose"));
  // Typing writes to the model's plate at once, but the stored plate waits for Ok. That is why
  // Cancel can restore "AB 12" in both places.
  Run("type " + P("PlateHolder/PlatePanel/Input") + " zz9");
  EXPECT_EQ(Model(0).plateText->Text(), "zz9") << "shown as typed";
  Click("PlateHolder/PlatePanel/Cancel");
  EXPECT_EQ(Model(0).Plate(), "AB 12");
  EXPECT_EQ(Trucks().Plate(), "AB 12");
  EXPECT_FALSE(GarageShown("PlateHolder/NotClose"));
  EXPECT_EQ(CameraFired(), (std::vector<std::string>{"MainToPlate", "Finish"}));

  Click("ModifiedButtons/Wheel");
  Click("ModifiedButtons/Plate");
  // The quotes keep "LH 77" together as one argument despite its space.
  Run("type " + P("PlateHolder/PlatePanel/Input") + " \"LH 77\"");
  Click("PlateHolder/PlatePanel/Ok");
  EXPECT_EQ(Run("pref Plate")["value"], "LH 77");
  EXPECT_FLOAT_EQ(Money(), 5000) << "the plate costs nothing";
  // The plate is stored once for all trucks and not per truck like the other choices, so truck 1
  // shows it without having been edited.
  Click("Next");
  EXPECT_EQ(Model(1).Plate(), "LH 77");
}

}  // namespace
}  // namespace garage::test

namespace garage::test {
namespace {

TEST_F(GarageTest, WhatTheShopFitsShowsOnTheHubsModel) {
  FinishMainTutorial();
  // Exactly the price of one guard, so the purchase below goes through with nothing to spare.
  Pool().SaveData().SetMoney(500);
  Open();
  Click("Select");
  Click("ModifiedButtons/GuardHorn");
  Click("ModifiedButtons/PartsMenu/Guard");
  Click("Shop/ModifiedPanel/Next");
  Click("Shop/ModifiedPanel/Buy");
  Click("Back");
  // The hub has a truck model of its own, apart from the one on the garage stand, so the guard can
  // appear here only by way of the stored choice.
  engine::GameObject& hubModel = At("HomeRoom/Truck 0");
  // Checked first because ActiveSelf ignores the parents: the guard below could read as active
  // inside a truck that is not shown.
  ASSERT_TRUE(hubModel.ActiveInHierarchy()) << "the hub shows the selected truck's model";
  EXPECT_TRUE(At("HomeRoom/Truck 0/Model/Guards/Guard 0").ActiveSelf());
  EXPECT_FALSE(At("GarageRoom").ActiveSelf()) << "the garage's room leaves with its screen";
  Run("click Canvas/Home/Jobs");
  EXPECT_FALSE(At("HomeRoom").ActiveSelf()) << "and the hub's with the hub";
}

}  // namespace
}  // namespace garage::test

// The truck showroom of the garage screen: browsing, buying, selling for
// half, selecting, and money by advertisement.
#include "garage_fixture.h"

#include <filesystem>
#include <stdexcept>

#include "engine/store/sqlite_pref_store.h"

namespace garage::test {
namespace {

using MyEnums = data::MyEnums;

// Drives the garage screen through its buttons and compares what the widgets show with what the
// truck and money data hold, and in places with what the preference store holds. Tests that need a
// given starting state write it through the data setters before Open(); Next, Previous, Select and
// BuySell then act on the truck on display. Owned trucks are kept as a text of ids, each followed
// by a dash, so "0-1-" means trucks 0 and 1. The last test needs no screen and checks only how a
// balance is written.
TEST_F(GarageTest, AFreshInstallShowsTruckZeroOwnedAndItCannotBeSoldOnceSelected) {
  Open();
  EXPECT_EQ(Text("Info/Name"), "Varda C280");
  EXPECT_TRUE(GarageShown("Select"));
  EXPECT_FALSE(GarageShown("BuySell"));
  EXPECT_FALSE(GarageShown("Price"));
  EXPECT_FALSE(Pressable("Previous"));
  EXPECT_TRUE(Pressable("Next"));
  EXPECT_FALSE(GarageShown("ModifiedButtons"));
  EXPECT_TRUE(Manager().propertyUI.trucks.at(0)->ActiveInHierarchy()) << "truck 0 stands on the stand";

  Click("Select");
  EXPECT_FALSE(GarageShown("Select"));
  EXPECT_FALSE(GarageShown("BuySell")) << "truck 0 is never for sale";
  EXPECT_FALSE(GarageShown("Price"));
  EXPECT_TRUE(GarageShown("ModifiedButtons"));
  EXPECT_EQ(Get<engine::ui::Image>(P("Info")).sprite, &Faces().modifiedBg);
}

TEST_F(GarageTest, BuyingNeedsTheWholePriceAndSelectsTheTruck) {
  struct Case {
    float money;
    bool bought;
    float left;
  };
  // Truck 1 costs 24000, so the two cases sit on either side of the limit: the exact price buys
  // and leaves 0, while one less buys nothing and leaves the money as it was.
  for (Case c : {Case{24000, true, 0}, Case{23999, false, 23999}}) {
    SCOPED_TRACE(c.money);
    // Both passes run in the same game, so ownership and selection are reset here; otherwise the
    // truck bought in the first pass would still be owned in the second.
    Trucks().SetBuyTruckValue("0-");
    Trucks().SetSelectTrukId(0);
    Pool().SaveData().SetMoney(c.money);
    Open();
    Click("Next");
    ASSERT_EQ(Text("Price/Value"), "24000");
    ASSERT_EQ(Get<engine::ui::Image>(P("BuySell")).sprite, &Faces().buy);
    Click("BuySell");
    EXPECT_FLOAT_EQ(Money(), c.left);
    EXPECT_EQ(Text("Balance/Money"), c.bought ? "0" : "23999");
    EXPECT_EQ(GarageShown("InsufficientMoney"), !c.bought);
    if (c.bought) {
      EXPECT_EQ(Trucks().BuyTruckValue(), "0-1-");
      EXPECT_EQ(Trucks().SelectTrukId(), 1);
      EXPECT_EQ(Run("pref BuyTruckIds")["value"], "0-1-");
      // The selected view: modifications offered, the truck sells for half.
      EXPECT_TRUE(GarageShown("ModifiedButtons"));
      EXPECT_EQ(Get<engine::ui::Image>(P("BuySell")).sprite, &Faces().sell);
      EXPECT_EQ(Text("Price/Value"), "12000");
    } else {
      EXPECT_EQ(Trucks().BuyTruckValue(), "0-");
      EXPECT_EQ(Trucks().SelectTrukId(), 0);
      EXPECT_FALSE(GarageShown("ModifiedButtons"));
      Click("InsufficientMoney/Box/Ok");
      EXPECT_FALSE(GarageShown("InsufficientMoney"));
    }
    Click("Back");
  }
}

// As a kill between the two writes would: the purchase stops after the
// money is taken and before the truck is recorded.
TEST_F(GarageTest, APurchaseStoppedBetweenItsWritesTakesNoMoneyAndGivesNoTruck) {
  Trucks().SetBuyTruckValue("0-");
  Trucks().SetSelectTrukId(0);
  Pool().SaveData().SetMoney(30000);
  Open();
  Click("Next");
  // Throws only for the key that lists the owned trucks, so other writes, the money's among them,
  // go through. The exception must not leave Click below, or the test would end there.
  Pool().Store().SetWriteHook([](std::string_view key) {
    if (key == "BuyTruckIds") throw std::runtime_error("stopped between the writes");
  });
  Click("BuySell");
  // The hook has to go before the second try further down, which would otherwise stop at the same
  // write.
  Pool().Store().SetWriteHook(nullptr);
  EXPECT_FLOAT_EQ(Money(), 30000);
  EXPECT_EQ(Trucks().BuyTruckValue(), "0-");
  EXPECT_EQ(Text("Balance/Money"), "30000");
  // A second store opened on the same file reads what is on disk, not the values the running game
  // holds in memory.
  engine::store::SqlitePrefStore file(std::filesystem::path(dataDir) / "prefs.db");
  EXPECT_FLOAT_EQ(file.GetFloat("Money"), 30000) << "what the next launch reads";
  EXPECT_EQ(file.GetText("BuyTruckIds"), "0-");

  // The failed try must leave the truck on display and for sale, so one more press is enough:
  // 30000 - 24000 = 6000.
  Click("BuySell");
  EXPECT_FLOAT_EQ(Money(), 6000) << "the next try buys it";
  EXPECT_EQ(Trucks().BuyTruckValue(), "0-1-");
}

TEST_F(GarageTest, SellingKeepsTheOtherTrucksInOrderAndGoesBackToTruckZero) {
  // Ids 10 and 11 also contain the digit 1. A removal that matched characters instead of whole ids
  // would damage them, since "1-" is also the end of "11-".
  Trucks().SetBuyTruckValue("0-1-10-11-");
  Trucks().SetSelectTrukId(1);
  Trucks().selectModifieds.at(1).SetGuard(2);
  Open();
  Click("Select");
  ASSERT_EQ(Text("Price/Value"), "12000");
  Click("BuySell");
  EXPECT_EQ(Trucks().BuyTruckValue(), "0-10-11-");
  EXPECT_EQ(Run("pref BuyTruckIds")["value"], "0-10-11-");
  EXPECT_FLOAT_EQ(Money(), 12000);
  EXPECT_EQ(Trucks().SelectTrukId(), 0);
  EXPECT_EQ(Text("Info/Name"), "Varda C280");
  EXPECT_TRUE(GarageShown("Select")) << "the owned view of truck 0";
  EXPECT_FALSE(Pressable("Previous"));
  EXPECT_TRUE(Manager().propertyUI.trucks.at(0)->ActiveSelf());
  EXPECT_FALSE(Manager().propertyUI.trucks.at(1)->ActiveSelf());
  EXPECT_EQ(Trucks().selectModifieds.at(1).Guard(), 2) << "a sold truck keeps its fitted parts";
}

TEST_F(GarageTest, BrowsingNeverChangesTheSelectionAndReopeningShowsTheSelectedTruck) {
  // Owning 0 and 2 but not 1 lets the browsing below pass a truck for sale between two owned ones.
  Trucks().SetBuyTruckValue("0-2-");
  Trucks().SetSelectTrukId(0);
  Open();
  Click("Next");
  EXPECT_TRUE(GarageShown("BuySell")) << "truck 1 is for sale";
  Click("Next");
  EXPECT_TRUE(GarageShown("Select")) << "truck 2 is owned, not selected";
  EXPECT_FALSE(GarageShown("Price"));
  Click("Previous");
  Click("Next");
  EXPECT_EQ(Trucks().SelectTrukId(), 0);
  // Truck 2 is on display after Previous and Next, so nine more presses reach truck 11, the last
  // one.
  for (int i = 0; i < 9; ++i) Click("Next");
  EXPECT_FALSE(Pressable("Next")) << "the last truck";
  EXPECT_TRUE(Pressable("Previous"));
  Click("Back");
  EXPECT_FALSE(Manager().propertyUI.trucks.at(11)->ActiveSelf()) << "leaving takes the model off the stand";
  // Opening again must start from the stored selection, truck 0, and not from truck 11, where the
  // browsing ended.
  Open();
  EXPECT_EQ(Text("Info/Name"), "Varda C280");
  EXPECT_TRUE(Manager().propertyUI.trucks.at(0)->ActiveSelf());
}

TEST_F(GarageTest, TheBarsTellTheFirstTruckFromTheLastAndNameTheirUnits) {
  Open();
  const char* bars[] = {"Power", "Torque", "FuelTank"};
  // Reads the bars of whichever truck is on display, so the same lambda serves for the first truck
  // and, after eleven presses, for the last.
  auto fills = [&] {
    std::vector<float> f;
    for (const char* b : bars) f.push_back(Get<engine::ui::Image>(P(std::string("Info/") + b + "/Track/Bar")).FillAmount());
    return f;
  };
  std::vector<float> first = fills();
  EXPECT_EQ(Text("Info/Power/Value"), "280 hp");
  EXPECT_EQ(Text("Info/Torque/Value"), "560 Nm");
  EXPECT_EQ(Text("Info/FuelTank/Value"), "50 L");
  for (int i = 0; i < 11; ++i) Click("Next");
  std::vector<float> last = fills();
  for (size_t i = 0; i < first.size(); ++i) {
    // The first truck's bar must be clearly shorter, not just different: if the last fills 0.8,
    // the first has to stay below 0.6. The check below keeps the last bar short of full, where
    // larger figures could no longer be told apart.
    EXPECT_LT(first[i], 0.75f * last[i]) << bars[i];
    EXPECT_LT(last[i], 1.0f) << bars[i] << ": within the bar's scale";
  }
}

TEST_F(GarageTest, TheAdButtonFollowsTheRewardedAdAndPaysFiveHundred) {
  Open();
  EXPECT_FALSE(GarageShown("AddMoney")) << "no rewarded ad loaded yet";
  Click("Back");
  LoadAds();
  Open();
  ASSERT_TRUE(Pressable("AddMoney"));
  Run("ads watch");
  Click("AddMoney");
  Run("wait 5.2");
  EXPECT_FLOAT_EQ(Money(), 500);
  EXPECT_EQ(Text("Balance/Money"), "500");
}

TEST(GarageBalance, WholeAmountsShowWithoutDecimalsAndLargeOnesInSevenDigits) {
  struct Case {
    float money;
    const char* text;
  };
  // Seven significant digits still hold 1234567 in full. The nine digits of 123456789 do not fit,
  // so it is rounded and written with an exponent.
  for (Case c : {Case{0, "0"}, Case{12500, "12500"}, Case{1234567, "1234567"}, Case{12.5f, "12.5"},
                 Case{123456789.0f, "1.234568e+08"}})
    EXPECT_EQ(BalanceText(c.money), c.text) << c.money;
}

}  // namespace
}  // namespace garage::test

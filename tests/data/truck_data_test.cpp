/*
 * Covers the truck lists, which are kept as numbers each followed by a dash, from parsing the text
 * to saving a choice and loading it again. TruckData holds each list as text, as numbers and as
 * one record per truck, and a change has to reach all of them and the store together. Bad input
 * must be refused before any of these changes. The last test shows the case where loading discards
 * the stored lists and writes defaults.
 */
#include "data/dash_list.h"
#include "data_fixture.h"

namespace data::test {
namespace {

using State = MyEnums::ModifiedState;

struct ParseCase {
  const char* text;
  std::vector<int32_t> list;
};

TEST(DashList, ParsesEveryPieceBeforeTheLastDash) {
  // The dash ends a number instead of separating two, so 3-5 yields only 3 and the unfinished 5 is
  // dropped.
  const ParseCase cases[] = {{"3-0-", {3, 0}}, {"", {}}, {"3-5", {3}}, {"12-", {12}}, {"0-10-2147483647-", {0, 10, 2147483647}}};
  for (const ParseCase& c : cases) {
    EXPECT_EQ(ParseDashList(c.text), c.list) << c.text;
    std::string text = c.text;
    // Only a text that is empty or ends in a dash can be rebuilt exactly; 3-5 would come back as
    // 3-.
    if (text.empty() || text.back() == '-') {
      EXPECT_EQ(FormatDashList(c.list), text);
    }
  }
  // Empty pieces, signs and spaces are refused, and so is 2147483648, one more than an int32_t can
  // hold.
  for (const char* bad : {"x-", "1--", "1-+2-", " 1-", "2147483648-"}) {
    EXPECT_THROW(ParseDashList(bad), std::invalid_argument) << bad;
  }
}

struct ChoiceCase {
  State part;
  int32_t truck;
  int32_t value;
  const char* key;
  const char* stored;
};

class SavingAChoice : public PoolTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SavingAChoice, StoresTheRebuiltListAndKeepsTheRecordInStep) {
  const ChoiceCase& c = GetParam();
  TruckData& t = Launch().TruckData();
  t.SaveChoice(c.part, c.truck, c.value);
  EXPECT_EQ(OpenStore()->GetText(c.key), c.stored);

  // A new launch rebuilds the records from the file, so the check below does not depend on what
  // SaveChoice left in memory.
  TruckData& again = Launch().TruckData();
  const SelectModified& m = again.selectModifieds.at(size_t(c.truck));
  // Picture is the fallback, so another part added to the cases needs its own branch here.
  int32_t fitted = c.part == State::Guard     ? m.Guard()
                   : c.part == State::HornRof ? m.HornRof()
                   : c.part == State::Wheel   ? m.Wheel()
                   : c.part == State::Color   ? m.Color()
                                              : m.Picture();
  EXPECT_EQ(fitted, c.value);
}

// Only the chosen truck's entry changes: colour 2 for truck 11 turns the final 11 of the defaults
// into 2 and leaves the other entries alone.
INSTANTIATE_TEST_SUITE_P(
    Parts, SavingAChoice,
    ::testing::Values(ChoiceCase{State::Picture, 3, 1, "SelectPaintIds", "0-0-0-1-0-0-0-0-0-0-0-0-"},
                      ChoiceCase{State::Color, 11, 2, "SelectColorIds", "0-1-2-3-4-5-6-7-8-9-10-2-"},
                      ChoiceCase{State::Guard, 0, 2, "SelectGuardIds", "2-0-0-0-0-0-0-0-0-0-0-0-"},
                      ChoiceCase{State::HornRof, 5, 1, "SelectHornRofIds", "0-0-0-0-0-1-0-0-0-0-0-0-"},
                      ChoiceCase{State::Wheel, 7, 4, "SelectWheelIds", "0-0-0-0-0-0-0-4-0-0-0-0-"}));

TEST_F(PoolTest, ABadChoiceOrListTextIsRefusedAndChangesNothing) {
  TruckData& t = Launch().TruckData();
  // Trucks run from 0 to 11, so 12 and -1 lie just outside.
  EXPECT_THROW(t.SaveChoice(State::Color, 12, 1), std::out_of_range);
  EXPECT_THROW(t.SaveChoice(State::Color, -1, 1), std::out_of_range);
  // Plate is a valid state but has no list of numbers, so it is an invalid argument and not a
  // range error.
  EXPECT_THROW(t.SaveChoice(State::Plate, 0, 1), std::invalid_argument);
  EXPECT_THROW(t.SetWheelValue("0-0-x-0-"), std::invalid_argument);
  EXPECT_THROW(t.SetBuyTruckValue("0-five-"), std::invalid_argument);
  EXPECT_EQ(t.ColorValue(), "0-1-2-3-4-5-6-7-8-9-10-11-");
  // The text began with valid zeros before the x, so the full list shows that no partial result
  // was kept.
  EXPECT_EQ(t.wheelList, std::vector<int32_t>(12, 0));
  EXPECT_EQ(t.buyTruckIds, std::vector<int32_t>{0});
  EXPECT_EQ(OpenStore()->GetText("SelectWheelIds"), "0-0-0-0-0-0-0-0-0-0-0-0-");
  EXPECT_EQ(OpenStore()->GetText("BuyTruckIds"), "0-");
}

TEST_F(PoolTest, BuyingATruckAppendsItsIdAndOwnershipSurvivesARestart) {
  TruckData& t = Launch().TruckData();
  // Appending 5- to the default 0- gives 0-5-; the dash must be part of what is added or the new
  // id would be dropped on parsing.
  t.SetBuyTruckValue(t.BuyTruckValue() + "5-");
  t.SetSelectTrukId(5);
  t.SetPlate("LH 2024");
  EXPECT_EQ(t.buyTruckIds, (std::vector<int32_t>{0, 5}));
  TruckData& again = Launch().TruckData();
  EXPECT_EQ(again.BuyTruckValue(), "0-5-");
  EXPECT_EQ(again.buyTruckIds, (std::vector<int32_t>{0, 5}));
  EXPECT_TRUE(again.OwnsTruck(5));
  EXPECT_FALSE(again.OwnsTruck(3));
  EXPECT_EQ(again.SelectTrukId(), 5);
  EXPECT_EQ(again.Plate(), "LH 2024");
}

TEST_F(PoolTest, AGuardTextOfNineCharactersResetsAllFiveLists) {
  auto store = OpenStore();
  // These nine characters lack the final dash. The guard text alone decides, so the colours and
  // paints below are replaced although they are complete.
  store->SetText("SelectGuardIds", "0-0-0-0-0");
  store->SetText("SelectColorIds", "5-5-5-5-5-5-5-5-5-5-5-5-");
  store->SetText("SelectPaintIds", "1-1-1-1-1-1-1-1-1-1-1-1-");
  // Closes the test's store so that the launch opens the file with these values already written.
  store.reset();
  TruckData& t = Launch().TruckData();
  EXPECT_EQ(t.ColorValue(), "0-1-2-3-4-5-6-7-8-9-10-11-");
  EXPECT_EQ(t.PictureValue(), "0-0-0-0-0-0-0-0-0-0-0-0-");
  // The defaults are written back to the file, not just used in memory, so the stored colours of 5
  // are gone.
  EXPECT_EQ(OpenStore()->GetText("SelectColorIds"), "0-1-2-3-4-5-6-7-8-9-10-11-");
  EXPECT_TRUE(LogLines("Stored").empty()) << "a short guard text is a fresh install, not damage";
}

}  // namespace
}  // namespace data::test

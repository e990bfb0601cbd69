// The driver agency in the real menu scene: the candidates, paging, hiring
// and dismissing.
#include "../home/menu_fixture.h"

#include "data/game_resource.h"
#include "data/shared_content.h"
#include "drivers/agency_marks.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace menus::test {
namespace {

const std::string kAgency = "Canvas/Drivers/";

// Works the agency the way a player does, by console clicks on object paths, and reads the result
// back from labels, sprites and the saved data. A test calls OpenAgency first, because the card
// helpers look up objects by their path under kAgency.
class DriverAgencyTest : public MenuTest {
 protected:
  // The profile wears picture 1, so driver 1 is never for hire.
  void OpenAgency() {
    CreateProfile();
    Run("click Canvas/Home/Drivers");
  }
  // The id is used directly as the index into the catalogue; an id outside it throws instead of
  // reading past the end.
  const data::Driver& Driver(int id) { return data::SharedGameResource().Drivers.at(size_t(id)); }
  std::string CardName(int card) { return TextAt(kAgency + "Card" + std::to_string(card) + "/Name"); }
  std::string CardPrice(int card) { return TextAt(kAgency + "Card" + std::to_string(card) + "/Price/Money"); }
  // Compares the sprite's address with that of the shared dismiss mark, so a second image with the
  // same look would not count.
  bool CardMarksDismiss(int card) {
    return Get<engine::ui::Image>(kAgency + "Card" + std::to_string(card) + "/Select").sprite ==
           drivers::DismissMark().get();
  }
  bool Pressable(const std::string& name) { return Get<engine::ui::Button>(kAgency + name).Pressable(); }
  // Joins the names of the four cards into one string with a bar after each, the same form PageOf
  // builds, so one comparison checks both content and order.
  std::string Page() {
    std::string names;
    for (int i = 0; i < 4; ++i) names += CardName(i) + "|";
    return names;
  }
  std::string PageOf(std::initializer_list<int> ids) {
    std::string names;
    for (int id : ids) names += Driver(id).Name + "|";
    return names;
  }
  // Opens card `card` and presses the hire or dismiss button.
  void HireOrDismiss(int card) {
    Run("click " + kAgency + "Card" + std::to_string(card));
    Run("click " + kAgency + "SelectDrive/Card/Hire");
  }
};

TEST_F(DriverAgencyTest, TheCandidatesAreTheCatalogueLessThePlayersOwnPictureInOrderFourAPage) {
  OpenAgency();
  struct Turn {
    const char* press;
    std::initializer_list<int> page;
    bool previous, next;
  };
  // Eight candidates fill exactly two pages. Id 1 is skipped, so the first page ends at 4, and
  // each page can turn in one direction only.
  const Turn turns[] = {{nullptr, {0, 2, 3, 4}, false, true},
                        {"Next", {5, 6, 7, 8}, true, false},
                        {"Previous", {0, 2, 3, 4}, false, true}};
  for (const Turn& t : turns) {
    if (t.press) Run("click " + kAgency + t.press);
    EXPECT_EQ(Page(), PageOf(t.page)) << (t.press ? t.press : "opening");
    EXPECT_EQ(Pressable("Previous"), t.previous);
    EXPECT_EQ(Pressable("Next"), t.next);
  }
  // Leaving on the second page and coming back starts again from the first.
  Run("click " + kAgency + "Next");
  Run("click " + kAgency + "Back");
  Run("click Canvas/Home/Drivers");
  EXPECT_EQ(Page(), PageOf({0, 2, 3, 4}));
  EXPECT_FALSE(Pressable("Previous"));
  EXPECT_TRUE(Pressable("Next"));
}

TEST_F(DriverAgencyTest, HiringTakesTheExactPriceAndDismissingPaysNothingBack) {
  const int price = Driver(2).Money;  // card 1 on the first page
  OpenAgency();
  struct Case {
    float money;
    bool hired;
  };
  // The refused case must come first: once driver 2 is hired, the same button would dismiss him.
  // Half a unit short buys nothing, while the exact price leaves 0.
  for (Case c : {Case{float(price) - 0.5f, false}, Case{float(price), true}}) {
    Pool().SaveData().SetMoney(c.money);
    HireOrDismiss(1);
    EXPECT_EQ(Shown(kAgency + "InsufficientMoney"), !c.hired) << c.money;
    EXPECT_EQ(Pool().Drivers().Values(), c.hired ? "2" : "") << c.money;
    EXPECT_FLOAT_EQ(Pool().SaveData().Money(), c.hired ? 0 : c.money);
    // A refusal leaves the message and the driver's card open. Both are closed so that the second
    // round starts from the list again.
    if (!c.hired) {
      Run("click " + kAgency + "InsufficientMoney/Box/Ok");
      Run("click " + kAgency + "SelectDrive/Card/Close");
    }
  }
  EXPECT_FALSE(Shown(kAgency + "SelectDrive"));
  EXPECT_TRUE(CardMarksDismiss(1)) << "the mark changes at once";
  EXPECT_EQ(CardPrice(1), std::to_string(price)) << "the price reads 0 only from the next page fill";
  EXPECT_EQ(TextAt(kAgency + "MoneyBox/Money"), "0");

  // Turning the page away and back fills the cards anew, and only then does the hired driver's
  // price read 0.
  Run("click " + kAgency + "Next");
  Run("click " + kAgency + "Previous");
  EXPECT_EQ(CardPrice(1), "0");
  Run("click " + kAgency + "Card1");
  EXPECT_EQ(TextAt(kAgency + "SelectDrive/Card/PRICE"), "0");
  EXPECT_EQ(TextAt(kAgency + "SelectDrive/Card/SPEED"), "%" + std::to_string(Driver(2).Fast) + " FASTER");
  Run("click " + kAgency + "SelectDrive/Card/Hire");  // dismiss
  EXPECT_EQ(Pool().Drivers().Values(), "");
  EXPECT_FLOAT_EQ(Pool().SaveData().Money(), 0);
  // Unlike hiring, dismissing puts back both the mark and the full price at once, without a page
  // turn.
  EXPECT_FALSE(CardMarksDismiss(1));
  EXPECT_EQ(CardPrice(1), std::to_string(price));

  Pool().SaveData().SetMoney(float(price) + 100);
  HireOrDismiss(1);
  EXPECT_EQ(Pool().Drivers().Values(), "2");
  EXPECT_FLOAT_EQ(Pool().SaveData().Money(), 100) << "hiring again costs the full price";
}

TEST_F(DriverAgencyTest, TheExtraMoneyAdPaysAndRedrawsTheMoney) {
  OpenAgency();
  EXPECT_FALSE(Shown(kAgency + "AddMoney")) << "no rewarded ad loaded";
  LoadAds();
  // The agency is left and opened again after the ads have loaded, and the button is expected on
  // that new opening.
  Run("click " + kAgency + "Back");
  Run("click Canvas/Home/Drivers");
  ASSERT_TRUE(Shown(kAgency + "AddMoney"));
  float money = Pool().SaveData().Money();
  Run("ads watch");
  Run("click " + kAgency + "AddMoney");
  // The balance is read only after this wait, since the reward belongs to the end of the ad and
  // not to the click.
  Run("wait 5.5");
  EXPECT_FLOAT_EQ(Pool().SaveData().Money(), money + 500);
  EXPECT_EQ(TextAt(kAgency + "MoneyBox/Money"), std::to_string(int(money) + 500));
}

}  // namespace
}  // namespace menus::test

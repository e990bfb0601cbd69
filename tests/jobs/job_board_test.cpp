// The job board in the real menu scene: paging, the ad card, the level gate
// and picking a job.
#include "../home/menu_fixture.h"

#include <set>

#include "data/game_resource.h"
#include "data/shared_content.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "jobs/jobs_control.h"

namespace menus::test {
namespace {

// Opens the board and reads it by object path. Tests that need ads, another level or no network
// set these up before OpenBoard, so that the board already opens under those conditions.
class JobBoardTest : public MenuTest {
 protected:
  // `inTutorial`: as on a fresh install, with the menu tutorial running.
  void OpenBoard(bool inTutorial = false) {
    // The profile comes first, since the menu tutorial and the job board are reached from the hub
    // it leads to.
    CreateProfile();
    if (!inTutorial) FinishMainTutorial();
    EnterBoard();
    Run("frames 1");
  }
  jobs::JobsControl& Board() { return Get<jobs::JobsControl>("Canvas/Jobs"); }
  const std::vector<data::Mission>& Catalogue() { return data::SharedGameResource().Missions; }
  bool Interactable(const std::string& button) { return Get<engine::ui::Button>("Canvas/Jobs/" + button).Interactable(); }
  std::string Card(int i, const std::string& part) { return TextAt("Canvas/Jobs/Card" + std::to_string(i) + "/" + part); }
  // Cards showing the watch-ad button.
  std::vector<int> AdCards() {
    // Goes by the Lock button, so an ad card whose job is above the player's level is not listed.
    // Tests that rely on this list raise the level to 20 first.
    std::vector<int> out;
    for (int i = 0; i < 4; ++i)
      if (Shown("Canvas/Jobs/Card" + std::to_string(i) + "/Lock")) out.push_back(i);
    return out;
  }
  // Rounds up to whole pages of four: 8 jobs give 2 pages and 9 give 3.
  int Pages() { return int(Catalogue().size() + 3) / 4; }
};

TEST_F(JobBoardTest, PagingEnablesTheArrowsByPageAndReopeningStartsOnTheFirstPage) {
  OpenBoard();
  // With fewer than three pages, one press of Next would already reach the last page, and no page
  // would have both arrows enabled.
  ASSERT_GE(Pages(), 3);
  EXPECT_EQ(Card(0, "MissionName"), Catalogue()[0].MissionName);
  EXPECT_FALSE(Interactable("Previous"));
  EXPECT_TRUE(Interactable("Next"));
  Run("click Canvas/Jobs/Next");
  // Slot i of page p shows catalogue entry 4 * p + i, counting pages from 0, so the second page
  // starts at entry 4.
  EXPECT_EQ(Card(0, "MissionName"), Catalogue()[4].MissionName);
  EXPECT_TRUE(Interactable("Previous"));
  EXPECT_TRUE(Interactable("Next"));
  // One press has been made already, hence the start at 2. With three pages this presses once more
  // and lands on the last.
  for (int page = 2; page < Pages(); ++page) Run("click Canvas/Jobs/Next");
  EXPECT_FALSE(Interactable("Next")) << "the last page";
  EXPECT_EQ(Card(0, "MissionName"), Catalogue()[size_t(4 * (Pages() - 1))].MissionName);
  Run("click Canvas/Jobs/Previous");
  EXPECT_EQ(Card(0, "MissionName"), Catalogue()[size_t(4 * (Pages() - 2))].MissionName);
  EXPECT_TRUE(Interactable("Next"));
  // The board is on page Pages() - 2 here, so that many presses lead back to page 0.
  for (int page = Pages() - 2; page > 0; --page) Run("click Canvas/Jobs/Previous");
  EXPECT_FALSE(Interactable("Previous"));
  EXPECT_EQ(Card(0, "MissionName"), Catalogue()[0].MissionName);

  // Leaves from the second page, so that reopening has a page to reset.
  Run("click Canvas/Jobs/Next");
  Run("click Canvas/Jobs/Back");
  Run("click Canvas/Home/Jobs");
  EXPECT_EQ(Card(0, "MissionName"), Catalogue()[0].MissionName);
  EXPECT_FALSE(Interactable("Previous"));
  EXPECT_TRUE(Interactable("Next"));
}

TEST_F(JobBoardTest, AJobAboveThePlayersLevelIsRedWithNeitherButton) {
  OpenBoard();
  // The first page holds level 1 and 2 jobs; the player is level 1.
  for (int i = 0; i < 4; ++i) {
    const data::Mission& job = Catalogue()[size_t(i)];
    bool locked = job.Level > 1;
    std::string card = "Canvas/Jobs/Card" + std::to_string(i);
    EXPECT_EQ(Card(i, "Level"), "Lv. " + std::to_string(job.Level));
    EXPECT_EQ(Get<engine::ui::Text>(card + "/Level").color == engine::Color::White(), !locked) << i;
    // Either button will do for an unlocked job; a locked one must show neither.
    EXPECT_EQ(Shown(card + "/Select") || Shown(card + "/Lock"), !locked) << i;
  }
}

TEST_F(JobBoardTest, WithoutARewardedAdNoCardIsAnAdCard) {
  OpenBoard();
  EXPECT_TRUE(AdCards().empty());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Card(i, "Money"), std::to_string(Catalogue()[size_t(i)].Money));
}

TEST_F(JobBoardTest, TheAdCardPaysTheBonusIsNeverTheFirstCardInTheTutorialAndMovesWithThePage) {
  LoadAds();
  Pool().Profil().SetLevel(20);  // every job unlocked, so the watch-ad button always shows
  OpenBoard(true);
  std::set<int> drawn;
  for (int visit = 0; visit < 12; ++visit) {
    std::vector<int> ad = AdCards();
    // Exactly one card carries the ad on a visit, which makes `ad[0]` below valid.
    ASSERT_EQ(ad.size(), 1u);
    int card = ad[0];
    drawn.insert(card);
    EXPECT_NE(card, 0) << "the tutorial works on the first card";
    // The board has just been opened and so is on its first page, where the catalogue index is the
    // card number.
    int page = 0;
    EXPECT_EQ(Card(card, "Money"), std::to_string(Catalogue()[size_t(4 * page + card)].Money + 1000));
    // The bonus is 1000 money and 100 Xp. Xp is read from the card's own mission, not from its
    // text.
    EXPECT_EQ(Board().MissionUIs[size_t(card)].Mission().Xp, Catalogue()[size_t(card)].Xp + 100);
    // Away and back: the old ad card shows catalogue values unless drawn
    // again (the tour puts the paging buttons away, so page as they would).
    EXPECT_FALSE(Shown("Canvas/Jobs/Next"));
    // The two calls end on the first page again, so the loop below can index the catalogue by card
    // number alone.
    Board().PreviousNextButton(true);
    Board().PreviousNextButton(false);
    ASSERT_EQ(AdCards().size(), 1u);
    for (int i = 0; i < 4; ++i) {
      // AdCards() is read afresh because paging may have drawn another card; the remaining ones
      // must be back to plain pay.
      if (i != AdCards()[0]) {
        EXPECT_EQ(Card(i, "Money"), std::to_string(Catalogue()[size_t(i)].Money));
      }
    }
    Run("click Canvas/Jobs/Back");
    EnterBoard();
  }
  // With even odds among three cards, twelve visits would all land on the same one about once in
  // 177,000 runs.
  EXPECT_GT(drawn.size(), 1u) << "the ad card is drawn at random";
}

TEST_F(JobBoardTest, TheTourPutsThePagingAwayUntilItEnds) {
  OpenBoard(true);
  ASSERT_TRUE(Shown("Canvas/Jobs/JobLearing"));
  EXPECT_FALSE(Shown("Canvas/Jobs/Previous") || Shown("Canvas/Jobs/Next"));
  for (int i = 0; i < 5; ++i) Run("click Canvas/Jobs/JobLearing/Box/Next");
  ASSERT_TRUE(Shown("Canvas/Jobs/SelectDriver"));
  // An open driver panel hides the arrows as well, so they can be expected only after it closes.
  Board().SelectDrivePanleClose();
  EXPECT_TRUE(Shown("Canvas/Jobs/Previous") && Shown("Canvas/Jobs/Next"));
}

TEST_F(JobBoardTest, AnAdCardAboveThePlayersLevelKeepsItsLookButOffersNoButton) {
  LoadAds();
  Pool().SaveData().SetLearingMain(true);
  OpenBoard();
  // Visit until the ad card lands on a locked job of the first page.
  const data::Mission* locked = nullptr;
  // The draw is random, so the board is reopened up to 40 times until it gives the wanted case. If
  // it never does, `locked` stays null and the last check fails.
  for (int visit = 0; visit < 40 && !locked; ++visit) {
    // The index is read from the board because a locked ad card shows no Lock button, so AdCards()
    // would miss it.
    int card = Board().AdsMissionIndex;
    if (Board().MissionUIs[size_t(card)].showAds && Catalogue()[size_t(card)].Level > 1) {
      locked = &Catalogue()[size_t(card)];
      std::string path = "Canvas/Jobs/Card" + std::to_string(card);
      EXPECT_FALSE(Shown(path + "/Lock"));
      EXPECT_FALSE(Shown(path + "/Select"));
      EXPECT_EQ(Card(card, "Money"), std::to_string(locked->Money + 1000));
      EXPECT_NE(Get<engine::ui::Text>(path + "/Level").color, engine::Color::White());
    }
    Run("click Canvas/Jobs/Back");
    EnterBoard();
  }
  EXPECT_NE(locked, nullptr);
}

TEST_F(JobBoardTest, PickingAnOrdinaryCardStoresAnIndependentCopyAndShowsNoAd) {
  LoadAds();
  OpenBoard();
  int ordinary = 0;  // the first card is never the ad card before the tutorial is done
  Run("click Canvas/Jobs/Card0/Select");
  EXPECT_TRUE(Shown("Canvas/Jobs/SelectDriver"));
  EXPECT_FALSE(Shown("Canvas/Jobs/Next"));
  EXPECT_FALSE(Shown("Canvas/Jobs/Back"));
  EXPECT_FALSE(Pool().rewardMission);
  // Ads are loaded, so a count of 0 shows that the pick itself asked for none.
  EXPECT_EQ(Run("ads state")["shown"], 0);
  ASSERT_TRUE(Pool().Mission());
  EXPECT_EQ(Pool().Mission()->MissionName, Catalogue()[size_t(ordinary)].MissionName);
  EXPECT_EQ(Pool().Mission()->Money, Catalogue()[size_t(ordinary)].Money);
  // Writes through the const on purpose: if the stored job shared its data with the card or the
  // catalogue, the change would appear there.
  const_cast<data::Mission&>(*Pool().Mission()).Money = 1;
  EXPECT_EQ(Board().MissionUIs[0].Mission().Money, Catalogue()[0].Money);
  // Needed beside the check above: if card and catalogue both shared the stored job, they would
  // agree on 1.
  EXPECT_NE(Catalogue()[0].Money, 1);
  Run("click Canvas/Jobs/SelectDriver/Card/Close");
  EXPECT_TRUE(Shown("Canvas/Jobs/Next"));
  EXPECT_TRUE(Shown("Canvas/Jobs/Back"));
}

TEST_F(JobBoardTest, PickingTheAdCardAsksForARewardOfNoneAndCarriesTheBonus) {
  LoadAds();
  Pool().Profil().SetLevel(20);
  OpenBoard();
  // `at` throws when there is no ad card, where plain indexing would read past the end.
  int card = AdCards().at(0);
  Run("ads close");
  Run("click Canvas/Jobs/Card" + std::to_string(card) + "/Lock");
  EXPECT_TRUE(Pool().rewardMission);
  nlohmann::json state = Run("ads state");
  EXPECT_EQ(state["state"], "None");
  EXPECT_EQ(state["shown"], 1);
  // The bonus travels with the stored job while the catalogue keeps its plain pay.
  EXPECT_EQ(Pool().Mission()->Money, Catalogue()[size_t(card)].Money + 1000);
  EXPECT_FALSE(Board().MissionUIs[size_t(card)].showAds) << "a second pick shows no ad";
}

TEST_F(JobBoardTest, OfflineTheBoardSaysSoAndStillWorks) {
  Run("net offline");
  OpenBoard();
  EXPECT_TRUE(Shown("Canvas/Jobs/NotInternet"));
  // Forward and back leaves the first page showing, so Card0 is the first job again.
  Run("click Canvas/Jobs/Next");
  Run("click Canvas/Jobs/Previous");
  Run("click Canvas/Jobs/Card0/Select");
  EXPECT_TRUE(Shown("Canvas/Jobs/SelectDriver/Card/MyDriver/Drive"));
  // Undoes the offline setting at the end of the test.
  Run("net online");
}

}  // namespace
}  // namespace menus::test

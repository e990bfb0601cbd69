// Profile creation and editing in the real menu scene.
#include "menu_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/upper_text.h"

namespace menus::test {
namespace {

// One way of leaving the form unfinished: what is typed into its text fields and which pictures
// are chosen before the first Save. `name` becomes the suffix of the generated test, so it must be
// unique in the list and hold only characters that are valid in a test name.
struct Incomplete {
  const char* name;
  const char* company;
  const char* user;
  const char* plate;
  // False leaves that picture unchosen until the second half of the test, which then supplies it.
  bool userPicture;
  bool companyPicture;
};

class IncompleteProfile : public MenuTest, public ::testing::WithParamInterface<Incomplete> {};

TEST_P(IncompleteProfile, ShowsTheErrorAndStoresNothing) {
  const Incomplete& p = GetParam();
  TypeProfile(p.company, p.user, p.plate);
  if (p.userPicture) ChoosePicture("UserSprite");
  if (p.companyPicture) ChoosePicture("CompanySprite");
  Run("click Canvas/SelectInfo/Save");
  EXPECT_TRUE(Shown("Canvas/SelectInfo/Error"));
  EXPECT_TRUE(Shown("Canvas/SelectInfo")) << "the panel stays open";
  EXPECT_FALSE(Shown("Canvas/Home"));
  // Kind "missing" means the key was never written, which is stricter than an empty value. A save
  // that wrote some fields before finding another one blank would fail here.
  for (const char* key : {"SaveData", "UserName", "CompanyName", "Plate", "UserSpriteIndex", "CompanySpriteIndex"})
    EXPECT_EQ(Run(std::string("pref ") + key)["kind"], "missing") << key;
  // The player can still complete it.
  Run("click Canvas/SelectInfo/Error/Box/Ok");
  // All the texts are typed again, so this completes the form whichever field was blank.
  TypeProfile("north", "ada", "ab 12");
  // Only a picture skipped earlier is chosen now: OnlyThePlayerPicture picks just CompanySprite
  // here.
  if (!p.userPicture) ChoosePicture("UserSprite");
  if (!p.companyPicture) ChoosePicture("CompanySprite");
  Run("click Canvas/SelectInfo/Save");
  EXPECT_EQ(Pool().Profil().SaveData(), 1);
  EXPECT_FALSE(Shown("Canvas/SelectInfo/Error"));
}

// The first three cases vary the pictures with all texts filled in; the last three blank one text
// with both pictures chosen, so a missing check on one field can't hide behind another.
INSTANTIATE_TEST_SUITE_P(
    Cases, IncompleteProfile,
    ::testing::Values(Incomplete{"OnlyThePlayerPicture", "north", "ada", "ab 12", true, false},
                      Incomplete{"OnlyTheCompanyPicture", "north", "ada", "ab 12", false, true},
                      Incomplete{"NoPictures", "north", "ada", "ab 12", false, false},
                      Incomplete{"NoCompanyName", "", "ada", "ab 12", true, true},
                      Incomplete{"NoPlayerName", "north", "", "ab 12", true, true},
                      Incomplete{"NoPlate", "north", "ada", "", true, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MenuTest, NamesAndPlateAreStoredUpperCasedAsTypedWithTheChosenPictures) {
  // The ë shows that letters outside ASCII are raised too, and the spaces must survive.
  TypeProfile("north freight", "zoë ada", "ab 12");
  ChoosePicture("UserSprite", 3);
  ChoosePicture("CompanySprite", 2);
  Run("click Canvas/SelectInfo/Save");
  EXPECT_EQ(Run("pref CompanyName")["value"], "NORTH FREIGHT");
  EXPECT_EQ(Run("pref UserName")["value"], "ZOË ADA");
  EXPECT_EQ(Run("pref Plate")["value"], "AB 12");
  // The stored index is one less than the number passed to ChoosePicture: 3 is stored as 2, and 2
  // as 1 below. The two choices differ, so swapped keys would show.
  EXPECT_EQ(Run("pref UserSpriteIndex")["value"], 2);
  EXPECT_EQ(Run("pref CompanySpriteIndex")["value"], 1);
  EXPECT_EQ(Run("pref SaveData")["value"], 1);
}

TEST(UpperText, CapitalisesEveryScriptAndKeepsWhatHasNoUpperCase) {
  EXPECT_EQ(home::UpperText("ab 12-x"), "AB 12-X");
  EXPECT_EQ(home::UpperText("àéþ÷ÿ"), "ÀÉÞ÷Ÿ") << "÷ has no upper case; ÿ's lies outside Latin-1";
  // The result can be longer than the input: ß becomes SS, so six letters turn into seven.
  EXPECT_EQ(home::UpperText("łódź čaj straße"), "ŁÓDŹ ČAJ STRASSE");
  EXPECT_EQ(home::UpperText("αθήνα киев"), "ΑΘΉΝΑ КИЕВ");
  EXPECT_EQ(home::UpperText("日本"), "日本");
}

TEST_F(MenuTest, TheArrowsStopAtBothEndsOfThePictureList) {
  auto& prev = Get<engine::ui::Button>("Canvas/SelectInfo/UserSprite/Chooser/Prev");
  auto& next = Get<engine::ui::Button>("Canvas/SelectInfo/UserSprite/Chooser/Next");
  Run("click Canvas/SelectInfo/UserSprite/Select");
  EXPECT_NE(Get<engine::ui::Image>("Canvas/SelectInfo/UserSprite/Image").sprite, nullptr)
      << "the chooser opens on the first picture, not an empty slot";
  EXPECT_FALSE(prev.Interactable()) << "the first picture";
  EXPECT_TRUE(next.Interactable());
  int pictures = 0;
  // The cap ends the loop if Next never switches off; the check after it then fails instead of the
  // test hanging.
  while (next.Interactable() && pictures < 100) {
    Run("click Canvas/SelectInfo/UserSprite/Chooser/Next");
    ++pictures;
  }
  EXPECT_FALSE(next.Interactable());
  EXPECT_TRUE(prev.Interactable());
  // Try returns the answer of a click that is expected to be refused, so its `ok` can be read.
  EXPECT_FALSE(Try("click Canvas/SelectInfo/UserSprite/Chooser/Next")["ok"].get<bool>());
}

TEST_F(MenuTest, EditingKeepsTheProfileAndRedrawsTheCompanyCardInsteadOfOpeningTheHub) {
  CreateProfile("ada");
  Run("click Canvas/Home/Company");
  Run("click Canvas/Company/Card/Edit");
  ASSERT_TRUE(Shown("Canvas/SelectInfo"));
  ASSERT_TRUE(Shown("Canvas/SelectInfo/Close"));
  EXPECT_EQ(Run("tree Canvas/SelectInfo/UserName")["objects"][0]["text"], "ADA") << "the stored profile is loaded";
  // Typing replaces the field's text. If it appended, the saved name would be ADABO.
  Run("type Canvas/SelectInfo/UserName bo");
  Run("click Canvas/SelectInfo/Save");
  EXPECT_EQ(Pool().Profil().SaveData(), 1);
  EXPECT_EQ(Pool().Profil().UserName(), "BO");
  EXPECT_TRUE(Shown("Canvas/Company"));
  EXPECT_EQ(TextAt("Canvas/Company/Card/UserName"), "BO");
}

TEST_F(MenuTest, LeavingAnEditWithoutSavingDropsWhatWasTyped) {
  CreateProfile("ada");
  Run("click Canvas/Home/Company");
  Run("click Canvas/Company/Card/Edit");
  // The empty text is typed but never saved, so reopening must load ADA from the profile again.
  Run("type Canvas/SelectInfo/UserName \"\"");
  Run("click Canvas/SelectInfo/Close");
  EXPECT_EQ(Pool().Profil().UserName(), "ADA");
  Run("click Canvas/Company/Card/Edit");
  EXPECT_EQ(Run("tree Canvas/SelectInfo/UserName")["objects"][0]["text"], "ADA");
}

}  // namespace
}  // namespace menus::test

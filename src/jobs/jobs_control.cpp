/*
 * Runs the job board from the moment it is enabled until a trip loads or a hired driver takes the
 * job. Enabling it copies the job catalogue, fills a page of cards and turns at most one into an
 * ad job. A picked job travels through the shared data pool: SelectMission puts it there and
 * SetJobDriver reads it back. MissionIndex and SelectDriveIndex both point one past what is shown,
 * so paging back first works out where the current view starts. The static data pool pointer is
 * set on enabling, before the other methods use it.
 */
#include "jobs/jobs_control.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "ads/ads_controller.h"
#include "daily/world_time.h"
#include "data/data_pool.h"
#include "data/game_resource.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/net/reachability.h"
#include "engine/store/store_transaction.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/menu_style.h"
#include "jobs/job_route_text.h"

namespace jobs {
namespace {
namespace style = menu::style;

constexpr int kDrivingScene = 2;     // build index of the driving scene
constexpr double kLoadDelay = 2.0;   // seconds of game time behind the loading panel
constexpr int32_t kAdsBonusMoney = 1000;
constexpr int32_t kAdsBonusXp = 100;

ads::AdsControler* Ads() { return ads::AdsControler::Instance(); }

// Falls back to the device's clock when there is no world clock object.
data::DateTime WorldNow() {
  daily::WorldTime* clock = daily::WorldTime::Instance();
  return clock ? clock->GetCurrentDateTime() : daily::DeviceNow();
}

}  // namespace

data::DataPool* JobsControl::dataPool = nullptr;
int32_t JobsControl::SelectDriveIndex = 0;

int32_t DriverJobTime(int32_t time, int32_t fast) {
  // For 50 minutes, a speed of 15 gives q = -0.5 and r = 42.5, which becomes 42. A speed of 25
  // gives 37.5, which becomes 38.
  float q = float(time) / -100.0f;
  float r = float(time) + q * float(fast);
  return int32_t(std::lrint(r));  // the default rounding mode sends halves to the even neighbour
}

// --- cards -----------------------------------------------------------------

void JobsControl::MissionUI::SetMission(const data::Mission& value) {
  // The card works on its own copy, so an ad bonus added later leaves Missions and the catalogue
  // unchanged.
  mission = value;
  SetUIInfo();
}

void JobsControl::MissionUI::SetUIInfo() {
  MissionName->SetValue(mission.MissionName);
  Image->sprite = mission.Sprite.get();
  Time->SetValue(std::to_string(mission.Time));
  Level->SetValue("Lv. " + std::to_string(mission.Level));
  Money->SetValue(std::to_string(mission.Money));
  if (Route) Route->SetValue(JobRouteText(mission));
  // Without a profile the card counts as unlocked. The unlocked branch leaves Lock alone, so
  // SetDefaultMission and SetAdsMission set it afterwards.
  if (profile && profile->Level() < mission.Level) {
    Select->SetActive(false);
    Lock->SetActive(false);
    Level->color = style::kLocked;
  } else {
    Select->SetActive(true);
    Level->color = engine::Color::White();
  }
}

// Does not take the bonus off; that relies on FillPage having copied the job afresh beforehand.
void JobsControl::MissionUI::SetDefaultMission(const AdsUI& adsUI) {
  showAds = false;
  Background->sprite = adsUI.BgSprite.get();
  SetUIInfo();
  Select->SetActive(!profile || profile->Level() >= mission.Level);
  Lock->SetActive(false);
}

// Raises the pay on the card's copy, so a second call on the same copy would add the bonus twice.
// The buttons are set after SetUIInfo, which can show Select again.
void JobsControl::MissionUI::SetAdsMission(const AdsUI& adsUI) {
  showAds = true;
  mission.Money += kAdsBonusMoney;
  mission.Xp += kAdsBonusXp;
  Background->sprite = adsUI.AdsBgSprite.get();
  SetUIInfo();
  Select->SetActive(false);
  Lock->SetActive(!profile || profile->Level() >= mission.Level);
}

// --- profile strip and paging controls --------------------------------------

void JobsControl::ProfilUI::SetProfil(const data::Profil* value) {
  profil = value;
  if (profil) SetUI();
}

void JobsControl::ProfilUI::SetUI() {
  Image->sprite = gameResource->UserSprites.at(size_t(profil->UserSpriteIndex())).get();
  Name->SetValue(profil->UserName());
  Level->SetValue("LEVEL " + std::to_string(profil->Level()));
  ProgressBar->SetFillAmount(profil->Xp() / data::Profil::kXpPerLevel);
}

// Keeps the page from being changed under the who-drives panel. Only visibility is touched, so
// OpenFromJob brings the paging buttons back with the interactable state they had.
void JobsControl::OrderUI::CloseFromDrive() {
  Next->Object().SetActive(false);
  Previous->Object().SetActive(false);
  Back->SetActive(false);
}

void JobsControl::OrderUI::OpenFromJob() {
  Next->Object().SetActive(true);
  Previous->Object().SetActive(true);
  Back->SetActive(true);
}

// --- set-up and paging -------------------------------------------------------

bool JobsControl::NetCheck() { return engine::net::IsDeviceOnline(); }

void JobsControl::OnEnabled() {
  // Only the first enabling can open the tutorial. Later ones just take the board back to its
  // first page.
  if (!restartData) {
    dataPool = &data::DataPool::Instance();
    if (!dataPool->SaveData().LearingMain() && jobLearing) jobLearing->SetActive(true);
    StartProcess();
    restartData = true;
  } else {
    StartProcess();
  }
}

void JobsControl::StartProcess() {
  dataPool = &data::DataPool::Instance();
  // Nothing else clears this flag, so without the reset PlayGame would ignore the player after a
  // return to the board.
  goingToGame_ = false;
  profilUI.SetProfil(&dataPool->Profil());
  if (notInternetPanel) notInternetPanel->SetActive(!NetCheck());
  ClonMissions();
  SetOrderUI();
  SetMissonsUI();
}

void JobsControl::ClonMissions() {
  MissionIndex = 0;
  Missions = gameResource->Missions;
}

void JobsControl::SetOrderUI() {
  orderUI.Previous->SetInteractable(false);
  orderUI.Next->SetInteractable(int32_t(Missions.size()) > int32_t(MissionUIs.size()));
}

// MissionIndex advances once per card, even past the end, and is then cut back to the job count.
// With 10 jobs and 4 cards the pages end at 4, 8 and 10.
void JobsControl::FillPage() {
  for (MissionUI& card : MissionUIs) {
    card.profile = &dataPool->Profil();
    bool filled = MissionIndex < int32_t(Missions.size());
    card.Background->Object().SetActive(filled);
    if (filled) card.SetMission(Missions[size_t(MissionIndex)]);
    ++MissionIndex;
  }
  if (MissionIndex > int32_t(Missions.size())) MissionIndex = int32_t(Missions.size());
}

void JobsControl::SetMissonsUI() {
  FillPage();
  SelectAdsMission();
}

void JobsControl::PreviousNextButton(bool value) {
  if (value)
    NextJobs();
  else
    PreviousJobs();
}

void JobsControl::NextJobs() {
  if (MissionIndex >= int32_t(Missions.size())) return;  // already on the last page
  FillPage();
  orderUI.Previous->SetInteractable(true);
  if (MissionIndex >= int32_t(Missions.size())) orderUI.Next->SetInteractable(false);
  SelectAdsMission();
}

void JobsControl::PreviousJobs() {
  int32_t cards = int32_t(MissionUIs.size());
  // Back to the start of the page before the one on screen (a short last
  // page counts as a page).
  int32_t pageStart = ((MissionIndex - 1) / cards) * cards;
  // On the last of 10 jobs' pages, (10 - 1) / 4 * 4 = 8, so the index drops to 4 and FillPage
  // leaves it at 8. On the first page the result is 0.
  if (pageStart <= 0) return;  // already on the first page
  MissionIndex = pageStart - cards;
  FillPage();
  orderUI.Next->SetInteractable(true);
  if (MissionIndex == cards) orderUI.Previous->SetInteractable(false);
  SelectAdsMission();
}

// Has to follow FillPage, which restores the jobs without a bonus and sets the MissionIndex used
// here to find the page.
void JobsControl::SelectAdsMission() {
  // The card that was the ad card on the page before is an ordinary card
  // again, whether or not a new ad card is drawn.
  MissionUIs.at(size_t(AdsMissionIndex)).SetDefaultMission(adsUI);
  auto* ads = Ads();
  if (!ads || !ads->ReadyReward()) return;
  // The tutorial works on the first card, which stays an ordinary one.
  int first = dataPool->SaveData().LearingMain() ? 0 : 1;
  int cardsOnPage = int(MissionUIs.size());
  // A short last page draws among the cards that hold a job.
  int32_t pageStart = ((MissionIndex - 1) / cardsOnPage) * cardsOnPage;
  int filled = std::min(cardsOnPage, int(Missions.size()) - pageStart);
  // No card is left to draw from when the list is empty, or when the page's single job is on the
  // card reserved for the tutorial. With 10 jobs, the last page starts at 8 and has 2 filled
  // cards.
  if (filled <= first) return;
  AdsMissionIndex = engine::Random::Range(first, filled);
  MissionUIs.at(size_t(AdsMissionIndex)).SetAdsMission(adsUI);
}

void JobsControl::SelectMission(int32_t value) {
  MissionUI& card = MissionUIs.at(size_t(value));
  orderUI.CloseFromDrive();
  if (!dataPool->SaveData().LearingMain() && selectDriverLearing) selectDriverLearing->SetActive(true);
  selectDrive.SetInfo();
  if (selectDrive.JobName)
    selectDrive.JobName->SetValue(card.Mission().MissionName + "  \u00B7  " + JobRouteText(card.Mission()));
  if (card.showAds) {
    dataPool->rewardMission = true;
    if (auto* ads = Ads()) ads->ShowReward(ads::RewardState::None);
    card.showAds = false;
  } else {
    dataPool->rewardMission = false;
  }
  // The pool gets its own constant copy, bonus included, so refilling the cards later does not
  // change the picked job.
  dataPool->SetMission(std::make_shared<const data::Mission>(card.Mission()));
}

void JobsControl::PlayGame() {
  if (jobLearing) jobLearing->SetActive(false);
  if (selectDriverLearing) selectDriverLearing->SetActive(false);
  // Keeps a second click from starting a second load.
  if (goingToGame_) return;  // the trip is already loading
  goingToGame_ = true;
  StartRoutine(GoToGame());
}

engine::Routine JobsControl::GoToGame() {
  LoadingPanel->SetActive(true);
  engine::WaitSeconds delay{kLoadDelay};
  co_await delay;
  // The load starts with activation held back. The loop allows it once progress reaches 0.9, then
  // keeps checking each frame until the load is done.
  auto load = engine::Engine::Current().Scenes().LoadAsync(kDrivingScene, false);
  if (!load) co_return;
  engine::NextFrame nextFrame;
  while (!load->IsDone()) {
    if (load->Progress() >= 0.9f) load->SetAllowActivation(true);
    co_await nextFrame;
  }
}

// --- who drives --------------------------------------------------------------

void JobsControl::DriveInfo::SetDriverIndex(int32_t value) {
  driverIndex = value;
  SetInfo();
}

void JobsControl::DriveInfo::SetInfo() {
  // The index is a position in the driver catalogue, not in the hired list, and at() throws if it
  // is out of range.
  const data::Driver& d = gameResource->Drivers.at(size_t(driverIndex));
  DriveSprite->sprite = d.Sprite.get();
  DriveName->SetValue(d.Name);
  Comission->SetValue(std::to_string(d.Commmission));
  Fast->SetValue("%" + std::to_string(d.Fast) + " FASTER");
  Panel->SetActive(true);
}

void JobsControl::DriveInfo::Close() { Panel->SetActive(false); }

void JobsControl::SelectDrive::SetInfo() {
  selectDriverPanel->SetActive(true);
  Next->Object().SetActive(false);
  Previous->Object().SetActive(false);
  data::DataPool& pool = data::DataPool::Instance();
  const data::Profil& profile = pool.Profil();
  UserSprite->sprite = gameResource->UserSprites.at(size_t(profile.UserSpriteIndex())).get();
  UserName->SetValue(profile.UserName());
  SelectDriveIndex = 0;
  for (DriveInfo& slot : driveInfos) slot.Close();
  // While a hired driver is on a job, or the device is offline, the slots stay closed and only the
  // player can drive.
  if (pool.Drivers().driverMission.Job() || !NetCheck()) return;
  for (int32_t hired : pool.Drivers().DriverIndexs) {
    // Reached only with more hired drivers than slots. With three hired and two slots, the third
    // turns paging on and SelectDriveIndex stays at 2.
    if (size_t(SelectDriveIndex) >= driveInfos.size()) {
      Next->Object().SetActive(true);
      Previous->Object().SetActive(true);
      Previous->SetInteractable(false);
      Next->SetInteractable(true);
      return;
    }
    driveInfos[size_t(SelectDriveIndex)].SetDriverIndex(hired);
    ++SelectDriveIndex;
  }
}

void JobsControl::SelectDrive::GoHome() {
  selectDriverPanel->SetActive(false);
  jobPanel->SetActive(false);
  homePanel->SetActive(true);
}

void JobsControl::SelectDriveChange(bool next) {
  const std::vector<int32_t>& hired = dataPool->Drivers().DriverIndexs;
  int32_t count = int32_t(hired.size());
  int32_t slots = int32_t(selectDrive.driveInfos.size());
  if (slots < 2) return;
  // SelectDriveIndex is the hired position just past the pair on screen.
  if (next) {
    // Paging moves by one driver, not by a pair. With three hired, the slots go from positions 0
    // and 1 to 1 and 2, and the index from 2 to 3, which turns Next off.
    if (SelectDriveIndex >= count) return;
    selectDrive.Previous->SetInteractable(true);
    // Slot 0 must take over slot 1's driver before slot 1 gets a new one, or both would show the
    // same driver.
    selectDrive.driveInfos[0].SetDriverIndex(selectDrive.driveInfos[1].DriverIndex());
    selectDrive.driveInfos[1].SetDriverIndex(hired.at(size_t(SelectDriveIndex)));
    ++SelectDriveIndex;
    if (SelectDriveIndex >= count) selectDrive.Next->SetInteractable(false);
  } else {
    int32_t first = SelectDriveIndex - slots;  // hired position of the first slot
    // Going back from positions 1 and 2, first is 3 - 2 = 1, so slot 0 gets position 0, the index
    // returns to 2 and Previous turns off.
    if (first <= 0) return;
    selectDrive.Next->SetInteractable(true);
    selectDrive.driveInfos[1].SetDriverIndex(selectDrive.driveInfos[0].DriverIndex());
    selectDrive.driveInfos[0].SetDriverIndex(hired.at(size_t(first - 1)));
    --SelectDriveIndex;
    if (first - 1 == 0) selectDrive.Previous->SetInteractable(false);
  }
}

void JobsControl::SetJobDriver(int32_t panelIndex) {
  const DriveInfo& slot = selectDrive.driveInfos.at(size_t(panelIndex));
  const std::shared_ptr<const data::Mission>& job = dataPool->Mission();
  // Checked before the ad and the store change, so neither happens without a picked job.
  if (!job) throw std::logic_error("no job has been picked");
  if (auto* ads = Ads()) ads->ShowReward(ads::RewardState::None);
  int32_t driver = slot.DriverIndex();
  int32_t fast = gameResource->Drivers.at(size_t(driver)).Fast;
  {
    // The inner block ends the transaction before the panels change.
    engine::store::StoreTransaction handOver(dataPool->Store());
    dataPool->Drivers().driverMission.SetJob(driver, job->Money, WorldNow(), DriverJobTime(job->Time, fast));
    handOver.Commit();
  }
  selectDrive.GoHome();
  // StartProcess does not make these controls visible again, so they are restored here for the
  // board's next opening.
  orderUI.OpenFromJob();
}

void JobsControl::SelectDrivePanleClose() {
  // The picked job stays in the data pool until another pick replaces it.
  selectDrive.selectDriverPanel->SetActive(false);
  orderUI.OpenFromJob();
}

}  // namespace jobs

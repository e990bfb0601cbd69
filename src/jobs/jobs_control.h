// The job board: the player's profile strip and a page of four job cards
// from the job catalogue, paged four at a time, one card per page turned into
// an ad job that pays a bonus. Picking a card copies its job into the data
// pool and opens the who-drives panel, which starts the trip or hands the job
// to a hired driver.
#pragma once

#include <cstdint>
#include <vector>

#include "data/mission.h"
#include "data/sprite.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace data {
class DataPool;
class GameResource;
class Profil;
}  // namespace data

namespace jobs {

class JobsControl : public engine::Component {
 public:
  struct AdsUI {
    data::Sprite BgSprite;     // an ordinary card
    data::Sprite AdsBgSprite;  // the ad card
  };

  // One job card.
  struct MissionUI {
    engine::ui::Text* MissionName = nullptr;
    engine::ui::Text* Time = nullptr;
    engine::ui::Text* Level = nullptr;
    engine::ui::Text* Money = nullptr;
    engine::ui::Text* Route = nullptr;  // start and finish city, road distance
    engine::ui::Image* Image = nullptr;
    engine::GameObject* Select = nullptr;  // take the job
    engine::GameObject* Lock = nullptr;    // watch an ad for the bonus job
    engine::ui::Image* Background = nullptr;
    const data::Profil* profile = nullptr;  // whose level unlocks the card
    bool showAds = false;

    const data::Mission& Mission() const { return mission; }
    // Copies the job into the card and redraws it.
    void SetMission(const data::Mission& value);
    void SetUIInfo();
    void SetDefaultMission(const AdsUI& adsUI);
    void SetAdsMission(const AdsUI& adsUI);

   private:
    data::Mission mission;
  };

  struct ProfilUI {
    engine::ui::Image* Image = nullptr;
    engine::ui::Text* Name = nullptr;
    engine::ui::Text* Level = nullptr;
    engine::ui::Image* ProgressBar = nullptr;
    const data::GameResource* gameResource = nullptr;

    const data::Profil* Profil() const { return profil; }
    void SetProfil(const data::Profil* value);
    void SetUI();

   private:
    const data::Profil* profil = nullptr;
  };

  // The board's paging and back controls.
  struct OrderUI {
    engine::ui::Button* Next = nullptr;
    engine::ui::Button* Previous = nullptr;
    engine::GameObject* Back = nullptr;
    void CloseFromDrive();
    void OpenFromJob();
  };

  // One driver slot of the who-drives panel.
  struct DriveInfo {
    engine::GameObject* Panel = nullptr;
    engine::ui::Image* DriveSprite = nullptr;
    engine::ui::Text* DriveName = nullptr;
    engine::ui::Text* Comission = nullptr;
    engine::ui::Text* Fast = nullptr;
    const data::GameResource* gameResource = nullptr;

    int32_t DriverIndex() const { return driverIndex; }
    // Shows catalogue driver `value` in the slot.
    void SetDriverIndex(int32_t value);
    void SetInfo();
    void Close();

   private:
    int32_t driverIndex = 0;
  };

  // Who drives the picked job: the player, or one of the hired drivers shown
  // two at a time.
  struct SelectDrive {
    engine::GameObject* homePanel = nullptr;
    engine::GameObject* jobPanel = nullptr;
    engine::GameObject* selectDriverPanel = nullptr;
    engine::ui::Image* UserSprite = nullptr;
    engine::ui::Text* UserName = nullptr;
    engine::ui::Text* JobName = nullptr;  // the job about to start, under the title
    std::vector<DriveInfo> driveInfos;
    engine::ui::Button* Next = nullptr;
    engine::ui::Button* Previous = nullptr;
    const data::GameResource* gameResource = nullptr;

    // Opens the panel for the job just picked.
    void SetInfo();
    void GoHome();
  };

  ProfilUI profilUI;
  std::vector<MissionUI> MissionUIs;
  AdsUI adsUI;
  SelectDrive selectDrive;
  OrderUI orderUI;
  engine::GameObject* LoadingPanel = nullptr;
  engine::GameObject* notInternetPanel = nullptr;
  engine::GameObject* jobLearing = nullptr;
  engine::GameObject* selectDriverLearing = nullptr;
  const data::GameResource* gameResource = nullptr;
  static data::DataPool* dataPool;
  std::vector<data::Mission> Missions;
  // Position just past the pair of drivers shown in the who-drives panel.
  static int32_t SelectDriveIndex;
  int32_t MissionIndex = 0;     // position in Missions just past the page on screen
  int32_t AdsMissionIndex = 0;  // the card that is the ad card
  bool restartData = false;

  // The device has some network connection.
  static bool NetCheck();

  void StartProcess();
  void ClonMissions();
  void SetOrderUI();
  void SetMissonsUI();
  // true: the next page, false: the previous one.
  void PreviousNextButton(bool value);
  void NextJobs();
  void PreviousJobs();
  void SelectAdsMission();
  // The player picks the card at `value` (0 to 3).
  void SelectMission(int32_t value);
  // The player drives the picked job.
  void PlayGame();
  engine::Routine GoToGame();

  // Who-drives panel.
  void SelectDriveChange(bool next);
  void SetJobDriver(int32_t panelIndex);
  void SelectDrivePanleClose();

  void OnEnabled() override;

 private:
  // Fills the cards from MissionIndex on; cards past the end of the list are hidden.
  void FillPage();
  bool goingToGame_ = false;
};

// A job's time shortened by a driver's speed: T - T/100 * F in single
// precision, to the nearest whole minute, halves to the even one.
int32_t DriverJobTime(int32_t time, int32_t fast);

}  // namespace jobs

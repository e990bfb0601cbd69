// The home hub: the first screen of the menu scene and the one the player
// comes back to between the other menus. It shows the profile strip and the
// selected truck, opens profile creation while no profile exists, offers extra
// money for a rewarded ad, warns when the device is offline, applies the
// stored volume, and asks for an interstitial when the player is back from a
// trip.
#pragma once

#include <vector>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Animator;
class Image;
class Text;
}  // namespace engine::ui
namespace data {
class DataPool;
class Drivers;
class GameResource;
class Profil;
}  // namespace data
namespace daily {
class WorldTime;
}

namespace home {

class Home : public engine::Component {
 public:
  // The profile strip at the top of the hub.
  struct ProfilUI {
    engine::ui::Image* Image = nullptr;
    engine::ui::Image* learingImage = nullptr;  // the same picture on the tutorial panel
    engine::ui::Text* Name = nullptr;
    engine::ui::Text* learingName = nullptr;    // filled by the tutorial, not by the strip
    engine::ui::Text* Level = nullptr;
    engine::ui::Image* ProgressBar = nullptr;
    const data::GameResource* gameResource = nullptr;

    const data::Profil* Profil() const { return profil; }
    // Keeps the record and redraws the strip.
    void SetProfil(const data::Profil* value);

   private:
    const data::Profil* profil = nullptr;
  };

  // The working driver's strip and the payout panel.
  struct DriverUI {
    engine::ui::Animator* Animator = nullptr;
    engine::ui::Image* Image = nullptr;
    engine::ui::Text* Time = nullptr;
    engine::ui::Text* Name = nullptr;
    engine::ui::Text* MissionMoney = nullptr;
    engine::ui::Text* DriverMoney = nullptr;
    engine::ui::Text* TotalMoney = nullptr;
    const data::GameResource* gameResource = nullptr;
    // What the triggers bring on screen: the working strip and the money panel.
    engine::GameObject* jobStrip = nullptr;
    engine::GameObject* moneyPanel = nullptr;
    // How long the money panel stays up after a countdown ends.
    engine::WaitSeconds animWait{10};

    data::Drivers* Driver() const { return drivers; }
    // Keeps the record, shows the working driver's portrait and "0:0".
    void SetDriver(data::Drivers* value);
    void SetTime(const std::string& minute, const std::string& second);
    // The card's text while the world clock has no time yet.
    void SetWaitingForTime();
    static constexpr float kTimeFontSize = 44;
    static constexpr float kWaitingFontSize = 26;
    void AnimJob();         // "DriverJob": the strip with its countdown
    void AnimMoney();       // "DriverMoney": the money panel at once
    void AnimMoneyClose();  // "Finish": the money panel closes
    // The money panel's figures: the pay, the driver's commission, the rest.
    void SetJobCompletedUI();

   private:
    data::Drivers* drivers = nullptr;
  };

  ProfilUI profilUI;
  DriverUI driverUI;
  std::vector<engine::GameObject*> trucks;  // one model slot per truck id
  engine::GameObject* selectInfoPanel = nullptr;
  engine::GameObject* notInternetPanel = nullptr;
  engine::GameObject* learingPanel = nullptr;
  engine::GameObject* addMoney = nullptr;
  const data::GameResource* gameResource = nullptr;
  static data::DataPool* dataPool;
  daily::WorldTime* worldTime = nullptr;
  data::Profil* profil = nullptr;
  data::Drivers* Drivers = nullptr;
  bool restartData = false;

  // Points the strip at the pool's profile and redraws it.
  void SetProfilUI();
  // The extra-money button.
  void AddMoney();
  // Pays the finished driver job out: its pay less the driver's commission.
  void DriverJobCompleted();
  // The money panel's close button.
  void DriverMoneyClose();

  // The driver job's status: waits for world time, then counts the job down
  // or pays it out at once.
  engine::Routine DriverJobCheck();
  // A stored start the clock cannot count from becomes the clock's time now.
  void CheckJobStart();
  engine::Routine CountDown();
  // The countdown turned into the money panel, closed after animWait.
  engine::Routine AnimJobToMoney();

  void OnStarted() override;
  void OnEnabled() override;

 private:
  void Refresh();
  // Whole minutes of world time since the running job was handed over.
  int64_t ElapsedMinutes() const;
  bool WorldTimeLoaded();

  int32_t minute = 0;
  int32_t seconds = 0;
  engine::WaitSeconds oneSecond{1};
  engine::WaitSeconds poll{0.1};
};

}  // namespace home

// The home hub: the first screen of the menu scene and the one the player
// comes back to between the other menus. It shows the profile strip and the
// selected truck, opens profile creation while no profile exists, offers extra
// money for a rewarded ad, warns when the device is offline, applies the
// stored volume, and asks for an interstitial when the player is back from a
// trip.
#pragma once

#include <vector>

#include "engine/core/component.h"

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

  void OnStarted() override;
  void OnEnabled() override;

 private:
  void Refresh();
};

}  // namespace home

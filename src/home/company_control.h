// The company card: both pictures, both names, the level, the drivers and
// trucks figures and the money; opens profile editing and offers extra money
// for a rewarded ad.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace data {
class GameResource;
class Profil;
}  // namespace data

namespace home {

class CompanyControl : public engine::Component {
 public:
  struct CompanyUI {
    engine::ui::Image* UserSprite = nullptr;
    engine::ui::Text* UserName = nullptr;
    engine::ui::Image* CompanySprite = nullptr;
    engine::ui::Text* CompanyText = nullptr;
    engine::ui::Text* Level = nullptr;
    engine::ui::Text* Driver = nullptr;
    engine::ui::Text* Truck = nullptr;
    engine::ui::Text* Money = nullptr;
    engine::GameObject* addMoneyButton = nullptr;
    std::vector<engine::ui::Button*> moneyButtons;
    const data::GameResource* gameResource = nullptr;
    const data::Profil* profil = nullptr;

    // Redraws the card from the profile.
    void SetUI();
  };

  CompanyUI companyUI;
  engine::GameObject* selectInfoPanel = nullptr;
  bool restartData = false;

  void StartSetting();
  // The money figure, from the stored money.
  void SetMoney();
  // Opens the profile panel for editing.
  void Edit();
  void AddMoney();

  void OnEnabled() override;

 private:
  // The ad controller outlives this panel: its money callback must find out
  // whether the panel is still there.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace home

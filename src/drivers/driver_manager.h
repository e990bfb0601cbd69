// The driver agency: the driver catalogue as candidates for hire, four cards
// a page, one candidate's details on demand, and hiring or dismissing the
// driver shown there. Hiring takes the driver's price from the player's money
// at once; dismissing is free and pays nothing back. The panel also shows the
// money and offers the rewarded ad that adds some.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/driver.h"
#include "data/sprite.h"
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
class DataPool;
class GameResource;
}  // namespace data

namespace drivers {

class DriverManager : public engine::Component {
 public:
  // One candidate card.
  struct DriverUI {
    engine::ui::Text* Name = nullptr;
    engine::ui::Image* Image = nullptr;   // portrait
    engine::ui::Text* Money = nullptr;    // price
    engine::ui::Image* Select = nullptr;  // the hire or dismiss mark
    data::Sprite hire;
    data::Sprite dismiss;

    const data::Driver& Driver() const { return driver; }
    // Draws the card for `value`: a hired driver shows the dismiss mark and
    // the price "0".
    void SetUI(const data::Driver& value);

   private:
    data::Driver driver;
  };

  // The details panel of one candidate.
  struct SelectDrive {
    engine::GameObject* Panel = nullptr;
    engine::ui::Image* driverImage = nullptr;
    engine::ui::Text* driverName = nullptr;
    engine::ui::Text* driverAge = nullptr;
    engine::ui::Text* driverMoney = nullptr;
    engine::ui::Text* driverCommission = nullptr;
    engine::ui::Text* driverFast = nullptr;
    engine::ui::Image* buttonHire = nullptr;
    data::Sprite hire;
    data::Sprite dismiss;
    const data::GameResource* gameResource = nullptr;
    int32_t cardIndex = 0;  // the card the panel was opened from

    int32_t DriverIndex() const { return driverIndex; }
    // Shows catalogue driver `value`: draws the panel and opens it.
    void SetDriverIndex(int32_t value);
    void SetIU();

   private:
    int32_t driverIndex = 0;
  };

  // Money, paging and the extra-money controls.
  struct OrderUI {
    engine::ui::Text* Money = nullptr;
    engine::ui::Button* Next = nullptr;
    engine::ui::Button* Previous = nullptr;
    engine::GameObject* AddMoneyButton = nullptr;
    std::vector<engine::ui::Button*> moneyButtons;
  };

  DriverManager();

  std::vector<DriverUI> DriverUIs;  // four cards, in screen order
  SelectDrive selectDrive;
  OrderUI orderUI;
  engine::GameObject* insufficientMoneyPanel = nullptr;
  const data::GameResource* gameResource = nullptr;
  int32_t DriverIndex = 0;  // position in Drivers just past the page on screen
  bool restartData = false;
  std::vector<data::Driver> Drivers;  // the candidates, rebuilt at every set-up
  data::DataPool* dataPool = nullptr;

  void SartSetting();
  // Redraws the money and the extra-money controls; the ad controller calls
  // it back after an extra-money reward.
  void SetMoneyUI();
  void AddMoney();
  void SetDrivers();
  void SetUI();
  // true: the next page, false: the previous one.
  void PreviousNextButton(bool value);
  void Next();
  void Previous();
  // Opens the details panel for card `index` (0 to 3).
  void DriveSelect(int32_t index);
  // Hires or dismisses the driver shown in the details panel.
  void BuySellDriver();

  void OnEnabled() override;

 private:
  void FillPage();
  // Lets the ad controller's callback outlive this panel harmlessly.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Whether catalogue driver `id` is among the hired drivers.
bool IsHired(const data::DataPool& pool, int32_t id);

}  // namespace drivers

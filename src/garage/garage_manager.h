// The garage screen: the truck showroom (browse, buy, sell for half, select,
// money by advertisement) and the modification shop for the selected truck
// (guard, roof horn, wheels, colour, paint picture, number plate).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/data_pool.h"
#include "data/game_resource.h"
#include "data/my_enums.h"
#include "data/truck.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "garage/garage_camera.h"
#include "garage/panel_animator.h"
#include "truck/truck_modified.h"

namespace garage {

using MyEnums = data::MyEnums;

class GarageManager : public engine::Component {
 public:
  // The truck information panel of the showroom.
  class PropertyUI {
   public:
    static constexpr float maxPowerProgressBarValue = 800;
    static constexpr float maxTorqProgressBarValue = 950;
    static constexpr float maxFuelTankProgressBarValue = 110;

    struct Property {
      engine::ui::Text* value = nullptr;
      engine::ui::Image* progressBar = nullptr;
      std::string unit;  // written after the figure: "hp", "Nm", "L"
      void SetInfo(float figure, float maxValue);
    };

    engine::ui::Image* truckImage = nullptr;
    engine::ui::Text* trukName = nullptr;
    Property power, torq, fuelTank;
    engine::GameObject* modifiedButtons = nullptr;
    engine::ui::Image* modifiedPanel = nullptr;
    engine::GameObject* selectButton = nullptr;
    engine::ui::Image* selButton = nullptr;  // its object is the buy/sell button
    engine::GameObject* Money = nullptr;     // the price group
    engine::ui::Text* MoneyValue = nullptr;
    const engine::Picture* ModifiedBg = nullptr;
    const engine::Picture* StoreBg = nullptr;
    const engine::Picture* selSprite = nullptr;
    const engine::Picture* buySprite = nullptr;
    std::vector<engine::GameObject*> trucks;  // one stand model per catalogue truck

    MyEnums::BuyState BuyState() const { return buyState; }
    void SetBuyState(MyEnums::BuyState value) { buyState = value; }
    const data::Truck* Truck() const { return truck; }
    // Shows the truck: its picture, name and bars, and the owned or for-sale view.
    void SetTruck(const data::Truck& value);
    void SetInfo();
    void SetBuyTruckUI();
    void SetSelectTruckUI();
    void SelectTruck();

   private:
    MyEnums::BuyState buyState = MyEnums::BuyState::Buy;
    const data::Truck* truck = nullptr;
  };

  class OrderUI {
   public:
    engine::ui::Text* Money = nullptr;  // the balance
    engine::ui::Button* Next = nullptr;
    engine::ui::Button* Previous = nullptr;
    engine::GameObject* AddMoneyButon = nullptr;
    std::vector<engine::ui::Button*> moneyButtons;  // pressable only while a rewarded ad is ready

    void SetMoney();
    void SetLeft();
    void SetRight();
    void OpenNextPreviousButton();
  };

  // The modification shop.
  class Modified {
   public:
    class ModifiedButtons {
     public:
      engine::ui::Button* guard = nullptr;
      engine::ui::Button* hornRof = nullptr;
      engine::ui::Button* color = nullptr;
      engine::ui::Button* paint = nullptr;
      engine::ui::Button* wheel = nullptr;
      engine::ui::Button* plate = nullptr;
      PanelAnimator* buttonAnim = nullptr;  // bool "Start": the guard and roof-horn sub-menu is open
      MyEnums::ModifiedState backModifiedState = MyEnums::ModifiedState::None;

      void CloseButons(MyEnums::ModifiedState modifiedState);
      void OpenButtons();
      engine::ui::Button* ButtonOf(MyEnums::ModifiedState state) const;
    };

    class PlatePanel {
     public:
      PanelAnimator* palteAnimator = nullptr;
      engine::GameObject* notClosePanel = nullptr;
      engine::ui::InputField* inputField = nullptr;
    };

    engine::GameObject* modifiedPanel = nullptr;
    PanelAnimator* modifiedPanelAnimator = nullptr;
    engine::ui::Text* moneyText = nullptr;  // its parent is the price group
    engine::ui::Image* buttonImage = nullptr;
    engine::ui::Button* nextButton = nullptr;
    engine::ui::Button* prevButton = nullptr;
    const engine::Picture* buySprite = nullptr;
    const engine::Picture* selectSprite = nullptr;
    std::vector<truck::TruckModified*> truckModifieds;
    PlatePanel platePanel;
    ModifiedButtons modifiedButtons;
    const data::GameResource* gameResource = nullptr;
    int32_t guardMoney = 500;
    int32_t hornRofMoney = 500;
    int32_t wheelMoney = 500;
    int32_t bodyColorMoney = 500;
    int32_t bodyPictureMoney = 500;
    bool panelShow = false;

    MyEnums::ModifiedState State() const { return modifiedState; }
    // Opens a category on the shown truck.
    void SetState(MyEnums::ModifiedState value);
    MyEnums::BuyState BuyState() const { return buyState; }
    void SetBuyState(MyEnums::BuyState value) { buyState = value; }
    int32_t BuyMoney() const { return buyMoney; }
    void SetBuyMoney(int32_t value) { buyMoney = value; }
    // The appearance of the truck on the stand.
    truck::TruckModified::Modified& truckModified() const;

    void Next();
    void Prev();
    void NextGuard();
    void PrevGuard();
    void NextHornRof();
    void PrevHornRof();
    void NextWheel();
    void PrevWheel();
    void NextColor();
    void PrevColor();
    void NextPicture();
    void PrevPicture();
    // After a forward step to `index`; `controlIndex` is the last position.
    void NextButtonControl(int32_t index, int32_t controlIndex);
    // After a back step to `index`.
    void PrevButtonControl(int32_t index);
    void BuyControl();
    void SelectButton();
    void BuyButton();
    void ShowPanel();
    void ClosePanel();
    // The step buttons for the fitted position of the open category.
    void SetStepButtons();

   private:
    // First and last positions of a category on the shown truck, and the shown one.
    int32_t FirstPosition(MyEnums::ModifiedState state) const;
    int32_t LastPosition(MyEnums::ModifiedState state) const;
    int32_t ShownPosition(MyEnums::ModifiedState state) const;
    void SetGroupShown(bool shown);

    int32_t buyMoney = 0;
    MyEnums::BuyState buyState = MyEnums::BuyState::Select;
    MyEnums::ModifiedState modifiedState = MyEnums::ModifiedState::None;
  };

  PropertyUI propertyUI;
  Modified modifiedPanel;
  OrderUI orderUI;
  GarageCamera* cameraAnimator = nullptr;
  engine::GameObject* insufficientMoneyPanel = nullptr;
  const data::GameResource* gameResource = nullptr;
  static data::DataPool* dataPool;
  static int32_t truckId;  // position in the catalogue of the truck on the stand
  bool restartData = false;
  bool finishCameraAnim = false;

  // The garage's 3D room (stand, models, light, camera): shown with the screen.
  engine::GameObject* room = nullptr;

  // Showroom buttons.
  void NextPreviousTruck(bool value);
  void BuySellButton();
  void SelectTruck();
  void AddMoney();

  // Shop controls.
  void ModifiedOpenGuardHorn();
  void ModifiedGuard();
  void ModifiedHornRof();
  void ModifiedWheel();
  void ModifiedColor();
  void ModifiedPaint();
  void ModifiedPlate();
  void ModifiedNextButton();
  void ModifiedPrevButton();
  void ModifiedBuy();
  void ModifiedPlateText();
  void ModifiedPlateComplate(bool value);

  void MyStart();
  void SetStartTruck();
  void Next();
  void Prev();
  void ModifiedUISetting(const std::string& animString, int rotationY);
  void SaveModifiedIndex();

  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

 private:
  void OpenCategory(MyEnums::ModifiedState state, const std::string& trigger, int rotationY);
  // The ad controller outlives the screen; its money callback checks this.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The balance as the garage shows it: whole amounts without decimals, at
// most seven significant digits.
std::string BalanceText(float money);

}  // namespace garage

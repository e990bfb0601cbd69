/*
 * Builds the agency's widgets and wires them to the DriverManager on the same panel: the builders
 * store pointers to texts, images and buttons in the manager's fields, and the buttons call back
 * into it. Driver texts and amounts start empty or at "0" until the manager draws them. The wiring
 * has to be complete before the panel is first shown, because the manager then uses pointers such
 * as orderUI.Money without a null check.
 */
#include "drivers/driver_agency_panel.h"

#include <string>

#include "data/picture_library.h"
#include "data/shared_content.h"
#include "drivers/agency_marks.h"
#include "drivers/driver_manager.h"
#include "engine/ui/builders.h"
#include "engine/ui/notice_dialog.h"
#include "engine/ui/panel_keys.h"
#include "menu/back_button.h"
#include "menu/menu_style.h"

namespace drivers {
namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;
namespace style = menu::style;

ui::Text& Label(GameObject& parent, const std::string& name, const std::string& text, float size, engine::Vec2 anchor,
                engine::Vec2 offset, engine::Vec2 box, Color color = Color::White()) {
  return ui::CreateText(parent, name, text, size, anchor, offset, box, color);
}

void BuildMoney(GameObject& panel, DriverManager& manager) {
  GameObject& box = ui::CreateBox(panel, "MoneyBox", style::kStrip, {1, 0}, {-260, 90}, {420, 110});
  box.GetComponent<ui::Image>()->cornerRadius = 16;
  GameObject& icon = ui::CreateBox(box, "Icon", style::kBarFill, {0, 0.5f}, {60, 0}, {70, 70});
  icon.GetComponent<ui::Image>()->sprite = data::Icon("money").get();
  ui::Text& money = Label(box, "Money", "0", 50, {0, 0.5f}, {250, 0}, {300, 70}, style::kBarFill);
  money.bold = true;
  manager.orderUI.Money = &money;

  ui::Button& add = ui::CreateButton(panel, "AddMoney", "+500  WATCH AD", {1, 0}, {-260, 215}, {420, 110},
                                     [&manager] { manager.AddMoney(); }, style::kAd);
  add.Object().Find("Text")->GetComponent<ui::Text>()->fontSize = 38;
  // The button is registered twice: SetMoneyUI shows or hides the object in AddMoneyButton and
  // makes the entries of moneyButtons clickable or not, both by whether a rewarded ad is ready.
  manager.orderUI.AddMoneyButton = &add.Object();
  manager.orderUI.moneyButtons.push_back(&add);
}

// Cards have to be built in the order of their index: push_back decides the position in DriverUIs,
// and the click handler passes the same index to DriveSelect, which looks the card up there.
void BuildCard(GameObject& panel, DriverManager& manager, int index) {
  // Cards are 380 wide and stand 420 apart, so the centres fall at -630, -210, 210 and 630, even
  // around the middle with 40 between neighbours.
  float x = -630 + 420.0f * float(index);
  ui::Button& card = ui::CreateButton(panel, "Card" + std::to_string(index), "", {0.5f, 0.5f}, {x, 30},
                                      {380, 540}, [&manager, index] { manager.DriveSelect(index); }, style::kCard);
  card.Object().GetComponent<ui::Image>()->cornerRadius = 22;
  // The whole card is a button; its built-in text is hidden because name and price have labels of
  // their own.
  card.Object().Find("Text")->SetActive(false);
  DriverManager::DriverUI ui;
  ui.Image = ui::CreateBox(card.Object(), "Image", Color::White(), {0.5f, 0}, {0, 170}, {260, 260})
                 .GetComponent<ui::Image>();
  // The portrait, like the price box, coin and mark below, is taken out of hit testing so that a
  // click on it goes to the card's button.
  ui.Image->raycastTarget = false;
  ui.Name = &Label(card.Object(), "Name", "", 40, {0.5f, 0}, {0, 345}, {360, 56});
  ui.Name->bold = true;
  GameObject& price = ui::CreateBox(card.Object(), "Price", style::kStrip, {0.5f, 1}, {0, -75}, {320, 80});
  price.GetComponent<ui::Image>()->cornerRadius = 14;
  price.GetComponent<ui::Image>()->raycastTarget = false;
  GameObject& coin = ui::CreateBox(price, "Icon", style::kBarFill, {0, 0.5f}, {45, 0}, {50, 50});
  coin.GetComponent<ui::Image>()->sprite = data::Icon("money").get();
  coin.GetComponent<ui::Image>()->raycastTarget = false;
  ui.Money = &Label(price, "Money", "0", 40, {0, 0.5f}, {185, 0}, {220, 60}, style::kBarFill);
  ui.Select = ui::CreateBox(card.Object(), "Select", Color::White(), {1, 0}, {-50, 50}, {80, 80})
                  .GetComponent<ui::Image>();
  ui.Select->raycastTarget = false;
  // The card holds both marks itself, since the image is later given only a raw pointer taken from
  // them.
  ui.hire = HireMark();
  ui.dismiss = DismissMark();
  manager.DriverUIs.push_back(ui);
}

void BuildDetails(GameObject& panel, DriverManager& manager) {
  GameObject& shade = ui::CreatePanel(panel, "SelectDrive", style::kPopupShade);
  GameObject& card = ui::CreateBox(shade, "Card", style::kCard, {0.5f, 0.5f}, {0, 0}, {1100, 640});
  card.GetComponent<ui::Image>()->cornerRadius = 26;
  // A reference, so that the assignments below land in the manager and not in a copy.
  DriverManager::SelectDrive& s = manager.selectDrive;
  s.Panel = &shade;
  s.driverImage = ui::CreateBox(card, "Image", Color::White(), {0, 0.5f}, {220, -30}, {320, 320})
                      .GetComponent<ui::Image>();
  s.driverName = &Label(card, "Name", "", 52, {0, 0}, {690, 80}, {700, 70});
  s.driverName->bold = true;
  const char* labels[] = {"AGE", "PRICE", "COMMISSION", "SPEED"};
  // Labels and values run in parallel, so both must keep the same order. Pointers to the fields
  // let one loop create each value text and store it, in rows at 170, 250, 330 and 410.
  ui::Text** values[] = {&s.driverAge, &s.driverMoney, &s.driverCommission, &s.driverFast};
  for (int i = 0; i < 4; ++i) {
    float y = 170 + 80.0f * float(i);
    Label(card, std::string(labels[i]) + "Label", labels[i], 36, {0, 0}, {550, y}, {300, 60}, style::kMuted).align =
        ui::TextAlign::Left;
    ui::Text& value = Label(card, labels[i], "", 40, {0, 0}, {870, y}, {320, 60});
    value.align = ui::TextAlign::Left;
    value.bold = true;
    *values[i] = &value;
  }
  ui::Button& hire = ui::CreateButton(card, "Hire", "", {0.5f, 1}, {0, -90}, {140, 140},
                                      [&manager] { manager.BuySellDriver(); }, Color::White());
  hire.Object().Find("Text")->SetActive(false);
  hire.Object().GetComponent<ui::Image>()->cornerRadius = 0;
  // The button's own image serves as the mark: SetIU switches it between hire and dismiss.
  s.buttonHire = hire.Object().GetComponent<ui::Image>();
  s.hire = HireMark();
  s.dismiss = DismissMark();
  // The close button is also entered as the popup's back control. It only hides the popup; the
  // chosen driver and card stay in selectDrive.
  ui::KeysOf(shade).back = &ui::CreateButton(card, "Close", "X", {1, 0}, {-55, 55}, {90, 90},
                                             [&shade] { shade.SetActive(false); }, style::kBack);
  // Copied from the manager, so the manager's gameResource must be set before this builder runs;
  // SetIU reads the catalogue through it.
  s.gameResource = manager.gameResource;
  shade.SetActive(false);
}

// BuySellDriver shows this notice when the money is below the price, and leaves the details panel
// open.
void BuildInsufficientMoney(GameObject& panel, DriverManager& manager) {
  GameObject& shade = ui::CreateNoticeDialog(panel, "InsufficientMoney", "NOT ENOUGH MONEY",
                                             "Finish a job or watch an ad to afford this driver.");
  manager.insufficientMoneyPanel = &shade;
}

}  // namespace

GameObject& BuildDriverAgencyPanel(GameObject& canvas, GameObject& homePanel) {
  GameObject& panel = ui::CreatePanel(canvas, "Drivers", style::kBackground);
  // The panel is built hidden, so the manager sets up at its first showing.
  panel.SetActive(false);
  DriverManager& manager = panel.AddComponent<DriverManager>();
  manager.gameResource = &data::SharedGameResource();

  Label(panel, "Title", "DRIVER AGENCY", 64, {0.5f, 0}, {0, 90}, {900, 90}).bold = true;
  Label(panel, "Hint", "Hire drivers to take jobs from the job board while you drive.", 32, {0.5f, 0}, {0, 160},
        {1100, 50}, style::kMuted);
  menu::CreateBackButton(panel, homePanel);
  BuildMoney(panel, manager);
  // The manager takes its page size from the number of cards in DriverUIs, so this count also sets
  // how far one paging step goes.
  for (int i = 0; i < 4; ++i) BuildCard(panel, manager, i);

  manager.orderUI.Previous = &ui::CreateButton(panel, "Previous", "PREVIOUS", {0.5f, 1}, {-220, -100}, {360, 120},
                                               [&manager] { manager.PreviousNextButton(false); }, style::kAction);
  manager.orderUI.Next = &ui::CreateButton(panel, "Next", "NEXT", {0.5f, 1}, {220, -100}, {360, 120},
                                           [&manager] { manager.PreviousNextButton(true); }, style::kAction);
  BuildDetails(panel, manager);
  BuildInsufficientMoney(panel, manager);
  menu::CentrePivots(panel);
  return panel;
}

}  // namespace drivers

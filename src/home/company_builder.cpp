/*
 * Builds the company card out of boxes, texts and buttons and gives its CompanyControl a pointer
 * to each piece it fills later. The texts start empty or at 0; the control's SetUI and SetMoney
 * put in the real values. The panel is handed back hidden, with its buttons already wired.
 */
#include "home/company_builder.h"

#include "engine/ui/builders.h"
#include "engine/ui/panel_keys.h"
#include "home/company_control.h"
#include "menu/menu_style.h"

namespace home {

namespace style = menu::style;
namespace {

using engine::GameObject;
namespace ui = engine::ui;

// Makes one column of the figures row: a muted label at height 500 and a bold value 55 below it,
// both on the same x. Only the value is returned, since the label keeps its text.
ui::Text& Figure(GameObject& card, const std::string& name, const std::string& label, float x) {
  ui::CreateText(card, name + "Label", label, 32, {0, 0}, {x, 500}, {300, 44}, style::kMuted);
  ui::Text& value = ui::CreateText(card, name, "0", 48, {0, 0}, {x, 555}, {300, 64});
  value.bold = true;
  return value;
}

}  // namespace

CompanyControl& BuildCompanyPanel(GameObject& canvas, GameObject& selectInfoPanel, const data::GameResource& resource) {
  GameObject& panel = ui::CreatePanel(canvas, "Company", style::kPopupShade);
  auto& control = panel.AddComponent<CompanyControl>();
  GameObject& card = ui::CreateBox(panel, "Card", style::kCard, {0.5f, 0.5f}, {0, 0}, {1400, 880});
  card.GetComponent<ui::Image>()->cornerRadius = 28;
  ui::CreateText(card, "Title", "COMPANY", 60, {0.5f, 0}, {0, 70}, {800, 80}).bold = true;

  CompanyControl::CompanyUI& c = control.companyUI;
  c.gameResource = &resource;
  c.CompanySprite = ui::CreateBox(card, "CompanySprite", engine::Color::White(), {0, 0}, {230, 270}, {240, 240})
                        .GetComponent<ui::Image>();
  c.CompanyText = &ui::CreateText(card, "CompanyText", "", 48, {0, 0}, {640, 220}, {560, 64});
  c.CompanyText->align = ui::TextAlign::Left;
  c.CompanyText->bold = true;
  c.UserSprite = ui::CreateBox(card, "UserSprite", engine::Color::White(), {1, 0}, {-230, 270}, {240, 240})
                     .GetComponent<ui::Image>();
  c.UserName = &ui::CreateText(card, "UserName", "", 40, {0, 0}, {640, 300}, {560, 56}, style::kMuted);
  c.UserName->align = ui::TextAlign::Left;

  c.Level = &Figure(card, "Level", "LEVEL", 230);
  c.Driver = &Figure(card, "Driver", "DRIVERS", 540);
  c.Truck = &Figure(card, "Truck", "TRUCKS", 860);
  c.Money = &Figure(card, "Money", "MONEY", 1170);

  ui::CreateButton(card, "Edit", "EDIT PROFILE", {0, 1}, {250, -100}, {380, 120}, [&control] { control.Edit(); });
  ui::Button& addMoney = ui::CreateButton(card, "AddMoney", "+500  WATCH AD", {0.5f, 1}, {0, -100}, {400, 120},
                                          [&control] { control.AddMoney(); }, style::kAd);
  addMoney.Object().Find("Text")->GetComponent<ui::Text>()->fontSize = 40;
  c.addMoneyButton = &addMoney.Object();
  // StartSetting reaches this button in two ways: addMoneyButton to show or hide it, and this list
  // to set whether it can be pressed.
  c.moneyButtons.push_back(&addMoney);
  ui::KeysOf(panel).back = &ui::CreateButton(card, "Close", "CLOSE", {1, 1}, {-220, -100}, {300, 120},
                                             [&panel] { panel.SetActive(false); }, style::kBack);

  menu::CentrePivots(panel);
  control.selectInfoPanel = &selectInfoPanel;
  // Hidden once everything is wired; showing the panel later runs the control's OnEnabled, which
  // fills in the card.
  panel.SetActive(false);
  return control;
}

}  // namespace home

/*
 * Lays out the profile form and wires it to its manager, which holds pointers to the widgets and
 * does the work when they are pressed. One helper builds both picture choosers; its flag selects
 * the player or the company side and travels in the button callbacks back to the manager. A second
 * helper builds each captioned input. The panel is returned hidden, with the home panel and the
 * error notice already linked.
 */
#include "home/select_panel_builder.h"

#include "engine/ui/builders.h"
#include "engine/ui/notice_dialog.h"
#include "engine/ui/panel_keys.h"
#include "truck/plate_font.h"
#include "menu/menu_style.h"
#include "home/select_panel_manager.h"

namespace home {

namespace style = menu::style;
namespace {

using engine::GameObject;
namespace ui = engine::ui;

// Longest texts the inputs take, in characters.
constexpr size_t kNameLimit = 18;
constexpr size_t kPlateLimit = 10;
// The two picture cards and the column of fields, as one block centred on
// the screen: the cards' and the fields' centres from the screen's middle.
constexpr float kUserX = -655, kCompanyX = -215, kFieldsX = 445;

// Fills in `chooser`, which is a member of the manager itself, so the pointers set at the end are
// the ones the manager uses later. `x` is the card's centre measured from the middle of the
// screen.
void BuildChooser(GameObject& panel, SelectPanelManager& manager, SelectPanelManager::SelectSpritePanel& chooser,
                  bool user, float x, const data::GameResource& resource) {
  GameObject& area = ui::CreateBox(panel, user ? "UserSprite" : "CompanySprite", style::kCard, {0.5f, 0},
                                   {x, 560}, {400, 660});
  area.GetComponent<ui::Image>()->cornerRadius = 20;
  ui::CreateText(area, "Label", user ? "YOUR PICTURE" : "COMPANY LOGO", 38, {0.5f, 0}, {0, 50}, {380, 56},
                 style::kMuted);
  GameObject& picture = ui::CreateBox(area, "Image", engine::Color::White(), {0.5f, 0}, {0, 250}, {280, 280});
  ui::Button& select = ui::CreateButton(area, "Select", "CHOOSE", {0.5f, 1}, {0, -90}, {300, 120},
                                        [&manager, user] { manager.SelectSprite(user); });
  GameObject& chooserPanel = area.CreateChild("Chooser");
  // The arrow strip takes the same spot as the CHOOSE button. ShowPanel and ClosePanel swap the
  // two, so just one of them should be active at a time.
  chooserPanel.AddComponent<ui::RectTransform>().Place({0.5f, 1}, {0, -90}, {380, 120});
  ui::Button& prev = ui::CreateButton(chooserPanel, "Prev", "<", {0, 0.5f}, {60, 0}, {110, 110},
                                      [&manager, user] { manager.Prev(user); });
  ui::CreateButton(chooserPanel, "Ok", "OK", {0.5f, 0.5f}, {0, 0}, {130, 110},
                   [&manager, user] { manager.OkSprite(user); }, style::kGo);
  ui::Button& next = ui::CreateButton(chooserPanel, "Next", ">", {1, 0.5f}, {-60, 0}, {110, 110},
                                      [&manager, user] { manager.Next(user); });
  // Starts closed, to match the CHOOSE button that is visible at first.
  chooserPanel.SetActive(false);

  chooser.image = picture.GetComponent<ui::Image>();
  chooser.selectButton = &select.Object();
  chooser.selectPanel = &chooserPanel;
  chooser.prevButton = &prev;
  chooser.nextButton = &next;
  // SetIndex picks its picture list by State and reads it through gameResource, so both must be
  // set before the manager's OnCreated first calls it.
  chooser.State = user ? data::MyEnums::EditPanel::User : data::MyEnums::EditPanel::Company;
  chooser.gameResource = &resource;
}

// `y` is the input's centre and the caption sits 80 above it: an input at 330 has its caption at
// 250. The caption is as wide as the input and left-aligned, so their left edges line up.
ui::InputField& BuildInput(GameObject& panel, const std::string& name, const std::string& label,
                           const std::string& placeholder, float y, size_t limit) {
  ui::Text& caption = ui::CreateText(panel, name + "Label", label, 36, {0.5f, 0}, {kFieldsX, y - 80}, {820, 50},
                                     style::kMuted);
  caption.align = ui::TextAlign::Left;
  return ui::CreateInputField(panel, name, placeholder, {0.5f, 0}, {kFieldsX, y}, {820, 100}, limit);
}

}  // namespace

SelectPanelManager& BuildSelectPanel(GameObject& canvas, GameObject& homePanel, const data::GameResource& resource) {
  GameObject& panel = ui::CreatePanel(canvas, "SelectInfo", style::kBackground);
  auto& manager = panel.AddComponent<SelectPanelManager>();
  ui::CreateText(panel, "Title", "YOUR HAULAGE COMPANY", 64, {0.5f, 0}, {0, 110}, {1400, 90}).bold = true;

  // The cards are 400 wide and the fields 820, so the block runs from -655 - 200 = -855 to 445 +
  // 410 = 855. Moving or widening one part means adjusting the others to keep it centred.
  BuildChooser(panel, manager, manager.userSprite, true, kUserX, resource);
  BuildChooser(panel, manager, manager.companySprite, false, kCompanyX, resource);

  manager.fields.companyText = &BuildInput(panel, "CompanyName", "COMPANY NAME", "Type a company name", 330, kNameLimit);
  manager.fields.userText = &BuildInput(panel, "UserName", "YOUR NAME", "Type your name", 520, kNameLimit);
  manager.fields.plakaText = &BuildInput(panel, "Plate", "NUMBER PLATE", "Type a plate", 710, kPlateLimit);
  // Only the plate gets a character filter; the two names are limited by length alone.
  manager.fields.plakaText->accepts = truck::PlateShows;

  // Registered as the panel's confirm action, with BACK as its back action below, so the panel's
  // keys reach the same callbacks as the buttons.
  ui::KeysOf(panel).confirm = &ui::CreateButton(panel, "Save", "SAVE", {0.5f, 0}, {kFieldsX, 900}, {420, 130},
                                                [&manager] { manager.SavaProfil(); }, style::kGo);
  ui::Button& close = ui::CreateButton(panel, "Close", "BACK", {0, 0}, {150, 90}, {240, 110},
                                       [&manager] { manager.Close(); }, style::kBack);
  ui::KeysOf(panel).back = &close;
  // The manager hides this button until a profile has been stored. The back action stays
  // registered meanwhile, which is why Close checks for a stored profile itself.
  manager.closeButton = &close.Object();

  // A child of the panel, so it disappears with the panel; the manager shows it when a save is
  // refused.
  GameObject& error = ui::CreateNoticeDialog(panel, "Error", "PROFILE INCOMPLETE",
                                             "Type all three names and choose both pictures.");

  menu::CentrePivots(panel);
  manager.panels.home = &homePanel;
  manager.panels.error = &error;
  panel.SetActive(false);
  return manager;
}

}  // namespace home

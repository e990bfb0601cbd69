/*
 * Builds the whole garage screen once: the UI tree under the canvas, the 3D room in the canvas's
 * scene, and the GarageManager that joins them. Widgets are created from top to bottom of the
 * tree, and pointers to those that change later go into the manager's orderUI, propertyUI and
 * modifiedPanel groups. Clicks go the other way, through small lambdas that call the manager's
 * methods. The builder sets layout and wiring only; which truck, price or option is on show is
 * decided by the manager. Everything is built first and the panel hidden last.
 */
#include "garage/garage_panel.h"

#include <string>

#include "data/shared_content.h"
#include "engine/ui/animator.h"
#include "engine/ui/builders.h"
#include "engine/ui/notice_dialog.h"
#include "engine/ui/panel_keys.h"
#include "garage/garage_manager.h"
#include "garage/garage_pictures.h"
#include "garage/garage_room.h"
#include "garage/panel_animator.h"
#include "truck/plate_font.h"
#include "menu/menu_style.h"

namespace garage {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
namespace style = menu::style;


// A transparent holder filling its parent that lets the pointer through.
GameObject& Holder(GameObject& parent, const std::string& name) {
  GameObject& o = ui::CreatePanel(parent, name, Color::Clear());
  o.GetComponent<ui::Image>()->raycastTarget = false;
  return o;
}

// A button showing a face picture instead of a label.
ui::Button& FaceButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size,
                       std::function<void()> onClick, const engine::Picture& face) {
  // The label starts empty because ShowFace supplies the word, and rewrites it whenever the button
  // changes its face.
  ui::Button& b = ui::CreateButton(parent, name, "", anchor, offset, size, std::move(onClick), Color::White());
  b.Object().GetComponent<ui::Image>()->cornerRadius = 12;
  ShowFace(*b.Object().GetComponent<ui::Image>(), &face);
  return b;
}

// Builds one row of the truck information panel and returns pointers to its value text and fill
// image, with the unit. The caller keeps these to update the row, so they are good only while the
// row under `info` exists.
GarageManager::PropertyUI::Property Bar(GameObject& info, const std::string& name, const std::string& label,
                                        const std::string& unit, float y) {
  GameObject& row = ui::CreateBox(info, name, Color::Clear(), {0.5f, 0}, {0, y}, {460, 70});
  ui::CreateText(row, "Label", label, 26, {0, 0.5f}, {70, -14}, {140, 34}, style::kMuted).align =
      ui::TextAlign::Left;
  // Track and fill have the same size and centre, so a full bar covers the track exactly.
  GameObject& back = ui::CreateBox(row, "Track", style::kTrack, {0.5f, 0.5f}, {-20, 16}, {420, 16});
  GameObject& fill = ui::CreateBox(back, "Bar", style::kTrackFill, {0.5f, 0.5f}, {0, 0}, {420, 16});
  auto& image = *fill.GetComponent<ui::Image>();
  // Horizontal fill lets the bar's length follow a fraction, so the box itself never has to be
  // resized.
  image.fillMethod = ui::FillMethod::Horizontal;
  ui::Text& value = ui::CreateText(row, "Value", "0", 28, {1, 0.5f}, {-80, -14}, {160, 34});
  value.align = ui::TextAlign::Right;
  value.bold = true;
  return {&value, &image, unit};
}

}  // namespace

// Both arguments must outlive the panel: BACK keeps a reference to `homePanel`, and the screen's
// objects are children of `canvas`. The room is built first because the manager needs its root and
// camera at once, and its stands and models at the end.
engine::GameObject& BuildGaragePanel(engine::GameObject& canvas, engine::GameObject& homePanel) {
  const data::GameResource& resource = data::SharedGameResource();
  const GaragePictures& faces = SharedGaragePictures();
  GarageRoom room = BuildGarageRoom(*canvas.GetScene(), resource);

  GameObject& panel = Holder(canvas, "Garage");
  // The button callbacks below capture this reference, so the manager must stay at the same
  // address for as long as the buttons exist.
  GarageManager& gm = panel.AddComponent<GarageManager>();
  gm.gameResource = &resource;
  gm.room = room.room;
  gm.cameraAnimator = room.camera;

  ui::CreateText(panel, "Title", "GARAGE", 56, {0.5f, 0}, {0, 70}, {600, 80}).bold = true;
  // Registering the button in KeysOf as `back` ties the panel's back key to the same action as a
  // click.
  ui::KeysOf(panel).back = &ui::CreateButton(panel, "Back", "BACK", {0, 0}, {150, 90}, {240, 110},
                                             [&panel, &homePanel] {
                                               panel.SetActive(false);
                                               homePanel.SetActive(true);
                                             },
                                             style::kBack);

  // Balance and money by advertisement.
  GameObject& balance = ui::CreateBox(panel, "Balance", style::kPanel, {1, 0}, {-220, 90}, {360, 90});
  gm.orderUI.Money = &ui::CreateText(balance, "Money", "0", 44, {0.5f, 0.5f}, {0, 0}, {340, 70},
                                     style::kPlate);
  gm.orderUI.Money->bold = true;
  // The 500 here is label text only. AddMoney receives no amount from this call, so a changed
  // reward needs this label changed too.
  ui::Button& ad = ui::CreateButton(panel, "AddMoney", "+500 AD", {1, 0}, {-530, 90}, {220, 90},
                                    [&gm] { gm.AddMoney(); }, style::kConfirm);
  gm.orderUI.AddMoneyButon = &ad.Object();
  gm.orderUI.moneyButtons = {&ad};

  // The truck information panel.
  GameObject& info = ui::CreateBox(panel, "Info", Color::White(), {0, 0.5f}, {60, 20}, {520, 640});
  auto& pu = gm.propertyUI;
  // The box's own image is kept so that its background can be swapped between the two pictures set
  // below, depending on whether the truck on show is the selected one.
  pu.modifiedPanel = info.GetComponent<ui::Image>();
  pu.modifiedPanel->cornerRadius = 16;
  pu.StoreBg = &faces.storeBg;
  pu.ModifiedBg = &faces.modifiedBg;
  GameObject& picture = ui::CreateBox(info, "TruckImage", Color::White(), {0.5f, 0}, {0, 30}, {440, 220});
  pu.truckImage = picture.GetComponent<ui::Image>();
  pu.trukName = &ui::CreateText(info, "Name", "", 40, {0.5f, 0}, {0, 270}, {480, 60});
  pu.trukName->bold = true;
  // The rows start at 360, 450 and 540. Each is 70 high, so a step of 90 leaves a gap of 20
  // between them.
  pu.power = Bar(info, "Power", "POWER", "hp", 360);
  pu.torq = Bar(info, "Torque", "TORQUE", "Nm", 450);
  pu.fuelTank = Bar(info, "FuelTank", "FUEL TANK", "L", 540);

  // Browsing.
  gm.orderUI.Previous = &ui::CreateButton(panel, "Previous", "<", {0, 0.5f}, {620, 0}, {110, 140},
                                          [&gm] { gm.NextPreviousTruck(false); }, style::kStep);
  gm.orderUI.Next = &ui::CreateButton(panel, "Next", ">", {1, 0.5f}, {-340, 0}, {110, 140},
                                      [&gm] { gm.NextPreviousTruck(true); }, style::kStep);

  // Select, buy or sell, and the price.
  GameObject& selectButton = ui::CreateButton(panel, "Select", "SELECT", {0.5f, 1}, {120, -90}, {300, 100},
                                              [&gm] { gm.SelectTruck(); }, style::kAction)
                                 .Object();
  pu.selectButton = &selectButton;
  ui::Button& buySell = FaceButton(panel, "BuySell", {0.5f, 1}, {120, -90}, {300, 100},
                                   [&gm] { gm.BuySellButton(); }, faces.buy);
  pu.selButton = buySell.Object().GetComponent<ui::Image>();
  // These point into the shared pictures rather than to copies, because ShowFace picks the word by
  // comparing addresses.
  pu.buySprite = &faces.buy;
  pu.selSprite = &faces.sell;
  GameObject& price = ui::CreateBox(panel, "Price", style::kPanel, {0.5f, 1}, {420, -90}, {260, 100});
  pu.Money = &price;
  pu.MoneyValue = &ui::CreateText(price, "Value", "0", 44, {0.5f, 0.5f}, {0, 0}, {240, 80},
                                  style::kPlate);
  pu.MoneyValue->bold = true;

  // The modification category buttons, shown for the selected truck.
  auto& shop = gm.modifiedPanel;
  shop.gameResource = &resource;
  // The category buttons sit 105 apart and are 90 high, which leaves 15 between neighbours: 50,
  // 155, 260, 365, 470.
  GameObject& buttons = ui::CreateBox(panel, "ModifiedButtons", Color::Clear(), {1, 0.5f}, {-60, 40}, {240, 620});
  pu.modifiedButtons = &buttons;
  auto& mb = shop.modifiedButtons;
  // PARTS is not stored in `mb` because it is no category of its own. It only opens the small menu
  // holding the guard and roof horn buttons.
  ui::CreateButton(buttons, "GuardHorn", "PARTS", {0.5f, 0}, {0, 50}, {240, 90},
                   [&gm] { gm.ModifiedOpenGuardHorn(); }, style::kAction);
  mb.wheel = &ui::CreateButton(buttons, "Wheel", "WHEELS", {0.5f, 0}, {0, 155}, {240, 90},
                               [&gm] { gm.ModifiedWheel(); }, style::kAction);
  mb.color = &ui::CreateButton(buttons, "Color", "COLOUR", {0.5f, 0}, {0, 260}, {240, 90},
                               [&gm] { gm.ModifiedColor(); }, style::kAction);
  mb.paint = &ui::CreateButton(buttons, "Paint", "PAINT", {0.5f, 0}, {0, 365}, {240, 90},
                               [&gm] { gm.ModifiedPaint(); }, style::kAction);
  mb.plate = &ui::CreateButton(buttons, "Plate", "PLATE", {0.5f, 0}, {0, 470}, {240, 90},
                               [&gm] { gm.ModifiedPlate(); }, style::kAction);
  // As a child of the button column, the menu disappears with it when the column is hidden.
  GameObject& partsMenu = ui::CreateBox(buttons, "PartsMenu", style::kPanel, {0, 0}, {-250, -20}, {240, 210});
  mb.guard = &ui::CreateButton(partsMenu, "Guard", "GUARD", {0.5f, 0}, {0, 55}, {220, 90},
                               [&gm] { gm.ModifiedGuard(); }, style::kOption);
  mb.hornRof = &ui::CreateButton(partsMenu, "HornRof", "ROOF HORN", {0.5f, 0}, {0, 155}, {220, 90},
                                 [&gm] { gm.ModifiedHornRof(); }, style::kOption);
  partsMenu.SetActive(false);
  auto& buttonAnim = buttons.AddComponent<PanelAnimator>();
  buttonAnim.content = &partsMenu;
  // With no toggle trigger and "Start" as the show flag, only SetBool("Start", ...) opens or
  // closes this menu. The two other PanelAnimators on this screen are flipped by a "Start" trigger
  // instead.
  buttonAnim.toggleTrigger.clear();
  buttonAnim.showBool = "Start";
  mb.buttonAnim = &buttonAnim;

  // The slide-in panel: step back, fit, price, step forward.
  GameObject& shopHolder = Holder(panel, "Shop");
  GameObject& slide = ui::CreateBox(shopHolder, "ModifiedPanel", style::kPanel, {0.5f, 1}, {120, -240}, {820, 130});
  slide.GetComponent<ui::Image>()->cornerRadius = 16;
  // The name "In" is fixed: PanelAnimator::Show sends that trigger to its content each time it is
  // shown.
  slide.AddComponent<ui::Animator>().AddTrigger("In", {ui::Motion::SlideInFromBottom, 0.3f});
  shop.modifiedPanel = &slide;
  auto& slideAnim = shopHolder.AddComponent<PanelAnimator>();
  slideAnim.content = &slide;
  shop.modifiedPanelAnimator = &slideAnim;
  shop.prevButton = &ui::CreateButton(slide, "Prev", "<", {0, 0.5f}, {70, 0}, {100, 100},
                                      [&gm] { gm.ModifiedPrevButton(); }, style::kStep);
  shop.nextButton = &ui::CreateButton(slide, "Next", ">", {1, 0.5f}, {-70, 0}, {100, 100},
                                      [&gm] { gm.ModifiedNextButton(); }, style::kStep);
  ui::Button& fit = FaceButton(slide, "Buy", {0.5f, 0.5f}, {-70, 0}, {240, 90}, [&gm] { gm.ModifiedBuy(); },
                               faces.fit);
  shop.buttonImage = fit.Object().GetComponent<ui::Image>();
  // ShowFace compares addresses, so these must be the shared pictures themselves. A copy would
  // show the colour without its word.
  shop.buySprite = &faces.buy;
  shop.selectSprite = &faces.fit;
  // The price text needs a box of its own, because SetGroupShown hides the text's direct parent.
  // Placed straight on the slide, it would take the whole panel away with it.
  GameObject& shopPrice = ui::CreateBox(slide, "Price", style::kPriceBox, {0.5f, 0.5f}, {150, 0}, {160, 90});
  // "500" is a placeholder that SetState overwrites with the price of the opened category.
  shop.moneyText = &ui::CreateText(shopPrice, "Value", "500", 40, {0.5f, 0.5f}, {0, 0}, {160, 70},
                                   style::kPlate);
  shop.moneyText->bold = true;
  slide.SetActive(false);

  // Plate entry, over a cover that keeps the rest of the screen untouched.
  GameObject& plateHolder = Holder(panel, "PlateHolder");
  // The cover is created before the plate panel so that the panel lies above it. It is switched
  // separately, by ModifiedUISetting on opening and ModifiedPlateComplate on closing.
  GameObject& cover = ui::CreatePanel(plateHolder, "NotClose", style::kCover);
  cover.SetActive(false);
  shop.platePanel.notClosePanel = &cover;
  GameObject& platePanel = ui::CreateBox(plateHolder, "PlatePanel", style::kPanel, {0.5f, 0}, {0, 100}, {640, 330});
  platePanel.GetComponent<ui::Image>()->cornerRadius = 16;
  platePanel.AddComponent<ui::Animator>().AddTrigger("In", {ui::Motion::SlideInFromTop, 0.3f});
  ui::CreateText(platePanel, "Title", "NUMBER PLATE", 36, {0.5f, 0}, {0, 25}, {600, 50}).bold = true;
  ui::InputField& input =
      ui::CreateInputField(platePanel, "Input", "PLATE", {0.5f, 0}, {0, 95}, {520, 80}, 10);
  input.accepts = truck::PlateShows;
  // The new text passed in is ignored, because ModifiedPlateText reads the field through
  // platePanel.inputField. Typing changes only the plate on the model; it is saved by OK.
  input.onValueChanged.AddListener([&gm](const std::string&) { gm.ModifiedPlateText(); });
  shop.platePanel.inputField = &input;
  // OK and Cancel call the same method: true saves the typed plate, false puts the saved one back.
  // The confirm and back keys follow them.
  ui::KeysOf(platePanel).confirm = &ui::CreateButton(platePanel, "Ok", "OK", {0.5f, 1}, {130, -35}, {220, 80},
                                                     [&gm] { gm.ModifiedPlateComplate(true); }, style::kConfirm);
  ui::KeysOf(platePanel).back = &ui::CreateButton(platePanel, "Cancel", "CANCEL", {0.5f, 1}, {-130, -35}, {220, 80},
                                                  [&gm] { gm.ModifiedPlateComplate(false); }, style::kBack);
  platePanel.SetActive(false);
  auto& plateAnim = plateHolder.AddComponent<PanelAnimator>();
  plateAnim.content = &platePanel;
  shop.platePanel.palteAnimator = &plateAnim;

  // The stand models and their appearance.
  pu.trucks = room.stands;
  shop.truckModifieds = room.models;

  // The notice of insufficient money, closed by its own button.
  GameObject& notice = ui::CreateNoticeDialog(panel, "InsufficientMoney", "NOT ENOUGH MONEY",
                                              "Finish a job or watch an ad to afford this.");
  gm.insufficientMoneyPanel = &notice;

  panel.SetActive(false);
  return panel;
}

}  // namespace garage

/*
 * Builds the settings card and connects its widgets to the manager: a sound slider, three steering
 * modes and two graphics levels. The mode and level buttons pass just their index, so their order
 * here is the meaning of the numbers the manager receives. No current values are set here; the
 * manager fills them in when the panel is shown. The driving keys get a panel of their own, built
 * along with this one and opened from a button on the card.
 */
#include "home/setting_builder.h"

#include "engine/ui/animator.h"
#include "engine/ui/builders.h"
#include "engine/ui/panel_keys.h"
#include "home/key_bindings_panel.h"
#include "menu/menu_style.h"
#include "home/setting_manager.h"
#include "home/tilt_sensor_note.h"

namespace home {

namespace style = menu::style;

SettingManager& BuildSettingPanel(engine::GameObject& canvas) {
  using engine::GameObject;
  namespace ui = engine::ui;
  GameObject& panel = ui::CreatePanel(canvas, "Settings", style::kPopupShade);
  auto& manager = panel.AddComponent<SettingManager>();
  GameObject& card = ui::CreateBox(panel, "Card", style::kCard, {0.5f, 0.5f}, {0, 0}, {1200, 980});
  card.GetComponent<ui::Image>()->cornerRadius = 28;
  ui::CreateText(card, "Title", "SETTINGS", 60, {0.5f, 0}, {0, 70}, {800, 80}).bold = true;

  ui::CreateText(card, "SoundLabel", "SOUND", 40, {0.5f, 0}, {0, 165}, {600, 56}, style::kMuted);
  // No listener is attached here; the manager adds its own at the first showing, after loading the
  // stored volume.
  manager.soundSlider = &ui::CreateSlider(card, "Sound", {0.5f, 0}, {0, 245}, {900, 70});

  ui::CreateText(card, "ControlLabel", "STEERING", 40, {0.5f, 0}, {0, 360}, {600, 56}, style::kMuted);
  GameObject& selector = card.CreateChild("ControlSelector");
  selector.AddComponent<ui::RectTransform>().Place({0.5f, 0}, {0, 470}, {1100, 140});
  manager.animator = &selector.AddComponent<ui::Animator>();
  // Registers a 0.2 second fade for each of the manager's trigger names. The manager fires them by
  // the same names, so both sides must use this one list.
  for (const std::string& name : manager.animNames) manager.animator->AddTrigger(name, {ui::Motion::FadeIn, 0.2f});
  // The position in this list is the stored control number: 0 is BUTTONS, 1 WHEEL, 2 TILT.
  // Reordering it would change what existing saves select.
  const char* labels[] = {"BUTTONS", "WHEEL", "TILT"};
  const char* names[] = {"Button", "Wheel", "Gyro"};
  // The centres fall at -360, 0 and 360; with buttons 320 wide that leaves gaps of 40.
  for (int i = 0; i < 3; ++i)
    manager.modeButtons[size_t(i)] =
        ui::CreateButton(selector, names[i], labels[i], {0.5f, 0.5f}, {-360.0f + 360.0f * float(i), 0}, {320, 130},
                         [&manager, i] { manager.SetControl(i); })
            .Object()
            .GetComponent<ui::Image>();

  auto& tiltNote = card.AddComponent<TiltSensorNote>();
  tiltNote.note = &ui::CreateText(card, "NoTiltSensor", "No tilt sensor found: TILT steers with the buttons", 30,
                                  {0.5f, 0}, {0, 562}, {1100, 44}, style::kMuted).Object();

  ui::CreateText(card, "GraphicsLabel", "GRAPHICS", 40, {0.5f, 0}, {0, 635}, {600, 56}, style::kMuted);
  GameObject& graphics = card.CreateChild("Graphics");
  graphics.AddComponent<ui::RectTransform>().Place({0.5f, 0}, {0, 730}, {800, 120});
  const char* levels[] = {"LOW", "HIGH"};
  // Index 0 is low and 1 is high, as SetGraphics expects. The centres are -190 and 190.
  for (int i = 0; i < 2; ++i)
    manager.graphicsButtons[size_t(i)] =
        &ui::CreateButton(graphics, levels[i][0] == 'L' ? "Low" : "High", levels[i], {0.5f, 0.5f},
                          {-190.0f + 380.0f * float(i), 0}, {340, 110}, [&manager, i] { manager.SetGraphics(i); });

  ui::KeysOf(panel).back = &ui::CreateButton(card, "Close", "CLOSE", {0.5f, 1}, {170, -90}, {300, 120},
                                             [&panel] { panel.SetActive(false); }, style::kBack);
  // The driving keys open over the card.
  KeyBindingsPanel& keys = BuildKeyBindingsPanel(canvas);
  // This panel hangs from the canvas, not from the settings panel, so it is shown and hidden
  // separately. The callback copies the pointer and does not depend on the local variable.
  GameObject* keysPanel = &keys.Object();
  ui::CreateButton(card, "Keys", "KEYS", {0.5f, 1}, {-170, -90}, {300, 120}, [keysPanel] { keysPanel->SetActive(true); });
  menu::CentrePivots(panel);
  panel.SetActive(false);
  return manager;
}

}  // namespace home

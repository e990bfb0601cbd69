/*
 * Builds a menu panel's back button and records it among the panel's keys, so that a click and the
 * key share one action.
 */
#include "menu/back_button.h"

#include "engine/ui/builders.h"
#include "engine/ui/panel_keys.h"
#include "menu/menu_style.h"

namespace menu {

engine::ui::Button& CreateBackButton(engine::GameObject& panel, engine::GameObject& home) {
  namespace ui = engine::ui;
  ui::Button& back = ui::CreateButton(panel, "Back", "BACK", {0, 0}, {150, 90}, {240, 110},
                                      [&panel, &home] {
                                        // Both objects are captured by reference, so they must
                                        // outlive the button.
                                        panel.SetActive(false);
                                        home.SetActive(true);
                                      },
                                      style::kBack);
  ui::KeysOf(panel).back = &back;
  return back;
}

}  // namespace menu

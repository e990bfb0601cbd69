/*
 * Builds the notice from the shared panel, box, text and button builders; closing it just
 * deactivates the shade, so the same notice can be shown again.
 */
#include "engine/ui/notice_dialog.h"

#include "engine/ui/builders.h"
#include "engine/ui/panel_keys.h"

namespace engine::ui {

GameObject& CreateNoticeDialog(GameObject& parent, const std::string& name, const std::string& title,
                               const std::string& text) {
  GameObject& shade = CreatePanel(parent, name, Color::Rgb(0, 0, 0, 170));
  GameObject& box = CreateBox(shade, "Box", Color::Rgb(170, 40, 40), {0.5f, 0.5f}, {0, 0}, {1000, 360});
  box.GetComponent<Image>()->cornerRadius = 20;
  CreateText(box, "Title", title, 52, {0.5f, 0}, {0, 70}, {940, 70}).bold = true;
  CreateText(box, "Text", text, 34, {0.5f, 0}, {0, 150}, {940, 80});
  Button& ok = CreateButton(box, "Ok", "OK", {0.5f, 1}, {0, -75}, {260, 110}, [&shade] { shade.SetActive(false); },
                            Color::Rgb(110, 110, 120));
  // The first KeysOf call adds the component and the other finds it, so both keys land on one
  // PanelKeys.
  KeysOf(shade).back = KeysOf(shade).confirm = &ok;
  // An inactive shade is passed over by the panel key search, so a hidden notice takes no keys.
  shade.SetActive(false);
  return shade;
}

}  // namespace engine::ui

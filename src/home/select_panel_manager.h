// Profile creation and editing: company name, player name and number plate,
// and a player picture and a company picture chosen with arrows. On a fresh
// install the game cannot go on until a complete profile is saved.
#pragma once

#include <cstdint>

#include "data/my_enums.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
struct Picture;
}
namespace engine::ui {
class Button;
class Image;
class InputField;
}  // namespace engine::ui
namespace data {
class DataPool;
class GameResource;
}  // namespace data

namespace home {

class CompanyControl;

class SelectPanelManager : public engine::Component {
 public:
  struct Panels {
    engine::GameObject* home = nullptr;   // the home hub's panel
    engine::GameObject* error = nullptr;  // shown when the profile is incomplete
  };

  // One picture chooser: the chosen picture, a button that opens the
  // chooser, and the chooser with its arrows.
  struct SelectSpritePanel {
    engine::ui::Image* image = nullptr;
    engine::GameObject* selectButton = nullptr;
    engine::GameObject* selectPanel = nullptr;
    engine::ui::Button* prevButton = nullptr;
    engine::ui::Button* nextButton = nullptr;
    data::MyEnums::EditPanel State = data::MyEnums::EditPanel::User;
    const data::GameResource* gameResource = nullptr;

    int32_t Index() const { return index; }
    // Shows picture `value` of the chooser's list (-1: none) and updates the
    // arrows. std::out_of_range, with nothing changed, outside the list.
    void SetIndex(int32_t value);
    // A picture has been chosen.
    bool SpriteControl() const { return index != -1; }
    void ShowPanel();
    void ClosePanel();

   private:
    int32_t index = -1;
    const engine::Picture* sprite = nullptr;
  };

  struct FieldArea {
    engine::ui::InputField* companyText = nullptr;
    engine::ui::InputField* userText = nullptr;
    engine::ui::InputField* plakaText = nullptr;

    // All three inputs hold something.
    bool FieldControl() const;
    struct Info {
      std::string company, user, plate;
    };
    // The three inputs upper-cased.
    Info GetInfo() const;
  };

  Panels panels;
  SelectSpritePanel companySprite;
  SelectSpritePanel userSprite;
  FieldArea fields;
  CompanyControl* companyControl = nullptr;
  // Shown only while an existing profile is edited; leaves without saving.
  engine::GameObject* closeButton = nullptr;

  int32_t UserSpriteIndex() const { return userSpriteIndex; }
  void SetUserSpriteIndex(int32_t value);
  int32_t CompanySpriteIndex() const { return companySpriteIndex; }
  void SetCompanySpriteIndex(int32_t value);

  // true: the player-picture chooser, false: the company-picture chooser.
  void SelectSprite(bool value);
  void OkSprite(bool value);
  void Next(bool value);
  void Prev(bool value);
  // The save button.
  void SavaProfil();
  // The close button while editing: drops what was typed and hides the panel.
  void Close();

  void OnCreated() override;
  void OnEnabled() override;

 private:
  // Puts the stored profile into the inputs and choosers.
  void LoadProfile();

  int32_t userSpriteIndex = -1;
  int32_t companySpriteIndex = -1;
  data::DataPool* dataPool = nullptr;
};

}  // namespace home

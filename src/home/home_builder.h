// Builds the home hub panel with its profile strip, truck stand, menu
// buttons, extra-money button, driver strip, "no internet" notice and
// tutorial panel.
#pragma once

#include "engine/core/game_object.h"

namespace engine::ui {
class Button;
}
namespace data {
class GameResource;
}

namespace home {

class Home;

struct HomeScreen {
  Home* home = nullptr;
  engine::GameObject* panel = nullptr;
  engine::ui::Button* jobs = nullptr;
  engine::ui::Button* garage = nullptr;
  engine::ui::Button* drivers = nullptr;
  engine::ui::Button* company = nullptr;
  engine::ui::Button* settings = nullptr;
  engine::ui::Button* daily = nullptr;
};

// The other menus the hub's buttons open. Full screens hide the hub while
// they are up; the company card and the settings open over it.
struct HomeMenus {
  engine::GameObject* jobs = nullptr;
  engine::GameObject* garage = nullptr;
  engine::GameObject* drivers = nullptr;
  engine::GameObject* company = nullptr;
  engine::GameObject* settings = nullptr;
  engine::GameObject* daily = nullptr;
};

// A panel "Home" under `canvas`. `selectInfoPanel` is the profile panel it
// opens on a fresh install; it may be set later (home->selectInfoPanel).
HomeScreen BuildHome(engine::GameObject& canvas, const data::GameResource& resource);
// Binds the menu buttons to the panels they open.
void LinkHomeMenus(const HomeScreen& screen, const HomeMenus& menus);

}  // namespace home

// The player's money on a profile strip (the hub's and the job board's),
// kept up to date as it changes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine::ui {
class Text;
}

namespace menu {

class MoneyLabel : public engine::Component {
 public:
  engine::ui::Text* text = nullptr;
  void OnEnabled() override;
  void OnUpdate() override;

 private:
  void Show(float money);
  float shown_ = -1;
  bool any_ = false;
};

// Adds the money, right-aligned on the strip's level row, to a profile strip
// laid out as the hub's.
MoneyLabel& AddMoneyLabel(engine::GameObject& strip);

}  // namespace menu

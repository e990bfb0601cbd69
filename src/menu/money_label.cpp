/*
 * Keeps a strip's text in step with the saved money: each update compares the save with the amount
 * last shown and rebuilds the string only when they differ.
 */
#include "menu/money_label.h"

#include "data/data_pool.h"
#include "engine/ui/builders.h"
#include "menu/menu_style.h"
#include "menu/money_text.h"

namespace menu {

void MoneyLabel::Show(float money) {
  shown_ = money;
  any_ = true;
  if (text) text->SetValue("<color=#BEC8D7>MONEY</color> <b>" + MoneyText(money) + "</b>");
}

void MoneyLabel::OnEnabled() { Show(data::DataPool::Instance().SaveData().Money()); }

void MoneyLabel::OnUpdate() {
  float money = data::DataPool::Instance().SaveData().Money();
  // Until the first Show, any_ forces a draw, so even an amount equal to shown_'s initial -1
  // appears.
  if (!any_ || money != shown_) Show(money);
}

MoneyLabel& AddMoneyLabel(engine::GameObject& strip) {
  namespace ui = engine::ui;
  ui::Text& text = ui::CreateText(strip, "Money", "", 32, {0, 0}, {400, 92}, {460, 46});
  text.align = ui::TextAlign::Right;
  auto& label = strip.AddComponent<MoneyLabel>();
  label.text = &text;
  return label;
}

}  // namespace menu

/*
 * Builds the ad canvas once, hidden, and fills it with a promotion on request. The close button,
 * the frame update and destruction are passed on to the network through network_, which
 * ForgetNetwork may clear, so each of those paths checks it first. The methods that touch the
 * widgets rely on the pointers BuildHouseAdPanel sets before it returns.
 */
#include "ads/house_ad_panel.h"

#include "ads/house_ad_network.h"
#include "engine/ui/builders.h"
#include "engine/ui/panel_keys.h"

namespace ads {

void HouseAdPanel::Open(const Promotion& promotion) {
  headline->SetValue(std::string(promotion.headline));
  body->SetValue(std::string(promotion.body));
  card->color = promotion.accent;
  // Clears what the previous promotion left, before the panel becomes visible.
  countdown->SetValue("");
  ad->SetActive(true);
}

void HouseAdPanel::Hide() { ad->SetActive(false); }

bool HouseAdPanel::IsOpen() const { return ad->ActiveSelf(); }

void HouseAdPanel::SetCountdown(const std::string& text) {
  // Writes only on a change, so a caller may repeat the same text without touching the widget.
  if (countdown->Value() != text) countdown->SetValue(text);
}

void HouseAdPanel::PressClose() {
  if (network_) network_->CloseShown();
}

void HouseAdPanel::OnUpdate() {
  if (network_) network_->Advance();
}

void HouseAdPanel::OnDestroyed() {
  // Skipped when the network went first: ForgetNetwork has then cleared the pointer.
  if (network_) network_->DetachPanel(this);
}

HouseAdPanel& BuildHouseAdPanel(engine::Scene& scene, HouseAdNetwork& network) {
  using namespace engine;
  GameObject& canvas = ui::CreateCanvas(scene, "HouseAd", kAdCanvasSortOrder);
  // The component sits on the canvas, while Open and Hide toggle only the child "Ad". Hiding the
  // ad therefore does not deactivate the object that carries OnUpdate.
  HouseAdPanel& panel = canvas.AddComponent<HouseAdPanel>(network);

  GameObject& ad = ui::CreatePanel(canvas, "Ad", Color::Rgb(10, 14, 24, 245));
  GameObject& card = ui::CreateBox(ad, "Card", Color::Rgb(40, 110, 200), {0.5f, 0.5f}, {0, 0}, {1400, 760});
  card.GetComponent<ui::Image>()->cornerRadius = 24;
  ui::CreateText(ad, "Sponsor", "AD", 32, {0.05f, 0.06f}, {0, 0}, {120, 60}, Color::Rgb(200, 200, 200));
  ui::Text& headline = ui::CreateText(card, "Headline", "", 96, {0.5f, 0.25f}, {0, 0}, {1300, 140});
  headline.bold = true;
  ui::Text& body = ui::CreateText(card, "Body", "", 48, {0.5f, 0.52f}, {0, 0}, {1200, 240});
  ui::Text& countdown = ui::CreateText(card, "Countdown", "", 40, {0.5f, 0.82f}, {0, 0}, {1200, 80});
  // The handler keeps a reference to the panel component, which lives on the same canvas as the
  // button.
  ui::Button& close = ui::CreateButton(ad, "Close", "CLOSE", {0.92f, 0.08f}, {0, 0}, {220, 90},
                                       [&panel] { panel.PressClose(); }, Color::Rgb(70, 70, 70));
  ui::KeysOf(ad).back = &close;

  panel.ad = &ad;
  panel.card = card.GetComponent<ui::Image>();
  panel.headline = &headline;
  panel.body = &body;
  panel.countdown = &countdown;
  panel.close = &close;
  ad.SetActive(false);
  return panel;
}

}  // namespace ads

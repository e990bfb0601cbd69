// The house ad network's full-screen ad panel: a promotion of one of the
// game's features with a close button, drawn above every other canvas. It
// lives beside the objects kept across scene loads and drives the network
// from the frame loop.
#pragma once

#include <string>

#include "ads/house_promotions.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ads {

class HouseAdNetwork;

class HouseAdPanel : public engine::Component {
 public:
  explicit HouseAdPanel(HouseAdNetwork& network) : network_(&network) {}

  // Set by BuildHouseAdPanel.
  engine::GameObject* ad = nullptr;  // the full-screen panel, hidden while no ad is on screen
  engine::ui::Image* card = nullptr;
  engine::ui::Text* headline = nullptr;
  engine::ui::Text* body = nullptr;
  engine::ui::Text* countdown = nullptr;
  engine::ui::Button* close = nullptr;

  void Open(const Promotion& promotion);
  void Hide();
  bool IsOpen() const;
  void SetCountdown(const std::string& text);
  // The close button.
  void PressClose();
  // The network is going away before the panel.
  void ForgetNetwork() { network_ = nullptr; }

  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  HouseAdNetwork* network_;
};

// Sort order of the ad canvas: above every screen of the game.
constexpr int kAdCanvasSortOrder = 1000;

// Builds the canvas "HouseAd" with its hidden panel "HouseAd/Ad" in `scene`.
HouseAdPanel& BuildHouseAdPanel(engine::Scene& scene, HouseAdNetwork& network);

}  // namespace ads

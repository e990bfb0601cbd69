// Shows the player the way: keeps a route from the truck to the current goal
// (the job's trailer before coupling, the drop-off after), plans it again
// when the truck leaves it, draws it as a line on the maps and, once the
// navigation line is shown, on the road, and keeps the HUD's distance and
// turn arrow current.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "trip/guide_route.h"
#include "world/world_model.h"

namespace trip {

class GameManager;

// "80 m", "250 m": the distance to the next turn as the HUD shows it.
std::string TurnDistanceText(float metres);

class TripGuide : public engine::Component {
 public:
  const world::WorldModel* world = nullptr;
  // Under the route variant's navigation object: shown on the road at coupling.
  engine::GameObject* roadLineParent = nullptr;
  // The HUD's guidance block, hidden once the trip is over.
  engine::GameObject* block = nullptr;
  // The distance to the turn the arrow shows (the whole way left when no turn
  // is in sight), and the whole way left under it.
  engine::ui::Text* distanceText = nullptr;
  engine::ui::Text* toGoText = nullptr;
  engine::ui::Image* turnImage = nullptr;
  const engine::Picture* turnPictures[4] = {};  // by TurnKind; None hides the arrow

  bool Ready() const { return goal_.node >= 0; }
  bool ToDropoff() const { return toDropoff_; }
  const GuideRoute& Route() const { return route_; }
  float MetresLeft() const { return metresLeft_; }
  TurnAhead Turn() const { return turn_; }
  GuideGoal Goal() const { return goal_; }
  // Changes each time the route is planned again.
  int Plans() const { return plans_; }

  void OnUpdate() override;
  void Describe(nlohmann::json& out) const override;

 private:
  bool Init(GameManager& manager);
  void Plan(engine::GameObject& truck);
  void DrawLines();
  void ShowHud();
  void Stop();

  GameManager* manager_ = nullptr;
  int startCity_ = -1, finishCity_ = -1, pickup_ = -1, dropoff_ = -1;
  std::vector<bool> open_;
  bool toDropoff_ = false;
  GuideGoal goal_;
  GuideRoute route_;
  size_t segment_ = 0;
  float arc_ = 0;  // how far along the route the truck stands
  float metresLeft_ = 0;
  TurnAhead turn_;
  int plans_ = 0;
  bool stopped_ = false;  // the trip ended: nothing guides
  double lastPlan_ = -1e9;
  engine::GameObject* roadLine_ = nullptr;
  engine::GameObject* mapLine_ = nullptr;
  engine::GameObject* goalMarker_ = nullptr;
};

}  // namespace trip

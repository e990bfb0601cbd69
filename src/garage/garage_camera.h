// The garage camera's animator: the main view of the stand and one view per
// modification category, reached by named triggers ("MainToGuard",
// "MainToHornRof", "MainToWheel", "MainToPaint", "MainToPlate"; "Finish"
// back to the main view). The camera glides to the new view in real time.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace garage {

struct CameraView {
  engine::Vec3 position;  // in the parent's space
  engine::Vec3 lookAt;
};

class GarageCamera : public engine::Component {
 public:
  static constexpr const char* kMain = "Main";
  float glideSeconds = 0.6f;

  // Authoring: a view by name, and the trigger that goes to it.
  void AddView(const std::string& name, CameraView view);
  void AddTrigger(const std::string& trigger, const std::string& view);

  // Goes to the trigger's view; an unknown trigger is remembered only.
  void SetTrigger(const std::string& name);
  const std::vector<std::string>& Fired() const { return fired_; }
  int TimesFired(const std::string& name) const;
  // The view the camera is at or gliding to.
  const std::string& View() const { return view_; }
  // Puts the camera at a view at once.
  void Snap(const std::string& view);

  void OnCreated() override;
  void OnUpdate() override;
  void Describe(nlohmann::json& out) const override;

 private:
  void Place(engine::Vec3 position, engine::Vec3 lookAt);

  std::map<std::string, CameraView> views_;
  std::map<std::string, std::string> triggers_;
  std::vector<std::string> fired_;
  std::string view_ = kMain;
  CameraView from_, to_, current_;
  float elapsed_ = 0;
  bool gliding_ = false;
};

}  // namespace garage

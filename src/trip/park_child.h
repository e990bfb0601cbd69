// A corner trigger of a parking bay: tells the bay when the trailer covers it.
#pragma once

#include "engine/graphics/mesh_renderer.h"

#include <memory>

#include "engine/core/component.h"
#include "trip/park_control.h"

namespace trip {

class ParkChild : public engine::Component {
 public:
  ParkControl* parkControl = nullptr;
  std::shared_ptr<ParkControl::ChildTriger> childTriger;
  // The post beside the corner: red until the trailer covers it, green then.
  engine::graphics::MeshRenderer* post = nullptr;
  // The square on the ground at the post's foot, in the post's colour.
  engine::graphics::MeshRenderer* pad = nullptr;

  void OnStarted() override;
  void OnTriggerEntered(engine::GameObject& other) override;
  void OnTriggerExited(engine::GameObject& other) override;

 private:
  void Report(bool inside);
};

}  // namespace trip

// The number plate of a truck model: the plate text drawn into a picture
// that the plate's mesh shows.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/picture.h"

namespace truck {

class PlateText : public engine::Component {
 public:
  PlateText();

  const std::string& Text() const { return text_; }
  // Shows the text on the plate at once.
  void SetText(std::string text);
  // The picture the plate's renderers show; lives as long as the component.
  const engine::Picture& Picture() const { return *picture_; }

  void Describe(nlohmann::json& out) const override;

 private:
  std::string text_;
  std::unique_ptr<engine::Picture> picture_;
};

}  // namespace truck

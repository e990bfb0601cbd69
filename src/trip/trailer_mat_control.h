// A trailer model's paint: one material of its kind's list on every painted
// body part. The job's trailer takes one of the job's schemes; every other
// trailer picks any scheme of its kind on its first frame.
#pragma once

#include <cstdint>
#include <vector>

#include "data/game_resource.h"
#include "engine/core/component.h"
#include "trip/painted_part.h"

namespace trip {

class TrailerMatControl : public engine::Component {
 public:
  enum class MaterialType : int32_t { Container = 0, Freezin = 1, OilContainer = 2, OilTank = 3, OilTanker = 4 };

  const data::GameResource* gameResource = nullptr;
  std::vector<PaintedPart*> meshRenderers;
  MaterialType materialType = MaterialType::Container;
  bool SetRandom = true;

  // One of the current job's schemes (its MaterialIndexs, repeats weigh more).
  void SelectTexture();
  // Any scheme of the kind.
  void RandomTexture();

  void OnStarted() override;

 private:
  const std::vector<data::Material>& Materials() const;
  void Paint(const data::Material& material);
};

}  // namespace trip

#include "trip/painted_part.h"

#include <nlohmann/json.hpp>

namespace trip {

void PaintedPart::Describe(nlohmann::json& out) const { out["material"] = material ? material->name : ""; }

}  // namespace trip

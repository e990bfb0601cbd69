// Decorative trailers for a site's default-trailer slots: random copies of
// trailer models that suit the job's kind, turned into scenery.
#pragma once

#include <vector>

#include "data/game_resource.h"
#include "engine/core/game_object.h"

namespace trip {

inline constexpr const char* kTrailerAttachPointName = "Trailer Attach Point";

// The models a slot draws from: for a Vehicle job the vehicle carriers; for
// a Till job the container, oil, timber and refrigerated models in that
// order, so the draw is uniform over models, not over kinds.
std::vector<const data::TrailerTemplate*> DefaultTrailerPool(const data::GameResource& resource,
                                                             data::MyEnums::MissionType type);

// For each slot in order: destroys its placeholder (its first child), makes a
// copy of a model drawn from the pool, strips its physics (and, unless
// `keepAttachPoint`, its "Trailer Attach Point") and hangs it under the slot
// at the slot's place.
void FillDefaultTrailers(const std::vector<engine::GameObject*>& slots, const data::GameResource& resource,
                         data::MyEnums::MissionType type, bool keepAttachPoint);

}  // namespace trip

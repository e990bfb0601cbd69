// Puts the ad controller into a scene. Every scene that can be the first to
// hold it calls this; when a controller already lives, the new copy removes
// itself at the end of the frame.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace ads {

class AdsControler;

// A root object "AdsControler" with the controller, built with the installed
// ad services (InstallAdsServices) and this build's ad unit identifiers.
AdsControler& BuildAdsController(engine::Scene& scene);

}  // namespace ads

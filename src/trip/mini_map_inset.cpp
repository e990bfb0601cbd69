/*
 * Refits the camera every late update and empties its viewport on disabling, when refitting stops.
 */
#include "trip/mini_map_inset.h"

#include "trip/inset_viewport.h"

namespace trip {

void MiniMapInset::OnLateUpdate() {
  if (camera) FitInsetToBox(*camera, box);
}

void MiniMapInset::OnDisabled() {
  if (camera) HideInset(*camera);
}

}  // namespace trip

/*
 * Passes each enabling and disabling of this component on to the target, unless that is null or
 * destroyed.
 */
#include "engine/core/active_link.h"

namespace engine {

void ActiveLink::OnEnabled() {
  if (target && !target->IsDestroyed()) target->SetActive(true);
}

void ActiveLink::OnDisabled() {
  if (target && !target->IsDestroyed()) target->SetActive(false);
}

}  // namespace engine

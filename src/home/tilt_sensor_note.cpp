/*
 * Polls for an accelerometer on each update and toggles the note only when its state differs.
 */
#include "home/tilt_sensor_note.h"

#include "engine/core/game_object.h"
#include "engine/device/input.h"

namespace home {

void TiltSensorNote::OnUpdate() {
  bool missing = !engine::device::Input::Get().HasAccelerometer();
  if (note && note->ActiveSelf() != missing) note->SetActive(missing);
}

}  // namespace home

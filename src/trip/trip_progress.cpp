/*
 * Keeps the stage and the coupling apart and merges them on reading. Most moves check the current
 * stage and do nothing when it does not allow them; Start() sets Running unconditionally.
 */
#include "trip/trip_progress.h"

namespace trip {

TripState TripProgress::State() const {
  return stage_ == TripState::Running && coupled_ ? TripState::Coupled : stage_;
}

TripState TripProgress::DrivingState() const {
  TripState driving = stage_ == TripState::Paused || stage_ == TripState::BigMap ? covered_ : stage_;
  return driving == TripState::Running && coupled_ ? TripState::Coupled : driving;
}

void TripProgress::Start() { stage_ = TripState::Running; }

void TripProgress::Couple() { coupled_ = true; }

void TripProgress::OpenDeliveryChoice() {
  if (InPlay()) stage_ = TripState::DeliveryChoice;
}

void TripProgress::Park() {
  if (InPlay()) stage_ = TripState::Parking;
}

bool TripProgress::Complete() {
  if (Completed()) return false;
  stage_ = TripState::Completed;
  return true;
}

bool TripProgress::Fail(FailReason reason) {
  if (Completed()) return false;
  stage_ = TripState::Failed;
  failure_ = reason;
  return true;
}

// Leaves `coupled_` alone, so a trip that failed with its trailer on reads Coupled again.
void TripProgress::Continue() {
  if (Completed()) return;
  stage_ = TripState::Running;
  failure_ = FailReason::None;
}

void TripProgress::ShowOverlay(TripState overlay) {
  // Opening one overlay over the other keeps the driving state both cover.
  if (stage_ != TripState::BigMap && stage_ != TripState::Paused) covered_ = stage_;
  if (InPlay()) stage_ = overlay;
}

void TripProgress::CloseOverlay(TripState overlay) {
  // If another state has replaced the overlay, say Completed over BigMap, nothing matches and a
  // late close cannot undo it.
  if (stage_ == overlay) stage_ = covered_;
}

}  // namespace trip

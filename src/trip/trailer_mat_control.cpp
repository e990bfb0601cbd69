/*
 * Picks a random material from the list of the trailer's kind, or from the current job's choice
 * out of that list, and puts the same one on each painted part.
 */
#include "trip/trailer_mat_control.h"

#include <stdexcept>

#include "data/data_pool.h"
#include "data/mission.h"
#include "engine/core/random.h"

namespace trip {

const std::vector<data::Material>& TrailerMatControl::Materials() const {
  if (!gameResource) throw std::logic_error("trailer paint without a catalogue");
  // Holds only while MaterialType and data::TrailerPaint number their lists alike.
  return gameResource->MaterialsOf(data::TrailerPaint(int32_t(materialType)));
}

void TrailerMatControl::Paint(const data::Material& material) {
  for (PaintedPart* part : meshRenderers)
    if (part) part->Paint(material);
}

void TrailerMatControl::OnStarted() {
  if (SetRandom) RandomTexture();
}

void TrailerMatControl::RandomTexture() {
  const auto& list = Materials();
  Paint(list.at(size_t(engine::Random::Range(0, int(list.size())))));
}

void TrailerMatControl::SelectTexture() {
  // Cleared so that an OnStarted that comes later does not paint over the job's scheme with a
  // random one.
  SetRandom = false;
  const auto& job = data::DataPool::Instance().Mission();
  if (!job) throw std::logic_error("no job chosen for the trip");
  const auto& list = Materials();
  std::vector<const data::Material*> schemes;
  for (int32_t index : *job->MaterialIndexs) schemes.push_back(&list.at(size_t(index)));
  Paint(*schemes.at(size_t(engine::Random::Range(0, int(schemes.size())))));
}

}  // namespace trip

#include "scenery/environment_random.h"

#include "engine/core/random.h"

namespace scenery {

namespace {
void ShowOne(const std::vector<engine::GameObject*>& set) {
  if (set.empty()) return;  // nothing to show rather than an index outside the set
  engine::GameObject* pick = set.at(size_t(engine::Random::Range(0, int(set.size()))));
  if (pick) pick->SetActive(true);
}
}  // namespace

void EnviromentRandom::OnStarted() {
  ShowOne(trucks);
  ShowOne(trailerRandom);
}

}  // namespace scenery

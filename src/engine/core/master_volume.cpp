#include "engine/core/master_volume.h"

#include <atomic>

namespace engine {
namespace {
// Read by the audio thread, written on the main thread.
std::atomic<float> gVolume{1.0f};
}  // namespace

float MasterVolume() { return gVolume.load(std::memory_order_relaxed); }

void SetMasterVolume(float volume) {
  gVolume.store(volume < 0 ? 0 : (volume > 1 ? 1 : volume), std::memory_order_relaxed);
}

}  // namespace engine

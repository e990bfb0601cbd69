/*
 * Keeps one generator in a function-local static, which seeding resets and both ranges draw from;
 * its fixed initial seed makes unseeded runs repeat too.
 */
#include "engine/core/random.h"

namespace engine {

std::mt19937_64& Random::Generator() {
  static std::mt19937_64 generator{20261223};
  return generator;
}

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

void Random::SeedRandomly() {
  std::random_device device;
  Generator().seed((uint64_t(device()) << 32) ^ device());
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(Generator());
}

}  // namespace engine

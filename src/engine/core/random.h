// The shared uniform random generator. Every random choice of the game draws
// from this one generator, so a run started with `--seed N` repeats exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Seeds from the operating system's entropy.
  static void SeedRandomly();
  // Integer in [minInclusive, maxExclusive); returns minInclusive if the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static std::mt19937_64& Generator();
};

}  // namespace engine

/*
 * Prints one line per step with the steady clock and the calling thread's CPU time, both in
 * milliseconds; if the first grows much more than the second between two marks, the thread was
 * mostly waiting.
 */
#include "engine/core/start_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace engine {

void StartTrace(const char* step) {
  // Read once, at the first call; later changes to the environment have no effect.
  static const bool on = std::getenv("LONGHAUL_START_TRACE") != nullptr;
  if (!on) return;
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  std::fprintf(stderr, "start-trace %.3f %.3f %s\n", double(ns.count()) / 1e6,
               double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6, step);
}

}  // namespace engine

// Timestamps of start-up's steps, for finding what holds up the first frame.
// Off unless LONGHAUL_START_TRACE is set in the environment; then each mark
// writes "start-trace <steady clock, ms> <step>" to standard error, which a
// measuring script lines up with the moment it started the game.
#pragma once

namespace engine {

void StartTrace(const char* step);

}  // namespace engine

// The stages of play whose tutorial texts differ; each tutorial panel
// carries one and picks its texts by it.
#pragma once

#include <cstdint>

enum class Sceene : int32_t {
  Home = 0,
  Job = 1,
  SelectDirve = 2,
  GamePlayStart = 3,
  GamePlayMid = 4,
  GamePlayFinish = 5,
};

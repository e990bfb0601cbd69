// The tutorial texts: one text per step of each of the six tutorial stages.
#pragma once

#include <string>

namespace data {

struct HomeText {
  std::string start, garage, job, drivers, company, setting, skill, finish;
};
struct JobText {
  std::string start, level, time, money, finish;
};
struct SelectDriverTexxt {
  std::string start, driver, finish;
};
struct GamePlayStartText {
  // Apart from start and finish, each field is spelled like an icon in picture_icons.cpp, starStop
  // and righLight included.
  std::string start, gas, brake, right, left, handBrake, starStop, gear, pause, head, camera, righLight, leftLight,
      hazard, horn, attach, finish;
};
struct GamePlayMidTex {
  std::string start, speed, rpm, fuel, heat, time, map, bigMap, finish;
};
// backward, forward and skip run in the order of MyEnums::Delivery.
struct GamePlayFinishText {
  std::string start, deliveryButton, backward, forward, skip, deliverySkipButton, finish;
};

// Holds the six stages by value, so a copy duplicates each text and a fresh object has only empty
// ones.
struct LearingResource {
  HomeText homeText;
  JobText jobText;
  SelectDriverTexxt selectDriverTexxt;
  GamePlayStartText gamePlayStartText;
  GamePlayMidTex gamePlayMidTex;
  GamePlayFinishText gamePlayFinishText;
};

}  // namespace data

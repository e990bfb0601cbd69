/*
 * Places site-local points, boxes and poses in the world; boxes and poses send their position
 * through the point overload and add the two yaws.
 */
#include "world/world_model.h"

#include "world/geometry_2d.h"

namespace world {

using engine::Vec3;

Vec3 ToWorld(const Pose& site, Vec3 local) {
  Vec3 f = HeadingVector(site.yawDeg);
  Vec3 r = RightOf(f);
  return site.position + r * local.x + Vec3::Up() * local.y + f * local.z;
}

Box ToWorld(const Pose& site, const Box& local) {
  // fmod keeps the sign, so a sum of -30 needs 360 added to give 330; 370 gives 10.
  float yaw = std::fmod(site.yawDeg + local.yawDeg, 360.0f);
  return {ToWorld(site, local.centre), local.size, yaw < 0 ? yaw + 360 : yaw};
}

Pose ToWorld(const Pose& site, const Pose& local) {
  float yaw = std::fmod(site.yawDeg + local.yawDeg, 360.0f);
  return {ToWorld(site, local.position), yaw < 0 ? yaw + 360 : yaw};
}

}  // namespace world

#include "vehicle/driving_controls.h"
#include "vehicle_fixture.h"
#include "engine/physics/world.h"
#include <btBulletDynamicsCommon.h>
#include <cstdio>
namespace vehicle::test {
TEST_F(VehicleTest, Debug) {
  auto& w = Scene().Service<engine::physics::World>();
  Frames(1);
  auto h = w.Raycast({1.025f, 0.85f, 1.95f}, {1.025f, -1, 1.95f});
  std::printf("hit %d y=%.3f\n", h.has_value(), h ? h->point.y : 0);
  AddTruck();
  auto* rv = truck->Native();
  for (int i = 0; i < 6; ++i) { auto& wi = rv->getWheelInfo(i); std::printf("cs %.2f %.2f %.2f rest=%.2f r=%.2f\n", wi.m_chassisConnectionPointCS.x(), wi.m_chassisConnectionPointCS.y(), wi.m_chassisConnectionPointCS.z(), wi.getSuspensionRestLength(), wi.m_wheelsRadius); }
  Frames(1);
  for (int i = 0; i < 6; ++i) { auto& wi = rv->getWheelInfo(i); std::printf("hp %.2f %.2f %.2f  cp %.2f %.2f %.2f len %.3f\n", wi.m_raycastInfo.m_hardPointWS.x(), wi.m_raycastInfo.m_hardPointWS.y(), wi.m_raycastInfo.m_hardPointWS.z(), wi.m_raycastInfo.m_contactPointWS.x(), wi.m_raycastInfo.m_contactPointWS.y(), wi.m_raycastInfo.m_contactPointWS.z(), wi.m_raycastInfo.m_suspensionLength); }
}
}

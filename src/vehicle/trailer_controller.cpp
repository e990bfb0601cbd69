/*
 * Runs a trailer as a Bullet raycast vehicle whose last two wheels are the feet of its landing
 * legs, and joins it to a tractor with a six-axis constraint. Build sets up the wheels once; after
 * that each fixed step sets the brakes, from the tractor's pedal when coupled and fully on when
 * not. CoupleTo and Uncouple keep the joint, the links on both vehicles, the ray partners, the
 * object's tag and the legs in step, so coupling state should change only through them. The
 * physics world holds plain pointers to the raycast vehicle and the joint, which must be taken out
 * of it before they are freed.
 */
#include "vehicle/trailer_controller.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/bullet_glue.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/wheel_raycaster.h"
#include "vehicle/worldly_raycast_vehicle.h"

namespace vehicle {

using engine::Quat;
using engine::Vec3;
namespace phys = engine::physics;

namespace {
constexpr float kGravity = 9.81f;
constexpr float kLegRadius = 0.1f;
constexpr float kLegConnection = 1.0f;  // where the legs hang from, above the ground
constexpr float kLegSide = 0.9f;

// Runs while spec_ is being initialised, so a bad spec throws before the controller exists.
TrailerSpec Checked(TrailerSpec spec) {
  if (std::string p = spec.Problem(); !p.empty()) throw std::invalid_argument("trailer: " + p);
  return spec;
}

// The heading of a less that of b, brought within -180..180 so that crossing the wrap does not
// read as a near full turn: 170 against -170 gives 340, then -20.
float YawDifference(Quat a, Quat b) {
  float d = a.Yaw() - b.Yaw();
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}
}  // namespace

TrailerController::TrailerController(TrailerSpec spec) : spec_(Checked(std::move(spec))) {
  // A new trailer stands on its legs until it is coupled.
  legHeight_ = spec_.legDownHeight;
}

// The body and the tractor may be freed before this component, so the
// destructor touches neither: letting go of them happens in OnDestroyed, while
// everything in the scene is still alive.
TrailerController::~TrailerController() = default;

void TrailerController::OnDestroyed() {
  // Comes first, because uncoupling still needs the body and the raycaster.
  if (tractor_) Uncouple();
  if (raycast_ && body_ && body_->GetWorld()) body_->GetWorld()->Native().removeAction(raycast_.get());
  body_ = nullptr;
}

// Throws before Build has run and again after OnDestroyed.
phys::RigidBody& TrailerController::Body() const {
  if (!body_) throw std::logic_error("the trailer controller on '" + Object().Name() + "' has no body yet");
  return *body_;
}

void TrailerController::OnCreated() { Build(); }

void TrailerController::Build() {
  body_ = Object().GetComponent<phys::RigidBody>();
  if (!body_ || body_->Kind() != phys::BodyKind::Dynamic || !body_->Native())
    throw std::logic_error("the trailer controller on '" + Object().Name() +
                           "' needs an enabled dynamic RigidBody added before it");
  const Suspension& s = spec_.suspension;
  btRaycastVehicle::btVehicleTuning tuning = WheelTuning(s, spec_.tyreGrip, spec_.massKg);
  raycaster_ = std::make_unique<WheelRaycaster>(body_->GetWorld()->Native());
  // Keeps the wheel rays from hitting the trailer's own body.
  raycaster_->SetIgnored(body_->Native(), nullptr);
  raycast_ = std::make_unique<WorldlyRaycastVehicle>(tuning, body_->Native(), raycaster_.get());
  // Axis numbers for right, up and forward: x, y and z.
  raycast_->setCoordinateSystem(0, 1, 2);
  auto add = [&](Vec3 at, float rest, float radius) -> btWheelInfo& {
    // Bullet measures from the centre of mass, the spec from the object's origin, hence the
    // subtraction.
    btWheelInfo& w = raycast_->addWheel(phys::ToBt(at - spec_.centerOfMass), btVector3(0, -1, 0),
                                        btVector3(-1, 0, 0), rest, radius, tuning, false);
    // Bullet shortens the lever arm of sideways tyre forces by this factor, so that cornering tips
    // the trailer less.
    w.m_rollInfluence = 0.1f;
    ClearNewWheel(*raycast_, raycast_->getNumWheels() - 1);
    return w;
  };
  for (const Axle& axle : spec_.axles)
    for (float side : {-1.0f, 1.0f}) add({side * spec_.track * 0.5f, s.connectionHeight, axle.z}, s.restLength, spec_.wheelRadius);
  // Must be taken between the two loops: indices below it are road wheels, those from it on are
  // feet. With three axles, 0 to 5 are road wheels and 6 and 7 the feet.
  roadWheels_ = raycast_->getNumWheels();
  // The rest length of 0.5 is a placeholder that SetLegHeight replaces just below.
  for (float side : {-1.0f, 1.0f}) add({side * kLegSide, kLegConnection, spec_.legZ}, 0.5f, kLegRadius);
  SetLegHeight(legHeight_);
  // Divides by roadWheels_, so it has to follow the count above.
  SetBrakes(1);
  body_->GetWorld()->Native().addAction(raycast_.get());
  if (engine::GameObject* legs = Object().Find(kLandingLegs)) {
    Vec3 p = legs->LocalPosition();
    legs->SetLocalPosition({p.x, legHeight_, p.z});
  }
}

// Moves the drawn legs and the feet's suspension together; h is the height of the feet above the
// ground. Before Build there is no suspension yet, and only the drawn legs move.
void TrailerController::SetLegHeight(float h) {
  legHeight_ = h;
  if (engine::GameObject* legs = Object().Find(kLandingLegs)) {
    Vec3 p = legs->LocalPosition();
    legs->SetLocalPosition({p.x, h, p.z});
  }
  if (!raycast_) return;
  // Rest length plus foot radius spans from the mounting point down to h: at h = 0 the rest length
  // is 0.9, at h = 0.4 it is 0.5. The floor of 0.01 keeps it positive for legs raised to 0.9 or
  // more.
  for (int i = roadWheels_; i < raycast_->getNumWheels(); ++i)
    raycast_->getWheelInfo(i).m_suspensionRestLength1 = std::max(0.01f, kLegConnection - h - kLegRadius);
  // A sleeping body would not respond to the changed legs.
  body_->Native()->activate(true);
}

// Takes a brake share from 0 to 1, where 1 means parked. Each wheel gets its part of the braking
// force, capped just under what its tyre can hold, plus a small rolling drag. For 12,000 kg on six
// wheels the even load is 19,620 N a wheel, so with a grip of 1 the cap is 17,658 N and the drag
// about 137 N.
void TrailerController::SetBrakes(float brake) {
  const int n = raycast_->getNumWheels();
  double dt = engine::time::FixedStep();
  float perWheel = spec_.massKg * kGravity / float(roadWheels_);
  for (int i = 0; i < n; ++i) {
    btWheelInfo& w = raycast_->getWheelInfo(i);
    // A road wheel counts as carrying at least its even share, so it keeps its brake before the
    // suspension has taken up load. A foot counts only what it really carries, which is nothing
    // once raised.
    float abs = 0.9f * spec_.tyreGrip * std::max(w.m_wheelsSuspensionForce, i < roadWheels_ ? perWheel : 0.0f);
    float b = std::min(brake * spec_.massKg * spec_.brakeDecel / float(roadWheels_), abs) + 0.007f * perWheel;
    if (i >= roadWheels_ || brake >= 1) b = std::max(b, abs);  // feet and the parking brake hold
    // Bullet takes the brake as the largest impulse for one step, so the force is multiplied by
    // the step time.
    raycast_->setBrake(b * float(dt), i);
  }
}

void TrailerController::OnFixedStep() {
  if (!raycast_) return;
  if (tractor_) {
    // The factor keeps a full pedal at 0.999, below the 1 that SetBrakes treats as the parking
    // brake. Inputs up to 0.02 count as released.
    SetBrakes(tractor_->BrakeInput() > 0.02f ? tractor_->BrakeInput() * 0.999f : 0);
    Vec3 vel = body_->LinearVelocity();
    float speed = vel.Length();
    // The tractor stands held on its brakes: so does the trailer.
    if (tractor_->BrakeInput() > 0.5f && std::abs(tractor_->SignedSpeed()) < 1 && speed < 0.3f) {
      // Stops sideways and forward creep but leaves vertical speed to the suspension.
      body_->SetLinearVelocity({0, vel.y, 0});
      return;
    }
    // Drag grows with the square of the speed: 1.2 N at 1 m/s, 480 N at 20 m/s.
    if (speed > 0.05f) body_->AddForce(vel * (-0.5f * 1.2f * 2.0f * speed));  // the gap and the box's flanks
  } else {
    SetBrakes(1);
  }
}

Vec3 TrailerController::CouplingPointWorld() const { return Object().TransformPoint(spec_.couplingPoint); }

// How far the joint has been pulled apart. It is also 0 when uncoupled or without an attach point,
// so 0 does not prove a coupling.
float TrailerController::KingpinGap() const {
  if (!tractor_) return 0;
  engine::GameObject* attach = tractor_->TrailerAttachPoint();
  return attach ? engine::Distance(attach->Position(), CouplingPointWorld()) : 0;
}

// Positive when the tractor's yaw is the greater of the two.
float TrailerController::Articulation() const {
  return tractor_ ? YawDifference(tractor_->Object().Rotation(), Object().Rotation()) : 0;
}

void TrailerController::Couple() {
  if (!IsActiveAndEnabled())
    throw std::logic_error("the trailer controller on '" + Object().Name() + "' is not enabled");
  VehicleController* v = ActiveVehicle();
  if (!v) throw std::logic_error("there is no active vehicle to couple to");
  CoupleTo(*v);
}

// Does nothing if already coupled to this tractor. The checks all come before the first change, so
// a throw leaves both vehicles as they were.
void TrailerController::CoupleTo(VehicleController& tractor) {
  if (tractor_ == &tractor) return;
  if (!IsActiveAndEnabled())
    throw std::logic_error("the trailer controller on '" + Object().Name() + "' is not enabled");
  if (tractor_) throw std::logic_error("'" + Object().Name() + "' is already coupled to another vehicle");
  if (tractor.Trailer()) throw std::logic_error("'" + tractor.Object().Name() + "' already hauls a trailer");
  engine::GameObject* attach = tractor.TrailerAttachPoint();
  if (!attach)
    throw std::logic_error("'" + tractor.Object().Name() + "' has no child named \"" + kTrailerAttachPoint + "\"");
  if (!tractor.Native() || !tractor.Body().InWorld() || !body_ || !body_->InWorld())
    throw std::logic_error("both vehicles must be in the physics world to couple");

  // Bring the tractor's fifth wheel under the kingpin, keeping its heading
  // unless that would be past the articulation limit.
  Quat rotation = tractor.Object().Rotation();
  // The 5 degree margin keeps the joint from starting hard against its stop: with a limit of 90, a
  // tractor at 87 degrees is turned in line with the trailer, one at 80 keeps its heading.
  if (std::abs(YawDifference(rotation, Object().Rotation())) > spec_.articulationLimitDegrees - 5)
    rotation = Quat::AngleAxis(Object().Rotation().Yaw(), Vec3::Up());
  Vec3 attachLocal = tractor.Object().InverseTransformPoint(attach->Position());
  Vec3 kingpin = CouplingPointWorld();
  // Places the tractor's origin so that its attach point lands exactly on the kingpin. The trailer
  // stays where it is.
  tractor.Body().Teleport(kingpin - rotation * attachLocal, rotation);
  body_->SetLinearVelocity({});
  body_->SetAngularVelocity({});

  // Both frames mark the same point, each measured from its own body's centre of mass as Bullet
  // expects.
  btTransform inTractor(btQuaternion::getIdentity(), phys::ToBt(attachLocal - tractor.Spec().centerOfMass));
  btTransform inTrailer(btQuaternion::getIdentity(), phys::ToBt(spec_.couplingPoint - spec_.centerOfMass));
  // This rotation order puts roll in the middle, the one angle that has to stay within 90 degrees
  // either way, which leaves yaw free to go further.
  joint_ = std::make_unique<btGeneric6DofSpring2Constraint>(*tractor.Body().Native(), *body_->Native(), inTractor,
                                                            inTrailer, RO_XZY);
  float yaw = spec_.articulationLimitDegrees * engine::kDegToRad;
  float pitch = 12 * engine::kDegToRad;
  float roll = 4 * engine::kDegToRad;
  // Equal lower and upper limits lock an axis, so the kingpin can turn but not slide.
  joint_->setLinearLowerLimit(btVector3(0, 0, 0));
  joint_->setLinearUpperLimit(btVector3(0, 0, 0));
  // Pitch lets the pair bend over a crest or at the foot of a slope; the test track's ramp needs
  // about 5 of the 12 degrees.
  joint_->setAngularLowerLimit(btVector3(-pitch, -yaw, -roll));
  joint_->setAngularUpperLimit(btVector3(pitch, yaw, roll));
  btDiscreteDynamicsWorld& world = body_->GetWorld()->Native();
  world.addConstraint(joint_.get(), true);
  // The joint stops new contacts between the two, but contacts already made
  // (a trailer resting on the tractor's frame) would go on pushing them
  // apart: drop them with the pair.
  btBroadphaseProxy* mine = body_->Native()->getBroadphaseHandle();
  btBroadphaseProxy* theirs = tractor.Body().Native()->getBroadphaseHandle();
  btOverlappingPairCache* pairs = world.getBroadphase()->getOverlappingPairCache();
  if (mine && theirs)
    if (btBroadphasePair* pair = pairs->findPair(mine, theirs)) pairs->cleanOverlappingPair(*pair, world.getDispatcher());

  // The two links are set together here and cleared together in Uncouple.
  tractor_ = &tractor;
  tractor.trailer_ = this;
  tractor.raycaster_->SetPartner(body_->Native());
  raycaster_->SetPartner(tractor.Body().Native());
  body_->SetSleepAllowed(false);
  // Every trigger hears the trailer leave under the tag it came in with, and
  // in again under the new one at the next step.
  body_->GetWorld()->Rescan(Object());
  formerTag_ = Object().Tag();
  Object().SetTag(kTrailerTag);
  if (legs_) StopRoutine(legs_);
  // Must follow the setting of tractor_, from which the routine picks its direction.
  legs_ = StartRoutine(LandingLegs());
}

// Harmless when nothing is coupled. The joint leaves the world before it is freed, which also lets
// the two bodies collide again.
void TrailerController::Uncouple() {
  if (!tractor_) return;
  if (joint_ && body_ && body_->GetWorld()) body_->GetWorld()->Native().removeConstraint(joint_.get());
  joint_.reset();
  tractor_->trailer_ = nullptr;
  if (tractor_->raycaster_) tractor_->raycaster_->SetPartner(nullptr);
  tractor_ = nullptr;
  raycaster_->SetPartner(nullptr);
  body_->SetSleepAllowed(true);
  // Left under the trailer tag, so that a bay's corner lets go of it even if
  // the trailer is then moved away without a step in between.
  if (body_->GetWorld()) body_->GetWorld()->Rescan(Object());
  Object().SetTag(formerTag_);
  if (IsActiveAndEnabled()) {
    // Ends a raise still under way, so that two routines do not move the legs against each other.
    if (legs_) StopRoutine(legs_);
    legs_ = StartRoutine(LandingLegs());
  } else {
    // A disabled component gets no routine, so the legs go down at once.
    SetLegHeight(spec_.legDownHeight);
  }
}

void TrailerController::OnDisabled() {
  Uncouple();
  legs_ = 0;
}

// Moves the legs 2 cm per wait from wherever they are, so a change of mind halfway carries on from
// there. The target is chosen once, at the start.
engine::Routine TrailerController::LandingLegs() {
  engine::WaitSeconds step{0.02};
  const float target = tractor_ ? spec_.legUpHeight : spec_.legDownHeight;
  for (;;) {
    float h = legHeight_;
    float dir = target > h ? 1.0f : -1.0f;
    h += 0.02f * dir;
    // The step that would reach or pass the target lands on it exactly: from 0 to 0.45, the 23rd
    // step gives 0.46 and is set to 0.45. Legs already at the target finish on the first pass.
    if ((dir > 0 && h >= target) || (dir < 0 && h <= target)) {
      SetLegHeight(target);
      co_return;
    }
    SetLegHeight(h);
    co_await step;
  }
}

// Reports hits except those with the coupled tractor and with ground bodies. On the test track a
// cone is reported, the ramp is not.
void TrailerController::OnCollisionEntered(engine::GameObject& other) {
  if (tractor_ && &other == &tractor_->Object()) return;
  if (auto* rb = other.GetComponent<phys::RigidBody>(); rb && rb->Ground()) return;
  hit.Invoke(this, other);
}

// Leaves out the two feet, so a loop over this count sees road wheels only.
int TrailerController::WheelCount() const { return roadWheels_; }
// Needs Build to have run, and gives the wheel's place as Bullet last worked it out.
Vec3 TrailerController::WheelPosition(int i) const {
  return phys::FromBt(raycast_->getWheelInfo(i).m_worldTransform.getOrigin());
}
Quat TrailerController::WheelRotation(int i) const {
  return phys::FromBt(raycast_->getWheelInfo(i).m_worldTransform.getRotation());
}

}  // namespace vehicle

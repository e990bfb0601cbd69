/*
 * Turns a trailer's kind, paint list, length and axle count into plain data: a list of boxes and
 * cylinders to draw and a spec for the physics. ShapeOf picks the shape; the other two functions
 * need that same shape, length and axle count for the drawn body and the physical one to agree.
 * The helpers append to a list passed by reference, and positions along the trailer are counted
 * from its middle, half the length to each end.
 */
#include "trip/trailer_bodies.h"

#include <algorithm>
#include <cmath>

namespace trip {

using engine::Color;
using engine::Vec3;
using Mesh = TrailerPart::Mesh;

namespace {

constexpr float kWidth = 2.5f;
constexpr float kDeckTop = 1.4f;  // where loads stand on a semi-trailer
const Color kChassis = Color::Rgb(45, 46, 50);
const Color kSteel = Color::Rgb(150, 152, 158);
const Color kRubber = Color::Rgb(25, 25, 28);
const Color kLamp = Color::Rgb(200, 30, 25);

// The coupling sits 1.2 m behind the front edge: a 12 m trailer has it at z = 4.8.
float KingpinZ(float length) { return length / 2 - 1.2f; }

void Add(std::vector<TrailerPart>& parts, std::string name, Mesh mesh, Vec3 centre, Vec3 size, Color color,
         bool painted = false, float pitchDeg = 0) {
  parts.push_back({std::move(name), mesh, centre, size, color, painted, pitchDeg});
}

// Two long beams with cross members: the frame every model stands on.
void Frame(std::vector<TrailerPart>& p, float length, bool deck, Color deckColor = kChassis) {
  float h = length / 2;
  for (float x : {-0.45f, 0.45f}) Add(p, "Beam", Mesh::Box, {x, 1.1f, 0}, {0.2f, 0.35f, length - 0.2f}, kChassis);
  // Starts 0.8 m in from the rear and stops at least 0.5 m short of the front: a 12 m trailer gets
  // seven members, from -5.2 to 4.4.
  for (float z = -h + 0.8f; z < h - 0.5f; z += 1.6f) Add(p, "Cross member", Mesh::Box, {0, 1.2f, z}, {2.3f, 0.15f, 0.15f}, kChassis);
  if (deck) Add(p, "Deck", Mesh::Box, {0, 1.3f, 0}, {kWidth, 0.2f, length}, deckColor);
  // Rear bumper with its lamps.
  Add(p, "Bumper", Mesh::Box, {0, 0.75f, -h + 0.1f}, {2.3f, 0.18f, 0.12f}, kChassis);
  // BuildTrailerModel finds the lamps by the name "Tail lamp", so the name here and in the
  // Lowloader case must match the one it compares with. The lamps stand 0.03 out behind the
  // bumper, which would otherwise hide them.
  for (float x : {-0.95f, 0.95f}) Add(p, "Tail lamp", Mesh::Box, {x, 0.9f, -h + 0.05f}, {0.35f, 0.14f, 0.08f}, kLamp);
}

// Upright straps along both sides of a curtain-sider.
void Straps(std::vector<TrailerPart>& p, float length, float bottom, float height) {
  float h = length / 2;
  for (float z = -h + 0.6f; z <= h - 0.5f; z += 1.2f)
    for (float x : {-kWidth / 2 - 0.02f, kWidth / 2 + 0.02f})
      Add(p, "Strap", Mesh::Box, {x, bottom + height / 2, z}, {0.05f, height - 0.1f, 0.07f}, Color::Rgb(70, 70, 76));
}

// The box stands on kDeckTop and is 2.6 high, so its roof is at 4.0. The castings end flush with
// its front and rear and stand 0.03 out at the sides.
void Container(std::vector<TrailerPart>& p, float length, float zOffset) {
  float cl = length, ch = 2.6f, cy = kDeckTop + ch / 2;
  Add(p, "Container", Mesh::Box, {0, cy, zOffset}, {2.44f, ch, cl}, Color::White(), true);
  // Corner castings and the doors' locking bars at the rear.
  for (float x : {-1.15f, 1.15f})
    for (float y : {kDeckTop + 0.1f, kDeckTop + ch - 0.1f})
      for (float z : {zOffset - cl / 2 + 0.1f, zOffset + cl / 2 - 0.1f})
        Add(p, "Corner casting", Mesh::Box, {x, y, z}, {0.2f, 0.2f, 0.2f}, kSteel);
  for (float x : {-0.8f, -0.3f, 0.3f, 0.8f})
    Add(p, "Locking bar", Mesh::Box, {x, cy, zOffset - cl / 2 - 0.03f}, {0.06f, ch - 0.3f, 0.06f}, kSteel);
}

// An excavator riding the low-loader's well.
void Machine(std::vector<TrailerPart>& p, float wellZ, float wellTop) {
  const Color yellow = Color::Rgb(235, 175, 20);
  for (float x : {-0.85f, 0.85f})
    Add(p, "Track", Mesh::Box, {x, wellTop + 0.4f, wellZ}, {0.6f, 0.8f, 4.2f}, kRubber);
  Add(p, "Machine body", Mesh::Box, {0, wellTop + 1.35f, wellZ - 0.4f}, {2.3f, 1.1f, 3.2f}, yellow);
  Add(p, "Counterweight", Mesh::Box, {0, wellTop + 1.2f, wellZ - 2.1f}, {2.3f, 0.9f, 0.5f}, Color::Rgb(60, 60, 60));
  Add(p, "Machine cab", Mesh::Box, {-0.55f, wellTop + 2.5f, wellZ + 0.5f}, {1.0f, 1.3f, 1.3f}, yellow);
  Add(p, "Cab glass", Mesh::Box, {-0.55f, wellTop + 2.6f, wellZ + 1.16f}, {0.9f, 0.9f, 0.04f}, Color::Rgb(90, 130, 160));
  // Boom folded forward over the gooseneck, stick down to the bucket.
  Add(p, "Boom", Mesh::Box, {0.45f, wellTop + 2.6f, wellZ + 2.3f}, {0.4f, 0.5f, 3.6f}, yellow, false, -18);
  // The boom's negative pitch lifts its front end, which comes to about wellZ + 4.0, where the
  // stick hangs.
  Add(p, "Stick", Mesh::Box, {0.45f, wellTop + 1.9f, wellZ + 4.1f}, {0.35f, 1.9f, 0.4f}, yellow);
  Add(p, "Bucket", Mesh::Box, {0.45f, wellTop + 0.75f, wellZ + 4.1f}, {1.1f, 0.6f, 0.8f}, Color::Rgb(70, 70, 70));
}

}  // namespace

TrailerShape ShapeOf(data::MyEnums::TrailerType kind, data::TrailerPaint paint) {
  using T = data::MyEnums::TrailerType;
  switch (kind) {
    case T::Null: return TrailerShape::Curtainsider;
    case T::Container: return TrailerShape::Container;
    case T::Oil:
      // Two paints have shapes of their own; any other paint on the oil kind gives the fuel tank.
      if (paint == data::TrailerPaint::OilContainer) return TrailerShape::TankContainer;
      if (paint == data::TrailerPaint::OilTanker) return TrailerShape::RoadTanker;
      return TrailerShape::FuelTank;
    case T::Till: return TrailerShape::Flatbed;
    case T::Freezing: return TrailerShape::Reefer;
    case T::HeavyVehicle: return TrailerShape::Lowloader;
  }
  return TrailerShape::Curtainsider;
}

// Sizes along the trailer follow from its length, so one case serves models of different lengths;
// only the low-loader uses the axle count. The curtains, the container, the tanks and the
// insulated box are marked as painted, while the flatbed and the low-loader have no painted part.
std::vector<TrailerPart> TrailerBodyParts(TrailerShape shape, float length, int axles) {
  std::vector<TrailerPart> p;
  const float h = length / 2;
  switch (shape) {
    case TrailerShape::Curtainsider: {
      Frame(p, length, true);
      float height = 2.7f;
      Add(p, "Curtains", Mesh::Box, {0, kDeckTop + height / 2, 0}, {kWidth, height, length - 0.1f}, Color::White(), true);
      Add(p, "Roof rail", Mesh::Box, {0, kDeckTop + height + 0.04f, 0}, {kWidth + 0.04f, 0.08f, length}, kSteel);
      Add(p, "Headboard", Mesh::Box, {0, kDeckTop + height / 2, h - 0.02f}, {kWidth + 0.04f, height, 0.08f}, kSteel);
      Straps(p, length, kDeckTop, height);
      break;
    }
    case TrailerShape::Container:
      Frame(p, length, false);
      Container(p, length - 0.3f, 0);
      break;
    case TrailerShape::TankContainer: {
      Frame(p, length, false);
      float tl = length - 0.3f, ty = kDeckTop + 1.3f;
      // For a cylinder the middle value is the length, because the mesh is scaled upright and laid
      // along Z afterwards. The tank spans 1.55 to 3.85 in height, inside the frame's 1.4 to 4.0.
      Add(p, "Tank", Mesh::Cylinder, {0, ty, 0}, {2.3f, tl - 0.5f, 2.3f}, Color::White(), true);
      // The ISO frame round the tank: corner posts and rails.
      for (float x : {-1.17f, 1.17f}) {
        for (float z : {-tl / 2 + 0.1f, tl / 2 - 0.1f})
          Add(p, "Frame post", Mesh::Box, {x, ty, z}, {0.18f, 2.6f, 0.18f}, kSteel);
        for (float y : {kDeckTop + 0.1f, kDeckTop + 2.5f})
          Add(p, "Frame rail", Mesh::Box, {x, y, 0}, {0.15f, 0.18f, tl}, kSteel);
      }
      Add(p, "Walkway", Mesh::Box, {0, kDeckTop + 2.62f, 0}, {0.6f, 0.05f, tl * 0.6f}, kSteel);
      break;
    }
    case TrailerShape::FuelTank: {
      Frame(p, length, false);
      // Lowered by 0.1, so the tank's underside is at 1.3, just clear of the beams' top at 1.275.
      float r = 1.2f, ty = kDeckTop + r - 0.1f;
      Add(p, "Tank", Mesh::Cylinder, {0, ty, 0}, {2 * r, length - 0.6f, 2 * r}, Color::White(), true);
      for (float z : {-h + 0.3f, h - 0.3f})
        Add(p, "Tank end", Mesh::Cylinder, {0, ty, z}, {2 * r - 0.2f, 0.1f, 2 * r - 0.2f}, kSteel);
      // Cylinders lie along Z, so the pitch of 90 stands these upright, with 0.12 as their height.
      for (float z = -h + 2.0f; z < h - 1.5f; z += 2.6f)
        Add(p, "Manhole", Mesh::Cylinder, {0, ty + r + 0.05f, z}, {0.6f, 0.12f, 0.6f}, kSteel, false, 90);
      Add(p, "Walkway", Mesh::Box, {0, ty + r + 0.02f, 0}, {0.5f, 0.04f, length - 1.5f}, kSteel);
      break;
    }
    case TrailerShape::RoadTanker: {
      Frame(p, length, false);
      // Low and wide, oval in section, with the pump cabinet behind the axles.
      float ty = kDeckTop + 0.85f;
      // The tank is 1.6 shorter than the trailer and shifted 0.4 forward, so it ends 1.2 from the
      // rear edge. The cabinet takes up 0.1 to 1.1 from that edge and fits behind it.
      Add(p, "Tank", Mesh::Cylinder, {0, ty, 0.4f}, {kWidth, length - 1.6f, 1.9f}, Color::White(), true);
      Add(p, "Pump cabinet", Mesh::Box, {0, kDeckTop - 0.1f, -h + 0.6f}, {kWidth - 0.1f, 1.0f, 1.0f}, kSteel);
      Add(p, "Hose tray", Mesh::Box, {kWidth / 2 - 0.1f, 1.0f, 0}, {0.25f, 0.25f, length - 4.0f}, kSteel);
      Add(p, "Top rail", Mesh::Box, {0, ty + 1.0f, 0.4f}, {1.6f, 0.06f, length - 2.2f}, kSteel);
      break;
    }
    case TrailerShape::Flatbed: {
      Frame(p, length, true, Color::Rgb(120, 85, 50));
      for (float z = -h + 0.3f; z <= h - 0.2f; z += (length - 0.5f) / 5)
        for (float x : {-kWidth / 2 + 0.06f, kWidth / 2 - 0.06f})
          Add(p, "Stake", Mesh::Box, {x, kDeckTop + 1.0f, z}, {0.1f, 2.0f, 0.1f}, Color::Rgb(60, 60, 64));
      // A stack of timber between the stakes.
      const Color wood = Color::Rgb(150, 105, 60);
      float r = 0.32f;
      int row = 0;
      // Rows of three, two and one log. Each row is only 0.88 of a diameter higher, since its logs
      // rest in the gaps of the row below: centres at about 1.72, 2.28 and 2.85.
      for (float y = kDeckTop + r; row < 3; y += 2 * r * 0.88f, ++row)
        for (int i = 0; i < 3 - row; ++i) {
          // Centres the row on x = 0: about -0.65, 0 and 0.65 in the lowest row, -0.33 and 0.33 in
          // the next.
          float x = (float(i) - float(2 - row) / 2) * 2 * r * 1.02f;
          Add(p, "Log", Mesh::Cylinder, {x, y, -0.2f}, {2 * r, length - 1.2f, 2 * r}, wood);
        }
      break;
    }
    case TrailerShape::Reefer: {
      Frame(p, length, true);
      float height = 2.75f;
      Add(p, "Insulated box", Mesh::Box, {0, kDeckTop + height / 2, 0}, {kWidth, height, length - 0.1f}, Color::White(),
          true);
      // Hangs on the front wall and reaches about 0.6 past the nominal length, beyond the physics
      // outline.
      Add(p, "Cooling unit", Mesh::Box, {0, kDeckTop + height - 0.8f, h + 0.3f}, {2.0f, 1.3f, 0.55f}, kSteel);
      Add(p, "Cooling grille", Mesh::Box, {0, kDeckTop + height - 0.8f, h + 0.59f}, {1.6f, 0.9f, 0.04f}, kChassis);
      Add(p, "Fuel box", Mesh::Box, {-0.9f, 0.9f, 1.0f}, {0.5f, 0.5f, 1.0f}, kSteel);
      break;
    }
    case TrailerShape::Lowloader: {
      // Gooseneck over the kingpin, a low well, and the axles under a short
      // rear deck with its ramps.
      const Color red = Color::Rgb(150, 35, 30);
      // Each axle gets 1.31 of rear deck, the spacing TrailerSpecFor uses, plus 1.0 for the
      // rearmost axle's distance from the rear edge. Three axles on 14 m give rear 4.93, well 5.87
      // and wellZ 0.865. The length has to exceed neck and rear together for a well to remain.
      float neck = 3.2f, rear = 1.31f * float(std::max(axles, 2)) + 1.0f;
      float well = length - neck - rear;
      float wellZ = h - neck - well / 2;
      Add(p, "Gooseneck", Mesh::Box, {0, 1.3f, h - neck / 2}, {kWidth, 0.3f, neck}, red);
      Add(p, "Neck drop", Mesh::Box, {0, 1.0f, h - neck - 0.15f}, {kWidth, 0.9f, 0.3f}, red);
      Add(p, "Well", Mesh::Box, {0, 0.7f, wellZ}, {kWidth, 0.25f, well}, red);
      Add(p, "Rear deck", Mesh::Box, {0, 1.1f, -h + rear / 2}, {kWidth, 0.25f, rear}, red);
      for (float x : {-0.75f, 0.75f})
        Add(p, "Ramp", Mesh::Box, {x, 1.6f, -h - 0.15f}, {0.8f, 1.4f, 0.1f}, kSteel, false, -15);
      // This shape does not go through Frame, so it adds the bumper and the lamps itself.
      Add(p, "Bumper", Mesh::Box, {0, 0.75f, -h + 0.1f}, {2.3f, 0.18f, 0.12f}, kChassis);
      for (float x : {-0.95f, 0.95f}) Add(p, "Tail lamp", Mesh::Box, {x, 0.9f, -h + 0.05f}, {0.35f, 0.14f, 0.08f}, kLamp);
      Machine(p, wellZ, 0.82f);
      break;
    }
  }
  return p;
}

vehicle::TrailerSpec TrailerSpecFor(TrailerShape shape, float length, int axles) {
  // Values not set below keep the preset's, the track, the wheel radius and legDownHeight among
  // them.
  vehicle::TrailerSpec s = vehicle::TrailerSpec::SemiTrailer();
  const float h = length / 2;
  axles = std::max(axles, 1);
  s.halfLength = h;
  s.couplingPoint = {0, 1.2f, KingpinZ(length)};
  s.legZ = s.couplingPoint.z - 1.4f;
  s.axles.clear();
  float rearAxle = -h + (shape == TrailerShape::Lowloader ? 1.0f : 1.2f);
  // Listed from front to rear: three axles on a 12 m curtain-sider stand at -2.18, -3.49 and -4.8.
  for (int i = axles - 1; i >= 0; --i) s.axles.push_back({rearAxle + 1.31f * float(i)});
  // A 12 m trailer weighs 10400 kg; the limits take hold below about 5.7 m and above 20 m.
  s.massKg = std::clamp(700 * length + 2000, 6000.0f, 16000.0f);
  bool low = shape == TrailerShape::Lowloader || shape == TrailerShape::RoadTanker;
  s.centerOfMass = {0, low ? 1.4f : 1.8f, -0.4f};
  s.look.wheelRadius = s.wheelRadius;
  // Deck-height slab over the whole trailer, plus the load's bulk above it.
  s.look.boxes = {{{0, 1.25f, 0}, {kWidth / 2, 0.25f, h}, kChassis}};
  // A half height: the box stands on kDeckTop and rises by twice this value, to 3.6 for the
  // flatbed, 3.4 for the road tanker and 4.1 for the others. The low-loader takes a fixed box
  // instead.
  float top = shape == TrailerShape::Flatbed ? 1.1f : shape == TrailerShape::RoadTanker ? 1.0f : 1.35f;
  if (shape == TrailerShape::Lowloader)
    s.look.boxes.push_back({{0, 2.2f, -0.5f}, {1.15f, 1.3f, 2.2f}, kChassis});
  else
    s.look.boxes.push_back({{0, kDeckTop + top, 0}, {kWidth / 2, top, h - 0.1f}, kChassis});
  return s;
}

}  // namespace trip

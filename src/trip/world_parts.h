// The pieces BuildDrivingWorld is made of, each in its own file.
#pragma once

#include "trip/driving_world.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/surface_textures.h"
#include "trip/world_meshes.h"

namespace trip::parts {

// Heights above the ground at which flat things are drawn, lowest first, so
// that none fights another for the same pixels.
inline constexpr float kAreaLift = 0.02f;
inline constexpr float kYardLift = 0.04f;
inline constexpr float kStreetLift = 0.06f;
inline constexpr float kMotorwayLift = 0.07f;
inline constexpr float kMarkingLift = 0.09f;
inline constexpr float kNavigationLift = 0.12f;

// A drawn object under `parent` (or a root when null).
engine::GameObject& Drawn(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                          const engine::graphics::MeshHandle& mesh, engine::Color color, bool unlit = false);
// An upright box of the world drawn with the shared unit box; `solid` adds a static body.
engine::GameObject& BoxObject(engine::Scene& scene, engine::GameObject* parent, const std::string& name, const world::Box& box,
                              engine::Color color, bool solid);
void Place(engine::GameObject& object, const world::Pose& pose);
// Gives a drawn object a surface texture tiled in world metres; flat
// surfaces (ground, roads) do not cast shadows.
engine::GameObject& Surfaced(engine::GameObject& object, engine::graphics::Surface surface, bool castsShadow = true);

void BuildLandscape(engine::Scene& scene, const world::WorldModel& world, DrivingWorld& out);
void BuildCities(engine::Scene& scene, const world::WorldModel& world, DrivingWorld& out);
void BuildTunnels(engine::Scene& scene, const world::WorldModel& world, DrivingWorld& out);
void BuildRoutes(engine::Scene& scene, const world::WorldModel& world, const DrivingWorldOptions& options, DrivingWorld& out);
void BuildRoadsideScenery(engine::Scene& scene, const world::WorldModel& world, DrivingWorld& out);
void BuildMapViews(engine::Scene& scene, const world::WorldModel& world, DrivingWorld& out);
void BuildStreetProps(engine::Scene& scene, const world::WorldModel& world);
// Rough ground off the roads and the barrier round the world.
void BuildWorldEdges(engine::Scene& scene, const world::WorldModel& world);

}  // namespace trip::parts

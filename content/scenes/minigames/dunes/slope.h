#pragma once

#include "content/scenery/cameras.h"
#include "engine/render/mesh.h"

namespace engine {
class Camera;
class ParticleSystem;
class SceneBuilder;
class SceneObject;
} // namespace engine

// The endless slope of both rides. It falls along +z and repeats itself exactly, and whatever does not
// repeat travels with the camera, so a rider can be moved up by one stretch without the picture changing.
namespace content {

inline constexpr float SLOPE_DEGREES = 15;
inline constexpr float SLOPE_STRETCH = 96;

/// The sand's surface.
engine::Vector3 OnSlope(float a_X, float a_Z);

struct Slope {
    engine::Camera* camera = nullptr;

    /// The part that can be ridden on.
    std::shared_ptr<engine::Mesh> ground;
};

/// With a camera on a rider who starts at `a_Start`, placed by `a_View`, whose position is from that start.
Slope AddSlope(engine::SceneBuilder& a_Scene, engine::Vector3 a_Start, const CameraDefinition& a_View);

/// What the reset volume looks for. A rider must meet it only once, however many colliders it has.
void AddResetSensor(engine::SceneObject& a_Rider);

/// A plume of sand that streams up the slope from its object, and goes along with it through a reset.
engine::ParticleSystem& AddPlume(engine::SceneObject& a_Object);

} // namespace content

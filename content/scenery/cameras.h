#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace content {

struct CameraDefinition {
    engine::Vector3 position{0, 2, -6};
    float pitch = 8;
    float yaw = 0;
    float fieldOfView = 42;
};

/// The main camera, with the shore's post effects.
engine::Camera& AddMainCamera(engine::SceneBuilder& a_Scene, const CameraDefinition& a_Definition = {});

/// A main camera that can dive: two more on its children draw the view above and below the waterline.
/// It must keep looking along +z, and its field of view is fixed at 62 degrees.
engine::Camera& AddDivingCamera(engine::SceneBuilder& a_Scene, engine::Vector3 a_Position, float a_Pitch = 0);

} // namespace content

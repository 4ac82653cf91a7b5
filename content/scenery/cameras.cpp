/*
 * Creates the tagged main camera from a definition, and builds the diving camera by altering one
 * of those.
 */
#include "content/scenery/cameras.h"

#include "engine/render/post_process.h"
#include "game/hub/environment/water_camera.h"

using namespace engine;

namespace content {

Camera& AddMainCamera(SceneBuilder& a_Scene, const CameraDefinition& a_Definition)
{
    SceneObject& object =
        a_Scene.Add("Main Camera", a_Definition.position, Quaternion::Euler(a_Definition.pitch, a_Definition.yaw, 0));
    object.SetTag(MAIN_CAMERA_TAG);
    object.AddComponent<PostProcessLayer>();
    auto& camera = object.AddComponent<Camera>();
    camera.m_FieldOfView = a_Definition.fieldOfView;
    // Every shot is framed for 16:9; a narrower window shows more sky and ground rather than lose its sides.
    camera.m_NarrowestAspect = 16.0f / 9;
    return camera;
}

Camera& AddDivingCamera(SceneBuilder& a_Scene, Vector3 a_Position, float a_Pitch)
{
    Camera& whole = AddMainCamera(a_Scene, {a_Position, a_Pitch});
    // Picks the angle at which the near plane reaches HALF_HEIGHT above and below its middle, so
    // it depends on the near distance: a ratio of 0.6 gives about 62 degrees.
    whole.m_FieldOfView = 2 * std::atan(Corvel::WaterCamera::HALF_HEIGHT / whole.m_NearClipPlane) * RAD_TO_DEG;
    // With no layers to draw and nothing cleared, this camera leaves the picture to its two
    // children and serves as their reference.
    whole.m_CullingMask = 0;
    whole.m_Clear = CameraClear::Nothing;

    SceneObject& rig = whole.GetObject();
    auto& split = rig.AddComponent<Corvel::WaterCamera>();
    split.m_ReferenceCamera = whole;
    split.m_SurfaceCamera = rig.AddChild("Surface Camera").AddComponent<Camera>();
    split.m_UnderwaterCamera = rig.AddChild("Underwater Camera").AddComponent<Camera>();
    return whole;
}

} // namespace content

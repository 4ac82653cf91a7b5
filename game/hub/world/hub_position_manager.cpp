/*
 * Carries the poses of two hub objects and the camera across scene changes, in one record that
 * lasts for the run. A transition stores them with the scene's name, and a later start puts them
 * back only if its own scene has that name. The camera goes through a second component, which
 * keeps its brain off while the pose is written and for a while after.
 */
#include "game/hub/world/hub_position_manager.h"

#include "engine/animation/virtual_camera.h"
#include "engine/core/per_run.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/shell/transitions/transition_manager.h"

using namespace engine;

namespace Corvel {
namespace {

struct RememberedPoses {
    bool m_LoadPositions = false;
    // Empty until a hub has been left, and an empty value equals no scene's name.
    std::optional<std::string> m_Name;
    Vector3 m_CorvelWorldPosition;
    Quaternion m_CorvelWorldRotation;
    Vector3 m_MrOmbryWorldPosition;
    Quaternion m_MrOmbryWorldRotation;
    Vector3 m_CameraWorldPosition;
    Quaternion m_CameraWorldRotation;
};

// An unset transform leaves the stored pose as it was.
void Keep(Ref<Transform> a_Transform, Vector3& a_Position, Quaternion& a_Rotation)
{
    if (!a_Transform)
        return;
    a_Position = a_Transform->Position();
    a_Rotation = a_Transform->Rotation();
}

} // namespace

void HubPositionManager::ClearPositionData()
{
    auto& poses = PerRun<RememberedPoses>();
    // The poses stay in the record, but nothing reads them while this is false.
    poses.m_LoadPositions = false;
    poses.m_Name.reset();
}

void HubPositionManager::OnStart()
{
    SceneTransitions::TransitionManager::OnTransition().Subscribe(*this, &HubPositionManager::KeepPositions);
    LoadPositions();
}

void HubPositionManager::KeepPositions()
{
    auto& poses = PerRun<RememberedPoses>();
    poses.m_LoadPositions = true;
    poses.m_Name = GetObject().GetScene().Name();
    Keep(m_Corvel, poses.m_CorvelWorldPosition, poses.m_CorvelWorldRotation);
    Keep(m_MrOmbry, poses.m_MrOmbryWorldPosition, poses.m_MrOmbryWorldRotation);
    Keep(m_Camera, poses.m_CameraWorldPosition, poses.m_CameraWorldRotation);
}

void HubPositionManager::LoadPositions()
{
    const auto& poses = PerRun<RememberedPoses>();
    // After leaving a hub named A, a start of B ends here without raising the event, while a start
    // of A goes on.
    if (!poses.m_LoadPositions || poses.m_Name != GetObject().GetScene().Name())
        return;
    if (m_Corvel) {
        m_Corvel->SetPositionAndRotation(poses.m_CorvelWorldPosition, poses.m_CorvelWorldRotation);
        // The body is sent to the same place as its transform. The rotation is set through the
        // transform alone.
        m_Corvel->GetObject().RequireComponent<RigidBody>().MovePosition(poses.m_CorvelWorldPosition);
    }
    if (m_MrOmbry)
        m_MrOmbry->SetPositionAndRotation(poses.m_MrOmbryWorldPosition, poses.m_MrOmbryWorldRotation);
    // A camera without the teleport component stays where it is.
    if (auto* rig = m_Camera ? m_Camera->GetObject().GetComponent<CameraRigTeleport>() : nullptr)
        rig->TeleportCamera(poses.m_CameraWorldPosition, poses.m_CameraWorldRotation);
    m_OnLoadingPositions.Invoke();
}

void CameraRigTeleport::OnComponentCreated() { m_Brain = RequireComponent<CameraBrain>(); }

void CameraRigTeleport::TeleportCamera(Vector3 a_Position, Quaternion a_Rotation)
{
    // Off before the pose is written, so that the brain does not blend away from it or overwrite
    // it.
    m_Brain->SetEnabled(false);
    GetTransform().SetPositionAndRotation(a_Position, a_Rotation);
    StartRoutine(TurnBrainBackOn());
}

Routine CameraRigTeleport::TurnBrainBackOn()
{
    co_await WaitForSeconds{0.5f};
    m_Brain->SetEnabled(true);
}

} // namespace Corvel

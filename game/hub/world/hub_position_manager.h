#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class CameraBrain;
}

namespace Corvel {

/// Remembers where the boy, the pelican and the camera are whenever their hub is left, and puts them back
/// when the same hub starts again. Only the hub that was left last is remembered, and only for the run.
class HubPositionManager : public engine::Component {
public:
    /// Each is optional. The boy has a rigid body, and the camera a `CameraRigTeleport`.
    engine::Ref<engine::Transform> m_Corvel;
    engine::Ref<engine::Transform> m_MrOmbry;
    engine::Ref<engine::Transform> m_Camera;

    /// Raised after the poses were put back.
    engine::Event<> m_OnLoadingPositions;

    static void ClearPositionData();

private:
    void OnStart() override;
    void KeepPositions();
    void LoadPositions();
};

/// Beside a camera's brain: moves the camera without a blend.
class CameraRigTeleport : public engine::Component {
public:
    /// The brain is off for the next half second.
    void TeleportCamera(engine::Vector3 a_Position, engine::Quaternion a_Rotation);

private:
    void OnComponentCreated() override;
    engine::Routine TurnBrainBackOn();

    engine::Ref<engine::CameraBrain> m_Brain;
};

} // namespace Corvel

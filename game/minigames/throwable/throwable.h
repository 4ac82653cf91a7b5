#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Camera;
class RigidBody;
} // namespace engine

namespace Corvel {

/// A body that can be dragged across a plane in front of the main camera and flicked away. It reads no
/// buttons: its owner says when a drag begins and ends.
class Throwable : public engine::Component {
public:
    /// Of the drag plane and the root point.
    float m_DragDistanceFromCamera = 0;
    /// From the drag's speed, in world units a frame, to the force of the flick.
    float m_DragReleaseForceMultiplier = 0;
    float m_ThrowStrengthCap = 0;
    /// How many positions of the drag are kept, and how many of the newest of those the flick ignores.
    /// A buffer that is negative or not below the length is a logged error, and gives no flick.
    int m_FlickLengthInFrames = 0;
    int m_FlickEndBuffer = 0;
    bool m_ResetToRootOnAwake = false;

    /// Makes the body kinematic and has it follow the pointer from now on.
    void BeginDrag();
    /// Lets go with a flick at the last drag velocity.
    void EndDrag();

    /// Adds the force once.
    void DoThrow(engine::Vector3 a_ThrowVector);
    /// The same for a body that may be kinematic.
    void DoThrowAbsolute(engine::Vector3 a_ThrowVector);
    void SetIsKinematic(bool a_IsKinematic);

    /// The root point is where the middle of the drag plane was when the component was created.
    void ResetToRootPoint() { SetPositionRelativeToRootPoint({}); }
    void SetPositionRelativeToRootPoint(engine::Vector3 a_RelativePosition);

    /// In world units a frame.
    engine::Vector3 CurrentDragVelocity() const { return m_CurrentDragVelocity; }

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    void UpdateDragPosition();
    bool CanMeasureFlick() const;

    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<engine::RigidBody> m_Rigidbody;
    bool m_IsBeingDragged = false;
    std::vector<engine::Vector3> m_PreviousFramePositions; ///< The newest first.
    engine::Vector3 m_RootPoint;
    engine::Vector3 m_CurrentDragVelocity;
};

} // namespace Corvel

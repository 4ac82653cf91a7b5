#pragma once

#include "game/minigames/throwable/stick_throw.h"
#include "game/minigames/throwable/throwable.h"

namespace Corvel {

/// The player's hold and throw of the ball, by pointer or by stick. Stands beside a `Throwable`.
class FetchBall : public engine::Component {
public:
    /// How near to the ball a press must be, in viewport units.
    float m_BallPickupRange = 0;
    /// How far the stick moves the held ball, in world units.
    float m_ControllerMovementRange = 0;
    float m_ControllerReleaseForceMultiplier = 0;
    /// A stick or keys drawn back at least this far, out of 1, throw as they come back, the way a sling is let go.
    float m_ReleaseDepth = 0;
    engine::Ref<engine::Camera> m_MainCamera;

    /// Does nothing while the ball counts as thrown.
    void HoldBall(bool a_UsingMouseOrTouch);
    /// Does nothing unless the ball is held.
    void ThrowBall();
    void SetIsKinematic(bool a_IsKinematic) { m_Throwable->SetIsKinematic(a_IsKinematic); }
    void ResetBall() { m_HasBeenThrown = false; }

    /// From a throw until the ball is given back.
    bool HasBeenThrown() const { return m_HasBeenThrown; }
    void SetHasBeenThrown(bool a_HasBeenThrown) { m_HasBeenThrown = a_HasBeenThrown; }

private:
    void OnComponentCreated() override { m_Throwable = RequireComponent<Throwable>(); }
    void OnFrame() override;
    bool IsPointerNear() const;

    engine::Ref<Throwable> m_Throwable;
    bool m_InteractionEventActive = false; ///< The ball is held.
    bool m_UsingMouseOrTouch = false;
    engine::Vector3 m_Input;
    SlingPull m_Pull; ///< Of the ball in hand, by stick or keys.
    bool m_HasBeenThrown = false;
};

} // namespace Corvel

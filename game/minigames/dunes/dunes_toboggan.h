#pragma once

#include "game/minigames/dunes/dunes_rider.h"
#include "game/minigames/pointer_steering.h"

namespace engine {
class Animator;
}

namespace Corvel {

/// A toboggan on a rigid body, held upright and along the slope by torques. Steering to the right turns it to its
/// own left, so its camera draws as a mirror, from behind.
class DunesToboggan : public DunesRider {
public:
    /// Gives the slope's up, forward and right.
    engine::Ref<engine::Transform> m_DirectionalReference;

    /// The sideways force while steering is this times the fixed step's length.
    float m_MovementStrength = 0;
    float m_UpTorquePower = 0, m_ForwardTorquePower = 0, m_DampingCoefficient = 0;

    /// The speed limit without and with a boost, and how fast the limit changes. It starts at 0.
    float m_DefaultMaxVelocity = 0, m_AbsoluteMaxVelocity = 0, m_Acceleration = 0;
    float m_SteeringTurnRate = 0, m_MaxSteeringAngle = 0;

    /// The pointer's dead zone; the stick has none.
    float m_HorizontalInputThreshold = 0;

    /// Seconds by which the animator's "PrevPosY" trails "PosY", the height above the sand.
    float m_PrevPosYDelay = 0;

    engine::Routine PrevPosYDelayedUpdate(float a_Value);

    /// Degrees, to one side or the other, at which the rider is steering now; 0 while he goes straight.
    float SteeringAngle() const { return m_DesiredAngle; }

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;
    void MoveUpTheSlope(const DunesResetVolume& a_Volume) override;
    float ReadSteering();

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::RigidBody> m_Rigidbody;
    float m_DesiredAngle = 0;
    float m_DesiredMaxVelocity = 0, m_CurrentMaxVelocity = 0;
    PointerSteering m_Steering;
};

} // namespace Corvel

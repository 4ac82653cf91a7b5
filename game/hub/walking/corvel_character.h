#pragma once

#include "engine/animation/animator.h"

namespace engine {
class RigidBody;
class SplinePath;
} // namespace engine

namespace Corvel {

/// The boy's body in a hub: it turns a move vector into animation, and the animation's root motion into travel.
/// It sits beside an animator and a rigid body.
class CorvelCharacter : public engine::Component, public engine::IRootMotionHandler {
public:
    /// With a path, he is held on it with gravity off instead of being moved by velocity.
    bool m_noGravityWithPath = true;

    /// In degrees a second for each radian that is left to turn.
    float m_StationaryTurnSpeed = 180;
    float m_MovingTurnSpeed = 360;

    /// Counts only while he is moved by velocity.
    float m_MoveSpeedMultiplier = 1;
    float m_AnimSpeedMultiplier = 1;

    /// A move whose forward part is below this makes him turn round on the spot.
    float m_flipThreshold = -0.2f;
    float m_GroundCheckDistance = 0.11f;
    engine::Ref<engine::Transform> m_MrOmbryTransform;
    engine::Ref<engine::Transform> m_CameraTransform;

    void Init(engine::Ref<engine::SplinePath> a_Path, int a_StepsPerSegment);
    void EnableGravityFollowPath(bool a_NewState) { m_noGravityWithPath = a_NewState; }

    /// One step along a world direction, whose length up to 1 is the pace. Ignored while he is stopped.
    void Move(engine::Vector3 a_MoveVector);
    void StopMovement();
    void EnableMovement() { m_isMoving = true; }

    /// None before he has started.
    engine::Ref<engine::Animator> Animator() const { return m_Animator; }
    engine::Ref<engine::Transform> MrOmbryTransform() const { return m_MrOmbryTransform; }
    engine::Ref<engine::Transform> CameraTransform() const { return m_CameraTransform; }

private:
    void OnStart() override;
    void OnRootMotion() override;
    void CheckGroundStatus();
    void Turn();

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::RigidBody> m_Rigidbody;
    float m_TurnAmount = 0;
    float m_ForwardAmount = 0;
    bool m_IsGrounded = false;
    bool m_isMoving = true;
    engine::Ref<engine::SplinePath> m_followPath;
    int m_stepsPerSegment = 10;
};

} // namespace Corvel

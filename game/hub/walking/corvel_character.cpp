/*
 * Turns move vectors into animator parameters and rotation, and lets the animation's root motion
 * decide how far he travels. Move sets the speed and the turning; OnRootMotion then carries him by
 * one of three ways: the animation's own motion during a turn round, a snap to the path, or a
 * velocity on the rigid body. The "IsTurning" flag of the animator is read by both.
 */
#include "game/hub/walking/corvel_character.h"

#include "engine/animation/spline_path.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

using namespace engine;

namespace Corvel {
namespace {

constexpr float GROUND_RAY_LIFT = 0.1f;
constexpr float SPEED_DAMP_TIME = 0.1f;

} // namespace

void CorvelCharacter::Init(Ref<SplinePath> a_Path, int a_StepsPerSegment)
{
    m_followPath = a_Path;
    m_stepsPerSegment = a_StepsPerSegment;
}

void CorvelCharacter::OnStart()
{
    m_Animator = RequireComponent<engine::Animator>();
    m_Animator->SetApplyRootMotion(true);
    m_Rigidbody = RequireComponent<RigidBody>();
    m_Rigidbody->m_UseGravity = true;
    m_Rigidbody->m_FreezeRotation = true;
}

void CorvelCharacter::StopMovement()
{
    m_isMoving = false;
    // The animator is missing until OnStart, and a pause may come earlier. The speed drops
    // undamped, because Move returns early from now on and could not ease it.
    if (m_Animator)
        m_Animator->SetFloat("Speed", 0);
}

void CorvelCharacter::Move(Vector3 a_MoveVector)
{
    if (!m_isMoving)
        return;
    // In his own space z is ahead and x is to the side, which the angle and the flip test below
    // rely on.
    const Vector3 move = GetTransform().InverseTransformDirection(ClampLength(a_MoveVector, 1)).WithY(0);
    const float pace = move.Length();
    CheckGroundStatus();

    m_ForwardAmount = move.z;
    // The angle of a zero vector may come out as half a turn, by the sign of its zeros.
    m_TurnAmount = pace > 0 ? std::atan2(move.x, move.z) : 0;

    m_Animator->SetFloat("Speed", pace, SPEED_DAMP_TIME, Time::Delta());
    m_Animator->SetSpeed(m_IsGrounded && pace > 0 ? m_AnimSpeedMultiplier : 1);
    if (!m_Animator->GetBool("IsTurning"))
        Turn();
}

void CorvelCharacter::CheckGroundStatus()
{
    const Ray down{GetTransform().Position() + Vector3::UP * GROUND_RAY_LIFT, Vector3::DOWN};
    m_IsGrounded = Physics::Raycast(down, m_GroundCheckDistance).has_value();
    m_Animator->SetApplyRootMotion(m_IsGrounded);
}

void CorvelCharacter::Turn()
{
    if (m_ForwardAmount < m_flipThreshold) {
        m_Animator->SetTrigger("TurnAround");
        return;
    }
    // A move straight to his right has z 0 and an angle of about 1.57, so he turns at 1.57 * 180,
    // roughly 283 degrees a second.
    const float rate = Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
    GetTransform().Rotate({0, m_TurnAmount * rate * Time::Delta(), 0});
}

void CorvelCharacter::OnRootMotion()
{
    if (!m_Animator)
        return;
    if (m_Animator->GetBool("IsTurning")) {
        m_Animator->ApplyBuiltInRootMotion();
    } else if (m_followPath && m_noGravityWithPath) {
        m_Rigidbody->m_UseGravity = false;
        // The path alone places him here; leftover velocity would pull him off it between updates.
        m_Rigidbody->SetVelocity({});
        const Vector3 moved = GetTransform().Position() + m_Animator->DeltaPosition();
        GetTransform().SetPosition(m_followPath->EvaluatePosition(
            m_followPath->FindClosestPoint(moved, 0, SplinePath::WHOLE_PATH, m_stepsPerSegment)));
    } else if (Time::Delta() > 0) {
        // A movement of 0.05 in a frame of 0.02 seconds becomes 2.5 units a second. The test above
        // keeps a stopped clock from dividing by zero.
        const Vector3 velocity = m_Animator->DeltaPosition() * m_MoveSpeedMultiplier / Time::Delta();
        m_Rigidbody->m_UseGravity = true;
        // His vertical speed is kept, so that he goes on falling under gravity.
        m_Rigidbody->SetVelocity(velocity.WithY(m_Rigidbody->Velocity().y));
    }
}

} // namespace Corvel

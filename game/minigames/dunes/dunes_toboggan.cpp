/*
 * Reads steering and boost each frame into a desired angle and a speed limit, which the fixed step
 * then applies to the rigid body as torques, a sideways force and a cap on velocity. The late
 * frame reports the outcome to the animator. `m_DesiredAngle` links all three.
 */
#include "game/minigames/dunes/dunes_toboggan.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/minigames/delayed_animator_write.h"
#include "game/minigames/dunes/dunes_reset_volume.h"
#include "game/shell/input/input_extender.h"

using namespace engine;

namespace Corvel {

void DunesToboggan::OnComponentCreated()
{
    m_Animator = RequireComponent<Animator>();
    m_Rigidbody = RequireComponent<RigidBody>();
    DunesRider::OnComponentCreated();
}

float DunesToboggan::ReadSteering()
{
    m_Steering.Update();
    if (!m_Steering.IsTrackingPointer())
        return InputExtender::GetAxis("Horizontal");
    const float pointer = PointerSteering::PointerDeflection(*m_Camera).x;
    return std::abs(pointer) < std::abs(m_HorizontalInputThreshold) ? 0 : pointer;
}

void DunesToboggan::OnFrame()
{
    const float steering = ReadSteering();
    // Only the sign of the steering counts. With a maximum of 40, a steering of 0.2 aims at -40
    // just as 1 does; the turn rate then sets how quickly the angle gets there.
    const float targetAngle = steering == 0 ? 0 : -Sign(steering) * m_MaxSteeringAngle;
    m_DesiredAngle = MoveTowards(m_DesiredAngle, targetAngle, m_SteeringTurnRate * Time::Delta());

    const bool boosting = InputExtender::GetButton("Accelerate") || InputExtender::GetTouchOngoing();
    m_DesiredMaxVelocity = boosting ? m_AbsoluteMaxVelocity : m_DefaultMaxVelocity;
    // As the limit starts at 0, it also shapes the start: a default of 10 at an acceleration of 5
    // is reached after 2 seconds.
    m_CurrentMaxVelocity = MoveTowards(m_CurrentMaxVelocity, m_DesiredMaxVelocity, m_Acceleration * Time::Delta());
}

void DunesToboggan::OnFixedStep()
{
    const Transform& slope = *m_DirectionalReference;
    RigidBody& body = *m_Rigidbody;
    const Vector3 heading = Quaternion::AngleAxis(m_DesiredAngle, slope.Up()) * slope.Forward();
    const Vector3 damping = body.AngularVelocity() * m_DampingCoefficient;
    // The cross product gives the axis that turns the nose to the heading, and fades to zero as
    // they align. The damping is taken off here and again below, so it acts twice per step.
    body.AddTorque(Cross(GetTransform().Forward(), heading) * m_ForwardTorquePower - damping);
    body.AddTorque(Cross(GetTransform().Up(), slope.Up()) * m_UpTorquePower - damping);
    // Normalising leaves only the angle's side, so 8 degrees push as hard as 40, and 0 not at all.
    body.AddForce((slope.Right() * m_DesiredAngle).Normalised() * (m_MovementStrength * Time::Delta()));
    body.SetVelocity(ClampLength(body.Velocity(), m_CurrentMaxVelocity));
}

void DunesToboggan::OnLateFrame()
{
    DunesRider::OnLateFrame();
    m_Animator->SetFloat("Forward", m_Rigidbody->Velocity().Length() / m_AbsoluteMaxVelocity);
    m_Animator->SetFloat("LeftRight", m_DesiredAngle / m_MaxSteeringAngle);
    // Not through every layer: a scene's invisible walls stand on the one that rays pass, so that a board against
    // one still measures its height over the ground.
    if (const auto ground = Physics::Raycast({GetTransform().Position(), -GetTransform().Up()})) {
        m_Animator->SetFloat("PosY", ground->distance);
        StartRoutine(PrevPosYDelayedUpdate(ground->distance));
    }
}

Routine DunesToboggan::PrevPosYDelayedUpdate(float a_Value)
{
    return SetFloatLater(m_Animator, "PrevPosY", a_Value, m_PrevPosYDelay);
}

void DunesToboggan::MoveUpTheSlope(const DunesResetVolume& a_Volume)
{
    // Steering angle and speed limit are left as they are, so the ride goes on without a new
    // run-up.
    m_Rigidbody->MovePosition(a_Volume.Relocated(GetTransform().Position()));
}

} // namespace Corvel

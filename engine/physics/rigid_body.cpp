/*
 * Holds the velocities, forces and torques that a body is given, and owns its proxy in the
 * simulation while enabled. Forces and torques add up, whereas a velocity replaces the one before.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/body_proxy.h"

namespace engine {

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool a_IsKinematic)
{
    m_IsKinematic = a_IsKinematic;
    // Nothing from before is left over if the body becomes dynamic again.
    if (m_IsKinematic)
        m_Velocity = m_AngularVelocity = m_Force = m_Torque = {};
}

void RigidBody::SetVelocity(Vector3 a_Velocity)
{
    if (Accepts(a_Velocity))
        m_Velocity = a_Velocity;
}

void RigidBody::SetAngularVelocity(Vector3 a_Velocity)
{
    if (Accepts(a_Velocity))
        m_AngularVelocity = a_Velocity;
}

void RigidBody::AddForce(Vector3 a_Force)
{
    if (Accepts(a_Force))
        m_Force += a_Force;
}

void RigidBody::AddRelativeForce(Vector3 a_LocalForce) { AddForce(GetTransform().TransformDirection(a_LocalForce)); }

void RigidBody::AddTorque(Vector3 a_Torque)
{
    if (Accepts(a_Torque))
        m_Torque += a_Torque;
}

void RigidBody::OnEnabled() { m_Proxy = std::make_unique<BodyProxy>(*this); }

// Disabling destroys the proxy, so pointers to it must not be kept.
void RigidBody::OnDisabled() { m_Proxy.reset(); }

bool RigidBody::Accepts(Vector3 a_Value) const
{
    // A single NaN would spread through later sums, so it is logged and dropped. Kinematic bodies
    // refuse finite values silently.
    if (!a_Value.IsFinite())
        Log::Error("A rigid body was given a velocity, force or torque that is not finite.", this);
    return a_Value.IsFinite() && !m_IsKinematic;
}

} // namespace engine

#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace engine {

class BodyProxy;

/// Moves its object by gravity, forces and the contacts of the colliders on and below it.
///
/// In `OnFixedStep` and in contact callbacks the transform has the simulated pose; for the rest of the frame it has a
/// pose between the last two steps, so that motion is smooth at any frame rate. Setting the transform teleports the
/// body and keeps its velocity. Numbers that are not finite are refused with a logged error.
class RigidBody : public BuiltInComponent {
public:
    float m_Mass = 1;

    /// The share of the velocity that is lost per second.
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;

    /// In radians per second.
    float m_MaxAngularVelocity = 50;
    bool m_UseGravity = true;

    /// Contacts and torques do not turn the body; its transform still can.
    bool m_FreezeRotation = false;

    RigidBody();
    ~RigidBody() override;

    /// A kinematic body follows its transform and pushes others. It has no velocity and takes no force.
    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool a_IsKinematic);

    Vector3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector3 a_Velocity);

    /// About the world's axes, in radians per second.
    Vector3 AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(Vector3 a_Velocity);

    /// These act at the centre of mass, for the length of the next fixed step.
    void AddForce(Vector3 a_Force);
    void AddRelativeForce(Vector3 a_LocalForce);
    void AddTorque(Vector3 a_Torque);

    /// Puts the body there at once.
    void MovePosition(Vector3 a_Position) { GetTransform().SetPosition(a_Position); }

    /// The simulation's side of the body, for this module only; null while the body is not active.
    BodyProxy* Proxy() const { return m_Proxy.get(); }

private:
    friend class BodyProxy;

    void OnEnabled() override;
    void OnDisabled() override;
    bool Accepts(Vector3 a_Value) const;

    Vector3 m_Velocity;
    Vector3 m_AngularVelocity;
    Vector3 m_Force;
    Vector3 m_Torque;
    bool m_IsKinematic = false;
    std::unique_ptr<BodyProxy> m_Proxy;
};

} // namespace engine

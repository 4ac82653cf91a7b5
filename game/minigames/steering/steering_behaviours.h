#pragma once

#include "engine/scene/component.h"

namespace Corvel {

/// One of the urges of the `SteerableAgent` on the same object.
class SteeringBehaviour : public engine::Component {
public:
    float m_Weight = 0;

    float Weight() const { return m_Weight; }
    virtual engine::Vector3 GetSteeringForce(engine::Vector3 a_CurrentVelocity) = 0;
};

/// Pushes along the way of travel, turned by two angles that drift at random.
class WanderBehaviour : public SteeringBehaviour {
public:
    /// In degrees a frame.
    float m_MaxAxisAngleChange = 0;
    bool m_WanderOnXAxis = true;
    bool m_WanderOnYAxis = true;

    engine::Vector3 GetSteeringForce(engine::Vector3 a_CurrentVelocity) override;

    /// One random step, kept within 0..360.
    void AdjustAxisWanderAngle(float& a_AxisWanderAngle) const;

private:
    void OnComponentCreated() override;

    float m_XAxisWanderAngle = 0;
    float m_YAxisWanderAngle = 0;
};

/// Pulls towards a target, the harder the farther away it is.
class LingerBehaviour : public SteeringBehaviour {
public:
    engine::Ref<engine::Transform> m_Target;

    engine::Ref<engine::Transform> Target() const { return m_Target; }
    void SetTarget(engine::Ref<engine::Transform> a_Target) { m_Target = a_Target; }
    float GetDistanceToTarget() const { return OffsetToTarget().Length(); }

    engine::Vector3 GetSteeringForce(engine::Vector3) override { return OffsetToTarget(); }

private:
    engine::Vector3 OffsetToTarget() const { return m_Target->Position() - GetTransform().Position(); }
};

/// Pushes up, the harder the nearer the object is to a floor.
class MaintainAltitudeBehaviour : public SteeringBehaviour {
public:
    float m_Altitude = 0;

    void SetAltitude(float a_Altitude) { m_Altitude = a_Altitude; }
    engine::Vector3 GetSteeringForce(engine::Vector3 a_CurrentVelocity) override;
};

/// Pushes down, the harder the nearer the object is to a ceiling.
class MaintainDepthBehaviour : public SteeringBehaviour {
public:
    float m_Depth = 0;

    void SetDepth(float a_Depth) { m_Depth = a_Depth; }
    engine::Vector3 GetSteeringForce(engine::Vector3 a_CurrentVelocity) override;
};

} // namespace Corvel

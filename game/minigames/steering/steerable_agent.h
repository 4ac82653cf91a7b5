#pragma once

#include "engine/scene/component.h"

namespace Corvel {

class SteeringBehaviour;

/// Moves a free creature by the forces of the steering behaviours on its object, and turns it the way it goes.
class SteerableAgent : public engine::Component {
public:
    /// Must be above 0.
    float m_Mass = 1;
    float m_MaxSpeed = 0;

    /// In degrees a second.
    float m_MaxTurnSpeed = 0;

    float MaxSpeed() const { return m_MaxSpeed; }
    engine::Vector3 Velocity() const { return m_Velocity; }
    void SetVelocity(engine::Vector3 a_Velocity) { m_Velocity = a_Velocity; }

    /// The weighted mean of the behaviours' forces, disabled ones too; their weighted sum when the
    /// weights add up to 0 or less.
    engine::Vector3 GetTotalForce();

private:
    void OnComponentCreated() override;
    void OnFrame() override;

    std::vector<engine::Ref<SteeringBehaviour>> m_SteeringBehaviours;
    engine::Vector3 m_Velocity;
};

} // namespace Corvel

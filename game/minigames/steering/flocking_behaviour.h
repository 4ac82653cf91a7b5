#pragma once

#include "game/minigames/steering/steering_behaviours.h"

namespace Corvel {

class SteerableAgent;

/// Keeps an agent apart from, in line with and close to the others of its flock.
/// Every member looks at every other, so a flock costs the square of its size.
class FlockingBehaviour : public SteeringBehaviour {
public:
    /// Read once, at creation.
    int m_FlockingIndex = 0;
    float m_SeparationRadius = 0, m_SeparationStrength = 0;
    float m_AlignmentRadius = 0, m_AlignmentStrength = 0;
    float m_CohesionRadius = 0, m_CohesionStrength = 0;

    engine::Vector3 GetSteeringForce(engine::Vector3 a_CurrentVelocity) override;

private:
    using AgentList = std::vector<engine::Ref<SteerableAgent>>;
    struct Registry;

    void OnComponentCreated() override;
    void OnComponentDestroyed() override;

    AgentList* m_MatchingAgentList = nullptr;
};

} // namespace Corvel

/*
 * Steers an agent by the members of its flock that are near it. Each behaviour enters its agent in
 * the list for its index at creation and takes it out when destroyed; the force sums three means
 * over that list, each with its own radius and strength.
 */
#include "game/minigames/steering/flocking_behaviour.h"

#include "engine/core/per_run.h"
#include "game/minigames/steering/steerable_agent.h"

#include <map>

using namespace engine;

namespace Corvel {
namespace {

struct Mean {
    void Add(Vector3 a_Value)
    {
        sum += a_Value;
        ++count;
    }

    Vector3 Value() const { return count > 0 ? sum / float(count) : Vector3::ZERO; }

    Vector3 sum;
    int count = 0;
};

} // namespace

// Behaviours keep a pointer to their list. A `std::map` does not move its values when another
// index is added, so the pointer stays good.
struct FlockingBehaviour::Registry {
    std::map<int, AgentList> m_AgentLists;
};

void FlockingBehaviour::OnComponentCreated()
{
    m_MatchingAgentList = &PerRun<Registry>().m_AgentLists[m_FlockingIndex];
    m_MatchingAgentList->emplace_back(RequireComponent<SteerableAgent>());
}

void FlockingBehaviour::OnComponentDestroyed() { std::erase(*m_MatchingAgentList, GetComponent<SteerableAgent>()); }

Vector3 FlockingBehaviour::GetSteeringForce(Vector3)
{
    const Vector3 position = GetTransform().Position();
    Mean separation, alignment, cohesion;
    for (const Ref<SteerableAgent>& other : *m_MatchingAgentList) {
        if (!other)
            continue;
        const Vector3 offset = other->GetTransform().Position() - position;
        const float distance = offset.Length();
        // Skips the agent itself, which is in the list too, and avoids a division by 0 below.
        if (distance == 0)
            continue;
        // The push is 1 at the rim and grows inwards: with a radius of 4, a neighbour at distance
        // 1 gives 4.
        if (distance <= m_SeparationRadius)
            separation.Add(-offset.Normalised() * (m_SeparationRadius / distance));
        if (distance <= m_AlignmentRadius)
            alignment.Add(other->Velocity());
        if (distance <= m_CohesionRadius)
            cohesion.Add(offset);
    }
    return separation.Value() * m_SeparationStrength + alignment.Value() * m_AlignmentStrength +
           cohesion.Value() * m_CohesionStrength;
}

} // namespace Corvel

/*
 * Each frame turns the forces of the behaviours gathered at creation into a velocity, moves the
 * object by it and swings the object round towards it.
 */
#include "game/minigames/steering/steerable_agent.h"

#include "engine/core/time.h"
#include "game/minigames/steering/steering_behaviours.h"

using namespace engine;

namespace Corvel {

void SteerableAgent::OnComponentCreated()
{
    for (SteeringBehaviour* behaviour : GetObject().GetComponents<SteeringBehaviour>())
        m_SteeringBehaviours.emplace_back(behaviour);
}

Vector3 SteerableAgent::GetTotalForce()
{
    Vector3 sum;
    float weights = 0;
    for (const Ref<SteeringBehaviour>& behaviour : m_SteeringBehaviours) {
        // Forces of 2 and 6 with weights 1 and 3 give (2 + 18) / 4 = 5.
        sum += behaviour->GetSteeringForce(m_Velocity) * behaviour->Weight();
        weights += behaviour->Weight();
    }
    return weights > 0 ? sum / weights : sum;
}

void SteerableAgent::OnFrame()
{
    const float deltaTime = Time::Delta();
    m_Velocity = ClampLength(m_Velocity + GetTotalForce() / m_Mass * deltaTime, m_MaxSpeed);

    Transform& transform = GetTransform();
    transform.Translate(m_Velocity * deltaTime);
    // At rest there is no heading to look along, so the rotation stays as it was.
    if (const Vector3 heading = m_Velocity.Normalised(); heading != Vector3::ZERO)
        transform.SetRotation(
            RotateTowards(transform.Rotation(), Quaternion::LookRotation(heading), m_MaxTurnSpeed * deltaTime));
}

} // namespace Corvel

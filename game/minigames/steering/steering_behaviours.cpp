/*
 * Computes the forces for wandering and for keeping off a floor or ceiling. Wandering changes its
 * stored angles at each call, so an extra call moves it on.
 */
#include "game/minigames/steering/steering_behaviours.h"

#include "engine/core/random.h"

using namespace engine;

namespace Corvel {
namespace {

/// Large but finite for an object that is exactly at the limit.
float PushFromHeight(const Transform& a_Object, float a_Limit)
{
    constexpr float LEAST_GAP = 0.0001f;
    // A gap of 0.5 gives 2, and the least gap caps the push at 10000. The gap has no sign, so an
    // object past the limit is still pushed the same way, more weakly the farther it is.
    return 1 / std::max(std::abs(a_Object.Position().y - a_Limit), LEAST_GAP);
}

} // namespace

void WanderBehaviour::OnComponentCreated()
{
    const Vector3 angles = GetTransform().EulerAngles();
    m_XAxisWanderAngle = angles.x;
    m_YAxisWanderAngle = angles.y;
}

void WanderBehaviour::AdjustAxisWanderAngle(float& a_AxisWanderAngle) const
{
    // One wrap is enough while the change is at most 360: 350 + 15 = 365 becomes 5.
    a_AxisWanderAngle += Random::Shared().Range(-m_MaxAxisAngleChange, m_MaxAxisAngleChange);
    if (a_AxisWanderAngle < 0)
        a_AxisWanderAngle += 360;
    if (a_AxisWanderAngle > 360)
        a_AxisWanderAngle -= 360;
}

Vector3 WanderBehaviour::GetSteeringForce(Vector3 a_CurrentVelocity)
{
    if (m_WanderOnXAxis)
        AdjustAxisWanderAngle(m_XAxisWanderAngle);
    if (m_WanderOnYAxis)
        AdjustAxisWanderAngle(m_YAxisWanderAngle);

    const Quaternion pitch =
        Quaternion::AngleAxis(m_WanderOnXAxis ? m_XAxisWanderAngle : 0, Cross(Vector3::UP, a_CurrentVelocity));
    const Quaternion yaw = Quaternion::AngleAxis(m_WanderOnYAxis ? m_YAxisWanderAngle : 0, Vector3::UP);
    // Yaw is applied first, then pitch. The velocity is normalised, so speed does not alter the
    // strength of the push.
    return pitch * yaw * a_CurrentVelocity.Normalised();
}

Vector3 MaintainAltitudeBehaviour::GetSteeringForce(Vector3)
{
    return Vector3::UP * PushFromHeight(GetTransform(), m_Altitude);
}

Vector3 MaintainDepthBehaviour::GetSteeringForce(Vector3)
{
    return Vector3::DOWN * PushFromHeight(GetTransform(), m_Depth);
}

} // namespace Corvel

#include "game/minigames/eternal/eternal_mr_ombry.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/shell/input/input_extender.h"

using namespace engine;

namespace Corvel {
namespace {

constexpr float MAX_PITCH = 45;

/// A change of the sideways steering by more than this, from the one that brought him round to the beacon, lets go.
constexpr float STEERING_CHANGE_THAT_LETS_GO = 0.15f;

} // namespace

void EternalMrOmbry::OnComponentCreated()
{
    m_Animator = GetObject().GetComponentInChildren<Animator>();
    m_CurrentFlyingSpeed = m_BaseFlyingSpeed;
    m_Camera = Camera::Main();
    const Vector3 angles = GetTransform().EulerAngles();
    m_CurrentRotationAroundXAxis = SignedDegrees(angles.x);
    m_CurrentRotationAroundYAxis = angles.y;
}

void EternalMrOmbry::OnFrame()
{
    const Steering steering = ReadSteering();
    Turn(steering.turn, steering.lean);
    UpdateSpeed();
    Move();
}

EternalMrOmbry::Steering EternalMrOmbry::ReadSteering()
{
    m_Steering.Update();
    if (!m_Steering.IsTrackingPointer()) {
        const Vector2 stick = InputExtender::GetAxis2D("Horizontal", "Vertical");
        return {stick, stick.x};
    }

    // Pointing high is a stick pulled back. He leans as the pointer goes out, in the still middle too, so that the
    // player sees it read before it turns him.
    const Vector2 pointer = PointerSteering::PointerDeflection(*m_Camera);
    return {{PointerShaped(pointer.x), -PointerShaped(pointer.y)}, pointer.x};
}

float EternalMrOmbry::PointerShaped(float a_Deflection) const
{
    if (std::abs(a_Deflection) <= m_PointerDeadZone)
        return 0;
    const float beyond =
        Clamp((std::abs(a_Deflection) - m_PointerDeadZone) / std::max(1 - m_PointerDeadZone, 1e-3f), 0.0f, 1.0f);
    // With a still middle of its own, the turn starts just past the steering's dead zone where that middle ends.
    const float least = m_PointerDeadZone > 0 ? std::min(std::nextafter(m_TurnThreshold, 1.0f), 1.0f) : 0;
    return std::copysign(least + (1 - least) * std::pow(beyond, m_PointerCurve), a_Deflection);
}

void EternalMrOmbry::Turn(Vector2 a_Steering, float a_Lean)
{
    const auto turnFor = [this](float a_Deflection) {
        return std::abs(a_Deflection) > m_TurnThreshold ? a_Deflection * m_TurnSpeed * Time::Delta() : 0;
    };
    m_CurrentRotationAroundYAxis =
        TurnTowardsBeacon(m_CurrentRotationAroundYAxis + turnFor(a_Steering.x), a_Steering.x);
    m_CurrentRotationAroundXAxis = Clamp(m_CurrentRotationAroundXAxis + turnFor(a_Steering.y), -MAX_PITCH, MAX_PITCH);
    // Held on the beacon he levels his wings, which shows that he has come round to it.
    m_DesiredBankingAngle = IsHeldByBeacon() ? 0 : -a_Lean * m_MaxBankingAngle;
    m_CurrentBankingAngle = MoveTowards(m_CurrentBankingAngle, m_DesiredBankingAngle, m_BankingSpeed * Time::Delta());
    GetTransform().SetEulerAngles({m_CurrentRotationAroundXAxis, m_CurrentRotationAroundYAxis, m_CurrentBankingAngle});
}

float EternalMrOmbry::TurnTowardsBeacon(float a_Yaw, float a_Sideways)
{
    const Vector3 way = (m_Beacon - GetTransform().Position()).WithY(0);
    if (m_BeaconCatchDegrees <= 0 || !m_IsBeaconLit || !m_IsBeaconLit() || way.Length() < 1e-3f) {
        m_HeldBy.reset();
        return a_Yaw;
    }
    const float bearing = std::atan2(way.x, way.z) * RAD_TO_DEG;
    const auto offBearing = [bearing](float a_Heading) { return SignedDegrees(bearing - a_Heading); };

    // A turn that eases off, as a key let go does, keeps him on it until it is gone, rather than carry him past.
    const bool isLetGo = std::abs(a_Sideways) <= m_TurnThreshold;
    if (m_HeldBy && (isLetGo || a_Sideways * *m_HeldBy < 0 ||
                     std::abs(a_Sideways) > std::abs(*m_HeldBy) + STEERING_CHANGE_THAT_LETS_GO)) {
        m_HeldBy.reset();
        // A turn away from it, begun while he flies straight at it, must not be caught at once.
        m_MayBeCaught = false;
    }
    const float before = offBearing(m_CurrentRotationAroundYAxis), after = offBearing(a_Yaw);
    if (std::abs(before) > 2 * m_BeaconCatchDegrees)
        m_MayBeCaught = true;
    const bool comesRound = (std::abs(after) <= m_BeaconCatchDegrees && std::abs(after) < std::abs(before)) ||
                            (std::abs(before) <= m_BeaconCatchDegrees && before * after < 0);
    if (!m_HeldBy && m_MayBeCaught && comesRound && !isLetGo)
        m_HeldBy = a_Sideways;
    return m_HeldBy ? m_CurrentRotationAroundYAxis + before : a_Yaw;
}

void EternalMrOmbry::UpdateSpeed()
{
    m_IsFlapping = InputExtender::GetButton("Flap") || InputExtender::GetTouchOngoing();
    m_Animator->SetBool("Flap", m_IsFlapping);
    if (m_IsFlapping && m_CanFlapWings) {
        m_CurrentFlyingSpeed += m_FlapSpeedBonus;
        StartRoutine(PauseBetweenFlaps());
    }
    if (m_CurrentFlyingSpeed > m_BaseFlyingSpeed)
        m_CurrentFlyingSpeed -= m_SpeedDecay * Time::Delta();
    m_CurrentFlyingSpeed = Clamp(m_CurrentFlyingSpeed, m_BaseFlyingSpeed, m_MaxFlyingSpeed);
}

void EternalMrOmbry::Move()
{
    Transform& transform = GetTransform();
    const Vector3 centre = m_ReferencePoint->Position();
    const Vector3 ahead = transform.Position() + transform.Forward() * (m_CurrentFlyingSpeed * Time::Delta());
    transform.SetPosition(centre + ClampLength(ahead - centre, m_MaxDistanceFromReferencePoint));
}

Routine EternalMrOmbry::PauseBetweenFlaps()
{
    m_CanFlapWings = false;
    if (m_SecondsBetweenFlaps > 0)
        co_await WaitForSeconds{m_SecondsBetweenFlaps};
    m_CanFlapWings = true;
}

void EternalMrOmbry::OnTriggerEnter(Collider& a_Other)
{
    if (a_Other.GetObject().Tag() == GAME_END_VOLUME_TAG)
        m_EndingCutscene->SetActive(true);
}

} // namespace Corvel

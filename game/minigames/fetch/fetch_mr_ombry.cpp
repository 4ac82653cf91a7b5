/*
 * Runs the fetch as a ring of routines that hand over to each other. WaitForThrow starts
 * ChaseBall, which ends with the "PickUp" trigger; the clip's events then start ReturnBall, whose
 * "Drop" trigger leads through events back to WaitForThrow. Without the two "End" events the ring
 * stands still. DelayOffscreenPickup runs beside the chase and reports through m_HasBall. The
 * navigation agent is on for the chase and the return, and off for the pick-up and the drop.
 */
#include "game/minigames/fetch/fetch_mr_ombry.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/hub/animation/animation_event_receiver.h"
#include "game/shell/achievements/achievement_system.h"

using namespace engine;

namespace Corvel {
namespace {

constexpr float NAV_MESH_SEARCH_DISTANCE = 100;
constexpr float FINAL_TURN_TOLERANCE = 0.1f;

} // namespace

void FetchMrOmbry::FireAnimationEvent(std::string_view a_ID)
{
    Transform& ball = m_Ball->GetTransform();
    if (a_ID == "PickUpBall") {
        ball.SetPosition(m_BeakLocator->Position());
        ball.SetParent(m_BeakLocator.Get());
        // Physics must let go of the ball here, or it would pull it out of the beak.
        m_Ball->SetIsKinematic(true);
    } else if (a_ID == "PickUpBallEnd") {
        StartRoutine(ReturnBall());
    } else if (a_ID == "DropBall") {
        ball.SetParent(nullptr);
        m_Ball->SetIsKinematic(false);
    } else if (a_ID == "DropBallEnd") {
        StartRoutine(WaitForThrow());
    }
}

bool FetchMrOmbry::IsFlying() const { return m_Animator->GetBool("Flying"); }

bool FetchMrOmbry::IsInCameraView(const Transform& a_Transform) const
{
    const Vector3 point = m_Camera->WorldToViewportPoint(a_Transform.Position());
    // A point behind the camera can also land between 0 and 1, so z is tested too. Only the
    // object's position counts, not its size.
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z >= 0;
}

void FetchMrOmbry::OnComponentCreated()
{
    m_Animator = RequireComponent<Animator>();
    m_NavMeshAgent = RequireComponent<NavMeshAgent>();
    StartRoutine(WaitForThrow());
}

void FetchMrOmbry::OnFrame() { m_Animator->SetFloat("Speed", m_NavMeshAgent->Velocity().Length()); }

bool FetchMrOmbry::OnMessage(const Message& a_Message)
{
    if (a_Message.name != FIRE_ANIMATION_EVENT)
        return false;
    FireAnimationEvent(a_Message.text);
    return true;
}

void FetchMrOmbry::OnTriggerEnter(Collider& a_Other)
{
    if (m_OceanVolume != &a_Other.GetObject())
        return;
    m_SplashParticles->GetTransform().SetPosition(Position());
    m_SplashParticles->GetObject().SetActive(true);
}

Routine FetchMrOmbry::WaitForThrow()
{
    // HoldBall refuses while this flag is set, so clearing it is what gives the ball back to the
    // player.
    m_Ball->SetHasBeenThrown(false);
    while (!m_Ball->HasBeenThrown()) {
        LookAtBall();
        co_await NextFrame{};
    }

    for (float elapsed = 0;; elapsed += Time::Delta()) {
        LookAtBall();
        // Tested before the time limit, so a ball that crosses the line in the very frame the time
        // runs out still counts.
        if (BallPosition().z >= m_ValidThrowDistance) {
            StartRoutine(ChaseBall());
            co_return;
        }
        if (elapsed >= m_ValidThrowTimeLimit)
            break;
        co_await NextFrame{};
    }
    HandBallBack();
    StartRoutine(WaitForThrow());
}

void FetchMrOmbry::HandBallBack()
{
    // A short throw that is still in view stays where it lies. Otherwise the ball is put one unit
    // from the camera along the world's z and held there, so that it does not fall.
    if (IsInCameraView(m_Ball->GetTransform()))
        return;
    m_Ball->GetTransform().SetPosition(m_Camera->GetTransform().Position() + Vector3::FORWARD);
    m_Ball->SetIsKinematic(true);
}

Routine FetchMrOmbry::ChaseBall()
{
    m_HasBall = false;
    m_NavMeshAgent->SetEnabled(true);
    for (bool hasTakenOff = false;;) {
        ResetLook();
        // Judged by the ball's z and not his own, so he takes off while still on the beach. The
        // local flag keeps this to once a chase.
        if (!hasTakenOff && BallPosition().z >= m_StartFlyingThreshold) {
            hasTakenOff = m_WentToWater = true;
            m_Animator->SetTrigger("TakeOff");
            m_Animator->SetBool("Flying", true);
        }
        // Once the offscreen timer runs, this is skipped, so a second timer is never started.
        if (!m_IsOffscreen)
            HeadForBall();
        if (Distance(Position(), BallPosition()) <= m_GroundPickupDistance)
            break;
        // Set by DelayOffscreenPickup. He need not be near or face the ball, since the
        // "PickUpBall" event moves it to the beak from wherever it is.
        if (m_HasBall) {
            PickUp();
            co_return;
        }
        co_await NextFrame{};
    }

    // The agent would otherwise turn him along its path, against TurnTowards.
    m_NavMeshAgent->m_UpdateRotation = false;
    do {
        co_await NextFrame{};
    } while (TurnTowards((BallPosition() - Position()).WithY(0)) > m_PickUpAngle);
    m_HasBall = true;
    m_NavMeshAgent->m_UpdateRotation = true;
    PickUp();
}

void FetchMrOmbry::HeadForBall()
{
    const Vector3 ball = BallPosition();
    // With no mesh in range his own position stands in, so he stays put and the test for a ball
    // out of reach can succeed.
    const Vector3 destination = NavMesh::NearestPoint(ball.WithY(0), NAV_MESH_SEARCH_DISTANCE).value_or(Position());
    m_NavMeshAgent->SetDestination(destination);

    // A ball that he can get no nearer to is found in the same way as one that nobody sees. One that is still
    // in the air above him will come down by itself.
    const Vector3 ballOnceDown = ball.WithY(std::min(ball.y, destination.y));
    // With a pickup distance of 1, a ball 5 above his feet counts as 0 away and is waited for; one
    // lying 3 beyond the mesh's edge starts the timer.
    const bool isOutOfReach = Distance(Position(), destination) <= m_GroundPickupDistance &&
                              Distance(Position(), ballOnceDown) > m_GroundPickupDistance &&
                              m_NavMeshAgent->Velocity() == Vector3::ZERO;
    const bool isUnseen = !IsInCameraView(GetTransform()) && !IsInCameraView(m_Ball->GetTransform());
    if (isUnseen || isOutOfReach) {
        m_IsOffscreen = true;
        m_OffscreenPickup = StartRoutine(DelayOffscreenPickup());
    }
}

Routine FetchMrOmbry::DelayOffscreenPickup()
{
    for (float elapsed = 0; elapsed < m_OffscreenDelay;) {
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    if (BallPosition().z >= m_StartFlyingThreshold)
        m_Animator->SetTrigger("TakeOff");
    m_NavMeshAgent->SetEnabled(false);
    m_HasBall = true;
}

void FetchMrOmbry::PickUp()
{
    // Left to run, it would switch the agent off in the middle of the return.
    StopRoutine(m_OffscreenPickup);
    m_NavMeshAgent->SetEnabled(false);
    m_IsOffscreen = false;
    m_Animator->SetTrigger("PickUp");
}

Routine FetchMrOmbry::ReturnBall()
{
    CountWaterTrip();
    m_NavMeshAgent->SetEnabled(true);
    m_NavMeshAgent->SetDestination(m_PlayerPosition->Position());
    // True from the start if he never flew, so that a return along the beach plays no landing.
    bool hasLanded = !m_Animator->GetBool("Flying");
    if (Position().z >= m_StartFlyingThreshold)
        m_Animator->SetTrigger("TakeOff");

    while (true) {
        ResetLook();
        if (!hasLanded && Position().z <= m_EndFlyingThreshold) {
            hasLanded = true;
            m_Animator->SetTrigger("Landing");
            m_Animator->SetBool("Flying", false);
        }
        if (Distance(Position(), m_PlayerPosition->Position()) <= m_WaitDistance)
            break;
        co_await NextFrame{};
    }

    do {
        co_await NextFrame{};
        ResetLook();
    } while (TurnTowards(Vector3::BACK) > FINAL_TURN_TOLERANCE);
    m_NavMeshAgent->SetEnabled(false);
    m_Animator->SetTrigger("Drop");
    // A take-off that was set but not used must not carry over into the next round.
    m_Animator->ResetTrigger("TakeOff");
}

void FetchMrOmbry::CountWaterTrip()
{
    // The exchange clears the flag, so a trip counts once and a chase on the beach leaves the
    // count alone.
    if (std::exchange(m_WentToWater, false) && ++m_TimesInWater >= TIMES_IN_WATER_FOR_ACHIEVEMENT)
        AchievementSystem::UpdateAchievementStatus(AchievementID::COMMITMENT, 1);
}

float FetchMrOmbry::TurnTowards(Vector3 a_Direction)
{
    // As rotations and not as vectors, so that even a half turn stays level.
    Transform& transform = GetTransform();
    const Quaternion target = Quaternion::LookRotation(a_Direction);
    const Quaternion heading = Quaternion::LookRotation(transform.Forward());
    // At 180 degrees a second, a frame of 0.02 seconds turns him 3.6 degrees: from 90 away, the
    // answer is 86.4.
    transform.SetRotation(RotateTowards(heading, target, m_WaitTurnRate * Time::Delta()));
    return Angle(transform.Rotation(), target);
}

} // namespace Corvel

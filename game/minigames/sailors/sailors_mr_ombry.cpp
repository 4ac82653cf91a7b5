/*
 * Adds steering and wind to a sideways speed in each frame, and ends the flight at the corridor's
 * side or in the goal's gap. Retry sets up a flight and starts SetNewWindDirection, which runs
 * beside OnFrame and hands it the wind through m_CurrentWind. Both endings open the dialog window,
 * which leads back to Retry. The old wind routine must be stopped before a new one starts, or two
 * would write the same wind.
 */
#include "game/minigames/sailors/sailors_mr_ombry.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/minigames/sailors/sailors_dialog_window.h"
#include "game/shell/achievements/achievement_system.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;

namespace Corvel {

void SailorsMrOmbry::OnComponentCreated() { m_Animator = RequireComponent<Animator>(); }

void SailorsMrOmbry::OnStart()
{
    // Saved before Reset, because Retry moves the camera back to this position.
    m_InitialCameraPosition = m_Camera->GetTransform().Position();
    Reset();
}

void SailorsMrOmbry::Reset()
{
    m_CurrentAttempt = 0;
    Retry();
}

void SailorsMrOmbry::Retry()
{
    m_HasEnded = false;
    GetObject().SetActive(true);
    StopWind();
    m_DialogWindow->Hide();
    GetTransform().SetPosition(Vector3::ZERO);
    m_Camera->GetTransform().SetPosition(m_InitialCameraPosition);

    // The flights before this one, as the count rises only at the end. With a start of 5, a change
    // of 1 and an end of 3, the strengths run 5, 4, 3, 3.
    const auto flights = float(m_CurrentAttempt);
    const float relief = m_WindStrengthChange * flights;
    m_CurrentMinWindStrength = Clamp(m_StartMinWindStrength - relief, m_EndMinWindStrength, m_StartMinWindStrength);
    m_CurrentMaxWindStrength = Clamp(m_StartMaxWindStrength - relief, m_EndMaxWindStrength, m_StartMaxWindStrength);
    m_CurrentGoalWidth = Clamp(m_StartGoalWidth + m_GoalWidthChange * flights, m_StartGoalWidth, m_EndGoalWidth);
    m_LeftGoalMarker->SetPosition(m_LeftGoalMarker->Position().WithX(-m_CurrentGoalWidth));
    m_RightGoalMarker->SetPosition(m_RightGoalMarker->Position().WithX(m_CurrentGoalWidth));

    m_CurrentSidewaysSpeed = 0;
    m_CurrentWind = 0;
    StartRoutine(SetNewWindDirection());
    ++m_CurrentAttempt;
}

void SailorsMrOmbry::OnFrame()
{
    m_Steering.Update();
    Fly(m_Steering.Horizontal(*m_Camera));
    // After a success he flies on beyond the line, and the success must not be reported again in
    // each frame.
    if (!m_HasEnded)
        TestBoundaryAndGoal();
    m_RainRotation->SetRotation(
        RotateTowards(m_RainRotation->Rotation(), m_DesiredRainRotation, m_RainRotationRate * Time::Delta()));
}

void SailorsMrOmbry::Fly(float a_Steering)
{
    // Steering of -1, 0 and 1 gives full push to the left, none, and full push to the right. It
    // changes the speed and not the place, so a drift goes on after the steering is let go.
    const float acceleration = Lerp(-m_MaxSidewaysAcceleration, m_MaxSidewaysAcceleration, a_Steering * 0.5f + 0.5f);
    m_CurrentSidewaysSpeed += (acceleration + m_CurrentWind) * Time::Delta();
    m_Animator->SetBool("Flap", Sign(a_Steering - 0.5f) != Sign(m_CurrentWind));
    GetTransform().Translate(Vector3{m_CurrentSidewaysSpeed, 0, m_ForwardSpeed} * Time::Delta());
    GetTransform().SetEulerAngles({0, 0, -a_Steering * m_MaxBankingAngle});
}

void SailorsMrOmbry::TestBoundaryAndGoal()
{
    const Vector3 position = GetTransform().Position();
    // Tested before the goal, so touching the side fails the flight even beyond the line.
    if (std::abs(position.x) >= m_BoundaryDistance) {
        OnFailure();
        m_HasEnded = true;
    } else if (position.z >= m_GoalDistance) {
        // Tested again in every frame beyond the line, so a miss can still be steered back into the gap.
        StopWind();
        m_HasEnded = std::abs(position.x) < m_CurrentGoalWidth;
        if (m_HasEnded)
            OnSuccess();
        else
            SetMissWind();
    }
}

void SailorsMrOmbry::StopWind()
{
    StopAllRoutines();
    m_ComingWind = 0;
}

// A coming wind of 0 means that no gust is announced, and m_GustDue is then out of date.
float SailorsMrOmbry::SecondsToGust() const { return m_ComingWind == 0 ? 0 : std::max(m_GustDue - Time::Now(), 0.0f); }

void SailorsMrOmbry::OnFailure()
{
    m_ComingWind = 0;
    GetObject().SetActive(false);
    m_DialogWindow->Show(false);
}

void SailorsMrOmbry::OnSuccess()
{
    AchievementSystem::UpdateAchievementStatus(AchievementID::OUR_HERO, 1);
    m_DialogWindow->Show(true);
    m_BlackScreen->OnFadeOutEnd().Subscribe(*this, [this] { GetObject().SetActive(false); });
    m_BlackScreen->FadeIn();
}

Routine SailorsMrOmbry::SetNewWindDirection()
{
    Random& random = Random::Shared();
    for (;;) {
        const auto roundStart = Time::FrameCount();
        // The gust is drawn as its calm begins, so that the scene can show it coming; it blows as the calm ends.
        const float calm = random.Range(m_MinWindStartDelay, m_MaxWindStartDelay);
        // Strength and side are drawn separately: limits of 2 and 4 give a push from 2 to 4 or
        // from -4 to -2.
        m_ComingWind = random.Range(m_CurrentMinWindStrength, m_CurrentMaxWindStrength);
        m_ComingWind *= random.Sign();
        m_GustDue = Time::Now() + std::max(calm, 0.0f);
        if (calm > 0)
            co_await WaitForSeconds{calm};

        m_CurrentWind = std::exchange(m_ComingWind, 0.0f);
        RotateRain();
        if (const float gust = random.Range(m_MinWindEndDelay, m_MaxWindEndDelay); gust > 0)
            co_await WaitForSeconds{gust};

        m_CurrentWind = 0;
        RotateRain();
        // With no calm and no gust at all, a round takes no time, and the loop would never let the frame end.
        if (Time::FrameCount() == roundStart)
            co_await NextFrame{};
    }
}

void SailorsMrOmbry::SetMissWind()
{
    // Pushes away from the middle: a miss at x = 3 gets a positive wind. The routine is stopped by
    // now, so nothing calms this wind until the next flight.
    m_CurrentWind = GetTransform().Position().x > 0 ? m_MissWindStrength : -m_MissWindStrength;
}

void SailorsMrOmbry::RotateRain()
{
    // The strongest gust turns the rain by 90 degrees. With a maximum of 4, a wind of -2 is a
    // share of -0.5 and turns it to 45. A maximum of 0 would divide by zero.
    const float share = m_CurrentMaxWindStrength == 0 ? 0 : m_CurrentWind / m_CurrentMaxWindStrength;
    m_DesiredRainRotation = Quaternion::Euler(0, share * -90, 0);
}

} // namespace Corvel

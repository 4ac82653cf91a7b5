/*
 * Steers the flier by axis or swipe and turns his animated motion into a scroll of the world.
 * `OnFrame` updates heading, pitch and particles and notes x. `OnLateFrame` then keeps the height
 * the animation gave, within limits, puts x back and hands the difference to the listeners. Once a
 * turn starts, the heading is locked until the "FinishTurn" message.
 */
#include "game/minigames/sanctuary/sanctuary_corvel.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "game/shell/achievements/achievement_system.h"
#include "game/shell/input/directed_swipe_control.h"
#include "game/shell/input/input_extender.h"

#include <utility>

using namespace engine;

namespace Corvel {

void SanctuaryCorvel::OnComponentCreated()
{
    m_Animator = RequireComponent<Animator>();
    m_DirectedSwipeControl = RequireComponent<DirectedSwipeControl>();
    m_DirectedSwipeControl->AddListener({*this, &SanctuaryCorvel::SetDirectionAbsolute});
}

bool SanctuaryCorvel::OnMessage(const Message& a_Message)
{
    if (a_Message.name != "FinishTurn")
        return false;
    FinishTurn();
    return true;
}

void SanctuaryCorvel::OnFrame()
{
    UpdateDirection(InputExtender::GetAxis("Horizontal"));
    UpdateUpDownAngle(InputExtender::GetAxis("Vertical"));
    UpdateParticles();
    m_XBeforeAnimation = GetTransform().Position().x;
}

void SanctuaryCorvel::UpdateDirection(float a_Horizontal)
{
    if (!m_IsTurning) {
        if (a_Horizontal != 0)
            m_HorizontalDirection = Sign(a_Horizontal);
        // A swipe sets `m_HorizontalDirection` between frames, so this comparison with the last
        // frame's value starts the turn for both kinds of input.
        if (m_HorizontalDirection != m_PreviousHorizontalDirection) {
            if (++m_Turns >= TURNS_FOR_ACHIEVEMENT)
                AchievementSystem::UpdateAchievementStatus(AchievementID::BORN_TO_FLY, 1);
            m_Animator->SetTrigger("UTurn");
            m_IsTurning = true;
        }
    }
    m_PreviousHorizontalDirection = m_HorizontalDirection;
}

void SanctuaryCorvel::SetDirectionAbsolute(Vector3 a_Direction)
{
    if (m_IsTurning)
        return;
    m_HorizontalDirection = Sign(a_Direction.x);
    // The axis flips with the heading, so up is positive on either side. A swipe of (-1, 1, 0)
    // heads left and gives +45, just as (1, 1, 0) does heading right.
    const float angle = SignedAngleAroundAxis(Vector3::RIGHT * m_HorizontalDirection, a_Direction,
                                              Vector3::FORWARD * m_HorizontalDirection);
    m_DesiredUpDownAngle = Clamp(angle, -m_MaxUpDownAngle, m_MaxUpDownAngle);
}

void SanctuaryCorvel::UpdateUpDownAngle(float a_Vertical)
{
    if (a_Vertical != 0) {
        // The stick moves the same target that a swipe sets. Letting go leaves the target where it
        // is, so he keeps his climb or descent.
        m_DesiredUpDownAngle = Clamp(m_DesiredUpDownAngle + m_UpDownPitchRate * Sign(a_Vertical) * Time::Delta(),
                                     -m_MaxUpDownAngle, m_MaxUpDownAngle);
    }
    const float height = GetTransform().Position().y;
    // Only a target that leads out of the range is levelled, so at either limit he can still steer
    // back in.
    if ((m_DesiredUpDownAngle > 0 && height >= m_FlightHeightMax) ||
        (m_DesiredUpDownAngle < 0 && height <= m_FlightHeightMin))
        m_DesiredUpDownAngle = 0;
    m_UpDownAngle = MoveTowards(m_UpDownAngle, m_DesiredUpDownAngle, m_SteerUpDownRate * Time::Delta());
    m_Animator->SetFloat("AimUpDown", m_UpDownAngle / 90);
}

void SanctuaryCorvel::UpdateParticles()
{
    const float height = GetTransform().Position().y;
    if (height == m_FlightHeightMin && !m_WaterSplashParticles->IsPlaying())
        m_WaterSplashParticles->Play();
    else if (height > m_FlightHeightMin && m_WaterSplashParticles->IsPlaying())
        m_WaterSplashParticles->Stop();

    const float middle = (m_FlightHeightMin + m_FlightHeightMax) / 2;
    // At the start, any way down to the water or up on high counts; after that, one that crosses the middle.
    if (!std::exchange(m_HasStarted, true)) {
        m_IsClimbArmed = height < m_FlightHeightMax;
        m_IsDipArmed = height > m_FlightHeightMin;
        m_ClimbFrom = m_DipFrom = height;
    }
    m_IsClimbArmed = m_IsClimbArmed || height < middle;
    m_IsDipArmed = m_IsDipArmed || height > middle;
    if (m_IsClimbArmed && height >= m_FlightHeightMax) {
        ++m_Climbs;
        m_IsClimbArmed = false;
    }
    if (m_IsDipArmed && height <= m_FlightHeightMin) {
        ++m_Dips;
        m_IsDipArmed = false;
    }
    // A move is under way by the share of its way it has come from where it began, so nothing shows at rest.
    m_ClimbFrom = m_IsClimbArmed ? std::min(m_ClimbFrom, height) : height;
    m_DipFrom = m_IsDipArmed ? std::max(m_DipFrom, height) : height;
    // With heights 0 to 10 and a start at 4, both moves are armed. At 7 the climb has come (7 - 4)
    // / (10 - 4) = 0.5 of its way, while `m_DipFrom` has risen to 7 and the dip shows 0. The least
    // divisor guards a move that began just short of its limit.
    const float up = m_IsClimbArmed ? (height - m_ClimbFrom) / std::max(m_FlightHeightMax - m_ClimbFrom, 1e-3f) : 0;
    const float down = m_IsDipArmed ? (m_DipFrom - height) / std::max(m_DipFrom - m_FlightHeightMin, 1e-3f) : 0;
    m_MoveUnderway = Clamp01(std::max(up, down));
}

void SanctuaryCorvel::OnLateFrame()
{
    const Vector3 animated = GetTransform().Position();
    m_XAfterAnimation = animated.x;
    const float height = Clamp(animated.y, m_FlightHeightAbsoluteMin, m_FlightHeightAbsoluteMax);
    GetTransform().SetPosition({m_XBeforeAnimation, height, 0});
    m_Animator->SetFloat("DragFeet", height < m_FlightHeightMin ? 1 : 0);
    // A step to the right is positive, and listeners subtract it: if he moved from 0 to 0.2, the
    // scenery goes 0.2 to the left.
    m_OnPositionUpdate.Invoke(m_XAfterAnimation - m_XBeforeAnimation);
}

} // namespace Corvel

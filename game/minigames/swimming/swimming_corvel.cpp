/*
 * Runs the swimmer as a set of states: dives, swimming underwater, surfacing and floating.
 * `OnFrame` reads input, runs the step for the current state, then updates the animator and
 * camera. Animation events, which arrive by name in `OnMessage`, end the dives, and swipes come in
 * through `DiveHandler`. The surface is at y = 0 and depths are negative y.
 */
#include "game/minigames/swimming/swimming_corvel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/user_interface.h"
#include "game/minigames/delayed_animator_write.h"
#include "game/minigames/pointer_steering.h"
#include "game/minigames/swimming/swimming_music.h"
#include "game/shell/achievements/achievement_system.h"
#include "game/shell/input/directed_swipe_control.h"
#include "game/shell/input/input_extender.h"

using namespace engine;

namespace Corvel {
namespace {

constexpr float DEPTH_FOR_ACHIEVEMENT = 12.5f;

} // namespace

void SwimmingCorvel::OnComponentCreated()
{
    m_Animator = GetObject().GetComponentInChildren<Animator>();
    m_DirectedSwipeControl = RequireComponent<DirectedSwipeControl>();
    m_DiveAudioSource = RequireComponent<AudioSource>();
    m_DirectedSwipeControl->AddListener({*this, &SwimmingCorvel::DiveHandler});
    // The pose at creation is the one that `OnEnabled` returns him to, so he must be placed at the
    // start of the dive by then.
    m_ResetPosition = GetTransform().Position();
    m_ResetRotation = GetTransform().Rotation();
}

void SwimmingCorvel::OnEnabled()
{
    StopAllRoutines();
    m_SwimmingState = SwimmingState::InitialDive;
    GetTransform().SetPositionAndRotation(m_ResetPosition, m_ResetRotation);
    m_Direction = m_NewDirection = -1;
    m_AimUpDown = 0;
}

void SwimmingCorvel::OnDisabled()
{
    // Also drops the delayed animator writes that `OnFrame` has started and that are still
    // waiting.
    StopAllRoutines();
    if (m_Music)
        m_Music->SetUnderwater(false);
    if (m_UnderwaterBubblesParticles)
        m_UnderwaterBubblesParticles->GetObject().SetActive(false);
}

bool SwimmingCorvel::OnMessage(const Message& a_Message)
{
    static constexpr std::pair<std::string_view, void (SwimmingCorvel::*)()> EVENTS[] = {
        {"Splash", &SwimmingCorvel::Splash},         {"FinishInitialDive", &SwimmingCorvel::FinishInitialDive},
        {"FinishDive", &SwimmingCorvel::FinishDive}, {"FinishTurning", &SwimmingCorvel::FinishTurning},
        {"Stroke", &SwimmingCorvel::Stroke},
    };
    for (const auto& [name, handler] : EVENTS) {
        if (name == a_Message.name) {
            (this->*handler)();
            return true;
        }
    }
    return false;
}

void SwimmingCorvel::Splash() { m_SplashParticles->GetObject().SetActive(true); }

// Takes back the underwater flags and music at once, without waiting for him to reach the surface
// as `Surfacing` does. His position is left alone.
void SwimmingCorvel::ResetCorvelAnim()
{
    m_SwimmingState = SwimmingState::InitialDive;
    m_Animator->SetBool("Underwater", false);
    m_Animator->SetBool("OutOfBreath", false);
    m_Music->SetUnderwater(false);
}

void SwimmingCorvel::OnFrame()
{
    ReadInput();
    if (m_curTurnAroundCooldown > 0)
        m_curTurnAroundCooldown -= Time::Delta();

    // In any other state the aim eases back to level.
    const float aim = m_SwimmingState == SwimmingState::Underwater ? m_DirectionalInput.y : 0;
    m_AimUpDown = MoveTowards(m_AimUpDown, aim, m_AimUpDownLerpRate * Time::Delta());
    switch (m_SwimmingState) {
    case SwimmingState::Surfaced: Surfaced(); break;
    case SwimmingState::Underwater: Underwater(); break;
    case SwimmingState::Surfacing: Surfacing(); break;
    default: break; // An animation event ends each of the dives.
    }

    m_Animator->SetFloat("AimUpDown", m_AimUpDown);
    // A write is started every frame, so the delayed parameter follows the whole course of the
    // aim, `m_AimUpDownDelayedDelay` behind.
    StartRoutine(SetFloatLater(m_Animator, "AimUpDownDelayed", m_AimUpDown, m_AimUpDownDelayedDelay));
    Transform& camera = m_Camera->GetTransform();
    // Comes after the state's step, so the camera follows the height just set. Its x and z stay as
    // they are.
    camera.SetPosition(camera.Position().WithY(GetTransform().Position().y));
}

void SwimmingCorvel::ReadInput()
{
    m_DirectionalInput = InputExtender::GetAxis2D("Horizontal", "Vertical");
    // The button counts only on the frame it goes down, while a held mouse or an underwater touch
    // counts on every frame.
    m_SwimInput = InputExtender::GetButtonDown("Swim");
    const bool mouseHeld = InputExtender::GetButton("SwimMouse") && !UserInterface::IsPointerOverUi();
    if (mouseHeld || InputExtender::GetTouchOngoing()) {
        // At the surface a finger has to swipe to dive.
        m_SwimInput = mouseHeld || m_SwimmingState == SwimmingState::Underwater;
        m_DirectionalInput = PointerSteering::PointerDeflection(*m_Camera);
    }
    // Has to follow both sources, so that stick and pointer are mirrored alike. A push to the
    // right becomes -1, the direction `OnEnabled` starts with.
    m_DirectionalInput.x = -m_DirectionalInput.x;
}

float SwimmingCorvel::ClampedX() const
{
    return Clamp(GetTransform().Position().x, -m_SwimmingAreaWidth / 2, m_SwimmingAreaWidth / 2);
}

void SwimmingCorvel::Surfaced()
{
    m_SecondsUnderwater = 0;
    m_Animator->SetBool("Stroke", false);
    const Vector3 afloat = GetTransform().Position().WithY(0);
    // During the cooldown he is only held at the water line, and the swim input is not looked at.
    if (m_curSurfacingCooldown > 0) {
        m_curSurfacingCooldown -= Time::Delta();
        GetTransform().SetPosition(afloat);
        return;
    }
    GetTransform().SetPosition(afloat.WithX(ClampedX()));
    if (m_SwimInput)
        Dive();
}

void SwimmingCorvel::DiveHandler(Vector3 a_Vector)
{
    // The swipe must go down more than sideways: (3, -4) dives, (4, -3) does not. The state test
    // keeps a swipe during a dive from starting another.
    if (m_SwimmingState == SwimmingState::Surfaced && -a_Vector.y > std::abs(a_Vector.x))
        Dive();
}

void SwimmingCorvel::Dive()
{
    m_SwimmingState = SwimmingState::Diving;
    m_Animator->SetBool("Underwater", true);
    m_Animator->SetTrigger("Submerge");
    m_DiveAudioSource->Play();
    m_Music->SetUnderwater(true);
    m_UnderwaterBubblesParticles->GetObject().SetActive(true);
}

void SwimmingCorvel::Underwater()
{
    // Runs before the checks below, so a turn can begin even on the frame in which he starts to
    // surface.
    TurnAround();
    m_SecondsUnderwater += Time::Delta();
    const bool outOfBreath = m_SecondsUnderwater >= m_BreathDuration;
    if (outOfBreath)
        AchievementSystem::UpdateAchievementStatus(AchievementID::DIVE_EXPERT, 1);

    const Vector3 position = GetTransform().Position();
    // The dive must have carried him below `m_UnderwaterSurfaceDepth` before this state begins, or
    // he would surface at once. Rising that near the surface sets "OutOfBreath" just as running
    // out of air does.
    if (outOfBreath || position.y >= -m_UnderwaterSurfaceDepth) {
        m_SwimmingState = SwimmingState::Surfacing;
        m_Animator->SetBool("OutOfBreath", true);
        return;
    }

    // A stroke needs a direction as well as the swim input, and waits until a turn is over.
    if (m_SwimInput && m_DirectionalInput != Vector2{} && m_Direction == m_NewDirection)
        m_Animator->SetBool("Stroke", true);
    const float height = Clamp(position.y, -m_MaxSwimmingDepth, 0);
    // The exchange comes second, so the flag is set only once the depth is reached. `OnEnabled`
    // does not clear it, so later dives do not report again. `m_MaxSwimmingDepth` must be at least
    // 12.5 for this to happen.
    if (height <= -DEPTH_FOR_ACHIEVEMENT && !std::exchange(m_HasHitDeepest, true))
        AchievementSystem::UpdateAchievementStatus(AchievementID::ADVENTURISTS, 1);
    GetTransform().SetPosition({ClampedX(), height, position.z});
}

bool SwimmingCorvel::TurnAround()
{
    const float wanted = m_DirectionalInput.x;
    // The two directions differ while a turn is under way, and no other can begin then. Facing -1,
    // an input of -0.4 does nothing, while 0.4 sets `m_NewDirection` to 1 and starts the cooldown.
    if (wanted == 0 || m_curTurnAroundCooldown > 0 || m_Direction != m_NewDirection || m_Direction == Sign(wanted))
        return false;
    m_Animator->SetTrigger("TurnAround");
    m_NewDirection = Sign(wanted);
    m_curTurnAroundCooldown = m_turnAroundCooldown;
    return true;
}

void SwimmingCorvel::Surfacing()
{
    const Vector3 position = GetTransform().Position();
    // Nothing in this method lifts him, so the state lasts until his motion has brought him up to
    // the water line.
    if (position.y < 0)
        return;
    // `Surfaced` counts this down before it takes swim input, so a held button does not send him
    // straight back under.
    m_curSurfacingCooldown = m_surfacingCooldown;
    m_SwimmingState = SwimmingState::Surfaced;
    m_Animator->SetBool("Underwater", false);
    m_Animator->SetBool("OutOfBreath", false);
    GetTransform().SetPosition(position.WithY(0));
    m_Music->SetUnderwater(false);
    m_UnderwaterBubblesParticles->GetObject().SetActive(false);
}

} // namespace Corvel

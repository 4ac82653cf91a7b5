/*
 * Sails the boat from axes, touch or the "Sail" button. Each frame `SetTargets` turns input into a
 * wanted speed and turn rate, and `Move` eases the current values towards them, turns the boat,
 * moves it and passes the results to the animator.
 */
#include "game/minigames/swimming/swimming_boat.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/user_interface.h"
#include "game/minigames/pointer_steering.h"
#include "game/shell/input/input_extender.h"

using namespace engine;

namespace Corvel {

void SwimmingBoat::OnComponentCreated()
{
    m_Camera = Camera::Main();
    m_SailsAudioSource = RequireComponent<AudioSource>();
    m_CharacterController = RequireComponent<CharacterController>();
    m_Animator = GetObject().GetComponentInChildren<Animator>();
}

// He climbs back aboard a boat at rest, which does not pick up the way it had when he jumped and coast on out of the
// place that he dived in, and that its note still names.
void SwimmingBoat::OnDisabled()
{
    m_CurrentForwardBackwardSpeed = m_TargetForwardBackwardSpeed = 0;
    m_CurrentTurnRate = m_TargetTurnRate = 0;
}

void SwimmingBoat::SetTargets()
{
    Vector2 input{InputExtender::GetAxisRaw("Horizontal"), InputExtender::GetAxisRaw("Vertical")};
    // A pointer replaces both axes: it always drives full ahead and only its sideways deflection
    // steers.
    if (InputExtender::GetTouchOngoing() || (InputExtender::GetButton("Sail") && !UserInterface::IsPointerOverUi()))
        input = {PointerSteering::PointerDeflection(*m_Camera).x, 1};

    if (std::abs(input.y) <= m_ForwardBackwardThreshold) {
        // Without drive the turn target goes to 0 too, whatever the sideways input.
        m_TargetForwardBackwardSpeed = m_TargetTurnRate = 0;
        return;
    }
    // The target still holds the last frame's value here, so the sound plays only when driving
    // begins. This test must stay ahead of the new target.
    if (m_TargetForwardBackwardSpeed == 0)
        m_SailsAudioSource->Play();
    m_TargetForwardBackwardSpeed = input.y * m_MaxForwardBackwardSpeed;
    m_TargetTurnRate = std::abs(input.x) > m_TurnThreshold ? input.x * m_MaxTurnRate : 0;
}

void SwimmingBoat::Move()
{
    SetTargets();
    const float deltaTime = Time::Delta();
    m_CurrentForwardBackwardSpeed = MoveTowards(m_CurrentForwardBackwardSpeed, m_TargetForwardBackwardSpeed,
                                                m_ForwardBackwardAcceleration * deltaTime);
    m_CurrentTurnRate = MoveTowards(m_CurrentTurnRate, m_TargetTurnRate, m_TurnAcceleration * deltaTime);
    // The bearing is summed here and never read back from the transform, so a rotation set from
    // elsewhere is overwritten on the next frame.
    m_CurrentBearing += m_CurrentTurnRate * deltaTime;
    GetTransform().SetEulerAngles({0, m_CurrentBearing, 0});
    // Moves after the turn, so that the step follows the new heading.
    m_CharacterController->Move(GetTransform().Forward() * (m_CurrentForwardBackwardSpeed * deltaTime));

    // The share of full speed, negative when going backwards: -2 of 8 gives -0.25.
    const float speed = m_CurrentForwardBackwardSpeed / m_MaxForwardBackwardSpeed;
    m_Animator->SetFloat("Speed", speed);
    m_Animator->SetFloat("Sail", speed);
    m_Animator->SetFloat("Turn", m_CurrentTurnRate / m_MaxTurnRate);
}

} // namespace Corvel

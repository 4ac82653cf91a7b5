/*
 * Turns the player's input into forces on the puppet's body and into roll states for its animator.
 * Until the first input that isn't zero, the puppet's behaviours stay disabled and neither `Push`
 * nor `Animate` runs; from then on both run every frame, with or without input. The base class
 * carries the camera and calls `MoveUpTheSlope` when a reset volume is entered.
 */
#include "game/minigames/dunes/dunes_corvel.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_mapping.h"
#include "engine/physics/puppet.h"
#include "engine/render/particle_system.h"
#include "engine/ui/user_interface.h"
#include "game/minigames/dunes/dunes_mr_ombry.h"
#include "game/minigames/dunes/dunes_reset_volume.h"
#include "game/minigames/pointer_steering.h"
#include "game/shell/input/input_extender.h"

using namespace engine;

namespace Corvel {

void DunesCorvel::OnComponentCreated()
{
    DunesRider::OnComponentCreated();
    m_Puppet = GetObject().GetComponentInChildren<Puppet>();
    m_Animator = GetObject().GetComponentInChildren<Animator>();
    // Kept because `Animate` scales the weight anew each frame; scaling the current weight instead
    // would compound the factor.
    m_DefaultMuscleWeight = m_Puppet->m_MuscleWeight;
    m_SandParticles->m_EmissionEnabled = false;
    EnablePuppetBehaviours(false);
    m_DefaultDrag = m_PuppetRigidbody->m_Drag;
}

void DunesCorvel::EnablePuppetBehaviours(bool a_Enabled)
{
    for (PuppetBehaviour* behaviour : GetObject().GetComponentsInChildren<PuppetBehaviour>())
        behaviour->SetEnabled(a_Enabled);
}

Vector2 DunesCorvel::ReadInput() const
{
    // A held mouse button is a finger on the screen, where the mouse is, unless it presses a button of the overlay.
    // A finger counts as the gateway hears it, as its place is read, so the one that closed the help is not yet one.
    const bool isPointerDown = InputExtender::GetTouchOngoing() ||
                               (InputExtender::RecievingInput() && Input::GetMouseButton(MouseButton::Left) &&
                                !InputMapping::IsPointerClaimed() && !UserInterface::IsPointerOverUi());
    return isPointerDown ? PointerSteering::PointerDeflection(*m_Camera)
                         : InputExtender::GetAxis2D("Horizontal", "Vertical");
}

void DunesCorvel::OnFrame()
{
    const Vector2 input = ReadInput();
    if (input != Vector2{}) {
        m_HasStarted = true;
        EnablePuppetBehaviours(true);
        m_Puppet->m_PinWeight = 0;
    }
    if (m_HasStarted) {
        Push(input);
        Animate(input);
    }
    // Squares are compared, which spares a root: a threshold of 3 needs a squared speed of 9.
    m_SandParticles->m_EmissionEnabled =
        m_PuppetRigidbody->Velocity().SqrLength() >=
        m_SandParticleEmissionThresholdVelocity * m_SandParticleEmissionThresholdVelocity;
}

void DunesCorvel::Push(Vector2 a_Input)
{
    Vector3 push;
    if (a_Input.x > m_HorizontalInputThreshold)
        push -= GetTransform().Right();
    else if (a_Input.x < -m_HorizontalInputThreshold)
        push += GetTransform().Right();
    // Only downward input counts here; there is no push back up the slope.
    if (a_Input.y < -m_VerticalInputThreshold)
        push -= GetTransform().Up();

    // Normalised, so a diagonal push is no stronger than a straight one: both sides of (-1, -1)
    // shrink to about -0.71.
    m_PuppetRigidbody->AddForce(push.Normalised() * (m_MovementStrength * Time::Delta()));
    m_PuppetRigidbody->m_Drag = push == Vector3::ZERO ? m_DefaultDrag : m_MovementDrag;
}

void DunesCorvel::Animate(Vector2 a_Input)
{
    // The push thresholds play no part here, so a slight input can start a roll without a push. A
    // tie such as (0.3, -0.3) rolls forward.
    if (a_Input == Vector2{})
        m_CurrentRollState = RollState::Neutral;
    else
        m_CurrentRollState = std::abs(a_Input.x) > std::abs(a_Input.y) ? RollState::Log : RollState::Forward;
    m_Animator->SetBool("NeutralRoll", m_CurrentRollState == RollState::Neutral);
    m_Animator->SetBool("LogRoll", m_CurrentRollState == RollState::Log);
    m_Animator->SetBool("ForwardRoll", m_CurrentRollState == RollState::Forward);

    const Transform& firstBone = m_Puppet->m_Muscles.at(0).body->GetTransform();
    m_Animator->SetBool("FaceDown", Dot(firstBone.Up(), m_Puppet->GetTransform().Up()) > 0);
    m_Puppet->m_MuscleWeight = m_DefaultMuscleWeight * m_Animator->GetFloat("MusclePower");
}

void DunesCorvel::MoveUpTheSlope(const DunesResetVolume& a_Volume)
{
    // Both get the same shift, which keeps the chase intact. With the volume at z 100 and its root
    // at z 10, the boy goes from 102 to 12 and the pelican from 95 to 5, still 7 apart.
    GetTransform().SetPosition(a_Volume.Relocated(GetTransform().Position()));
    m_MrOmbry->Warp(a_Volume.Relocated(m_MrOmbry->GetTransform().Position()));
}

} // namespace Corvel

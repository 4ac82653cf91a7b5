#pragma once

#include "game/minigames/dunes/dunes_rider.h"

namespace engine {
class Animator;
class ParticleSystem;
class Puppet;
} // namespace engine

namespace Corvel {

class DunesMrOmbry;

/// The boy tumbling down the dunes as a puppet. He waits, pinned to his animation, for the first input.
/// Input to the right pushes him toward the left of his own frame, so a scene turns that frame to face the camera.
class DunesCorvel : public DunesRider {
public:
    enum class RollState { Neutral, Forward, Log };

    float m_HorizontalInputThreshold = 0, m_VerticalInputThreshold = 0;

    /// The force of a push is this times the frame's length.
    float m_MovementStrength = 0;

    /// The drag of `m_PuppetRigidbody` while it is pushed.
    float m_MovementDrag = 0;
    float m_SandParticleEmissionThresholdVelocity = 0;
    engine::Ref<engine::RigidBody> m_PuppetRigidbody;
    engine::Ref<engine::ParticleSystem> m_SandParticles;
    engine::Ref<DunesMrOmbry> m_MrOmbry;

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    void MoveUpTheSlope(const DunesResetVolume& a_Volume) override;
    engine::Vector2 ReadInput() const;
    void EnablePuppetBehaviours(bool a_Enabled);
    void Push(engine::Vector2 a_Input);
    void Animate(engine::Vector2 a_Input);

    engine::Ref<engine::Puppet> m_Puppet;
    engine::Ref<engine::Animator> m_Animator;
    bool m_HasStarted = false;
    float m_DefaultDrag = 0, m_DefaultMuscleWeight = 0;
    RollState m_CurrentRollState = RollState::Neutral;
};

} // namespace Corvel

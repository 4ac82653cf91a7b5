#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class ParticleSystem;
} // namespace engine

namespace Corvel {

class DirectedSwipeControl;
class SwimmingMusic;

/// The swimmer, seen from the side. His animations move him; this drives them and keeps him within the
/// water, whose surface is at y = 0. Depths are positive distances below it.
class SwimmingCorvel : public engine::Component {
public:
    enum class SwimmingState { InitialDive, Surfaced, Diving, Underwater, Surfacing };

    float m_SwimmingAreaWidth = 0;

    /// Rising to this depth ends a dive.
    float m_UnderwaterSurfaceDepth = 0;
    float m_BreathDuration = 0;

    /// How fast "AimUpDown" moves, and the seconds by which "AimUpDownDelayed" trails it.
    float m_AimUpDownLerpRate = 0, m_AimUpDownDelayedDelay = 0;

    /// Their objects are switched on and off.
    engine::Ref<engine::ParticleSystem> m_SplashParticles, m_UnderwaterBubblesParticles;

    /// Only its height follows him.
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<SwimmingMusic> m_Music;

    float m_MaxSwimmingDepth = 3.5f;

    /// Seconds after surfacing in which the button does not dive, and between two turns.
    float m_surfacingCooldown = 1, m_turnAroundCooldown = 1;

    SwimmingState State() const { return m_SwimmingState; }

    /// Whether he has swum down as deep as a dive can take him, where the water is deepest.
    bool HasBeenDeepest() const { return m_HasHitDeepest; }

    /// Takes the depth of the water; he stays one unit above its floor.
    void SetMaxSwimmingDepth(float a_MaxSwimmingDepth) { m_MaxSwimmingDepth = a_MaxSwimmingDepth - 1; }
    void ResetCorvelAnim();

    /// At the surface, a swipe that is mostly downward dives.
    void DiveHandler(engine::Vector3 a_Vector);

    // Animation events.
    void Splash();
    void FinishInitialDive() { m_SwimmingState = SwimmingState::Surfaced; }
    void FinishDive() { m_SwimmingState = SwimmingState::Underwater; }
    void FinishTurning() { m_Direction = m_NewDirection; }
    void Stroke() {}

private:
    void OnComponentCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    bool OnMessage(const engine::Message& a_Message) override;
    void ReadInput();
    void Surfaced();
    void Dive();
    void Underwater();
    bool TurnAround();
    void Surfacing();
    float ClampedX() const;

    /// Signs of the mirrored input: -1 is to the right on the screen.
    float m_Direction = -1, m_NewDirection = -1;
    SwimmingState m_SwimmingState = SwimmingState::InitialDive;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<DirectedSwipeControl> m_DirectedSwipeControl;
    engine::Ref<engine::AudioSource> m_DiveAudioSource;
    float m_SecondsUnderwater = 0;
    engine::Vector2 m_DirectionalInput;
    bool m_SwimInput = false;
    engine::Vector3 m_ResetPosition;
    engine::Quaternion m_ResetRotation;
    float m_curSurfacingCooldown = 0, m_curTurnAroundCooldown = 0;
    float m_AimUpDown = 0;
    bool m_HasHitDeepest = false;
};

} // namespace Corvel

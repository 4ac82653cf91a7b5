#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class CharacterController;
} // namespace engine

namespace Corvel {

/// The sailing boat. It turns only while it is driven, and starts out heading along +z however it was placed.
class SwimmingBoat : public engine::Component {
public:
    /// Turns are in degrees.
    float m_MaxForwardBackwardSpeed = 0, m_MaxTurnRate = 0;
    float m_ForwardBackwardAcceleration = 0, m_TurnAcceleration = 0;

    /// Dead zones of the input.
    float m_ForwardBackwardThreshold = 0, m_TurnThreshold = 0;

private:
    void OnComponentCreated() override;
    void OnDisabled() override;
    void OnFrame() override { Move(); }
    void Move();
    void SetTargets();

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::AudioSource> m_SailsAudioSource;
    engine::Ref<engine::CharacterController> m_CharacterController;
    engine::Ref<engine::Animator> m_Animator;
    float m_CurrentForwardBackwardSpeed = 0, m_CurrentTurnRate = 0;
    float m_TargetForwardBackwardSpeed = 0, m_TargetTurnRate = 0;
    float m_CurrentBearing = 0;
};

} // namespace Corvel

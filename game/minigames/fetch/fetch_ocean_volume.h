#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/contacts.h"
#include "game/minigames/fetch/fetch_ball.h"

namespace Corvel {

/// The sea's trigger: a ball in flight splashes into it and floats where it fell. Stands beside an audio source.
class FetchOceanVolume : public engine::Component, public engine::ITriggerListener {
public:
    /// Switched on for each splash; it must switch itself off again.
    engine::Ref<engine::SceneObject> m_BallSplashParticles;
    engine::Ref<FetchBall> m_Ball;

private:
    void OnComponentCreated() override { m_SplashAudioSource = RequireComponent<engine::AudioSource>(); }
    void OnTriggerEnter(engine::Collider& a_Other) override;

    engine::Ref<engine::AudioSource> m_SplashAudioSource;
};

} // namespace Corvel

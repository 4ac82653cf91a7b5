#pragma once

#include "engine/audio/audio_source.h"

namespace Corvel {

/// Fades the audio source on its object between silence and the volume that it was authored with.
class AudioFader : public engine::Component {
public:
    /// In seconds of game time.
    float m_FadeTime = 0;
    bool m_DefaultToFadedIn = true;

    /// Starts the clip again from its beginning.
    void FadeIn();

    /// The source plays on in silence.
    void FadeOut();

private:
    void OnComponentCreated() override;
    void OnStart() override;
    void FadeTo(float a_Volume);

    engine::Ref<engine::AudioSource> m_AudioSource;
    float m_DefaultVolume = 0;
};

} // namespace Corvel

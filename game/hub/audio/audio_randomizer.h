#pragma once

#include "engine/audio/audio_source.h"

namespace Corvel {

/// Plays a random clip on the source beside it at random intervals of game time, at most one a frame.
class AudioRandomizer : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> m_Clips;
    float m_MinAudioInterval = 0;
    float m_MaxAudioInterval = 0;

private:
    void OnComponentCreated() override;
    engine::Routine PlayAtIntervals();

    engine::Ref<engine::AudioSource> m_AudioSource;
};

} // namespace Corvel

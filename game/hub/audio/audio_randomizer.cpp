/*
 * Runs one endless routine that waits, picks a clip and plays it.
 */
#include "game/hub/audio/audio_randomizer.h"

#include "engine/core/random.h"

using namespace engine;

namespace Corvel {

void AudioRandomizer::OnComponentCreated()
{
    m_AudioSource = RequireComponent<AudioSource>();
    StartRoutine(PlayAtIntervals());
}

Routine AudioRandomizer::PlayAtIntervals()
{
    for (;;) {
        // The wait comes before the empty check, so the loop still suspends on each pass without
        // clips, and clips added later are picked up.
        co_await WaitForSeconds{Random::Shared().Range(m_MinAudioInterval, m_MaxAudioInterval)};
        if (m_Clips.empty())
            continue;
        m_AudioSource->m_Clip = m_Clips[Random::Shared().Index(m_Clips.size())];
        m_AudioSource->Play();
    }
}

} // namespace Corvel

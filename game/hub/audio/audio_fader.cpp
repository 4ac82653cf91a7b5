/*
 * Blends the source's volume over time, with at most one fade running.
 */
#include "game/hub/audio/audio_fader.h"

#include "game/hub/utilities/timed_blend.h"

using namespace engine;

namespace Corvel {

void AudioFader::OnComponentCreated()
{
    m_AudioSource = RequireComponent<AudioSource>();
    // Has to be read before `OnStart`, which may set the volume to 0.
    m_DefaultVolume = m_AudioSource->m_Volume;
}

void AudioFader::OnStart()
{
    if (m_DefaultToFadedIn)
        return;
    m_AudioSource->m_Volume = 0;
    m_AudioSource->Stop();
}

void AudioFader::FadeIn()
{
    m_AudioSource->Play();
    FadeTo(m_DefaultVolume);
}

void AudioFader::FadeOut() { FadeTo(0); }

void AudioFader::FadeTo(float a_Volume)
{
    // Stops the running fade so that two never write the volume together. The new one starts from
    // the current level, say 0.3 if a fade out was cut short there.
    StopAllRoutines();
    StartRoutine(TimedBlend(m_FadeTime, [this, from = m_AudioSource->m_Volume, a_Volume](float a_Share) {
        m_AudioSource->m_Volume = std::lerp(from, a_Volume, a_Share);
    }));
}

} // namespace Corvel

/*
 * Blends the music's volume and low-pass cutoff between a surface and an underwater setting, in a
 * routine that a change of state restarts.
 */
#include "game/minigames/swimming/swimming_music.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "game/hub/audio/audio_volume_mixer.h"

using namespace engine;

namespace Corvel {
namespace {

// The cutoff at the surface end of a blend. Once a blend has ended there, the filter is off and
// this has no effect.
constexpr float SURFACE_CUTOFF_FREQUENCY = 5000;

} // namespace

void SwimmingMusic::OnComponentCreated()
{
    m_AudioSource = RequireComponent<AudioSource>();
    m_LowPassFilter = RequireComponent<AudioLowPassFilter>();
}

void SwimmingMusic::SetUnderwater(bool a_Value)
{
    // The swimmer also calls this as the scene is taken down, when there is nothing left to blend.
    if (std::exchange(m_IsUnderwater, a_Value) == a_Value || !GetObject().IsActiveInHierarchy())
        return;
    // Two blends running at once would both write the volume and the cutoff.
    StopAllRoutines();
    StartRoutine(Blend());
}

Routine SwimmingMusic::Blend()
{
    const float to = m_IsUnderwater ? 1 : 0;
    if (m_IsUnderwater)
        m_LowPassFilter->SetEnabled(true);
    for (float elapsed = 0; elapsed < m_LerpTime; elapsed += Time::Delta()) {
        Apply(Lerp(1 - to, to, elapsed / m_LerpTime));
        co_await NextFrame{};
    }
    // The loop stops short of the end value, and is skipped when m_LerpTime is 0, so the end is
    // set here. The filter goes off only now, which keeps it working all the way up.
    Apply(to);
    m_LowPassFilter->SetEnabled(m_IsUnderwater);
}

void SwimmingMusic::Apply(float a_Depth)
{
    m_AudioSource->m_Volume = Lerp(1, m_UnderwaterVolume, a_Depth) * AudioVolumeMixer::MusicVolume();
    m_LowPassFilter->m_CutoffFrequency = Lerp(SURFACE_CUTOFF_FREQUENCY, m_UnderwaterCuttoffFrequency, a_Depth);
}

} // namespace Corvel

/*
 * Scales music and effects sources by two factors kept in per-run storage, outside the component.
 * The setters change a factor and then run `UpdateVolumes`, which also runs at start to apply
 * factors stored earlier.
 */
#include "game/hub/audio/audio_volume_mixer.h"

#include "engine/core/per_run.h"

using namespace engine;

namespace Corvel {
namespace {

struct VolumeFactors {
    float m_MusicVolume = 1;
    float m_SFXVolume = 1;
};

} // namespace

float AudioVolumeMixer::MusicVolume() { return PerRun<VolumeFactors>().m_MusicVolume; }

float AudioVolumeMixer::SFXVolume() { return PerRun<VolumeFactors>().m_SFXVolume; }

void AudioVolumeMixer::StoreMusicVolume(float a_Volume) { PerRun<VolumeFactors>().m_MusicVolume = Clamp01(a_Volume); }

void AudioVolumeMixer::StoreSFXVolume(float a_Volume) { PerRun<VolumeFactors>().m_SFXVolume = Clamp01(a_Volume); }

void AudioVolumeMixer::SetMusicVolume(float a_Volume)
{
    PerRun<VolumeFactors>().m_MusicVolume = a_Volume;
    UpdateVolumes();
}

void AudioVolumeMixer::SetSFXVolume(float a_Volume)
{
    PerRun<VolumeFactors>().m_SFXVolume = a_Volume;
    UpdateVolumes();
}

void AudioVolumeMixer::OnStart() { UpdateVolumes(); }

void AudioVolumeMixer::UpdateVolumes()
{
    // Effects are applied second, so a source in both lists ends up with the effects factor.
    Apply(m_MusicAudioSources, MusicVolume());
    Apply(m_SFXAudioSources, SFXVolume());
}

void AudioVolumeMixer::Apply(const Sources& a_Sources, float a_Factor)
{
    for (const Ref<AudioSource>& source : a_Sources) {
        // Only a source's first volume is recorded, however often it is listed.
        if (source)
            source->m_Volume = m_OriginalVolumes.try_emplace(source.Get(), source->m_Volume).first->second * a_Factor;
    }
}

} // namespace Corvel

#pragma once

#include "engine/audio/audio_source.h"

#include <map>

namespace Corvel {

/// Applies the player's music and effects volumes to a scene's sources. The two factors last for the run.
class AudioVolumeMixer : public engine::Component {
public:
    using Sources = std::vector<engine::Ref<engine::AudioSource>>;

    Sources m_MusicAudioSources;
    Sources m_SFXAudioSources;

    static float MusicVolume();
    static float SFXVolume();

    /// These keep a factor within 0..1 and touch no source.
    static void StoreMusicVolume(float a_Volume);
    static void StoreSFXVolume(float a_Volume);

    /// These keep the factor as it is and apply it.
    void SetMusicVolume(float a_Volume);
    void SetSFXVolume(float a_Volume);

    /// Gives each source the volume that it had when the mixer started, times its factor.
    void UpdateVolumes();

private:
    void OnStart() override;
    void Apply(const Sources& a_Sources, float a_Factor);

    std::map<const engine::AudioSource*, float> m_OriginalVolumes;
};

} // namespace Corvel

#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips, in real time and without a place in space. The fields may be changed while it plays.
///
/// The source keeps its own time, so it behaves the same with and without a sound device. Disabling it stops it.
class AudioSource : public BuiltInComponent {
public:
    /// What the next `Play` plays.
    std::shared_ptr<AudioClip> m_Clip;

    /// Heard as 0..1.
    float m_Volume = 1;

    /// 2 is an octave up and twice as fast.
    float m_Pitch = 1;
    bool m_Loop = false;

    /// Plays `m_Clip` whenever the source is enabled.
    bool m_PlayWhenEnabled = false;
    /// Real seconds over which what `Play` starts rises from silence, from when it is first heard; one-shots start at
    /// once.
    float m_FadeInTime = 0;

    /// Plays `m_Clip` from that many seconds in, cutting off the last `Play` but no one-shot. A loop waits there until
    /// its clip has been made, so that it is heard from where it was asked to start; anything else keeps time.
    void Play(float a_StartTime = 0);

    /// Plays a clip once, over whatever else the source is playing.
    void PlayOneShot(std::shared_ptr<AudioClip> a_Clip, float a_VolumeScale = 1);

    /// Stops the one-shots too.
    void Stop();

    /// True while anything sounds, a one-shot too.
    bool IsPlaying() const { return !m_Playbacks.empty(); }

    /// Seconds into the clip of the last `Play`; 0 once it has ended.
    float PlaybackTime() const;

private:
    friend class Audio;

    struct Playback {
        std::shared_ptr<AudioClip> clip;
        double time = 0;
        float volumeScale = 1;
        bool isOneShot = false;
        bool hasBegun = false;
        /// Real seconds since it began.
        float heard = 0;
        unsigned voice = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Begin(Playback a_Playback);
    void StopPlaybacks(bool a_OneShotsToo);
    void Advance(float a_Seconds);

    std::vector<Playback> m_Playbacks;
};

/// Muffles the audio source on its object while it is enabled.
class AudioLowPassFilter : public BuiltInComponent {
public:
    /// In hertz.
    float m_CutoffFrequency = 5000;
};

} // namespace engine

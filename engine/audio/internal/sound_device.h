#pragma once

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class AudioClip;

/// The mixer of the sound library, with a pool of voices and the clips that it has been handed.
class SoundDevice {
public:
    /// Names a playing voice. Zero is none, and every operation accepts it.
    using VoiceId = unsigned;

    struct VoiceSettings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        /// In hertz; zero leaves the sound unfiltered.
        float lowPassCutoff = 0;
    };

    /// Both answer null when there is no such device.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    /// The speakers make the clips that are made at the output's rate on other threads; a loopback device does so only
    /// when asked, so that what is rendered straight after a start is already heard.
    static std::unique_ptr<SoundDevice> OpenLoopback(int a_SampleRate, bool a_MakesClipsAside = false);

    /// Of the library's resamplers, the band-limited one of the highest order, the exact form before the fast one;
    /// -1 when none is band-limited.
    static int BestResampler(std::span<const std::string> a_Names);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Samples a second that the device puts out.
    int SampleRate() const { return m_SampleRate; }
    /// The resampler that every voice uses; empty when the library has no band-limited one, and voices keep its
    /// default.
    const std::string& ResamplerName() const { return m_ResamplerName; }

    /// Answers zero when every voice is busy. A clip that is still being made is heard, from the given time, once it
    /// is ready.
    VoiceId Start(const std::shared_ptr<AudioClip>& a_Clip, float a_Seconds, const VoiceSettings& a_Settings);
    void Apply(VoiceId a_Voice, const VoiceSettings& a_Settings);
    /// True once the clip can be heard at once, or will never be; otherwise starts making it and answers false.
    bool Prepare(const std::shared_ptr<AudioClip>& a_Clip);
    /// Cuts the voice off.
    void Stop(VoiceId a_Voice);
    /// Gives the voice up but lets it reach its end: the device's clock runs a little behind the game's.
    void Abandon(VoiceId a_Voice);
    /// Starts the voices whose clips have been made, takes back the abandoned voices that have ended, and frees the
    /// copies of clips that no longer exist.
    void Collect();

    /// Mixes the next stereo samples of a loopback device.
    void Render(std::span<float> a_Samples);

private:
    struct Waiting {
        VoiceId voice;
        std::shared_ptr<AudioClip> clip;
        float seconds;
        std::chrono::steady_clock::time_point since;
    };

    SoundDevice(ALCdevice_struct* a_Device, ALCcontext_struct* a_Context, bool a_MakesClipsAside);
    static std::unique_ptr<SoundDevice> Open(ALCdevice_struct* a_Device, const int* a_Attributes,
                                             bool a_MakesClipsAside);

    /// Zero while the clip is being made, or when it could not be.
    unsigned BufferOf(const std::shared_ptr<AudioClip>& a_Clip);
    unsigned Upload(const AudioClip& a_Clip);
    void Play(VoiceId a_Voice, unsigned a_Buffer, float a_Seconds);
    void FinishMaking();

    ALCdevice_struct* m_Device;
    ALCcontext_struct* m_Context;
    bool m_MakesClipsAside;
    int m_SampleRate = 0;
    int m_Resampler = -1;
    std::string m_ResamplerName;
    unsigned m_Filter = 0;
    std::vector<VoiceId> m_AllVoices;
    std::vector<VoiceId> m_FreeVoices;
    std::vector<VoiceId> m_AbandonedVoices;
    std::vector<Waiting> m_WaitingVoices;
    std::map<std::shared_ptr<AudioClip>, std::future<void>> m_Making;
    std::map<VoiceId, std::shared_ptr<AudioClip>> m_PlayingClips;
    std::map<std::weak_ptr<AudioClip>, unsigned, std::owner_less<>> m_Buffers;
};

} // namespace engine

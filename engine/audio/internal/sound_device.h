#pragma once

#include <map>
#include <memory>
#include <span>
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
    static std::unique_ptr<SoundDevice> OpenLoopback(int a_SampleRate);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Answers zero when every voice is busy.
    VoiceId Start(const std::shared_ptr<AudioClip>& a_Clip, float a_Seconds, const VoiceSettings& a_Settings);
    void Apply(VoiceId a_Voice, const VoiceSettings& a_Settings);
    /// Cuts the voice off.
    void Stop(VoiceId a_Voice);
    /// Gives the voice up but lets it reach its end: the device's clock runs a little behind the game's.
    void Abandon(VoiceId a_Voice);
    /// Takes back the abandoned voices that have ended, and frees the copies of clips that no longer exist.
    void Collect();

    /// Mixes the next stereo samples of a loopback device.
    void Render(std::span<float> a_Samples);

private:
    SoundDevice(ALCdevice_struct* a_Device, ALCcontext_struct* a_Context);
    static std::unique_ptr<SoundDevice> Open(ALCdevice_struct* a_Device, const int* a_Attributes);

    unsigned BufferOf(const std::shared_ptr<AudioClip>& a_Clip);

    ALCdevice_struct* m_Device;
    ALCcontext_struct* m_Context;
    unsigned m_Filter = 0;
    std::vector<VoiceId> m_AllVoices;
    std::vector<VoiceId> m_FreeVoices;
    std::vector<VoiceId> m_AbandonedVoices;
    std::map<VoiceId, std::shared_ptr<AudioClip>> m_PlayingClips;
    std::map<std::weak_ptr<AudioClip>, unsigned, std::owner_less<>> m_Buffers;
};

} // namespace engine

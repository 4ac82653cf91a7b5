#include "engine/audio/internal/sound_device.h"

#include "engine/audio/audio_clip.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

namespace engine {

namespace {

constexpr std::size_t MAX_VOICES = 64;

/// The library's low-pass filter is set by its gain at one fixed frequency. This is the gain that a second-order
/// filter with the given cutoff has there.
float HighFrequencyGain(float a_Cutoff)
{
    constexpr float REFERENCE_FREQUENCY = 5000;
    return 1 / std::sqrt(1 + std::pow(REFERENCE_FREQUENCY / a_Cutoff, 4.0f));
}

/// While one exists, nothing reaches the terminal's error stream.
class MutedErrorStream {
public:
    MutedErrorStream()
    {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;

    ~MutedErrorStream()
    {
        dup2(m_Original, STDERR_FILENO);
        close(m_Original);
    }

private:
    int m_Original = dup(STDERR_FILENO);
};

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers()
{
    // The drivers print a screenful about every device that they do not find; our caller says it in a sentence.
    const MutedErrorStream muted;
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int a_SampleRate)
{
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 a_SampleRate,
                                 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<SoundDevice> SoundDevice::Open(ALCdevice* a_Device, const int* a_Attributes)
{
    if (!a_Device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(a_Device, a_Attributes);
    if (!context) {
        alcCloseDevice(a_Device);
        return nullptr;
    }
    return std::unique_ptr<SoundDevice>(new SoundDevice(a_Device, context));
}

SoundDevice::SoundDevice(ALCdevice* a_Device, ALCcontext* a_Context) : m_Device(a_Device), m_Context(a_Context)
{
    alcMakeContextCurrent(m_Context);
    alGenFilters(1, &m_Filter);
    alFilteri(m_Filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

SoundDevice::~SoundDevice()
{
    alDeleteSources(static_cast<ALsizei>(m_AllVoices.size()), m_AllVoices.data());
    for (const auto& [clip, buffer] : m_Buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alDeleteFilters(1, &m_Filter);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_Context);
    alcCloseDevice(m_Device);
}

SoundDevice::VoiceId SoundDevice::Start(const std::shared_ptr<AudioClip>& a_Clip, float a_Seconds,
                                        const VoiceSettings& a_Settings)
{
    VoiceId voice = 0;
    if (!m_FreeVoices.empty()) {
        voice = m_FreeVoices.back();
        m_FreeVoices.pop_back();
    } else if (m_AllVoices.size() < MAX_VOICES) {
        alGenSources(1, &voice);
        if (voice != 0) {
            m_AllVoices.push_back(voice);
        }
    }
    if (voice == 0) {
        return 0;
    }
    m_PlayingClips[voice] = a_Clip;
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(a_Clip)));
    alSourcef(voice, AL_SEC_OFFSET, a_Seconds);
    Apply(voice, a_Settings);
    alSourcePlay(voice);
    return voice;
}

void SoundDevice::Apply(VoiceId a_Voice, const VoiceSettings& a_Settings)
{
    if (a_Voice == 0) {
        return;
    }
    alSourcef(a_Voice, AL_GAIN, a_Settings.gain);
    alSourcef(a_Voice, AL_PITCH, a_Settings.pitch);
    alSourcei(a_Voice, AL_LOOPING, a_Settings.loop ? AL_TRUE : AL_FALSE);

    // A voice copies the filter's settings when it is attached, so one filter serves them all.
    const bool filtered = a_Settings.lowPassCutoff > 0;
    if (filtered) {
        alFilterf(m_Filter, AL_LOWPASS_GAINHF, HighFrequencyGain(a_Settings.lowPassCutoff));
    }
    alSourcei(a_Voice, AL_DIRECT_FILTER, filtered ? static_cast<ALint>(m_Filter) : AL_FILTER_NULL);
}

void SoundDevice::Stop(VoiceId a_Voice)
{
    if (a_Voice == 0) {
        return;
    }
    alSourceStop(a_Voice);
    alSourcei(a_Voice, AL_BUFFER, 0);
    m_PlayingClips.erase(a_Voice);
    m_FreeVoices.push_back(a_Voice);
}

void SoundDevice::Abandon(VoiceId a_Voice)
{
    if (a_Voice != 0) {
        alSourcei(a_Voice, AL_LOOPING, AL_FALSE);
        m_AbandonedVoices.push_back(a_Voice);
    }
}

void SoundDevice::Collect()
{
    std::erase_if(m_AbandonedVoices, [this](VoiceId a_Voice) {
        ALint state = AL_STOPPED;
        alGetSourcei(a_Voice, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            Stop(a_Voice);
        }
        return state != AL_PLAYING;
    });
    std::erase_if(m_Buffers, [](const auto& a_Entry) {
        const bool gone = a_Entry.first.expired();
        if (gone) {
            alDeleteBuffers(1, &a_Entry.second);
        }
        return gone;
    });
}

void SoundDevice::Render(std::span<float> a_Samples)
{
    alcRenderSamplesSOFT(m_Device, a_Samples.data(), static_cast<ALCsizei>(a_Samples.size() / 2));
}

unsigned SoundDevice::BufferOf(const std::shared_ptr<AudioClip>& a_Clip)
{
    const auto [entry, isNew] = m_Buffers.try_emplace(a_Clip, 0);
    if (isNew) {
        const std::span<const float> samples = a_Clip->Samples();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, a_Clip->Channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                     samples.data(), static_cast<ALsizei>(samples.size_bytes()), a_Clip->SampleRate());
    }
    return entry->second;
}

} // namespace engine

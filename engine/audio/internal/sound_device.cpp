/*
 * Plays clips through OpenAL, either on the speakers or into a block that the caller renders.
 * Start takes a voice from a limited pool, and BufferOf finds or makes the clip's buffer; a clip
 * made on another thread leaves its voice waiting until FinishMaking uploads it. A voice goes back
 * to the pool through Stop, or through Abandon and a later Collect once it has played out, so
 * Collect must be called regularly. The making threads touch just the clip; the OpenAL calls stay
 * with the caller's thread.
 */
#include "engine/audio/internal/sound_device.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <fmt/core.h>

namespace engine {

namespace {

// With all of them taken Start answers 0, which Apply, Stop and Abandon ignore, so the sound is
// simply not heard.
constexpr std::size_t MAX_VOICES = 64;

/// The library's low-pass filter is set by its gain at one fixed frequency. This is the gain that a second-order
/// filter with the given cutoff has there.
float HighFrequencyGain(float a_Cutoff)
{
    constexpr float REFERENCE_FREQUENCY = 5000;
    // A cutoff of 5000 gives 0.71, 2500 gives 0.24 and 10000 gives 0.97. The cutoff must be above
    // 0.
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
    // Initialised before the constructor's body runs, so it is a copy of the stream as it was
    // before the switch.
    int m_Original = dup(STDERR_FILENO);
};

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers()
{
    // The drivers print a screenful about every device that they do not find; our caller says it in a sentence.
    const MutedErrorStream muted;
    return Open(alcOpenDevice(nullptr), nullptr, true);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int a_SampleRate, bool a_MakesClipsAside)
{
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 a_SampleRate,
                                 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes, a_MakesClipsAside);
}

// Answers the index of the sinc resampler of the highest order, or -1 without one; at equal order
// one not marked fast wins. "23rd order Sinc" ranks 47, "23rd order Sinc (fast)" 46 and "11th
// order Sinc" 23.
int SoundDevice::BestResampler(std::span<const std::string> a_Names)
{
    int best = -1, bestRank = -1;
    for (std::size_t index = 0; index < a_Names.size(); ++index) {
        std::string name = a_Names[index];
        std::ranges::transform(name, name.begin(), [](unsigned char a_Letter) { return std::tolower(a_Letter); });
        if (name.find("sinc") == std::string::npos)
            continue;
        const auto digits = std::ranges::find_if(name, [](unsigned char a_Letter) { return std::isdigit(a_Letter); });
        const int order = digits == name.end() ? 0 : std::atoi(&*digits);
        const int rank = 2 * order + (name.find("fast") == std::string::npos ? 1 : 0);
        if (rank > bestRank) {
            best = static_cast<int>(index);
            bestRank = rank;
        }
    }
    return best;
}

std::unique_ptr<SoundDevice> SoundDevice::Open(ALCdevice* a_Device, const int* a_Attributes, bool a_MakesClipsAside)
{
    if (!a_Device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(a_Device, a_Attributes);
    if (!context) {
        alcCloseDevice(a_Device);
        return nullptr;
    }
    return std::unique_ptr<SoundDevice>(new SoundDevice(a_Device, context, a_MakesClipsAside));
}

SoundDevice::SoundDevice(ALCdevice* a_Device, ALCcontext* a_Context, bool a_MakesClipsAside)
    : m_Device(a_Device), m_Context(a_Context), m_MakesClipsAside(a_MakesClipsAside)
{
    // The al calls below work on the current context, so this comes first.
    alcMakeContextCurrent(m_Context);
    alcGetIntegerv(m_Device, ALC_FREQUENCY, 1, &m_SampleRate);
    alGenFilters(1, &m_Filter);
    alFilteri(m_Filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);

    // Without it every voice gets the library's default, which is cheap and mirrors the top of a clip into the output.
    if (alIsExtensionPresent("AL_SOFT_source_resampler")) {
        std::vector<std::string> names(static_cast<std::size_t>(std::max(0, alGetInteger(AL_NUM_RESAMPLERS_SOFT))));
        for (std::size_t index = 0; index < names.size(); ++index)
            names[index] = alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, static_cast<ALsizei>(index));
        m_Resampler = BestResampler(names);
        if (m_Resampler >= 0)
            m_ResamplerName = names[static_cast<std::size_t>(m_Resampler)];
    }
}

SoundDevice::~SoundDevice()
{
    // The voices go before the buffers, because OpenAL does not delete a buffer that a source
    // still uses.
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
            if (m_Resampler >= 0)
                alSourcei(voice, AL_SOURCE_RESAMPLER_SOFT, m_Resampler);
        }
    }
    if (voice == 0) {
        return 0;
    }
    m_PlayingClips[voice] = a_Clip;
    // Comes before playing, so the first sound has the right gain, and because FinishMaking reads
    // pitch and looping back from a waiting voice.
    Apply(voice, a_Settings);
    // A buffer of 0 means that the clip is still being made or has failed. After a failure the
    // voice stays silent until it is stopped or collected.
    if (const unsigned buffer = BufferOf(a_Clip))
        Play(voice, buffer, a_Seconds);
    else if (m_Making.contains(a_Clip))
        m_WaitingVoices.push_back({voice, a_Clip, a_Seconds, std::chrono::steady_clock::now()});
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

bool SoundDevice::Prepare(const std::shared_ptr<AudioClip>& a_Clip)
{
    BufferOf(a_Clip);
    // A clip that failed on another thread is in the map with buffer 0 and counts as ready;
    // otherwise a loop would wait for it for ever.
    return m_Buffers.contains(a_Clip);
}

void SoundDevice::Stop(VoiceId a_Voice)
{
    if (a_Voice == 0) {
        return;
    }
    alSourceStop(a_Voice);
    // Lets go of the buffer, which Collect could not delete while it is attached.
    alSourcei(a_Voice, AL_BUFFER, 0);
    // Without this, FinishMaking could start the old clip on a voice that has since been given to
    // another sound.
    std::erase_if(m_WaitingVoices, [a_Voice](const Waiting& a_Waiting) { return a_Waiting.voice == a_Voice; });
    m_PlayingClips.erase(a_Voice);
    // Stop a voice once per Start: twice in this list, it would be shared by two sounds.
    m_FreeVoices.push_back(a_Voice);
}

void SoundDevice::Abandon(VoiceId a_Voice)
{
    if (a_Voice != 0) {
        // The source's clock may reach the end a little before the device does, so the voice plays
        // out instead of being cut off.
        alSourcei(a_Voice, AL_LOOPING, AL_FALSE);
        m_AbandonedVoices.push_back(a_Voice);
    }
}

void SoundDevice::Collect()
{
    // The order matters: waiting voices get their clips first, finished voices then drop their
    // buffers, and after that the buffers of clips that no longer exist can be deleted.
    FinishMaking();
    std::erase_if(m_AbandonedVoices, [this](VoiceId a_Voice) {
        // One whose clip is still being made has not had its turn yet.
        if (std::ranges::find(m_WaitingVoices, a_Voice, &Waiting::voice) != m_WaitingVoices.end())
            return false;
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
    if (const auto entry = m_Buffers.find(a_Clip); entry != m_Buffers.end())
        return entry->second;
    if (m_Making.contains(a_Clip))
        return 0;
    // Rate generators are the ones required to stand another thread; other clips are made here and
    // now, in Upload.
    if (m_MakesClipsAside && a_Clip->IsMadeAtOutputRate()) {
        // Making a clip takes longer than a frame, so the game goes on while another thread makes it.
        m_Making.emplace(a_Clip,
                         std::async(std::launch::async, [a_Clip, rate = m_SampleRate] { a_Clip->Samples(rate); }));
        return 0;
    }
    return m_Buffers.emplace(a_Clip, Upload(*a_Clip)).first->second;
}

unsigned SoundDevice::Upload(const AudioClip& a_Clip)
{
    // Samples must come first, because SampleRate answers 0 for an output-rate clip until it is
    // made.
    const std::span<const float> samples = a_Clip.Samples(m_SampleRate);
    unsigned buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, a_Clip.Channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), a_Clip.SampleRate());
    return buffer;
}

void SoundDevice::Play(VoiceId a_Voice, unsigned a_Buffer, float a_Seconds)
{
    alSourcei(a_Voice, AL_BUFFER, static_cast<ALint>(a_Buffer));
    alSourcef(a_Voice, AL_SEC_OFFSET, a_Seconds);
    alSourcePlay(a_Voice);
}

void SoundDevice::FinishMaking()
{
    for (auto making = m_Making.begin(); making != m_Making.end();) {
        auto& [clip, done] = *making;
        if (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++making;
            continue;
        }
        try {
            // Rethrows here what the generator threw on its thread.
            done.get();
            m_Buffers.emplace(clip, Upload(*clip));
        } catch (const std::exception& a_Error) {
            Log::Error(fmt::format("The sound \"{}\" could not be made: {}", clip->Name(), a_Error.what()));
            // Recorded as 0, so the clip is not made again and its waiting voices are let go
            // below.
            m_Buffers.emplace(clip, 0);
        }
        // Comes last, because clip and done refer into the entry.
        making = m_Making.erase(making);
    }
    std::erase_if(m_WaitingVoices, [this](const Waiting& a_Waiting) {
        const auto entry = m_Buffers.find(a_Waiting.clip);
        if (entry == m_Buffers.end())
            return false;
        if (entry->second == 0)
            return true;

        // The voice takes up the clip where it would have been had it started on time.
        ALfloat pitch = 1;
        ALint loops = AL_FALSE;
        alGetSourcef(a_Waiting.voice, AL_PITCH, &pitch);
        alGetSourcei(a_Waiting.voice, AL_LOOPING, &loops);
        const std::chrono::duration<float> late = std::chrono::steady_clock::now() - a_Waiting.since;
        // Asked for at 1 s with pitch 2 and ready 0.5 s late, the voice starts at 2 s. In a clip
        // of 1.5 s a loop starts at 0.5 s, and anything else is over and is not played.
        float seconds = a_Waiting.seconds + late.count() * pitch;
        const float length = a_Waiting.clip->Length();
        if (loops)
            seconds = std::fmod(seconds, length);
        if (seconds < length)
            Play(a_Waiting.voice, entry->second, seconds);
        return true;
    });
}

} // namespace engine

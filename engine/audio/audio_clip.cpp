/*
 * Builds clips from ready samples or from a generator that waits until the samples are asked for.
 * Each factory settles the length at once, while Samples makes the data on its first call, under a
 * once flag that keeps two threads from making it together. After that the data stays as it is, so
 * the span lasts as long as the clip.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

std::size_t Frames(float a_Seconds, int a_SampleRate)
{
    // Worked in double, because a float cannot hold every whole number above 16777216, about 380 s
    // at 44100 Hz. A negative length gives 0 frames.
    return static_cast<std::size_t>(std::llround(static_cast<double>(std::max(0.0f, a_Seconds)) * a_SampleRate));
}

} // namespace

AudioClip::AudioClip(std::string a_Name, Format a_Format) : m_Name(std::move(a_Name)), m_Format(a_Format)
{
    if (a_Format.sampleRate <= 0 || a_Format.channels < 1 || a_Format.channels > 2) {
        throw std::invalid_argument("The audio clip [" + m_Name + "] needs a sample rate and one or two channels.");
    }
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string a_Name, Format a_Format, std::vector<float> a_Samples)
{
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(a_Name), a_Format));
    // A frame left incomplete at the end is cut off: 5 samples in stereo make 2 frames, and the
    // resize below keeps 4.
    clip->m_FrameCount = a_Samples.size() / static_cast<std::size_t>(a_Format.channels);
    clip->m_Seconds = static_cast<float>(clip->m_FrameCount) / static_cast<float>(a_Format.sampleRate);
    clip->m_Samples = std::move(a_Samples);
    clip->m_Samples.resize(clip->m_FrameCount * static_cast<std::size_t>(a_Format.channels));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromGenerator(std::string a_Name, Format a_Format, float a_Seconds,
                                                    Generator a_Generator)
{
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(a_Name), a_Format));
    clip->m_FrameCount = Frames(a_Seconds, a_Format.sampleRate);
    // Taken from the rounded count, so that length and samples agree: 0.1 s at 11025 Hz is 1103
    // frames, about 0.10005 s.
    clip->m_Seconds = static_cast<float>(clip->m_FrameCount) / static_cast<float>(a_Format.sampleRate);
    clip->m_Generator = std::move(a_Generator);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromGeneratorAtOutputRate(std::string a_Name, int a_Channels, float a_Seconds,
                                                                RateGenerator a_Generator)
{
    // The rate given here is there to pass the constructor's check; Samples sets the real one.
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(a_Name), {UNHEARD_RATE, a_Channels}));
    clip->m_Format.sampleRate = 0;
    clip->m_IsAtOutputRate = true;
    clip->m_Seconds = std::max(0.0f, a_Seconds);
    clip->m_RateGenerator = std::move(a_Generator);
    return clip;
}

std::span<const float> AudioClip::Samples(int a_OutputRate) const
{
    std::call_once(m_Made, [&] {
        if (m_IsAtOutputRate) {
            m_Format.sampleRate = a_OutputRate > 0 ? a_OutputRate : UNHEARD_RATE;
            m_FrameCount = Frames(m_Seconds, m_Format.sampleRate);
        }
        if (m_Generator || m_RateGenerator)
            m_Samples.resize(m_FrameCount * static_cast<std::size_t>(m_Format.channels));
        // Taken out of the clip first, so the generator and what it captured are freed once it has
        // run.
        if (const Generator generator = std::exchange(m_Generator, nullptr))
            generator(m_Samples);
        if (const RateGenerator generator = std::exchange(m_RateGenerator, nullptr))
            generator(m_Samples, m_Format.sampleRate);
    });
    return m_Samples;
}

} // namespace engine

#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string a_Name, Format a_Format) : m_Name(std::move(a_Name)), m_Format(a_Format)
{
    if (a_Format.sampleRate <= 0 || a_Format.channels < 1 || a_Format.channels > 2) {
        throw std::invalid_argument("The audio clip [" + m_Name + "] needs a sample rate and one or two channels.");
    }
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string a_Name, Format a_Format, std::vector<float> a_Samples)
{
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(a_Name), a_Format));
    clip->m_FrameCount = a_Samples.size() / static_cast<std::size_t>(a_Format.channels);
    clip->m_Samples = std::move(a_Samples);
    clip->m_Samples.resize(clip->m_FrameCount * static_cast<std::size_t>(a_Format.channels));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromGenerator(std::string a_Name, Format a_Format, float a_Seconds,
                                                    Generator a_Generator)
{
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(a_Name), a_Format));
    const double frames = static_cast<double>(std::max(0.0f, a_Seconds)) * a_Format.sampleRate;
    clip->m_FrameCount = static_cast<std::size_t>(std::llround(frames));
    clip->m_Generator = std::move(a_Generator);
    return clip;
}

float AudioClip::Length() const { return static_cast<float>(m_FrameCount) / static_cast<float>(m_Format.sampleRate); }

std::span<const float> AudioClip::Samples() const
{
    if (const Generator generator = std::exchange(m_Generator, nullptr)) {
        m_Samples.resize(m_FrameCount * static_cast<std::size_t>(m_Format.channels));
        generator(m_Samples);
    }
    return m_Samples;
}

} // namespace engine

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory: interleaved samples from -1 to 1, in one or two channels.
class AudioClip {
public:
    struct Format {
        int sampleRate = 44100;
        int channels = 1;
    };

    /// Fills a block of silence with the clip's samples.
    using Generator = std::function<void(std::span<float> a_Samples)>;

    /// A clip of samples that already exist.
    static std::shared_ptr<AudioClip> FromSamples(std::string a_Name, Format a_Format, std::vector<float> a_Samples);

    /// A clip whose samples are made when they are first heard, so that a run without sound never pays for them.
    /// The generator must not draw from the run's random source: a seed gives the same run with and without sound.
    static std::shared_ptr<AudioClip> FromGenerator(std::string a_Name, Format a_Format, float a_Seconds,
                                                    Generator a_Generator);

    const std::string& Name() const { return m_Name; }
    int SampleRate() const { return m_Format.sampleRate; }
    int Channels() const { return m_Format.channels; }
    /// In seconds, at a pitch of 1.
    float Length() const;
    std::span<const float> Samples() const;

private:
    AudioClip(std::string a_Name, Format a_Format);

    std::string m_Name;
    Format m_Format;
    std::size_t m_FrameCount = 0;
    mutable Generator m_Generator;
    mutable std::vector<float> m_Samples;
};

} // namespace engine

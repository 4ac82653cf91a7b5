#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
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

    /// The rate at which a clip made for the output is made when there is no output to ask.
    static constexpr int UNHEARD_RATE = 48000;

    /// Fills a block of silence with the clip's samples.
    using Generator = std::function<void(std::span<float> a_Samples)>;

    /// Fills a block of silence with the clip's samples, made at the given rate.
    using RateGenerator = std::function<void(std::span<float> a_Samples, int a_SampleRate)>;

    /// A clip of samples that already exist.
    static std::shared_ptr<AudioClip> FromSamples(std::string a_Name, Format a_Format, std::vector<float> a_Samples);

    /// A clip whose samples are made when they are first heard, so that a run without sound never pays for them.
    /// The generator must not draw from the run's random source: a seed gives the same run with and without sound.
    static std::shared_ptr<AudioClip> FromGenerator(std::string a_Name, Format a_Format, float a_Seconds,
                                                    Generator a_Generator);

    /// Like `FromGenerator`, but made at the rate of the output that first plays it, so that the mixer need not
    /// stretch it: every frequency up to the output's limit can be in it, and nothing is mirrored.
    /// The generator may be run on another thread, so it must touch nothing that the game changes.
    static std::shared_ptr<AudioClip> FromGeneratorAtOutputRate(std::string a_Name, int a_Channels, float a_Seconds,
                                                                RateGenerator a_Generator);

    const std::string& Name() const { return m_Name; }
    /// For a clip made at the output's rate, 0 until it has been made; read it only once `Samples` has answered.
    int SampleRate() const { return m_Format.sampleRate; }
    int Channels() const { return m_Format.channels; }
    /// In seconds, at a pitch of 1.
    float Length() const { return m_Seconds; }
    bool IsMadeAtOutputRate() const { return m_IsAtOutputRate; }

    /// Makes the samples the first time it is called, at `a_OutputRate` for a clip made at the output's rate. It may
    /// be called from any thread; a second caller waits for the first.
    std::span<const float> Samples(int a_OutputRate = UNHEARD_RATE) const;

private:
    AudioClip(std::string a_Name, Format a_Format);

    std::string m_Name;
    bool m_IsAtOutputRate = false;
    float m_Seconds = 0;

    // Settled by the first call of `Samples`.
    mutable Format m_Format;
    mutable std::size_t m_FrameCount = 0;
    mutable Generator m_Generator;
    mutable RateGenerator m_RateGenerator;
    mutable std::once_flag m_Made;
    mutable std::vector<float> m_Samples;
};

} // namespace engine

#include "content/sound/synth.h"

#include <array>
#include <vector>

using namespace engine;

namespace content::synth {
namespace {

/// Curves are read this often, not for every sample.
constexpr float BLOCK_SECONDS = 0.00145f;

/// Partials and filters stay below this share of the sample rate.
constexpr float HIGHEST = 0.45f;

struct Partial {
    float ratio, level, ring;
};

constexpr std::array<Partial, 4> TIMBRES[] = {
    {{{1, 1, 1}, {2, 0.42f, 0.6f}, {3, 0.2f, 0.35f}, {4.01f, 0.09f, 0.2f}}},
    {{{1, 1, 1}, {2.005f, 0.18f, 0.7f}, {4.02f, 0.14f, 0.25f}, {6.27f, 0.05f, 0.1f}}},
    {{{1, 1, 1}, {1.58f, 0.5f, 0.6f}, {2.71f, 0.4f, 0.4f}, {3.9f, 0.2f, 0.3f}}},
};

/// Writes along a track and wraps at its end.
class Pen {
public:
    Pen(Track a_Track, float a_Start)
        : m_Samples(a_Track.samples), m_Index(a_Track.Samples(a_Start) % a_Track.samples.size())
    {
    }

    void Add(float a_Sample)
    {
        m_Samples[m_Index] += a_Sample;
        if (++m_Index == m_Samples.size())
            m_Index = 0;
    }

private:
    std::span<float> m_Samples;
    std::size_t m_Index;
};

/// Plays a `Tone` or a `Rush`: `a_Tune` hears the frequency once a block, and `a_Next` makes each sample.
template <class Voice, class Tune, class Next>
void Sustain(Track a_Track, const Voice& a_Voice, Tune a_Tune, Next a_Next)
{
    Pen pen(a_Track, a_Voice.start);
    const std::size_t block = std::max<std::size_t>(1, a_Track.Samples(BLOCK_SECONDS));
    const std::size_t blocks = a_Track.Samples(a_Voice.length) / block;
    float level = 0;
    for (std::size_t index = 1; index <= blocks; ++index) {
        const float progress = float(index) / float(blocks);
        a_Tune(a_Voice.frequency.Evaluate(progress));
        const float rise = (a_Voice.level.Evaluate(progress) * a_Voice.gain - level) / float(block);
        for (std::size_t i = 0; i < block; ++i)
            pen.Add(a_Next() * (level += rise));
    }
}

/// A sine wave as a turning point on a circle, which costs no trigonometry for each sample.
struct Oscillator {
    void Tune(float a_Frequency, int a_Rate, float a_Decay = 1)
    {
        const float angle = 2 * PI * a_Frequency / float(a_Rate);
        turn = Vector2{std::cos(angle), std::sin(angle)} * a_Decay;
    }

    float Next()
    {
        point = {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x};
        return point.y;
    }

    Vector2 point{1, 0};
    Vector2 turn{1, 0};
};

} // namespace

float Pitch(int a_Note) { return 440 * std::exp2(float(a_Note - 69) / 12); }

void Add(Track a_Track, const Strike& a_Strike)
{
    constexpr float ATTACK_SECONDS = 0.0027f;
    constexpr float DECAY_TO_SILENCE = -6.5f; // The natural logarithm of what is left when the ring ends.
    const float attack = ATTACK_SECONDS * float(a_Track.rate);
    for (const Partial& partial : TIMBRES[int(a_Strike.timbre)]) {
        const float frequency = a_Strike.frequency * partial.ratio;
        if (frequency > float(a_Track.rate) * HIGHEST)
            continue;
        const std::size_t count = a_Track.Samples(a_Strike.ring * partial.ring);
        Oscillator oscillator{.point = {a_Strike.level * partial.level, 0}};
        oscillator.Tune(frequency, a_Track.rate, std::exp(DECAY_TO_SILENCE / float(count)));
        Pen pen(a_Track, a_Strike.start);
        const std::size_t rising = std::min(count, std::size_t(std::ceil(attack)));
        for (std::size_t i = 0; i < rising; ++i)
            pen.Add(oscillator.Next() * float(i) / attack);

        // Two oscillators a sample apart, each turned two samples at a time, so that no sample waits for the one
        // before it: notes are most of the time that the music takes to make.
        Oscillator first = oscillator, second = oscillator;
        first.Next();
        second.Next();
        second.Next();
        first.turn = second.turn = {oscillator.turn.x * oscillator.turn.x - oscillator.turn.y * oscillator.turn.y,
                                    2 * oscillator.turn.x * oscillator.turn.y};
        std::size_t i = rising;
        for (; i + 1 < count; i += 2) {
            pen.Add(first.point.y);
            pen.Add(second.point.y);
            first.Next();
            second.Next();
        }
        if (i < count)
            pen.Add(first.point.y);
    }
}

void Add(Track a_Track, const Tone& a_Tone)
{
    Oscillator oscillator, flutter;
    flutter.Tune(a_Tone.rasp, a_Track.rate);
    Sustain(
        a_Track, a_Tone, [&](float a_Frequency) { oscillator.Tune(a_Frequency, a_Track.rate); },
        [&] {
            const float sine = oscillator.Next();
            const float cosine = oscillator.point.x;
            const float overtones = sine * cosine * 1.4f + sine * (3 - 4 * sine * sine) * 0.5f; // Second and third.
            return (sine + overtones * a_Tone.brightness) * (1 + 0.7f * flutter.Next());
        });
}

void Add(Track a_Track, const Rush& a_Rush, Random& a_Random)
{
    // A state-variable filter in its trapezoidal form, which stays stable however fast it is swept.
    float band = 0, low = 0, slope = 0, feedback = 0, makeUp = 0, grainLevel = 1;
    Sustain(
        a_Track, a_Rush,
        [&](float a_Frequency) {
            slope = std::tan(PI * Clamp(a_Frequency, 20, float(a_Track.rate) * HIGHEST) / float(a_Track.rate));
            feedback = 1 / (1 + slope * (slope + 1 / a_Rush.sharpness));
            grainLevel = Lerp(1, 4 * std::pow(a_Random.Value(), 4.0f), a_Rush.grain);
            makeUp = 0.4f / std::sqrt(std::min(slope, 1.0f) * a_Rush.sharpness); // Equally loud in every band.
        },
        [&] {
            const float sample = (band + slope * (a_Random.Range(-1, 1) * grainLevel - low)) * feedback;
            band = 2 * sample - band;
            low += 2 * slope * sample;
            return sample * makeUp;
        });
}

void AddBubble(Track a_Track, float a_Start, float a_Frequency, float a_Gain)
{
    Add(a_Track, Tone{.start = a_Start,
                      .length = 0.07f,
                      .frequency = {{0, a_Frequency}, {1, a_Frequency * 1.7f}},
                      .gain = a_Gain});
}

void Reverberate(Track a_Loop, float a_Amount)
{
    // Lengths far from simple ratios of each other, so that the echoes never line up.
    constexpr float DELAYS[] = {0.065f, 0.0847f, 0.1048f, 0.1317f};
    constexpr float FEEDBACK = 0.72f, DULLING_CUTOFF = 2100;
    const float dulling = 1 - std::exp(-2 * PI * DULLING_CUTOFF / float(a_Loop.rate));
    const std::vector<float> dry(a_Loop.samples.begin(), a_Loop.samples.end());
    const std::size_t leadIn = std::min(dry.size(), a_Loop.Samples(3));
    for (const float seconds : DELAYS) {
        const std::size_t delay = a_Loop.Samples(seconds);
        std::vector<float> line(delay);
        std::size_t head = 0;
        float dull = 0;
        const auto echo = [&](float a_Sample) {
            dull += (line[head] - dull) * dulling;
            line[head] = a_Sample + dull * FEEDBACK;
            head = head + 1 == delay ? 0 : head + 1;
            return dull;
        };
        for (const float sample : std::span(dry).last(leadIn))
            echo(sample);
        for (std::size_t i = 0; i < dry.size(); ++i)
            a_Loop.samples[i] += echo(dry[i]) * a_Amount;
    }
}

void Normalise(std::span<float> a_Samples, float a_Peak)
{
    float loudest = 1e-6f;
    for (const float sample : a_Samples)
        loudest = std::max(loudest, std::abs(sample));
    for (float& sample : a_Samples)
        sample *= a_Peak * MIX_LEVEL / loudest;
}

} // namespace content::synth

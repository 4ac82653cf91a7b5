#pragma once

#include "engine/core/random.h"
#include "engine/math/curve.h"

#include <span>

/// The few voices that every sound of the game is made of. Each adds itself to a mono track.
namespace content::synth {

/// Mono samples at the rate that the output plays them. What runs past the end of a track continues at its start,
/// which is what makes loops seamless.
struct Track {
    std::span<float> samples;
    int rate;

    std::size_t Samples(float a_Seconds) const { return std::size_t(a_Seconds * float(rate)); }
    float Seconds() const { return float(samples.size()) / float(rate); }
};

/// In hertz; 69 is the A above middle C, and a step is a semitone.
float Pitch(int a_Note);

enum class Timbre { Pluck, Bell, Wood };

/// A struck note that rings out.
struct Strike {
    Timbre timbre = Timbre::Pluck;
    float start = 0;
    float frequency = 440;
    float ring = 1.5f; ///< Seconds until it can no longer be heard.
    float level = 1;
};

/// A sustained voice. Its curves run over 0..1 of its length.
struct Tone {
    float start = 0;
    float length = 1;
    engine::Curve frequency;
    engine::Curve level{{0, 0}, {0.15f, 1}, {1, 0}};
    float brightness = 0; ///< 0 is a pure whistle, 1 a reed.
    float rasp = 0;       ///< The rate of a flutter in the level, in hertz.
    float gain = 1;
};

/// Noise through a sweeping band-pass filter. Its curves run over 0..1 of its length.
struct Rush {
    float start = 0;
    float length = 1;
    engine::Curve frequency;
    engine::Curve level{{0, 0}, {0.05f, 1}, {0.4f, 0.25f}, {1, 0}};
    float sharpness = 0.7f; ///< Above 3 it begins to whistle.
    float grain = 0;        ///< 0 is smooth; towards 1 it breaks up like sand or drops.
    float gain = 1;
};

void Add(Track a_Track, const Strike& a_Strike);
void Add(Track a_Track, const Tone& a_Tone);
void Add(Track a_Track, const Rush& a_Rush, engine::Random& a_Random);

/// One small rising blip.
void AddBubble(Track a_Track, float a_Start, float a_Frequency, float a_Gain);

/// Gives a loop a soft room, whose tail wraps round too.
void Reverberate(Track a_Loop, float a_Amount);

/// The recipes give each clip's peak for the balance of the mix; this raises them all alike, so that a scene plays at
/// about -20 LUFS, the loudness of a game, with its peaks well below full scale.
constexpr float MIX_LEVEL = 2.3f;

/// Scales the samples so that the loudest is `a_Peak` times `MIX_LEVEL`.
void Normalise(std::span<float> a_Samples, float a_Peak);

} // namespace content::synth

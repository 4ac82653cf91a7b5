/*
 * Reads the samples of every ambience, piece of music and effect take, and checks their peaks and
 * ends. The loops run up to each enum's Count, so a new entry is tested without a change here.
 */
#include "content/sound/ambience.h"
#include "content/sound/effects.h"
#include "content/sound/music.h"
#include "content/sound/synth.h"
#include "tests/support/engine_test.h"

using namespace content;
using namespace engine;

namespace {

using ClipsTest = test::EngineTest;

float Peak(std::span<const float> a_Samples)
{
    float peak = 0;
    // A comparison with NaN is false, so std::max alone would pass over a broken sample. Turned
    // into infinity, it stays the peak and fails every upper limit.
    for (const float sample : a_Samples)
        peak = std::isfinite(sample) ? std::max(peak, std::abs(sample)) : INFINITE;
    return peak;
}

/// A click is a step at the seam that is greater than any in the moments around it.
void ExpectSeamless(const AudioClip& a_Loop)
{
    const auto samples = a_Loop.Samples();
    const auto stride = std::size_t(a_Loop.Channels());
    // A step runs between samples of the same channel, one stride apart. Indices wrap round, so
    // the step into samples.size() is the seam: in stereo, from the last frame's left sample to
    // the first frame's.
    const auto stepInto = [&](std::size_t a_Index) {
        return std::abs(samples[a_Index % samples.size()] - samples[(a_Index - stride) % samples.size()]);
    };
    float greatestNearby = 0;
    for (std::size_t offset = stride; offset < 400; offset += stride)
        greatestNearby =
            std::max({greatestNearby, stepInto(samples.size() + offset), stepInto(samples.size() - offset)});
    EXPECT_LE(stepInto(samples.size()), greatestNearby) << a_Loop.Name();
    EXPECT_GT(Peak(samples.last(2000)), 0.001f) << a_Loop.Name() << " falls silent at its seam";
    EXPECT_LT(Peak(samples), 0.25f * synth::MIX_LEVEL) << a_Loop.Name();
}

TEST_F(ClipsTest, LoopsHaveNoClickOrGapAndLeaveRoomInTheMix)
{
    Start();
    for (int ambience = 0; ambience < int(Ambience::Count); ++ambience)
        ExpectSeamless(*AmbienceClip(Ambience(ambience)));
    for (int music = 0; music < int(Music::Count); ++music)
        ExpectSeamless(*MusicClip(Music(music)));
}

TEST_F(ClipsTest, EveryTakeOfAnEffectFitsItsClip)
{
    Start();
    for (int effect = 0; effect < int(Effect::Count); ++effect) {
        for (const auto& take : EffectTakes(Effect(effect))) {
            // A voice that is too long would be cut off at the end and wrap round to the start.
            const auto samples = take->Samples();
            // Both ends must lie below a twentieth of the take's own peak.
            EXPECT_LT(std::max(Peak(samples.first(1)), Peak(samples.last(8))), Peak(samples) * 0.05f) << take->Name();
            EXPECT_LT(Peak(samples), 0.35f * synth::MIX_LEVEL) << take->Name();
        }
    }
}

} // namespace

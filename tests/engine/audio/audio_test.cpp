/*
 * Plays generated tones and measures how strongly chosen frequencies come out of the mix, so the
 * sound is judged without a real device. Hear runs the game frame by frame, renders the same span
 * of sound after each frame, and passes the result to Strength. Because each call to Hear moves
 * time on, the order and lengths of the calls decide which part of a clip is measured. Clips that
 * must be late block on a promise until the test sets it. The last tests use the device layer
 * directly, with no engine around it.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/internal/sound_device.h"
#include "tests/support/engine_test.h"

#include <fmt/format.h>
#include <future>
#include <thread>

using namespace engine;

namespace {

void Sine(std::span<float> a_Samples, float a_Hertz, int a_Rate, float a_SilentUntil = 0)
{
    // Samples before the silent end are left as they were, so silence there depends on a buffer
    // that starts at zero.
    for (std::size_t i = std::size_t(a_SilentUntil * float(a_Rate)); i < a_Samples.size(); ++i)
        a_Samples[i] = 0.4f * std::sin(2 * PI * a_Hertz * float(i) / float(a_Rate));
}

std::shared_ptr<AudioClip> Tone(float a_Hertz, float a_Seconds, float a_SilentUntil = 0, int a_Rate = 44100)
{
    // The values are captured by copy because the generator can run long after this function has
    // returned.
    return AudioClip::FromGenerator("Tone", {.sampleRate = a_Rate}, a_Seconds, [=](std::span<float> a_Samples) {
        Sine(a_Samples, a_Hertz, a_Rate, a_SilentUntil);
    });
}

/// The strength of one frequency in the left channel's last tenth of a second of a stereo mix.
float Strength(std::span<const float> a_Mix, float a_Hertz)
{
    // A tenth of a second holds whole cycles of any multiple of 10 Hz, so one such tone adds
    // almost nothing to the reading of another. Frequencies used with this function should keep to
    // such multiples.
    constexpr int WINDOW = Audio::LOOPBACK_RATE / 10;
    Vector2 sum;
    for (int i = 0; i < WINDOW; ++i) {
        const float phase = 2 * PI * a_Hertz * float(i) / Audio::LOOPBACK_RATE;
        // Left samples sit at even places, and i = 0 reads 2 * WINDOW floats before the end. A mix
        // shorter than that would make the unsigned index wrap round.
        sum += Vector2{std::cos(phase), std::sin(phase)} * a_Mix[a_Mix.size() - 2 * std::size_t(WINDOW - i)];
    }
    // The scale makes a steady sine read as its own amplitude: 0.4 sums to 0.4 * WINDOW / 2, which
    // comes back as 0.4.
    return sum.Length() * 2 / WINDOW;
}

struct AudioTest : test::EngineTest {
    void SetUp() override
    {
        Start();
        m_Source = Spawn<AudioSource>();
    }

    /// Plays on for that long, and answers the strength of one frequency in the left channel's last tenth of a second.
    float Hear(float a_Hertz, float a_Seconds = 0.2f)
    {
        std::vector<float> mix;
        // Rounding keeps a product just below a whole number from losing a frame. The shortest
        // call used, 0.1 seconds, gives 6 frames, just enough for the window.
        for (int frame = 0; frame < std::lround(a_Seconds * 60); ++frame) {
            RunFrames();
            std::ranges::copy(Audio::RenderLoopback(m_FrameTime), std::back_inserter(mix));
        }
        return Strength(mix, a_Hertz);
    }

    Ref<AudioSource> m_Source;
};

TEST_F(AudioTest, VolumePitchLoopingAndTheFilterAreHeard)
{
    Audio::UseLoopback();
    // The clip lasts 0.1 seconds but is measured after 0.5, so hearing it proves the loop. Its 300
    // whole cycles make the ends meet without a click.
    m_Source->m_Clip = Tone(3000, 0.1f);
    m_Source->m_Loop = true;
    m_Source->Play();
    const float full = Hear(3000, 0.5f);
    EXPECT_GT(full, 0.15f);

    m_Source->m_Volume = 0.5f;
    EXPECT_NEAR(Hear(3000), full / 2, 0.01f);

    // Double pitch moves the tone from 3000 to 6000 Hz, so nothing may remain at the old
    // frequency.
    m_Source->m_Pitch = 2;
    EXPECT_LT(Hear(3000), 0.005f);
    const float high = Hear(6000);
    EXPECT_GT(high, full / 3);

    m_Source->GetObject().AddComponent<AudioLowPassFilter>().m_CutoffFrequency = 600;
    EXPECT_LT(Hear(6000), high / 10);
}

TEST_F(AudioTest, OneShotsOverlapAClipThatStartsAtItsOffset)
{
    Audio::UseLoopback();
    m_Source->m_Clip = Tone(500, 3, 2);
    // The clip is silent for its first two seconds, so the tone is heard this early only if the
    // offset is kept.
    m_Source->Play(2);
    m_Source->PlayOneShot(Tone(900, 0.5f));
    EXPECT_GT(Hear(500), 0.15f);
    EXPECT_GT(Hear(900), 0.15f);
    // By now 0.7 seconds have passed and the one-shot of 0.5 has ended.
    EXPECT_LT(Hear(900, 0.3f), 0.005f);

    // The clip still has about 0.3 seconds to run, so the silence that follows comes from the
    // deactivation.
    m_Source->GetObject().SetActive(false);
    EXPECT_LT(Hear(500), 0.005f);
}

TEST_F(AudioTest, WithoutADeviceAClipTakesItsTimeAndIsNeverMade)
{
    bool made = false;
    m_Source->m_Clip = AudioClip::FromGenerator("Unheard", {}, 1, [&made](std::span<float>) { made = true; });
    // At double pitch the one-second clip takes 0.5 seconds: after 0.4 it stands at 0.8, and after
    // 0.6 it is over.
    m_Source->m_Pitch = 2;
    m_Source->Play();
    RunSeconds(0.4f);
    EXPECT_TRUE(m_Source->IsPlaying());
    EXPECT_NEAR(m_Source->PlaybackTime(), 0.8f, 0.05f);
    RunSeconds(0.2f);
    EXPECT_FALSE(m_Source->IsPlaying());
    EXPECT_FALSE(made);
}

TEST_F(AudioTest, AClipMadeAtTheOutputRateKeepsItsTopOctave)
{
    Audio::UseLoopback();
    int rate = 0;
    const auto clip =
        AudioClip::FromGeneratorAtOutputRate("High", 1, 0.5f, [&rate](std::span<float> a_Samples, int a_Rate) {
            rate = a_Rate;
            Sine(a_Samples, 18000, a_Rate);
        });
    // The length is known before the clip has been played, as it does not depend on the rate.
    EXPECT_EQ(clip->Length(), 0.5f);
    m_Source->m_Clip = clip;
    m_Source->m_Loop = true;
    m_Source->Play();
    // A tone of 18000 Hz needs a rate above 36000, so a clip made at a lower rate could not carry
    // it.
    EXPECT_GT(Hear(18000), 0.2f);
    EXPECT_EQ(rate, Audio::LOOPBACK_RATE);
    EXPECT_EQ(clip->SampleRate(), Audio::LOOPBACK_RATE);
}

TEST_F(AudioTest, AClipAtALowerRateIsResampledWithoutMirrorImages)
{
    Audio::UseLoopback();
    m_Source->m_Clip = Tone(9000, 0.5f, 0, 22050);
    m_Source->m_Loop = true;
    m_Source->Play();
    const float tone = Hear(9000);
    EXPECT_GT(tone, 0.1f);
    // Resampling that is not band-limited leaves an image of the tone mirrored about the clip's limit.
    EXPECT_LT(Hear(22050 - 9000), tone / 300);
}

/// A quarter of a second of one tone and then another, made only once `a_Go` is set.
std::shared_ptr<AudioClip> TwoTonesMadeLate(std::shared_future<void> a_Go)
{
    return AudioClip::FromGeneratorAtOutputRate("Two tones", 1, 1, [a_Go](std::span<float> a_Samples, int a_Rate) {
        a_Go.wait();
        Sine(a_Samples, 700, a_Rate);
        // The second tone overwrites everything from the first quarter second on, so which tone is
        // heard tells how far playback has come.
        Sine(a_Samples.subspan(std::size_t(a_Rate / 4)), 1300, a_Rate);
    });
}

TEST_F(AudioTest, ALoopWaitsForItsClipAndIsHeardFromItsStart)
{
    // With true, clips are made aside, so the game runs on while the generator still waits.
    Audio::UseLoopback(true);
    std::promise<void> go;
    m_Source->m_Clip = TwoTonesMadeLate(go.get_future().share());
    m_Source->m_Loop = true;
    m_Source->Play();
    // What does not loop keeps time with the game, as a sound that goes with something must.
    auto& once = Spawn<AudioSource>();
    once.m_Clip = m_Source->m_Clip;
    once.Play();
    EXPECT_LT(Hear(700, 0.3f), 0.005f);
    EXPECT_TRUE(Audio::IsPreparing());
    // Real time passes too: a voice that kept time would take the clip up past its first tone.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(m_Source->PlaybackTime(), 0);
    // The looping voice has stayed at 0 while this one moved on by the 18 frames of Hear; the real
    // sleep counts for neither.
    EXPECT_NEAR(once.PlaybackTime(), 0.3f, 0.02f);

    go.set_value();
    // At most 200 tries of 10 ms: a clip that is never ready fails the next check and does not
    // hang the run.
    for (int tries = 0; tries < 200 && Audio::IsPreparing(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        RunFrames();
    }
    EXPECT_FALSE(Audio::IsPreparing());
    // Only the first quarter second holds 700 Hz, so hearing it shows that the loop began at its
    // start.
    EXPECT_GT(Hear(700, 0.1f), 0.15f);
}

TEST_F(AudioTest, GameTimeWaitsWhileAHeldSoundIsMade)
{
    Audio::UseLoopback(true);
    std::promise<void> go;
    m_Source->m_Clip = TwoTonesMadeLate(go.get_future().share());
    m_Source->m_Loop = true;
    // The hold lasts to the end of the test, yet time must move again once the clip is ready. Game
    // time is stopped by the preparing of a held sound and not by the hold alone.
    const Audio::Hold hold;
    m_Source->Play();
    const float before = Time::Now();
    RunFrames(10);
    EXPECT_EQ(Time::Now(), before);

    go.set_value();
    for (int tries = 0; tries < 200 && Audio::IsPreparing(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        RunFrames();
    }
    RunFrames(10);
    EXPECT_GT(Time::Now(), before);
}

TEST_F(AudioTest, AHoldKeepsNewSoundsAtTheirStartAndLetsTheOthersPlayOn)
{
    Audio::UseLoopback();
    m_Source->m_Clip = Tone(500, 1);
    m_Source->m_Loop = true;
    m_Source->Play();
    // A frame passes so that this source is already playing when the hold begins.
    RunFrames();

    auto& later = Spawn<AudioSource>();
    later.m_Clip = AudioClip::FromGenerator("Two tones", {.sampleRate = 44100}, 1, [](std::span<float> a_Samples) {
        Sine(a_Samples, 700, 44100);
        Sine(a_Samples.subspan(44100 / 4), 1300, 44100);
    });
    auto& effect = Spawn<AudioSource>();
    {
        const Audio::Hold hold;
        later.Play();
        effect.PlayOneShot(Tone(900, 1));
        // Half a second is longer than the first tone of the held clip, so a clip that ran on
        // unheard would be found at 1300 Hz afterwards.
        EXPECT_GT(Hear(500, 0.5f), 0.15f);
        EXPECT_LT(Hear(700), 0.005f);
        EXPECT_LT(Hear(900), 0.005f);
        EXPECT_EQ(later.PlaybackTime(), 0);
    }
    EXPECT_GT(Hear(700, 0.1f), 0.15f);
    // The hold took 0.9 seconds, so a one-shot that had kept time would have ended by this window,
    // which starts 1.0 seconds after its call.
    EXPECT_GT(Hear(900, 0.1f), 0.15f);
}

TEST_F(AudioTest, WhatIsPlayedRisesOverItsFadeInAndOneShotsDoNot)
{
    Audio::UseLoopback();
    m_Source->m_Clip = Tone(500, 1);
    m_Source->m_Loop = true;
    m_Source->m_FadeInTime = 0.6f;
    m_Source->Play();
    m_Source->PlayOneShot(Tone(900, 1));
    // This window covers the first 0.1 of a 0.6 second fade: already audible, but far from full.
    const float early = Hear(500, 0.1f);
    EXPECT_LT(early, 0.1f);
    EXPECT_GT(early, 0.005f);
    EXPECT_GT(Hear(900, 0.1f), 0.15f);
    // The last tenth measured here runs from 0.6 to 0.7 seconds, just after the fade is complete.
    EXPECT_GT(Hear(500, 0.5f), 0.15f);
}

TEST(SoundDeviceTest, TheBestResamplerIsTheBandLimitedOneOfHighestOrder)
{
    // The answer is an index into the names, or -1 if none is a sinc resampler. Order counts
    // first, so a fast 47th beats a plain 23rd; between equal orders the one not marked fast wins.
    const struct {
        std::vector<std::string> names;
        int best;
    } CASES[] = {
        {{"Nearest", "Linear", "Cubic", "11th order Sinc", "23rd order Sinc"}, 4},
        {{"Linear", "23rd order Sinc", "23rd order Sinc (fast)", "11th order Sinc"}, 1},
        {{"Linear", "47th order Sinc (fast)", "23rd order Sinc"}, 1},
        {{"Point", "Linear", "bsinc24", "bsinc12"}, 2},
        {{"Point", "Linear", "Cubic"}, -1},
        {{}, -1},
    };
    for (const auto& [names, best] : CASES)
        EXPECT_EQ(SoundDevice::BestResampler(names), best) << fmt::format("{}", fmt::join(names, ", "));
}

TEST(SoundDeviceTest, AVoiceWhoseClipIsMadeAsideIsHeardOnceItIsReady)
{
    const auto device = SoundDevice::OpenLoopback(Audio::LOOPBACK_RATE, true);
    ASSERT_TRUE(device);
    std::promise<void> go;
    const auto clip = AudioClip::FromGeneratorAtOutputRate(
        "Slow", 1, 1, [ready = go.get_future().share()](std::span<float> a_Samples, int a_Rate) {
            ready.wait();
            Sine(a_Samples, 700, a_Rate);
        });
    const auto cut = AudioClip::FromGeneratorAtOutputRate(
        "Cut", 1, 1, [](std::span<float> a_Samples, int a_Rate) { Sine(a_Samples, 1300, a_Rate); });
    const SoundDevice::VoiceSettings looping{.loop = true};
    device->Start(clip, 0, looping);
    // This clip has nothing to wait for, so only the stop keeps it out of the mix.
    device->Stop(device->Start(cut, 0, looping));

    // A fifth of the rate in floats is a tenth of a second in stereo, exactly what Strength reads.
    std::vector<float> mix(Audio::LOOPBACK_RATE / 5);
    device->Collect();
    device->Render(mix);
    EXPECT_LT(Strength(mix, 700), 0.005f);

    go.set_value();
    // Each pass collects before it renders and leaves only the newest mix to be measured. The loop
    // ends when the tone is heard or the tries run out.
    for (int tries = 0; tries < 200 && Strength(mix, 700) < 0.2f; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        device->Collect();
        device->Render(mix);
    }
    EXPECT_GT(Strength(mix, 700), 0.2f);
    EXPECT_LT(Strength(mix, 1300), 0.005f);
}

} // namespace

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"

using namespace engine;

namespace {

std::shared_ptr<AudioClip> Tone(float a_Hertz, float a_Seconds, float a_SilentUntil = 0)
{
    return AudioClip::FromGenerator("Tone", {}, a_Seconds, [=](std::span<float> a_Samples) {
        for (std::size_t i = std::size_t(a_SilentUntil * 44100); i < a_Samples.size(); ++i)
            a_Samples[i] = 0.4f * std::sin(2 * PI * a_Hertz * float(i) / 44100);
    });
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
        for (int frame = 0; frame < std::lround(a_Seconds * 60); ++frame) {
            RunFrames();
            std::ranges::copy(Audio::RenderLoopback(m_FrameTime), std::back_inserter(mix));
        }
        constexpr int WINDOW = Audio::LOOPBACK_RATE / 10;
        Vector2 sum;
        for (int i = 0; i < WINDOW; ++i) {
            const float phase = 2 * PI * a_Hertz * float(i) / Audio::LOOPBACK_RATE;
            sum += Vector2{std::cos(phase), std::sin(phase)} * mix[mix.size() - 2 * std::size_t(WINDOW - i)];
        }
        return sum.Length() * 2 / WINDOW;
    }

    Ref<AudioSource> m_Source;
};

TEST_F(AudioTest, VolumePitchLoopingAndTheFilterAreHeard)
{
    Audio::UseLoopback();
    m_Source->m_Clip = Tone(3000, 0.1f);
    m_Source->m_Loop = true;
    m_Source->Play();
    const float full = Hear(3000, 0.5f);
    EXPECT_GT(full, 0.15f);

    m_Source->m_Volume = 0.5f;
    EXPECT_NEAR(Hear(3000), full / 2, 0.01f);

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
    m_Source->Play(2);
    m_Source->PlayOneShot(Tone(900, 0.5f));
    EXPECT_GT(Hear(500), 0.15f);
    EXPECT_GT(Hear(900), 0.15f);
    EXPECT_LT(Hear(900, 0.3f), 0.005f);

    m_Source->GetObject().SetActive(false);
    EXPECT_LT(Hear(500), 0.005f);
}

TEST_F(AudioTest, WithoutADeviceAClipTakesItsTimeAndIsNeverMade)
{
    bool made = false;
    m_Source->m_Clip = AudioClip::FromGenerator("Unheard", {}, 1, [&made](std::span<float>) { made = true; });
    m_Source->m_Pitch = 2;
    m_Source->Play();
    RunSeconds(0.4f);
    EXPECT_TRUE(m_Source->IsPlaying());
    EXPECT_NEAR(m_Source->PlaybackTime(), 0.8f, 0.05f);
    RunSeconds(0.2f);
    EXPECT_FALSE(m_Source->IsPlaying());
    EXPECT_FALSE(made);
}

} // namespace

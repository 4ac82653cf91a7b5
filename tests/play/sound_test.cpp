/*
 * Plays the game through a loopback device and measures what a player would hear. The fixture
 * gathers the sound of each frame in one interleaved stereo mix, and the helpers above it turn
 * such a mix into loudness, peak and longest silence. One test holds the story's scenes to a
 * common loudness; the other follows a change of scene from the press to the new scene's first
 * seconds.
 */
#include "engine/audio/audio.h"
#include "game/shell/transitions/transition_manager.h"
#include "tests/play/game_test.h"
#include "tests/play/story_scenes.h"

#include <fmt/format.h>
#include <numeric>

using namespace engine;
using namespace test;

namespace {

constexpr double RATE = Audio::LOOPBACK_RATE;

/// A second-order filter, in the direct form that the loudness measure is defined with.
struct Biquad {
    // Already divided by a0, and in the order in which Weighting fills them: the feed-forward
    // terms first, then the feedback ones.
    double b0, b1, b2, a1, a2;
    // The last two inputs and outputs. They carry over from sample to sample, so each channel
    // needs a filter of its own, fed in order.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double a_In)
    {
        const double out = b0 * a_In + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // Exchange stores the newest value and hands back the one before, which moves down a
        // place; x2 is lost, so the sum above must come first.
        x2 = std::exchange(x1, a_In);
        y2 = std::exchange(y1, out);
        return out;
    }
};

/// The ear's weighting of loudness: a shelf that lifts the highs, and a cut below the lowest notes.
std::array<Biquad, 2> Weighting()
{
    constexpr double SHELF_HERTZ = 1681.974450955533, SHELF_GAIN_DB = 3.999843853973347, SHELF_Q = 0.7071752369554196;
    constexpr double CUT_HERTZ = 38.13547087602444, CUT_Q = 0.5003270373238773;
    double k = std::tan(PI * SHELF_HERTZ / RATE);
    // As a plain factor the shelf lifts the highest notes by 10^(4/20), about 1.58, and leaves the
    // lowest at 1.
    const double high = std::pow(10.0, SHELF_GAIN_DB / 20), band = std::pow(high, 0.4996667741545416);
    double a0 = 1 + k / SHELF_Q + k * k;
    const Biquad shelf{(high + band * k / SHELF_Q + k * k) / a0, 2 * (k * k - high) / a0,
                       (high - band * k / SHELF_Q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / SHELF_Q + k * k) / a0};
    // Both k and a0 are used again for the second filter, so the shelf must be complete by now.
    k = std::tan(PI * CUT_HERTZ / RATE);
    a0 = 1 + k / CUT_Q + k * k;
    // The terms 1, -2, 1 add up to nothing, so a constant offset in the signal dies away.
    const Biquad cut{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / CUT_Q + k * k) / a0};
    return {shelf, cut};
}

/// Integrated loudness in LUFS of a stereo mix: the weighted power of 400 ms blocks that overlap by three quarters,
/// gated at -70 LUFS and then 10 LU below the mean of what passed.
double Loudness(std::span<const float> a_Mix)
{
    // One pair of filters for each ear, since their memory must not mix left with right.
    std::array<std::array<Biquad, 2>, 2> ears{Weighting(), Weighting()};
    std::vector<double> power(a_Mix.size() / 2);
    for (std::size_t i = 0; i < power.size(); ++i) {
        for (std::size_t ear = 0; ear < 2; ++ear) {
            // Left and right alternate in the mix: frame 3 has its left sample at 6 and its right
            // at 7. The shelf runs first, then the cut, and the power of both ears is added.
            const double weighted = ears[ear][1](ears[ear][0](a_Mix[2 * i + ear]));
            power[i] += weighted * weighted;
        }
    }
    const auto block = std::size_t(0.4 * RATE), step = block / 4;
    std::vector<double> blocks;
    // Only whole blocks count. At 48000 frames a second a block would be 19200 frames and a step
    // 4800. A mix shorter than one block gives no blocks at all.
    for (std::size_t start = 0; start + block <= power.size(); start += step)
        blocks.push_back(std::accumulate(power.begin() + long(start), power.begin() + long(start + block), 0.0) /
                         double(block));
    // The floor keeps the logarithm finite: silence, or a mix with no blocks, comes out at about
    // -200.7.
    const auto toLufs = [](double a_Power) { return -0.691 + 10 * std::log10(std::max(a_Power, 1e-20)); };
    const auto meanAbove = [&](double a_Gate) {
        double sum = 0;
        int count = 0;
        for (const double value : blocks) {
            if (toLufs(value) > a_Gate) {
                sum += value;
                ++count;
            }
        }
        // The mean is taken over power, not over decibels, and is 0 when nothing passes the gate.
        return count ? sum / count : 0;
    };
    // The inner call drops near silence, and its mean sets the gate for the outer one: a first
    // mean of -20 puts that gate at -30, so quiet pauses do not drag the result down.
    return toLufs(meanAbove(toLufs(meanAbove(-70)) - 10));
}

float PeakDecibels(std::span<const float> a_Mix)
{
    // Starts above zero, so an empty or silent mix gives -180 instead of minus infinity. A peak of
    // 0.5 gives about -6.
    float peak = 1e-9f;
    for (const float sample : a_Mix)
        peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

/// The longest stretch of nothing at all, in seconds, after the first sound.
float LongestSilence(std::span<const float> a_Mix)
{
    std::size_t longest = 0, run = 0;
    bool heard = false;
    for (std::size_t i = 0; i + 1 < a_Mix.size(); i += 2) {
        const bool silent = std::abs(a_Mix[i]) < 1e-6f && std::abs(a_Mix[i + 1]) < 1e-6f;
        heard = heard || !silent;
        // Silence before the first sound keeps the run at 0. Both ears must be silent for a frame
        // to count, and one audible frame starts the run again.
        run = silent && heard ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return float(double(longest) / RATE);
}

/// The game with its mix taken from the loopback device, frame by frame.
struct SoundTest : GameTest {
    SoundTest()
    {
        // Put ahead of the other hooks, so that the loopback is chosen before any of them runs.
        m_Game.beforeFirstScene.insert(m_Game.beforeFirstScene.begin(), [] { Audio::UseLoopback(); });
    }

    /// Runs frames, keeping what is heard, until the condition holds or so many seconds pass.
    bool ListenUntil(const std::function<bool()>& a_Condition, float a_TimeLimit)
    {
        for (float time = 0; time < a_TimeLimit; time += m_FrameTime) {
            if (a_Condition())
                return true;
            RunFrames();
            // Takes as much sound as the frame lasted, which keeps the mix in step with the game's
            // time.
            std::ranges::copy(Audio::RenderLoopback(m_FrameTime), std::back_inserter(m_Mix));
        }
        // Asked once more, for a condition that came true in the very last frame.
        return a_Condition();
    }

    void Listen(float a_Seconds)
    {
        ListenUntil([] { return false; }, a_Seconds);
    }

    std::vector<float> m_Mix;
};

TEST_F(SoundTest, EveryStorySceneIsAsLoudAsAGameWithRoomAtTheTop)
{
    Boot();
    std::vector<std::pair<std::string, double>> loudness;
    for (const char* scene : STORY_SCENES) {
        SCOPED_TRACE(scene);
        // The boot already ends at the title, so there is nothing to push for it.
        if (std::string_view(scene) != "Title") {
            ASSERT_TRUE(Corvel::SceneTransitions::TransitionManager::Push(scene));
            ASSERT_TRUE(Reaches(scene, 20));
        }
        // Drops the sound of the transition, so that the eight seconds measured belong to this
        // scene alone.
        m_Mix.clear();
        Listen(8);
        loudness.emplace_back(scene, Loudness(m_Mix));
        EXPECT_GT(loudness.back().second, -24);
        EXPECT_LT(loudness.back().second, -16);
        EXPECT_LT(PeakDecibels(m_Mix), -3);
    }
    // Each scene may pass its own limits and still jar beside another: -23 and -17 are both
    // allowed above, but lie 6 apart.
    const auto [quietest, loudest] = std::ranges::minmax(loudness, {}, &std::pair<std::string, double>::second);
    EXPECT_LT(loudest.second - quietest.second, 3) << fmt::format("{} at {:.1f} LUFS, {} at {:.1f}", loudest.first,
                                                                  loudest.second, quietest.first, quietest.second);
}

TEST_F(SoundTest, AChangeOfSceneIsNeverSilentAndTheNewSceneSwellsIn)
{
    m_Device = Device::Keyboard;
    Boot();
    Listen(2);
    Use("New game");
    // Marks the place in the mix where the press falls; the rises are measured from here on.
    const std::size_t pressed = m_Mix.size();
    ASSERT_TRUE(ListenUntil([] { return Corvel::SceneTransitions::TransitionManager::IsCurrentlyLoadingScene(); }, 2));
    ASSERT_TRUE(ListenUntil(
        [] {
            return SceneManager::ActiveScene().Name() == "HubActOne" &&
                   !Corvel::SceneTransitions::TransitionManager::IsCurrentlyLoadingScene();
        },
        20));
    Listen(2);
    // Taken after the last listening, because a mix that grows may move in memory and leave the
    // span dangling.
    const std::span<const float> change = std::span(m_Mix).subspan(pressed);
    EXPECT_LT(LongestSilence(m_Mix), 0.03f);

    // In steps of 50 ms, the loudness never leaps as a sound that cuts in does.
    const auto window = std::size_t(RATE / 20) * 2;
    // Doubling after the cast keeps the window even, so each one starts on a left sample.
    float greatestRise = 0, previous = 0;
    for (std::size_t start = 0; start + window <= change.size(); start += window) {
        double sum = 0;
        for (const float sample : change.subspan(start, window))
            sum += double(sample) * sample;
        const auto level = float(10 * std::log10(std::max(sum / double(window), 1e-12)));
        // The first window has nothing before it to rise from.
        if (start > 0)
            greatestRise = std::max(greatestRise, level - previous);
        previous = level;
    }
    // 12 dB is about sixteen times the power from one window to the next.
    EXPECT_LT(greatestRise, 12);
}

} // namespace

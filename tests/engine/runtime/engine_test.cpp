/*
 * Checks how the engine drives a whole run: the number of fixed steps per frame, its answers to
 * the window and to signals, and what a restart resets. A probe writes each callback into a trace,
 * which the tests compare after running frames.
 */
#include "tests/support/engine_test.h"

#include "engine/core/application.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/host/screen.h"
#include "tests/engine/scene/probe.h"

#include <csignal>

using namespace engine;
using namespace testing;

namespace {

struct RunTest : test::Tracing, test::EngineTest {};

TEST_F(RunTest, FixedStepsFollowGameTimeAndAStallIsNotFollowedByABurst)
{
    struct Case {
        float frameTime, scale;
        int captureRate, stepsInTwelveFrames;
    };
    // With 60 fixed steps to a second of game time, a frame of 1/19.9 s is worth three, hence 36
    // in twelve frames. Frames of 30 s are held to six steps each, which gives 72. A capture rate
    // of 30 replaces the measured time, so each frame takes two steps.
    for (const Case& row : {Case{1 / 60.f, 1, 0, 12}, Case{1 / 19.9f, 1, 0, 36}, Case{1 / 143.f, 1, 0, 5},
                            Case{1 / 60.f, 0, 0, 0}, Case{30, 1.01f, 0, 72}, Case{30, 1, 30, 24}, Case{0, 1, 0, 0}}) {
        Start();
        AddProbe("a").m_On["fixed"] = [] { EXPECT_EQ(Time::Delta(), Time::FIXED_DELTA); };
        m_FrameTime = row.frameTime;
        Time::SetScale(row.scale);
        Time::SetCaptureRate(row.captureRate);
        RunFrames(12);
        EXPECT_THAT(Take(), Contains("a.fixed").Times(row.stepsInTwelveFrames)) << row.frameTime;
    }
}

TEST_F(RunTest, TheWindowPausesFocusesAndResizesTheGame)
{
    Start();
    AddProbe("a");
    RunFrames();
    Take();
    test::SetWindowFocus(false);
    test::SetWindowMinimised(true);
    test::ResizeWindow(0, 0);
    RunFrames(3);
    // No step of the three frames is recorded while the game is paused.
    EXPECT_THAT(Take(), ElementsAre("a.unfocused", "a.paused"));
    EXPECT_EQ(Screen::Size(), (Vector2{1, 1}));

    // The window stays minimised and without focus, so this setting alone resumes the game.
    Application::SetRunInBackground(true);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a.resumed", "a.fixed", "a.frame", "a.late"));
}

TEST_F(RunTest, ASignalQuitsAndAQuitCallbackMayRefuse)
{
    Start();
    test::Probe& probe = AddProbe("a");
    probe.m_On["quit"] = Application::CancelQuit;
    test::CloseWindow();
    RunFrames();
    EXPECT_FALSE(m_Engine->HasQuit() || Application::IsQuitting());

    // Without this the probe would refuse the second request as well.
    probe.m_On.clear();
    std::raise(SIGTERM);
    RunFrames();
    EXPECT_TRUE(m_Engine->HasQuit());
    EXPECT_EQ(Take().back(), "a.destroyed");
}

TEST_F(RunTest, ARestartForgetsAllStateAndTheSeedRepeatsTheRun)
{
    struct Tally {
        int count = 0;
    };
    const std::size_t objectsBefore = Object::LiveCount();
    Start();
    AddProbe("a").GetObject().KeepAcrossSceneLoads();
    PerRun<Tally>().count = 3;
    // Has to be the first number drawn in its run, as it is compared with the first draw of the
    // later runs.
    const std::uint64_t first = Random::Shared().Bits();
    Start();
    EXPECT_EQ(PerRun<Tally>().count, 0);
    EXPECT_EQ(Random::Shared().Bits(), first);
    m_Options.seed = 2;
    Start();
    EXPECT_NE(Random::Shared().Bits(), first);
    Stop();
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
}

} // namespace

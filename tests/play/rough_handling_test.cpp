/*
 * Treats the game badly in three ways and checks that it holds up. Random input, odd frame times,
 * resized windows and vanishing pads are let loose on each story scene, where an error in the log
 * is a failure. A long tour of scene changes must end with as many live objects, bodies, sound
 * sources and graphics objects as a short one. A child process is killed at varying moments while
 * it saves, and the parent then checks that the progress it loads is whole.
 */
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/host/screen.h"
#include "engine/physics/physics.h"
#include "engine/storage/preferences.h"
#include "game/shell/transitions/transition_manager.h"
#include "tests/play/game_test.h"
#include "tests/play/story_scenes.h"

#include <epoxy/gl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace engine;
using Corvel::SceneTransitions::TransitionManager;

namespace {

/// Hands that do anything at all.
class Monkey {
public:
    // Every choice is drawn from this one generator, so the same seed gives the same run.
    explicit Monkey(std::uint64_t a_Seed) : m_Random(a_Seed) {}

    /// Until it may leave, it keeps off the keys and buttons that do.
    void Act(bool a_MayLeave)
    {
        constexpr Key KEYS[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space,  Key::Enter,
                                Key::Tab,  Key::N,     Key::H,  Key::R,    Key::Escape, Key::Backspace};
        constexpr PadButton BUTTONS[] = {PadButton::South, PadButton::West,  PadButton::North, PadButton::Left,
                                         PadButton::Down,  PadButton::Start, PadButton::East,  PadButton::Back};
        // The last two entries of both lists are the ones that leave, and shortening the range by
        // two leaves them out. Of the 12 keys, indices 0 to 9 remain. New entries belong in front
        // of those two.
        const std::size_t forbidden = a_MayLeave ? 0 : 2;
        const Vector2 place =
            Scale({m_Random.Range(-0.1f, 1.1f), m_Random.Range(-0.1f, a_MayLeave ? 1.1f : 0.8f)}, Screen::Size());
        const bool down = m_Random.Value() < 0.5f;
        const int finger = m_Random.Integer(0, 3);
        // Values from 12 upwards do nothing, so what is held often stays held for several frames.
        switch (m_Random.Integer(0, 24)) {
        case 0:
        case 1:
        case 2: test::SetKey(KEYS[m_Random.Index(std::size(KEYS) - forbidden)], down); break;
        case 3: test::MoveMouse(place); break;
        case 4: test::SetMouseButton(place, down); break;
        case 5: down ? test::FingerDown(place, finger) : test::FingerUp(place, finger); break;
        case 6: test::MoveFinger(place, finger); break;
        case 7: test::FingerUp(place, finger); break;
        case 8: test::TurnWheel(m_Random.Range(-3, 3)); break;
        case 9:
            // There is no pad until `DisturbTheMachine` plugs one in. Buttons go to the newest pad
            // and the stick to the oldest, so with several they act at once.
            if (!m_Pads.empty())
                m_Pads.back().SetButton(BUTTONS[m_Random.Index(std::size(BUTTONS) - forbidden)], down);
            break;
        case 10:
            if (!m_Pads.empty())
                m_Pads.front().SetStick(m_Random.InsideUnitCircle() * 1.4f);
            break;
        case 11: DisturbTheMachine(down); break;
        }
    }

private:
    void DisturbTheMachine(bool a_On)
    {
        switch (m_Random.Integer(0, 6)) {
        case 0: test::ResizeWindow(m_Random.Integer(0, 500), m_Random.Integer(0, 300)); break;
        // Shrinks the window to nothing, or brings it back to the size that the fixture starts
        // with.
        case 1: test::ResizeWindow(a_On ? 0 : 320, a_On ? 0 : 180); break;
        case 2: test::SetWindowFocus(a_On); break;
        case 3:
            // Three pads at most; further requests are ignored until one is unplugged.
            if (m_Pads.size() < 3)
                m_Pads.emplace_back();
            break;
        case 4:
            if (!m_Pads.empty()) {
                m_Pads.back().Unplug();
                m_Pads.pop_back();
            }
            break;
        }
    }

    Random m_Random;
    std::vector<test::VirtualPad> m_Pads;
};

struct RoughHandlingTest : test::GameTest {
    RoughHandlingTest() { std::tie(m_Options.width, m_Options.height) = std::pair(320, 180); }
};

struct MonkeyTest : RoughHandlingTest, testing::WithParamInterface<const char*> {};

// The fixture fails the test at any error in the log, and a pose that is not finite is one.
TEST_P(MonkeyTest, NothingThatAPlayerDoesIsAnError)
{
    constexpr int FRAMES = 2400;
    BootInto(GetParam());
    // The scene's index makes each scene's run different, and a failure comes back when the same
    // `random_seed` is given to the test program.
    Monkey monkey(std::uint64_t(SceneManager::BuildIndexOf(GetParam())) + std::uint64_t(GTEST_FLAG_GET(random_seed)));
    // A fixed seed, so the frame times are the same in every run whatever the monkey does.
    Random pace(1);
    for (int frame = 0; frame < FRAMES && !m_Engine->HasQuit(); ++frame) {
        // From frame 1801 on it may leave, so the first three quarters are spent in the scene
        // itself.
        monkey.Act(frame > FRAMES * 3 / 4);
        // Every fiftieth frame is extreme: no time at all at 0, 100 and so on, and half a second
        // at 50, 150 and so on. The others last between 1/144 and 1/20 of a second.
        m_FrameTime = frame % 50 == 0 ? float(frame % 100) / 100 : pace.Range(1.0f / 144, 1.0f / 20);
        // Ten of the 2400 frames are drawn, at 7, 247 and so on, so that errors in drawing are met
        // as well.
        if (frame % 240 == 7)
            DrawFrame();
        else
            RunFrames();
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::ValuesIn(test::STORY_SCENES),
                         [](const auto& a_Info) { return a_Info.param; });

/// Asks the driver itself, so that nothing can escape the count.
int CountGraphicsObjects()
{
    constexpr GLuint NAMES = 400'000; // The driver need not reuse a name, so they climb with every scene.
    int count = 0;
    for (GLuint name = 1; name < NAMES; ++name)
        count += glIsTexture(name) + glIsBuffer(name) + glIsVertexArray(name) + glIsFramebuffer(name) +
                 glIsRenderbuffer(name);
    return count;
}

TEST_F(RoughHandlingTest, TwoHundredSceneChangesLeaveNothingBehind)
{
    Boot();
    const auto changeTo = [&](const char* a_Scene) {
        TransitionManager::PopAllAndPush(a_Scene, true, true);
        ASSERT_TRUE(Reaches(a_Scene));
        RunFrames(10);
        DrawFrame();
    };
    const auto tourAndCount = [&](int a_Changes) {
        // Begins at 1 and leaves the last change to "Title", so a tour of `a_Changes` makes
        // exactly that many. The remainder wraps round the list of scenes.
        for (int change = 1; change < a_Changes; ++change)
            changeTo(test::STORY_SCENES[std::size_t(change) % std::size(test::STORY_SCENES)]);
        changeTo("Title");
        RunSeconds(10); // Sounds die away.
        // A map with names, so that a mismatch prints which count has grown.
        return std::map<std::string, std::size_t>{{"objects", Object::LiveCount()},
                                                  {"bodies and colliders", Physics::LiveCount()},
                                                  {"sources", Audio::LiveCount()},
                                                  {"graphics objects", CountGraphicsObjects()}};
    };

    // The first tour makes what is meant to stay: singletons, resources, glyphs.
    const auto before = tourAndCount(int(std::size(test::STORY_SCENES)));
    // 208 changes against one round of the scenes: a leak of a single object per change would show
    // many times over.
    EXPECT_EQ(tourAndCount(208), before);
}

TEST_F(RoughHandlingTest, AProcessKilledWhileItSavesLeavesTheOldProgressOrTheNew)
{
    // Emptied before the first fork, since the child and then the parent each call `Start` for
    // themselves.
    m_Game = {};
    for (int round = 0; round < 12; ++round) {
        std::array<int, 2> saved{};
        ASSERT_EQ(pipe(saved.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            Start();
            // Has no way out: the child goes on saving until it is killed, so it never runs into
            // the parent's code below.
            for (int generation = 1;; ++generation) {
                Preferences::SetInt("first", generation);
                // The two values frame a large text, so a save cut short or mixed from two
                // generations would not match. The number is appended to both ends of the check.
                Preferences::SetString("last", std::string(200'000, 'x') + std::to_string(generation));
                Preferences::Save();
                // Closing the pipe tells the parent that one whole save is on disk, from which
                // point some progress must be found.
                if (generation == 1)
                    close(saved[1]);
            }
        }
        // The parent's own copy must be closed too, or the read below would wait for ever: it
        // returns 0 only when no writer is left.
        close(saved[1]);
        char nothing = 0;
        EXPECT_EQ(read(saved[0], &nothing, 1), 0);
        close(saved[0]);
        // From 0 to 4.4 milliseconds, so that the rounds strike at different points of a save.
        usleep(useconds_t(round * 400));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it cannot write while the parent loads.
        waitpid(child, nullptr, 0);

        Start();
        const int generation = Preferences::GetInt("first");
        EXPECT_GT(generation, 0);
        // The "x" before the number keeps generation 2 from passing for 12.
        EXPECT_TRUE(Preferences::GetString("last").ends_with("x" + std::to_string(generation)));
        Stop();
    }
}

} // namespace

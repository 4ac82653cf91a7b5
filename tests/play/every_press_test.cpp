#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "game/hub/walking/corvel_character.h"
#include "game/shell/menus/main_menu_manager.h"
#include "tests/play/game_test.h"

using namespace engine;
using namespace test;
using Corvel::MainMenuManager;

namespace {

struct EveryPressTest : GameTest {
    EveryPressTest() { m_Device = Device::Keyboard; }
};

/// The first hub opens on a passage of the story, which holds its menu back; the second opens on the open shore.
constexpr const char* SHORE = "HubActTwo";

// The window opens under a mouse that nobody touches, as it does for most players.
TEST_F(EveryPressTest, AMouseThatOnlyLiesInTheNewWindowTakesNoPressAway)
{
    Start();
    MouseEnters(Screen::Size() / 2);
    RunSeconds(0.2f);
    PressKey(Key::Enter);
    ASSERT_TRUE(Reaches("Title", 2));
    // On its own the splash moves on after 0.8 s, and the road from there to the title takes more than a second.
    EXPECT_LT(Time::UnscaledNow(), 1.6f) << "the splash moved on by itself, not at the press";

    ASSERT_TRUE(RunUntil([] { return SelectedName() == "New game"; }, 2));
    PressKey(Key::Enter);
    EXPECT_TRUE(Reaches("HubActOne"));
}

// On X11 a release that the next press follows at once reaches the game as the key's own repeat.
TEST_F(EveryPressTest, QuickTapsInTheMenuOnTheShoreEachMoveOnce)
{
    BootInto(SHORE);
    PressKey(Key::H);
    ASSERT_TRUE(RunUntil([] { return CanUse("Start"); }));
    ASSERT_EQ(SelectedName(), "Start");

    SetKey(Key::Down, true);
    TapAgainAtOnce(Key::Down);
    SetKey(Key::Down, false);
    RunFrames(5);
    EXPECT_EQ(SelectedName(), "Quit") << "past the locked button";

    PressKey(Key::Up);
    EXPECT_EQ(SelectedName(), "Title");
}

// Back is Esc or Backspace everywhere, the menu on the shore too.
TEST_F(EveryPressTest, EscAndBackspaceCloseTheMenuOnTheShore)
{
    BootInto(SHORE);
    for (const Key back : {Key::Escape, Key::Backspace}) {
        SCOPED_TRACE(back == Key::Escape ? "Esc" : "Backspace");
        PressKey(Key::H);
        ASSERT_TRUE(RunUntil([] { return CanUse("Start"); }));
        PressKey(back);
        EXPECT_TRUE(RunUntil([] { return !SceneManager::FindScene("MainMenu"); }, 2));
        EXPECT_FALSE(MainMenuManager::MenuIsActive());
        RunSeconds(2);
    }
}

// Back in the very frame that the menu on the shore comes in, before the shore has handed it the boy, must not leave
// him held with no menu. Back before the menu is there leaves the shore for the title, as it does on the open shore.
TEST_F(EveryPressTest, BackAsTheMenuOnTheShoreComesInLeavesTheBoyFreeToWalk)
{
    BootInto(SHORE);
    PressKey(Key::H);
    int comesIn = 0;
    for (; !SceneManager::FindScene("MainMenu"); ++comesIn) {
        ASSERT_LT(comesIn, 600);
        RunFrames(1);
    }
    int onTheShore = 0;
    for (int frames = std::max(comesIn - 3, 0); frames <= comesIn; ++frames) {
        SCOPED_TRACE(frames);
        BootInto(SHORE);
        PressKey(Key::H);
        RunFrames(frames);
        PressKey(Key::Escape);
        RunSeconds(2);
        if (SceneManager::ActiveScene().Name() != SHORE)
            continue;
        ++onTheShore;
        if (SceneManager::FindScene("MainMenu")) {
            PressKey(Key::Escape);
            ASSERT_TRUE(RunUntil([] { return !SceneManager::FindScene("MainMenu"); }, 3));
        }
        RunSeconds(1);
        const float start = The<Corvel::CorvelCharacter>().GetTransform().Position().x;
        SetKey(Key::Right, true);
        RunSeconds(1.5f);
        SetKey(Key::Right, false);
        EXPECT_GT(std::abs(The<Corvel::CorvelCharacter>().GetTransform().Position().x - start), 0.5f);
    }
    EXPECT_GE(onTheShore, 2);
}

// The loading screen fades out over a menu that already takes keys.
TEST_F(EveryPressTest, TheFirstPressInTheMenuOnTheShoreDoesWhatItNames)
{
    BootInto(SHORE);
    PressKey(Key::H);
    ASSERT_TRUE(RunUntil([] { return CanUse("Start"); }));
    ASSERT_EQ(SelectedName(), "Start");
    PressKey(Key::Down);
    EXPECT_EQ(SelectedName(), "Title") << "the first press moves";
}

// The menu on the shore shows its selection while it fades in, and takes input only once it is in.
TEST_F(EveryPressTest, APressWhileTheMenuFadesInCountsOnceItIsIn)
{
    BootInto(SHORE);
    RunSeconds(1);
    PressKey(Key::H);
    ASSERT_TRUE(RunUntil([] { return SelectedName() == "Start"; }));
    ASSERT_FALSE(CanUse("Start"));
    PressKey(Key::Down);
    ASSERT_TRUE(RunUntil([] { return CanUse("Start"); }));
    RunFrames(2);
    EXPECT_EQ(SelectedName(), "Title");
    PressKey(Key::Down);
    EXPECT_EQ(SelectedName(), "Quit") << "and the next press counts too";
}

} // namespace

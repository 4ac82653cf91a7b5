/*
 * Plays the way from the start of the game through the splash to the title and on to the hub, with
 * no input, too much input, damaged progress or a lost pad. A test starts the game, moves it on
 * with frames and key presses, and judges it by the scene reached, the buttons shown and the lines
 * logged. Preferences outlive a second Boot() within a test, which is how a restart is played.
 */
#include "framework/persistence/preferences/local_player_prefs.h"
#include "game/shell/controllers/controller_connection_handler.h"
#include "game/shell/progress/save_system.h"
#include "game/shell/transitions/transition_manager.h"
#include "tests/play/shell_test.h"
#include "tests/support/pictures.h"

using namespace engine;
using namespace test;
using namespace Corvel;
using QNT::LocalPlayerPrefs;
using ::testing::StartsWith;

namespace {

using BootTest = ShellTest;

TEST_F(BootTest, TheRoadToTheTitleNeedsNoInputAndNeverGoesDark)
{
    m_Options.width = 160;
    m_Options.height = 90;
    Start();
    ASSERT_TRUE(RunUntil([] { return SceneManager::ActiveScene().Name() == "Splash"; }));
    RunSeconds(0.5f);

    float previous = Brightness(PixelAt(*DrawPicture(*this), {0.9f, 0.1f}));
    for (int frame = 0; frame < 120; ++frame) {
        const float brightness = Brightness(PixelAt(*DrawPicture(*this), {0.9f, 0.1f}));
        // std::exchange stores this frame's brightness and hands back the last one, so
        // neighbouring frames are compared: 0.40 followed by 0.44 passes, 0.40 followed by 0.46
        // does not.
        ASSERT_NEAR(brightness, std::exchange(previous, brightness), 0.05f) << "frame " << frame;
    }
    EXPECT_TRUE(Reaches("Title"));
    EXPECT_EQ(CountLogged("Signed in Player: Dummy User"), 1);
    EXPECT_EQ(SelectedName(), "New game");

    // Every service is there before anything asks for it: the only warnings say that this platform has no modules.
    for (const LogEntry& entry : m_Log) {
        if (entry.type == LogType::Warning) {
            EXPECT_THAT(entry.text, StartsWith("Module to register for platform [Unknown] is null for manager ["));
        }
    }
}

TEST_F(BootTest, AnImpatientPlayerLeavesTheSplashOnce)
{
    for (const Key key : {Key::Enter, Key::N}) {
        Start();
        ASSERT_TRUE(Reaches("Splash"));
        RunFrames(2);
        PressKey(key);
        for (const Key again : {Key::Enter, Key::N})
            PressKey(again);
        Tap({100, 100});
        EXPECT_TRUE(RunUntil([] { return SceneManager::ActiveScene().Name() == "Title"; }, 1.5f));
        // Time enough for a second sign-in, set off by the repeated presses, to reach the log. The
        // count below allows one for each of the two starts.
        RunSeconds(4);
    }
    EXPECT_EQ(CountLogged("Signed in Player"), 2);
}

TEST_F(BootTest, EachRefusedStepOfTheRoadIsTriedAgain)
{
    // Neither step is refused on the first way through, so the splash is entered again behind a fade.
    Boot();
    SceneTransitions::TransitionManager::PopAllAndPush("Splash");
    ASSERT_TRUE(RunUntil([] { return SceneManager::ActiveScene().Name() == "Splash"; }));
    PressKey(Key::N);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Premain menu failed transition! Queueing it up."));

    // The user is signed in by now, so the save loads while the splash's transition is still running.
    EXPECT_TRUE(Reaches("Title"));
    EXPECT_EQ(CountLogged("Failed to transition to main menu scene, retrying when ready"), 1);
}

TEST_F(BootTest, ContinueLeadsToTheLastHubAfterARestart)
{
    Boot();
    EXPECT_FALSE(CanUse("Continue"));
    EXPECT_FALSE(CanUse("Remember"));
    PressKey(Key::Enter);
    ASSERT_TRUE(Reaches("HubActOne"));

    // The hub reached above was saved, so this start selects Continue, where a start without
    // progress selects New game.
    Boot();
    EXPECT_EQ(SelectedName(), "Continue");
    Tap(CentreOf("Continue"));
    EXPECT_TRUE(Reaches("HubActOne"));
}

TEST_F(BootTest, SigningOutErasesProgressAndWaitsForAButton)
{
    BootWithProgress(1, 1);
    PressSignOut();
    ASSERT_TRUE(Reaches("PreMainMenu"));
    RunSeconds(3);
    EXPECT_TRUE(IsTextShown("Press any button"));
    EXPECT_FALSE(LocalPlayerPrefs::HasKey(SaveSystem::UNLOCKED_HUBS_STATE));

    Tap({100, 100});
    ASSERT_TRUE(Reaches("Title"));
    EXPECT_FALSE(CanUse("Remember"));
    EXPECT_TRUE(CanUse("New game"));
}

TEST_F(BootTest, DamagedProgressDoesNoHarm)
{
    Start();
    LocalPlayerPrefs::SetInt(SaveSystem::CURRENT_HUB_NAME, 7);
    LocalPlayerPrefs::SetString(SaveSystem::UNLOCKED_HUBS_STATE, "all");
    // ~511 sets the bits above the low nine and | 2 adds bit 1, which makes -510. Of the low nine
    // bits just that one is set, so Fetch is open below while Cockles stays shut.
    LocalPlayerPrefs::SetInt(SaveSystem::UNLOCKED_MINIGAMES_STATE, ~511 | 2);
    SaveSystem::SetRememberUnlocked(true);
    Boot();
    EXPECT_FALSE(CanUse("Continue"));
    Use("Remember");
    RunSeconds(1);
    EXPECT_FALSE(CanUse("HubActOne") || CanUse("Cockles"));
    EXPECT_TRUE(CanUse("Fetch"));

    // A proper name, but of no scene: Continue must log one error and leave the menu usable, so
    // that New game still works.
    SaveSystem::SetCurrentHub("HubThatIsGone");
    Boot();
    Use("Continue");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("HubThatIsGone")));
    Use("New game");
    EXPECT_TRUE(Reaches("HubActOne"));
}

TEST_F(BootTest, TheReconnectDialogHoldsTheMenuUntilAPadAnswers)
{
    Boot();
    ControllerConnectionHandler::Instance()->SetConnectedUIState(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsTextShown("Please reconnect and Press A"));
    // The dialog must swallow this click. Had it reached the button, the game would be on its way
    // to the hub instead of staying at the title.
    Click(CentreOf("New game"));

    const VirtualPad pad;
    AnswerWithPad(pad);
    EXPECT_FALSE(IsTextShown("Please reconnect"));
    EXPECT_TRUE(Reaches("Title"));
    PressButton(pad, PadButton::South);
    EXPECT_TRUE(Reaches("HubActOne"));

    // Losing the pad is only logged on this platform, and by the one handler that all the scenes have shared.
    pad.Unplug();
    RunFrames(3);
    EXPECT_EQ(CountLogged("Controller Connected : Joystick"), 1);
    EXPECT_EQ(CountLogged("Untracked Controller disconnected 0"), 2);
    EXPECT_FALSE(ControllerConnectionHandler::ControllerInvalid());
}

} // namespace

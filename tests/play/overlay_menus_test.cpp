/*
 * Drives the shell's menus and overlays through simulated input and judges them by the flags,
 * loaded scenes and shown texts that result. The menu tests start in the first hub, lay the main
 * menu scene over it, and compare one string that joins both menu flags with the names of the
 * loaded scenes. The later tests turn to the profile panel and to the overlay that is merged into
 * a minigame, with its help and its ways back. Where a scene is left, the transition stack decides
 * where the player lands, so it matters whether a test pushes, pops or replaces.
 */
#include "content/ui/user_profile_panel.h"
#include "content/ui/widgets.h"
#include "engine/core/time.h"
#include "game/shell/menus/main_menu_manager.h"
#include "game/shell/menus/minigame_select.h"
#include "game/shell/menus/user_profile_set.h"
#include "game/shell/overlay/minigame_origin_info.h"
#include "game/shell/overlay/ui_initializer.h"
#include "game/shell/transitions/scene_transition_info.h"
#include "game/shell/transitions/transition_manager.h"
#include "tests/play/shell_test.h"

using namespace engine;
using namespace test;
using namespace Corvel;
using SceneTransitions::TransitionManager;

namespace {

// Shared steps for the tests below. EnterHub has to come before OpenMenu, because the menu is
// loaded on top of a scene that is already there. m_Starts counts how often the menu has handed
// control back to the hub.
struct OverlayMenusTest : ShellTest {
    void EnterHub()
    {
        // The progress opens the second act and Fetch alone, which is why the select can lead to
        // HubActTwo and Fetch but refuses Cockles. New game still begins in HubActOne.
        BootWithProgress(int(HubFlags::ActTwo), int(MinigameFlags::Fetch));
        Use("New game");
        ASSERT_TRUE(Reaches("HubActOne"));
    }

    /// What a hub does to bring its menu up.
    void OpenMenu()
    {
        MainMenuManager::SetMenuIsActive(true);
        // The buttons are set up in the completion callback, since the menu's instance comes with
        // the scene that is being loaded.
        SceneManager::LoadAsync("MainMenu", LoadMode::Additive).WhenDone([this] {
            MainMenuManager::Instance()->SetUpStartButton([this] { ++m_Starts; });
            MainMenuManager::Instance()->SetUpMinigameSelectButton();
        });
        RunSeconds(1);
    }

    /// The menus' flags and the loaded scenes.
    static std::string MenuState()
    {
        // Flags come first, then scenes in load order, so an open main menu over the hub gives
        // "menu either [HubActOne][MainMenu]". With the select open instead, "menu" drops out and
        // "either" stays.
        std::string state = MainMenuManager::MenuIsActive() ? "menu " : "";
        state += MainMenuManager::MinigameMenuIsActive() ? "either " : "";
        for (const Scene* scene : SceneManager::LoadedScenes())
            state += "[" + scene->Name() + "]";
        return state;
    }

    int m_Starts = 0;
};

TEST_F(OverlayMenusTest, StartHandsOverOnceAndTheMouseOnlyBorrowsTheSelection)
{
    EnterHub();
    OpenMenu();
    EXPECT_EQ(MenuState(), "menu either [HubActOne][MainMenu]");
    // Moving the mouse clears the selection, and the next arrow key brings it back on Start
    // instead of moving on from nowhere.
    MoveMouse({900, 400});
    RunFrames(2);
    EXPECT_EQ(SelectedName(), "");
    PressKey(Key::Down);
    EXPECT_EQ(SelectedName(), "Start");

    PressKey(Key::Enter);
    // Enter has already started the game. These two further requests must be ignored, or m_Starts
    // would reach 2 or the select would load over the hub.
    MainMenuManager::Instance()->StartGame();
    MainMenuManager::Instance()->LoadMinigameSelect();
    RunSeconds(1);
    EXPECT_EQ(m_Starts, 1);
    EXPECT_EQ(MenuState(), "[HubActOne]");
}

TEST_F(OverlayMenusTest, TheSelectStartsAMinigameAboveTheHubAndSurvivesARefusal)
{
    EnterHub();
    OpenMenu();
    Use("Minigames");
    RunSeconds(1);
    EXPECT_EQ(MenuState(), "either [HubActOne][MinigameSelect]");
    EXPECT_FALSE(CanUse("Cockles") || CanUse("HubSailors"));

    auto& play = FindControl("Fetch")->RequireComponent<PlayMinigameButton>();
    // A blank transition info makes the button's load fail. The real one is kept so that the same
    // button can be tried again below, which shows that the refusal has not left the select
    // locked.
    const auto real = std::exchange(play.m_TransitionInfo, Resources::Create<SceneTransitions::SceneTransitionInfo>());
    Use("Fetch");
    RunSeconds(1);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(MenuState(), "either [HubActOne][MinigameSelect]");

    play.m_TransitionInfo = real;
    Use("Fetch");
    ASSERT_TRUE(Reaches("Fetch"));
    EXPECT_EQ(MenuState(), "[Fetch]");
    EXPECT_TRUE(MinigameOriginInfo::FromMainMenu());
    PressKey(Key::Backspace);
    EXPECT_TRUE(Reaches("HubActOne"));
}

TEST_F(OverlayMenusTest, TheMenusGoWithTheHubHoweverItIsLeft)
{
    // Each way out is paired with the scene it must end in. The comma runs two presses in one
    // expression; the last way pops the stack while the select is up, which uncovers the title
    // beneath the hub.
    const std::pair<std::function<void()>, const char*> ways[] = {
        {[this] { Use("Title"); }, "Title"},
        {[this] { PressSignOut(); }, "PreMainMenu"},
        {[this] { Use("Minigames"), Use("HubActTwo"); }, "HubActTwo"},
        {[this] { Use("Minigames"), Use("Back"); }, "HubActOne"},
        {[this] { Use("Minigames"), TransitionManager::Pop(); }, "Title"},
    };
    for (const auto& [leave, scene] : ways) {
        EnterHub();
        OpenMenu();
        leave();
        ASSERT_TRUE(Reaches(scene));
        // The scene's name alone, such as "[Title]", proves both flags cleared and no menu scene
        // left behind.
        EXPECT_EQ(MenuState(), fmt::format("[{}]", scene));
    }
}

TEST_F(OverlayMenusTest, TheReturnButtonLoadsTheSelectAloneUnlessTheMenuIsUp)
{
    EnterHub();
    Spawn<ReturnToMenuButton>();
    OpenMenu();
    PressKey(Key::Backspace);
    RunSeconds(1);
    EXPECT_EQ(MenuState(), "[HubActOne]") << "under the menu the key closes it, as Walk on does";
    EXPECT_EQ(m_Starts, 1);
    PressKey(Key::Backspace);
    EXPECT_EQ(MenuState(), "[MinigameSelect]");
    // The select has replaced the hub on screen, but the hub stays on top of the stack as the
    // place to go back to.
    EXPECT_EQ(TransitionManager::TopStackSceneName(), "HubActOne");
}

TEST_F(OverlayMenusTest, TheProfilePanelShowsTheUserAndEasesIn)
{
    EnterHub();
    SceneObject& canvas = content::MakeScreenCanvas(SceneObject::Create(), content::theme::HUD);
    canvas.SetActive(false);
    UserProfileSet& profile = content::AddUserProfilePanel(canvas);
    canvas.SetActive(true);
    profile.UpdateUserSet();
    EXPECT_TRUE(IsTextShown("Dummy User") && IsTextShown("erases all progress"));
    EXPECT_EQ(profile.m_userProfileImage->GetTexture(), profile.m_userProfileBackupTexture);

    // The panel's starting offset is the measure for the easing. After 16 frames a quarter of the
    // way is done: from an offset of 400, x should be within 0.1 of 300. It must then end at
    // exactly zero.
    const float out = profile.m_userProfileGrp->AnchoredPosition().x;
    profile.LerpIn();
    RunFrames(16);
    EXPECT_NEAR(profile.m_userProfileGrp->AnchoredPosition().x, out * 0.75f, 0.1f);
    RunSeconds(0.3f);
    EXPECT_EQ(profile.m_userProfileGrp->AnchoredPosition(), Vector2{});
}

TEST_F(OverlayMenusTest, HelpReplacesTheOpeningTextClosesAtItsKeyAndCanBeForbidden)
{
    EnterHub();
    // Push keeps the hub on the stack, and the return at the end of this test depends on that.
    TransitionManager::Push("Cockles");
    ASSERT_TRUE(Reaches("Cockles"));
    EXPECT_EQ(MenuState(), "[Cockles]") << "the overlay has merged";
    EXPECT_THAT(ShownTexts(), testing::ElementsAre(testing::HasSubstr("tide"), testing::HasSubstr("How to play")));

    Tap(CentreOf("Help"));
    RunSeconds(3);
    EXPECT_THAT(ShownTexts(),
                testing::UnorderedElementsAre("Cockles", testing::HasSubstr("tide"), testing::HasSubstr("Drag"),
                                              testing::HasSubstr("Arrows"), testing::HasSubstr("stick"),
                                              "The game waits while help is open."));
    PressKey(Key::H);
    RunSeconds(2.5f);
    EXPECT_THAT(ShownTexts(), testing::IsEmpty());

    UIInitializer& initializer = *SceneManager::FindComponent<UIInitializer>();
    PressKey(Key::H);
    initializer.AttachOnUILoaded([&] { initializer.SetHelpAvailable(false); });
    PressKey(Key::H);
    const float forbidden = Time::Now();
    RunSeconds(1);
    EXPECT_THAT(ShownTexts(), testing::IsEmpty());
    // Game time stands still while help holds the game, so a second of frames would leave the two
    // readings equal if the hold had not been lifted.
    EXPECT_GT(Time::Now(), forbidden) << "help that is forbidden while it shows holds the game no longer";

    // Escape is put down without running a frame, so that it and Backspace ask to leave together.
    // A second pop would log the message counted below.
    SetKey(Key::Escape, true);
    PressKey(Key::Backspace);
    ASSERT_TRUE(Reaches("HubActOne"));
    EXPECT_EQ(CountLogged("Unable to Pop"), 0) << "two ways back in one frame leave once";
}

TEST_F(OverlayMenusTest, TheStorysRescueCannotBeLeft)
{
    EnterHub();
    // This swaps the hub out of the stack instead of covering it, unlike the Push used for
    // Cockles.
    TransitionManager::PopAndPush("Sailors");
    ASSERT_TRUE(Reaches("Sailors"));
    const Ref<SceneObject> wayOn = Spawn<NextHubButton>().GetObject();
    EXPECT_EQ(FindControl("Back"), nullptr);
    PressKey(Key::Escape);
    PressKey(Key::Backspace);
    // Had either key been accepted, a scene load would be under way by now.
    EXPECT_FALSE(TransitionManager::IsCurrentlyLoadingScene());
    EXPECT_TRUE(wayOn->IsActiveSelf());
}

TEST_F(OverlayMenusTest, AnOverlaySceneWithoutItsComponentIsAnError)
{
    // The overlay scene still exists and loads, but builds nothing. The definition has to be
    // changed before Start boots the game.
    std::ranges::find(m_Game.scenes, "MinigameUI", &SceneDefinition::name)->build = [](SceneBuilder&) {};
    m_Options.startScene = "Fetch";
    Start();
    // The callback must not run when the component is missing, so being called is itself the
    // failure.
    SceneManager::FindComponent<UIInitializer>()->AttachOnUILoaded([] { ADD_FAILURE() << "called back"; });
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("No MinigameUI found in scene."));
}

} // namespace

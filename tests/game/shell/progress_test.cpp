/*
 * Plays through small stand-alone scenes and checks what the game remembers: unlocks, the current
 * hub, achievements, presence and the signed-in user. Most results are read back from the
 * preferences, others from the log or from events. Tests that need a user call SignIn first, and
 * those that change scene call Destination, which waits for the transition to end before it names
 * the active scene.
 */
#include "engine/storage/files.h"
#include "framework/console_managers/storage/storage_manager.h"
#include "framework/console_managers/users/console_user_manager.h"
#include "framework/persistence/preferences/local_player_prefs.h"
#include "game/shell/achievements/achievement_system_info.h"
#include "game/shell/achievements/presence_system.h"
#include "game/shell/boot/player_login_info_manager.h"
#include "game/shell/progress/progress_hooks.h"
#include "game/shell/progress/save_system.h"
#include "game/shell/progress/save_system_references.h"
#include "game/shell/transitions/transition_manager.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace test;
using namespace Corvel;
using namespace QNT::ConsoleManagers;
using Prefs = QNT::LocalPlayerPrefs;
using SceneTransitions::TransitionManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct ProgressTest : EngineTest {
    ProgressTest()
    {
        for (const char* name : {"Beach", "Title", "PreMainMenu"})
            m_Game.scenes.push_back({name, [](SceneBuilder&) {}});
        m_Game.scenes.push_back({"Hub", [](SceneBuilder& a_Scene) {
                                     a_Scene.Add<CurrentHubManager>("Progress").m_HubToUnlock = HubFlags::Sailors;
                                 }});
        // The table has records for these two achievements only; the achievement test relies on
        // ARTIST having none.
        m_Game.resources.Add<AchievementSystemInfo>("AchievementSystemInfo", [](AchievementSystemInfo& a_Table) {
            a_Table.m_achivementInputData = {{.m_ID = AchievementID::REMEMBER, .m_Total = 1},
                                             {.m_ID = AchievementID::DIGGER, .m_Total = 3}};
        });
        m_Game.afterFirstScene = {TransitionManager::OnApplicationStart};
        Start();
    }

    static PlayerLoginInfoManager& Login() { return *PlayerLoginInfoManager::Instance(); }

    // The first call only brings the login manager into being, and a frame runs before the
    // attempt. The test of the failing sign-in leaves that frame out and gets an error about a
    // missing user module.
    void SignIn()
    {
        Login();
        RunFrames();
        Login().AttemptSignInPlayer(0);
        RunFrames();
    }

    std::string Destination()
    {
        EXPECT_TRUE(RunUntil([] { return !TransitionManager::IsCurrentlyLoadingScene(); }));
        return SceneManager::ActiveScene().Name();
    }
};

TEST_F(ProgressTest, UnlocksAddUpAndAreOnDiskAtOnce)
{
    // The component unlocks its minigame during the frame that follows, so the field can be set
    // after spawning. Fetch is 1 and Cockles is 2, and unlocks are joined as bits, which makes 3.
    Spawn<MinigameUnlocker>().m_MinigameToUnlock = MinigameFlags::Fetch;
    RunFrames();
    SaveSystem::UnlockMinigames(MinigameFlags::Cockles);
    // No frame runs between the unlock and this read, so the file must be written within the call.
    EXPECT_THAT(ReadFile(m_Options.dataFolder / "preferences.json"), HasSubstr(R"("unlocked_minigames_state": 3)"));
    SaveSystem::LockAllMinigames();
    // The default of -1 tells a stored 0 from a key that was removed: locking writes 0.
    EXPECT_EQ(Prefs::GetInt("unlocked_minigames_state", -1), 0);
}

TEST_F(ProgressTest, AHubIsHandedToStorageTwiceAndTheEndingForgetsIt)
{
    SignIn();
    std::vector<std::string> hubsAtHandOver;
    StorageManager& storage = *StorageManager::Instance();
    storage.RegisterNewModule(storage.GetModuleForPlatform(SupportedModulePlatforms::Editor));
    // Reading the preference inside the handler records which hub was stored at the moment of each
    // hand-over. The first comes before the hub's name is written and the second after it, and the
    // ending adds no third.
    storage.OnStorageSavedForUser.Subscribe(
        [&](auto&&...) { hubsAtHandOver.push_back(Prefs::GetString("current_hub_name")); });
    TransitionManager::Push("Hub");
    ASSERT_EQ(Destination(), "Hub");
    EXPECT_EQ(Prefs::GetInt("unlocked_hubs_state"), 4);

    Ending& ending = Spawn<Ending>();
    ending.m_MainMenuScene = Spawn<SceneReference>("Title");
    ending.EndGame();
    EXPECT_EQ(Destination(), "Title");
    // The ending replaces the whole stack, so the player cannot go back from the title to the hub.
    EXPECT_EQ(TransitionManager::SceneStack().size(), 1u);
    EXPECT_EQ(Prefs::GetInt("remember_unlocked_state"), 1);
    EXPECT_FALSE(Prefs::HasKey("current_hub_name"));
    EXPECT_THAT(hubsAtHandOver, ElementsAre("", "Hub"));
}

TEST_F(ProgressTest, LoadingAnswersEachCallerOnceAndOnlyWithAUser)
{
    std::vector<bool> answers;
    // Three calls give two answers. The first has no user and gets false, and the second gets true
    // without needing a frame. The third, made right after a new module is registered, has no
    // answer yet when the list is compared, and must not cause the earlier callers to be answered
    // again.
    const auto load = [&] { SaveSystem::LoadGame([&](bool a_Success) { answers.push_back(a_Success); }); };
    load();
    SignIn();
    load();
    StorageManager::Instance()->RegisterNewModule(std::make_shared<EditorStorageModule>());
    load();
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(ProgressTest, AnAchievementNeedsAUserARecordAndItsTotal)
{
    EXPECT_FALSE(AchievementSystem::UpdateAchievementStatus(AchievementID::DIGGER, 3));
    SignIn();
    EXPECT_FALSE(AchievementSystem::UpdateAchievementStatus(AchievementID::ARTIST, 1));
    EXPECT_EQ(CountLogged("Could not find Achievement : ARTIST"), 1);

    auto& getter = Spawn<AchievementGetter>();
    getter.m_AchievementID = AchievementID::DIGGER;
    // DIGGER has a total of 3, so 2 leaves it open and 3 completes it, which is also stored in the
    // preferences.
    getter.UpdateAchievement(2);
    EXPECT_FALSE(AchievementSystem::HasAchievementCompleted(AchievementID::DIGGER));
    getter.UpdateAchievement(3);
    EXPECT_TRUE(AchievementSystem::HasAchievementCompleted(AchievementID::DIGGER));
    EXPECT_EQ(Prefs::GetInt("achievement5"), 1);
}

TEST_F(ProgressTest, TheNinthRememberedMinigameEarnsItsAchievementDespiteUnknownBits)
{
    SignIn();
    // This bit belongs to none of the nine minigames. If it were counted, the eighth minigame
    // would already make nine, and the check at the top of the last round would fail.
    Prefs::SetInt("minigames_played_from_remember", 1024);
    for (int bit = 0; bit < 9; ++bit) {
        EXPECT_FALSE(Prefs::HasKey("achievement7"));
        SaveSystem::AddMinigamesVisitedFromRemember(MinigameFlags(1 << bit));
    }
    EXPECT_TRUE(Prefs::HasKey("achievement7"));
}

TEST_F(ProgressTest, PresenceSwapsWithItsPreviousRowAndIgnoresMixedFlags)
{
    PresenceSystem::UpdatePresence(PresenceID::MAIN_MENU);
    // There is no previous row yet, so this sets nothing; the total of four settings below depends
    // on that.
    PresenceSystem::SetToLastPressence();
    PresenceSystem::UpdatePresence(MinigameFlags::Dunes);
    // A value of several flags matches no row. It is logged and leaves both the current and the
    // previous row alone, so the two swaps after it go to the main menu and back to Dunes.
    PresenceSystem::UpdatePresence(MinigameFlags::All);
    PresenceSystem::SetToLastPressence();
    PresenceSystem::SetToLastPressence();
    EXPECT_EQ(CountLogged("Setting presence to [PresenceOption [0 | MainMenu | At Main Menu]]"), 2);
    EXPECT_EQ(CountLogged("Setting presence to [PresenceOption [8 | Dunes | Sand surfing]]"), 2);
    EXPECT_EQ(CountLogged("Setting presence to"), 4);
    EXPECT_EQ(CountLogged("Minigame not found presence manager"), 1);
}

TEST_F(ProgressTest, ASignInThatFailsAtOnceLeavesNoController)
{
    Login().AttemptSignInPlayer(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No Console User Module")));
    // The index asked for, 2, must not stay behind after the failure; -1 stands for no controller.
    EXPECT_EQ(Login().PrimaryPlayerJoystickIndex, -1);
}

TEST_F(ProgressTest, OnlyThePrimaryUsersSignOutErasesProgressAndItGetsThroughARunningTransition)
{
    SignIn();
    SaveSystem::UnlockHubs(HubFlags::ActOne);
    // A guest's sign-out is compared with the primary user and must leave the progress in place.
    ConsoleUserManager::Instance()->ConsoleUserSignedOut(std::make_shared<DummyUser>("guest", "Guest"));
    EXPECT_TRUE(Prefs::HasKey("unlocked_hubs_state"));

    TransitionManager::Push("Hub");
    // Other scene requests are refused while a transition runs, but a sign-out has to win: the
    // game ends in PreMainMenu and not in the hub, with both keys gone. After it, automatic
    // sign-in is refused too.
    ConsoleUserManager::Instance()->ConsoleUserSignedOut(Login().UserInfo());
    EXPECT_EQ(Destination(), "PreMainMenu");
    EXPECT_FALSE(Prefs::HasKey("unlocked_hubs_state") || Prefs::HasKey("current_hub_name"));
    EXPECT_FALSE(Login().AttemptAutoSignIn(0));
}

TEST_F(ProgressTest, AFlagTableKeepsItsDictionaryWhenItsListsStopMatching)
{
    auto& hubs = Resources::Create<SaveSystemHubReference>();
    hubs.m_sceneAssetNames = {"Hub"};
    hubs.m_sceneSaveFlags = {HubFlags::Hunters};
    hubs.Validate();
    // One name and no flag no longer pair up. Validate reports that and keeps the dictionary from
    // the last matching lists, so a lookup still works.
    hubs.m_sceneSaveFlags.clear();
    hubs.Validate();
    EXPECT_EQ(hubs.FlagDictionary()->at("Hub"), HubFlags::Hunters);

    auto& minigames = Resources::Create<SaveSystemMiniGameReference>();
    minigames.m_sceneAssetNames = {"Fetch"};
    // These lists have never matched, so there is no older dictionary to keep, and callers must be
    // ready for null.
    EXPECT_EQ(minigames.FlagDictionary(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("with Hub Save Flag"), HasSubstr("with Save Flag")));
}

} // namespace

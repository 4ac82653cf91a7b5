/*
 * Checks the managers for storage, achievements, presence, permissions and profanity filtering.
 * Each takes requests from the game, passes them to its modules and reports back through
 * callbacks, events or the log, and the tests write these down as notes in order of arrival. What
 * matters is often the timing: some answers come inside the request, others in the next frame, and
 * cached ones may bypass the modules. The modules defined here hold an answer back, record what
 * they are sent or refuse a request, so that each path can be reached on purpose.
 */
#include "framework/console_managers/achievements/achievements_manager.h"
#include "framework/console_managers/permissions/permissions_manager.h"
#include "framework/console_managers/presence/game_presence_manager.h"
#include "framework/console_managers/profanity/profanity_filter_manager.h"
#include "framework/console_managers/storage/storage_manager.h"
#include "framework/persistence/preferences/local_player_prefs.h"
#include "tests/framework/console_managers/services_test.h"

using namespace engine;
using namespace test;
using namespace QNT::ConsoleManagers;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

using PlayerServicesTest = ServicesTest;

struct SlowStorage : EditorStorageModule {
    void LoadStorageForUser(const ConsoleUser&, const LoadStorageCallback& a_Callback) override { answer = a_Callback; }
    LoadStorageCallback answer;
};

struct PresenceRecorder : RecordingModule<IGamePresenceModule> {
    using RecordingModule::RecordingModule;
    // Reads the id straight from the user, so it must not be called with an empty one.
    void UpdatePresence(const ConsoleUser& a_User, const PresenceOption& a_Option) override
    {
        m_Notes.push_back(a_User->UserUniqueID() + " " + a_Option.m_PresenceStringID);
    }
};

/// Refuses chat at once, and leaves the rest to the next module.
struct StrictParent : RecordingModule<IPermissionsModule> {
    using RecordingModule::RecordingModule;
    bool CheckForPermission(const PermissionCheckData& a_Request) override
    {
        if (a_Request.m_PermissionType != PermissionType::TEXT_CHAT)
            return false;
        // Noted before the answer, so that a refusal from this module can be told from one out of
        // the cache, which comes without "asked".
        m_Notes.push_back("asked");
        a_Request.FireCallback(false);
        return true;
    }
};

TEST_F(PlayerServicesTest, StorageFailsAtOnceWithoutAModuleAndRaisesItsEventsOnlyWithOne)
{
    auto& storage = Started<StorageManager>();
    storage.OnStorageLoadedForUser.Subscribe([&](auto&, bool, auto&) { m_Notes.push_back("loaded"); });
    storage.OnStorageSavedForUser.Subscribe([&](auto&, bool, auto& a_Data) { m_Notes.emplace_back(AsText(a_Data)); });
    const auto loadAndSave = [&] {
        storage.LoadStorageForUser({}, [&](bool a_Success, auto&) { m_Notes.push_back(a_Success ? "yes" : "no"); });
        storage.SaveStorageForUser({}, {'d'}, [&](bool a_Success) { m_Notes.push_back(a_Success ? "yes" : "no"); });
        return TakeNotes();
    };
    EXPECT_THAT(loadAndSave(), ElementsAre("no", "no"));
    EXPECT_FALSE(storage.IsStorageLoaded());
    // The manager has no module of its own in this test, so the editor's is fetched and registered
    // by hand.
    storage.RegisterNewModule(storage.GetModuleForPlatform(SupportedModulePlatforms::Editor));
    // The caller's callback runs before the event, for loading and saving alike; the sign-in
    // event, by contrast, comes before its callback.
    EXPECT_THAT(loadAndSave(), ElementsAre("yes", "loaded", "yes", "d"));
    storage.UnloadStorage();
    EXPECT_FALSE(storage.IsStorageLoaded());
}

TEST_F(PlayerServicesTest, AFailedLoadCountsAsLoadedAndAnAnswerMayOutliveTheManager)
{
    auto& storage = Started<StorageManager>();
    const auto module = std::make_shared<SlowStorage>();
    storage.RegisterNewModule(module);
    storage.LoadStorageForUser({}, {});
    // The request was made with an empty callback, so this answer also shows that the manager
    // copes with having nobody to tell.
    module->answer(false, {});
    EXPECT_TRUE(storage.IsStorageLoaded());

    storage.LoadStorageForUser({}, [&](bool, auto&) { m_Notes.push_back("answered"); });
    Destroy(storage);
    RunFrames();
    // The caller still gets this answer although the manager has been destroyed, whereas a late
    // sign-in answer is dropped.
    module->answer(true, {});
    EXPECT_THAT(m_Notes, ElementsAre("answered"));
}

TEST_F(PlayerServicesTest, TheEditorModuleCapsAchievementProgressAndCompletesOnce)
{
    const AchievementData digger(4, "Digger", "", "", 5, "", "");
    auto& achievements = Started<AchievementsManager>();
    AchievementsManager::OnAchievementProgressed().Subscribe(
        [&](auto&, int a_Now) { m_Notes.push_back(std::to_string(a_Now)); });
    AchievementsManager::OnAchievementCompleted().Subscribe([&](auto& a_Done) { m_Notes.push_back(a_Done.m_Title); });
    // Without a module this progress is lost: the count later starts from zero, although 5 would
    // have been enough to complete the achievement.
    achievements.UpdateAchievementProgress({}, &digger, 5);
    EXPECT_FALSE(achievements.HasCompletedAchievement(&digger));

    achievements.RegisterNewModule(achievements.GetModuleForPlatform(SupportedModulePlatforms::Editor));
    // The target is 5. Progress goes to 1, then 3; adding INT32_MAX would not fit an int, yet the
    // stored value ends at 5. That step raises the completed event without a progress event, and
    // the last 1 raises nothing.
    for (const int amount : {1, 2, INT32_MAX, 1})
        achievements.UpdateAchievementProgress({}, &digger, amount);
    EXPECT_THAT(m_Notes, ElementsAre("1", "3", "Digger"));
    EXPECT_EQ(QNT::LocalPlayerPrefs::GetInt("Achievement_4"), 5);
    EXPECT_TRUE(achievements.HasCompletedAchievement(&digger));
}

TEST_F(PlayerServicesTest, PresenceReachesALateModuleAndALateUserOnceEach)
{
    SignIn("a");
    auto& presence = Started<GamePresenceManager>();
    presence.UpdatePresence(1);
    presence.SetPresenceOptions({{1, "Menu", "In the menu"}, {2, "Beach", "Walking"}});
    presence.UpdatePresence(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("No presence options exist! Cannot update presence.",
                                          "No presence option with ID [3] exists! Cannot update presence."));
    presence.UpdatePresence(1);
    EXPECT_EQ(CountLogged("Setting presence to [PresenceOption [1 | Menu | In the menu]] (was [])."), 1);

    presence.RegisterNewModule(std::make_shared<PresenceRecorder>(*this));
    presence.UpdatePresence(2);
    presence.UpdatePresence(2);
    SignIn("b");
    // The late module is sent the current "Menu" on registering. "Beach" goes out once although it
    // is set twice, and the late user alone is sent it on signing in.
    EXPECT_THAT(TakeNotes(), ElementsAre("Dummy_a Menu", "Dummy_a Beach", "Dummy_b Beach"));
    presence.ForceRefreshPresence();
    EXPECT_THAT(TakeNotes(), ElementsAre("Dummy_a Beach", "Dummy_b Beach"));

    // An equal option of a new table is another option, so it is sent again.
    presence.SetPresenceOptions({{1, "Menu", "In the menu"}, {2, "Beach", "Walking"}});
    presence.UpdatePresence(2);
    presence.UpdatePresence(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("Dummy_a Beach", "Dummy_b Beach"));
}

TEST_F(PlayerServicesTest, PermissionsComeFromTheFirstWillingModuleOrFromTheCacheAFrameLater)
{
    using enum PermissionType;
    auto& permissions = *PermissionsManager::Instance();
    const auto check = [&](PermissionType a_Type, bool a_WantsPopup, bool a_IgnoreCache = false) {
        permissions.CheckForPermission(
            a_Type, "chat", [&](bool a_Allowed) { m_Notes.push_back(a_Allowed ? "yes" : "no"); }, a_WantsPopup,
            a_IgnoreCache);
        // Marks the end of the call: notes before the bar were answered inside the request, notes
        // after it during the following frame.
        m_Notes.push_back("|");
        RunFrames();
        return TakeNotes();
    };
    permissions.RegisterNewModule(std::make_shared<StrictParent>(*this));
    // Before the first frame no module accepts a voice chat request: this one gets an error and no
    // answer. The same request one frame later is granted, and that grant is not cached.
    EXPECT_THAT(check(VOICE_CHAT, true), ElementsAre("|"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("None of the Permissions Manager Modules")));

    EXPECT_THAT(check(VOICE_CHAT, true), ElementsAre("|", "yes"));
    EXPECT_FALSE(PermissionsManager::HasCachedPermission(VOICE_CHAT));
    EXPECT_THAT(check(TEXT_CHAT, false), ElementsAre("asked", "no", "|"));
    EXPECT_THAT(check(TEXT_CHAT, false), ElementsAre("|", "no"));
    // A cached refusal is not used when a popup is wanted, so the module is asked again. A cached
    // grant serves either way, as the check after the replacement shows, unless the caller asks to
    // ignore the cache.
    EXPECT_THAT(check(TEXT_CHAT, true), ElementsAre("asked", "no", "|"));
    PermissionsManager::AddCachedPermission(TEXT_CHAT, true);
    EXPECT_EQ(CountLogged("You are replacing a cached permission"), 1);
    EXPECT_THAT(check(TEXT_CHAT, true), ElementsAre("|", "yes"));
    EXPECT_THAT(check(TEXT_CHAT, false, true), ElementsAre("asked", "no", "|"));
}

TEST_F(PlayerServicesTest, ARefusalIsExplainedToAListenerOrElseToTheLog)
{
    const std::string message = "You are unable to chat because of permission settings on your account.";
    PermissionsManager::Instance()->ShowErrorPopupManually({.m_ActionNiceName = "chat"});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("event!\nPermission Error\n" + message)));
    PermissionsManager::OnErrorMessageToBeDisplayed().Subscribe([&](auto& a_Title, auto& a_Text) {
        m_Notes = {a_Title, a_Text};
    });
    PermissionsManager::Instance()->ShowErrorPopupManually({.m_ActionNiceName = "chat"});
    EXPECT_THAT(m_Notes, ElementsAre("Permission Error", message));
}

TEST_F(PlayerServicesTest, TheProfanityFilterAnswersAFrameLaterAndRemembersTheLatest250)
{
    const auto filter = [&](const std::string& a_Text) {
        ProfanityFilterManager::Instance()->DetectProfanityAsync(
            a_Text,
            [&](bool, bool, const auto& a_Result, const std::any& a_Context) {
                // The cast needs exactly the type passed in, here the char '!'; any other type
                // would make it throw.
                m_Notes.push_back(a_Result.value_or("none") + std::any_cast<char>(a_Context));
            },
            '!');
        EXPECT_THAT(m_Notes, IsEmpty());
        RunFrames();
        return TakeNotes();
    };
    EXPECT_THAT(filter("bilge"), ElementsAre("bilge!"));
    // Firing an item that has no callback still stores its outcome. With the first flag false the
    // stored text is not handed out, so the next request gets "none".
    ProfanityRequestItem{"bilge"}.FireCallback(false, true, "bilge");
    EXPECT_THAT(filter("bilge"), ElementsAre("none!"));
    ProfanityRequestItem{"bilge"}.FireCallback(true, true, "b***e");
    // These 249 entries and "bilge" make 250, so it is still remembered. One more pushes it out,
    // and the word is judged afresh. Looking it up in between does not renew its place.
    for (int other = 0; other < 249; ++other)
        ProfanityFilterManager::AddCachedItem(std::to_string(other), "", false, true);
    EXPECT_THAT(filter("bilge"), ElementsAre("b***e!"));
    ProfanityFilterManager::AddCachedItem("one more", "", false, true);
    EXPECT_THAT(filter("bilge"), ElementsAre("bilge!"));
}

TEST_F(PlayerServicesTest, AnActionRegisteredByARunningOneRunsInTheFollowingFrame)
{
    auto& filter = Started<ProfanityFilterManager>();
    filter.RegisterFunctionCallOnNextUpdate([&] {
        m_Notes.push_back("outer");
        filter.RegisterFunctionCallOnNextUpdate([&] { m_Notes.push_back("inner"); });
    });
    // The inner action is added while the outer one runs and has to wait for the next frame. The
    // empty third frame shows that each action runs once.
    for (const Lines& expected : {Lines{"outer"}, Lines{"inner"}, Lines{}}) {
        RunFrames();
        EXPECT_EQ(TakeNotes(), expected);
    }
}

} // namespace

/*
 * Checks the managers for multiplayer sessions, voice chat and user profiles, along with the
 * console shims and the telemetry manifest. The manager tests mostly compare two states: without a
 * module, where a request is answered at once with a failure or not at all, and with a recording
 * module, which gets the calls. The recorders are built with the running test and add to its
 * notes, so calls from modules and answers to callbacks end up in one ordered list. TakeNotes
 * empties that list, so each expectation covers what happened since the last one.
 */
#include "engine/core/unicode.h"
#include "framework/console_managers/online/editor_multiplayer_session_module.h"
#include "framework/console_managers/online/multiplayer_session_manager.h"
#include "framework/console_managers/online/ps4_session_attributes_definitions.h"
#include "framework/console_managers/online/user_profile_display_manager.h"
#include "framework/console_managers/online/voice_chat_manager.h"
#include "framework/console_managers/shims/telemetry_events.h"
#include "framework/console_managers/shims/windows10_on_protocol_activated_event_helper.h"
#include "framework/console_managers/shims/xbox_one_input.h"
#include "framework/console_managers/shims/xbox_one_plm.h"
#include "framework/core/extensions/text_extensions.h"
#include "tests/framework/console_managers/services_test.h"

using namespace engine;
using namespace test;
using namespace QNT::ConsoleManagers;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using OnlineServicesTest = ServicesTest;

// Notes the reservation's id alone, which is enough to tell which reservations the manager let
// through to its module.
struct ReservationRecorder : RecordingModule<EditorMultiplayerSessionModule> {
    using RecordingModule::RecordingModule;
    void ReceivedSlotReservationData(const std::string& a_Id, const std::string&) override { m_Notes.push_back(a_Id); }
};

struct VoiceRecorder : RecordingModule<IVoiceChatModule> {
    using RecordingModule::RecordingModule;
    void StartVoiceChat(const VoiceChatCallback&) override { m_Notes.push_back("start"); }
    void EndVoiceChat() override { m_Notes.push_back("end"); }
    void UpdateLoop() override { m_Notes.push_back("frame"); }
    VoiceChatUsers GetVoiceChatUsers() override { return {}; }
    void RemoveUserFromChatChannel(const ConsoleUser&, int, const VoiceChatCallback&) override {}
    void RemoveUserFromAllChatChannels(const ConsoleUser&, const ChannelsLeftCallback&) override {}
    void MultiplayerSessionUpdated(const MultiplayerSession& a_Session) override
    {
        m_Notes.push_back(a_Session ? a_Session->SessionID() : "no session");
    }
    void AddUserToChatChannel(const ConsoleUser& a_User, int, const VoiceChatCallback&) override
    {
        m_Notes.push_back(a_User->UserUniqueID());
        // Signing the user out here changes the list of users while the manager is still going
        // through it to add them. The test expects "Dummy_b" after "Dummy_a", so nobody may be
        // skipped.
        ServicesTest::Users().ConsoleUserSignedOut(a_User);
    }
};

struct ProfileRecorder : RecordingModule<IUserProfileDisplayModule> {
    using RecordingModule::RecordingModule;
    // The comma operator adds the note first and then returns true, which tells the manager that
    // this module has taken the request.
    bool ShowUserProfile(const ConsoleUser&, const std::string& a_ID) override { return m_Notes.push_back(a_ID), true; }
    bool GetUserIconAsync(const ConsoleUser&, const std::string&, UserIconSize,
                          const UserIconCallback& a_Answer) override
    {
        // Stores the callback, then returns true: the request is taken, but its answer waits until
        // the test calls it.
        return answer = a_Answer, true;
    }
    UserIconCallback answer;
};

TEST_F(OnlineServicesTest, SessionsAnswerAtOnceWithAndWithoutTheirModule)
{
    auto& sessions = *MultiplayerSessionManager::Instance();
    const auto data = std::make_shared<GenericJoinMultiplayerSessionData>("id");
    const SessionCallback note = [&](MultiplayerSessionErrorStatus a_Status, MultiplayerSession a_Session) {
        m_Notes.push_back(fmt::format("{} {}", int(a_Status), a_Session ? a_Session->SessionID() : "none"));
    };
    const auto askForEverything = [&] {
        sessions.CreateNewMultiplayerSession({}, MultiplayerSessionVisibility::Friends, "id", 2, {}, note);
        sessions.JoinExistingMultiplayerSession({}, data, note);
        sessions.ReserveSlotForUser({}, {}, "bo", [&](bool, auto&, auto& a_Target) { m_Notes.push_back(a_Target); });
        sessions.LeaveSession({}, {}, [&](bool a_Left) { m_Notes.push_back(a_Left ? "left" : "stayed"); });
        return TakeNotes();
    };
    // Four requests give three notes, because a reservation without a module is not answered at
    // all. The failed join still leaves its data behind as the last joined, as the next check
    // shows.
    EXPECT_THAT(askForEverything(), ElementsAre("3 none", "3 none", "stayed"));
    EXPECT_EQ(sessions.LastJoinedMultiplayerSessionData(), data);
    RunFrames();
    EXPECT_THAT(askForEverything(), ElementsAre("0 EditorSession", "0 EditorSession", "bo", "left"));
    EXPECT_FALSE(sessions.CurrentMultiplayerSession());
}

TEST_F(OnlineServicesTest, OnlyTheLatestInviteIsKeptUntilTheGameIsReady)
{
    auto& sessions = Started<MultiplayerSessionManager>();
    const JoinSessionData first = std::make_shared<EditorCheatInviteMultiplayerSessionData>(),
                          second = std::make_shared<EditorCheatInviteMultiplayerSessionData>();
    std::vector<JoinSessionData> delivered;
    sessions.OnJoinMultiplayerFromInvite.Subscribe([&](JoinSessionData a_Data) { delivered.push_back(a_Data); });
    sessions.OnAcceptedJoinMultiplayerSessionInvite(first);
    sessions.OnAcceptedJoinMultiplayerSessionInvite(second);
    sessions.ReadyForGameInviteEvents();
    sessions.ReadyForGameInviteEvents();
    sessions.OnAcceptedJoinMultiplayerSessionInvite(first);
    // The second invite replaces the first while both wait. Becoming ready delivers it, and the
    // repeated call delivers nothing more. Readiness then lasts, so the final invite arrives
    // without another call.
    EXPECT_THAT(delivered, ElementsAre(second, first));
}

TEST_F(OnlineServicesTest, AReservationCountsOnlyForTheLastValidPrimaryUser)
{
    auto& sessions = *MultiplayerSessionManager::Instance();
    sessions.RegisterNewModule(std::make_shared<ReservationRecorder>(*this));
    // No user has signed in yet, so there is nobody this reservation could belong to and it is
    // dropped.
    sessions.ReceivedSlotReservationData("too early", "Dummy_a");
    // Signing "a" in and straight out leaves no primary user but keeps "a" as the last valid one,
    // which is what reservations are matched against.
    Users().ConsoleUserSignedOut(SignIn("a"));
    sessions.ReceivedSlotReservationData("another's", "Dummy_b");
    sessions.ReceivedSlotReservationData("ours", "Dummy_a");
    EXPECT_THAT(m_Notes, ElementsAre("ours"));
}

TEST_F(OnlineServicesTest, VoiceChatCompletesAtOnceWithoutAModuleAndFollowsTheSessionWithOne)
{
    SignIn("a");
    SignIn("b");
    auto& voice = Started<VoiceChatManager>();
    const VoiceChatCallback done = [&] { m_Notes.push_back("done"); };
    voice.StartVoiceChat(done);
    voice.AddUserToChatChannel({}, 1, done);
    voice.RemoveUserFromChatChannel({}, 1, done);
    // Unlike the three calls before it, this one does not call back when there is no module.
    voice.RemoveUserFromAllChatChannels({}, [&](auto&) { m_Notes.push_back("never"); });
    EXPECT_THAT(TakeNotes(), ElementsAre("done", "done", "done"));
    EXPECT_FALSE(voice.IsVoiceChatPossible() || voice.GetVoiceChatUsers());

    voice.RegisterNewModule(std::make_shared<VoiceRecorder>(*this));
    // Initialising again must not double the reaction to a session change: "no session" is
    // expected once.
    voice.Initialise();
    voice.StartVoiceChat(done);
    MultiplayerSessionManager::Instance()->SetCurrentMultiplayerSession(nullptr);
    voice.AddAllLocallySignedInUsersToChatClient(1);
    RunFrames();
    voice.EndVoiceChat();
    // No "done" appears because the recorder takes the callbacks without calling them. The single
    // "frame" comes from the one frame run before the chat ends.
    EXPECT_THAT(TakeNotes(), ElementsAre("start", "no session", "Dummy_a", "Dummy_b", "frame", "end"));
}

TEST_F(OnlineServicesTest, TheFirstWillingModuleShowsProfilesAndOnlyFetchedPicturesAreCached)
{
    auto& profiles = Started<UserProfileDisplayManager>();
    const auto fetch = [&](UserIconSize a_Size) {
        profiles.GetUserIconAsync({}, "bo", a_Size, [&](bool a_Ok, auto) { m_Notes.push_back(a_Ok ? "yes" : "no"); });
        return TakeNotes();
    };
    EXPECT_THAT(fetch(UserIconSize::Small), ElementsAre("no"));

    const auto module = std::make_shared<ProfileRecorder>(*this);
    profiles.RegisterNewModule(module);
    // Registered twice, the module still notes "bo" once, because the first module to accept ends
    // the search.
    profiles.RegisterNewModule(module);
    profiles.ShowUserProfile({}, "bo");
    EXPECT_THAT(TakeNotes(), ElementsAre("bo"));
    // The failure comes first for a reason: if it were cached, the second round would be answered
    // at once instead of leaving the notes empty. The success is cached even though its picture is
    // null, so the Small fetch after the loop needs no module.
    for (const bool success : {false, true}) {
        EXPECT_THAT(fetch(UserIconSize::Small), IsEmpty());
        module->answer(success, nullptr);
        EXPECT_THAT(TakeNotes(), ElementsAre(success ? "yes" : "no"));
    }
    EXPECT_THAT(fetch(UserIconSize::Small), ElementsAre("yes"));
    EXPECT_THAT(fetch(UserIconSize::Large), IsEmpty());

    Destroy(profiles);
    RunFrames();
    // The Large request is still open when the manager is destroyed, and its answer reaches the
    // caller all the same.
    module->answer(true, nullptr);
    EXPECT_THAT(TakeNotes(), ElementsAre("yes"));
}

TEST_F(OnlineServicesTest, TheConsoleShimsAnswerAsIfNothingWereThere)
{
    static_assert(int(XboxOneKeyCode::Gamepad1ButtonB) == 351 && int(XboxOneKeyCode::Gamepad8ButtonDPadRight) == 505);
    Windows10OnProtocolActivatedEventHelper::SetCurrentProtocolActivatedUri("corvel://beach");
    // Added after the URI was set, the listener must not be told of it; a call would fail the
    // test.
    Windows10OnProtocolActivatedEventHelper::AddOnProtocolActivatedEventListener([](auto&) { ADD_FAILURE(); });
    EXPECT_FALSE(XboxOneInput::IsGamepadActive(0) || XboxOnePLM::AmConstrained());
    EXPECT_EQ(XboxOnePLM::GetPreviousExecutionState(), XboxOneApplicationExecutionState::Running);
    EXPECT_THAT(PS4SessionAttributesDefinitions::Instance()->AttributeDefinitions(), IsEmpty());
}

TEST(TelemetryManifest, IsWellFormedAndDeclaresItsEvents)
{
    using QNT::StringExtensions::CountString;
    const std::string& manifest = DataPlatform::EventsManifest::Data();
    EXPECT_EQ(CountString(manifest, "<Event Name="), 23);
    EXPECT_EQ(CountString(manifest, R"(Domain="Custom" Version="0")"), 22);

    // Taking away innermost elements, again and again, leaves only the declaration of a well-formed document.
    std::string rest = manifest;
    // Each pass removes the elements that have no child elements left: "<a><b /></a>" loses "<b
    // />" first and "<a></a>" in the next pass. The back reference demands a matching end tag, so
    // a mismatched pair stays and fails the comparison. Eight passes limit the nesting to eight
    // levels.
    for (int depth = 0; depth < 8; ++depth)
        rest = RegexReplace(rest, R"(<(\w+)( [\w:]+="[^"<&]*")*( />|>[^<&]*</\1>))", "");
    // The declaration survives since its "<" is followed by "?", which the pattern does not accept
    // as the start of a name.
    EXPECT_EQ(rest, "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n");
}

} // namespace

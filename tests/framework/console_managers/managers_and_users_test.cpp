/*
 * Checks how console managers start, hand work to their modules and shut down, and how users sign
 * in and out. In the manager tests, modules write two-character marks to the log, and the fixture
 * joins these so that one comparison covers both which calls came and in what order. In the user
 * tests, callbacks and events leave notes that TakeNotes hands over between steps. Much depends on
 * when a frame runs, since a manager reached before the first frame holds its modules and actions
 * back until then.
 */
#include "engine/core/errors.h"
#include "engine/render/texture.h"
#include "framework/console_managers/console_manager_load_next_scene.h"
#include "framework/console_managers/users/editor_console_user_module.h"
#include "tests/framework/console_managers/services_test.h"

using namespace engine;
using namespace test;
using namespace QNT::ConsoleManagers;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The name must be one character long, or ModuleHistory passes over the marks logged here.
struct NamedModule : IRootConsoleModule {
    explicit NamedModule(std::string a_Name) : name(std::move(a_Name)) {}

    void Initialise(Component&) override { Log::Message("+" + name); }
    void Shutdown() override { Log::Message("-" + name); }
    void UpdateLoop() override
    {
        if (onUpdate)
            onUpdate();
    }

    std::string name;
    std::function<void()> onUpdate;
};

// Each letter makes a type of its own, so Manager<'a'> and Manager<'b'> have separate instances.
// The requested platform makes no difference to the module returned.
template <char NAME> struct Manager : ModularManagerBase<Manager<NAME>, IRootConsoleModule> {
    std::shared_ptr<IRootConsoleModule> GetModuleForPlatform(SupportedModulePlatforms) override
    {
        return std::make_shared<NamedModule>(std::string{NAME});
    }
};

/// Answers when the test says so.
struct SlowUserModule : EditorConsoleUserModule {
    // Declaring this name hides the base's other overloads, which the using line below brings
    // back.
    void SignInPrimaryUser(const SignInCallback& a_Callback, int) override { answer = a_Callback; }
    void SignInSecondaryUser(const SignInCallback& a_Callback, int) override { answer = a_Callback; }
    void DoChangePrimaryUser() override { throw NotSupportedError("One user only."); }
    using EditorConsoleUserModule::SignInPrimaryUser;

    SignInCallback answer;
};

struct ManagersTest : ServicesTest {
    // Takes log entries of exactly two characters, such as "+a" or "!1", in log order; longer
    // messages drop out.
    std::string ModuleHistory() const
    {
        std::string history;
        for (const LogEntry& entry : m_Log)
            history += entry.text.size() == 2 ? entry.text : "";
        return history;
    }
};

struct UsersTest : ServicesTest {
    SignInCallback Note()
    {
        return [this](bool a_Success, ConsoleUser a_User) {
            m_Notes.push_back(fmt::format("{} {}", a_Success, a_User ? a_User->UserUniqueID() : "nobody"));
        };
    }

    // Shift and control are not released here, so a plain press of Z has to be tested before the
    // first chord.
    void PressChord()
    {
        SetKey(Key::LeftShift, true);
        SetKey(Key::LeftControl, true);
        PressKey(Key::Z);
    }
};

TEST_F(ManagersTest, TheBootSceneInitialisesItsManagersInOrderAndHopsOn)
{
    const auto addHop = [](SceneBuilder& a_Scene) { a_Scene.Add<ConsoleManagerLoadNextScene>("Hop"); };
    m_Game.scenes = {{"scConsoleManagersInit",
                      [&](SceneBuilder& a_Scene) {
                          // The letters run against the order of placing, so "+b+a" shows that the
                          // scene's order counts and not the name.
                          a_Scene.Add<Manager<'b'>>("First");
                          addHop(a_Scene);
                          a_Scene.Add<Manager<'a'>>("Second");
                      }},
                     {"scPreMainMenu", addHop}};
    Start();
    RunFrames(2);
    EXPECT_EQ(ModuleHistory(), "+b+a");
    EXPECT_EQ(Manager<'a'>::Instance()->Name(), "Second");
    EXPECT_EQ(ConsoleManagerLoadNextScene::LastVisit().m_LoadedFromScene, "scPreMainMenu");
    EXPECT_FALSE(SceneManager::IsLoading());
    EXPECT_EQ(CountLogged("Module to register for platform [Unknown] is null for manager [QNT::"), 1);

    // With the game running, a manager made on demand is initialised inside Instance(), with no
    // frame in between.
    Manager<'c'>::Instance();
    EXPECT_EQ(ModuleHistory(), "+b+a+c");
}

TEST_F(ManagersTest, ModulesAndActionsWaitForInitialisationWhichHappensOnce)
{
    // Destroyed before its first frame, this manager leaves neither "+x" nor "-x" in the history.
    DestroyImmediately(Manager<'x'>::Instance()->GetObject());
    auto& manager = *Manager<'a'>::Instance();
    manager.RegisterNewModule(std::make_shared<NamedModule>("1"));
    manager.FireOnInitialisedOrNow([] { Log::Message("!1"); });
    EXPECT_EQ(ModuleHistory(), "");
    RunFrames();
    manager.Initialise();
    manager.RegisterNewModule(std::make_shared<NamedModule>("2"));
    manager.FireOnInitialisedOrNow([] { Log::Message("!2"); });
    EXPECT_EQ(manager.GetModuleOfType<NamedModule>()->name, "1");
    DestroyImmediately(manager);
    // The first frame initialises the waiting module 1, then the manager's own module a, then runs
    // the waiting action. The second Initialise adds nothing. Module 2 and its action no longer
    // wait, and shutdown follows the order of registration: 1, a, 2.
    EXPECT_EQ(ModuleHistory(), "+1+a!1+2!2-1-a-2");
}

TEST_F(ManagersTest, AModuleMayRegisterOthersWhileTheListIsWalked)
{
    auto& root = Started<RootConsoleManager>();
    const auto module = std::make_shared<NamedModule>("1");
    module->onUpdate = [&] { root.RegisterNewModule(std::make_shared<NamedModule>("2")); };
    root.RegisterNewModule(module);
    root.RegisterNewModule(module);
    RunFrames(2);
    // The same module registered twice is initialised twice and updated twice a frame. Each update
    // adds one module "2", so two frames give four, and the list grows while it is being walked.
    EXPECT_EQ(ModuleHistory(), "+1+1+2+2+2+2");
}

TEST_F(ManagersTest, AMissingConfigurationIsReportedOnceAndAMissingManifestEveryTime)
{
    for (int read = 0; read < 2; ++read)
        EXPECT_EQ(RootConsoleManager::Instance()->ConsoleManagerConfig().EventsManifestString(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[ConsoleManagerConfig]"), HasSubstr("not hooked up"),
                                          HasSubstr("not hooked up")));
}

TEST_F(UsersTest, BeforeTheRootHasStartedSignInFailsAtOnce)
{
    Users().SignInPrimaryUser({}, 0);
    Users().SignInPrimaryUser(Note(), 0);
    EXPECT_THAT(TakeNotes(), ElementsAre("false nobody"));
    EXPECT_THAT(TakeErrors(), ElementsAre("No Console User Module to handle this sign in request!"));
    EXPECT_FALSE(Users().CanAutoSignIn() || Users().GetAllUsersKnownToConsole());
    RunFrames();
    EXPECT_TRUE(Users().CanAutoSignIn());
    EXPECT_EQ(Users().GetAllUsersKnownToConsole()->at(0)->UserUniqueID(), "DummyDummy");
}

TEST_F(UsersTest, AnAnswerInsideTheRequestComesOneFrameLaterAfterTheEvent)
{
    Started<ConsoleUserManager>().OnConsoleUserSignedIn.Subscribe([&](auto&) { m_Notes.push_back("event"); });
    Users().SignInPrimaryUser(Note(), 3);
    Users().SignInPrimaryUser(Note(), 3);
    EXPECT_FALSE(Users().PrimaryUser());
    RunFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("event", "true Dummy_3", "event", "true Dummy_3"));
    EXPECT_EQ(Users().PrimaryUser(), Users().AllUsers().at(1));
    EXPECT_THROW(Users().SignInSecondaryUser(Note(), 1), NotImplementedError);
}

TEST_F(UsersTest, ALateAnswerComesAtOnceUnlessTheManagerHasGone)
{
    const auto module = std::make_shared<SlowUserModule>();
    const ConsoleUser ann = std::make_shared<DummyUser>("ann", "Ann"), bo = std::make_shared<DummyUser>("bo", "Bo");
    // Registered ahead of the first frame, the slow module comes before the manager's own and gets
    // the requests. The manager's own then counts as a second, different module, hence the error.
    Users().RegisterNewModule(module);
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Registering multiple different Console User Modules")));

    Users().SignInPrimaryUser(Note(), 0);
    module->answer(true, ann);
    Users().SignInSecondaryUser(Note(), 1);
    module->answer(true, bo);
    EXPECT_EQ(Users().PrimaryUser(), ann);
    Users().SignInPrimaryUser(Note(), 0);
    // A failed sign-in clears the primary user but not the record of the last valid one.
    module->answer(false, nullptr);
    EXPECT_THAT(TakeNotes(), ElementsAre("true ann", "true bo", "false nobody"));
    EXPECT_FALSE(Users().PrimaryUser());
    EXPECT_EQ(Users().LastValidPrimaryUser(), ann);

    // The module throws NotSupportedError; the manager turns that into a log entry, and its list
    // of users is empty afterwards.
    Users().DoChangePrimaryUser();
    EXPECT_EQ(CountLogged("Change primary user not supported on this module."), 1);
    EXPECT_THAT(Users().AllUsers(), IsEmpty());

    Destroy(Users().GetObject());
    RunFrames();
    // The test still owns the module and with it the stored callback, so the callback can be
    // called after its manager is gone. It must then do nothing.
    module->answer(true, ann);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(UsersTest, TheChordSignsOutThePrimaryUserOnly)
{
    const ConsoleUser first = SignIn("a"), second = SignIn("b");
    std::vector<std::vector<ConsoleUser>> reports;
    Users().OnConsoleUsersSignedOut.Subscribe([&](const auto& a_Users) { reports.push_back(a_Users); });
    PressKey(Key::Z);
    EXPECT_THAT(reports, IsEmpty());
    PressChord();
    PressChord();
    EXPECT_FALSE(Users().PrimaryUser());
    Users().ConsoleUsersSignedOut(Users().AllUsers());
    // The user who signed in last is primary, so the first chord reports "b". The second chord
    // finds no primary user and reports nothing; the direct call then signs out "a", the one left.
    EXPECT_THAT(reports, ElementsAre(ElementsAre(second), ElementsAre(first)));
    EXPECT_THAT(Users().AllUsers(), IsEmpty());
}

TEST_F(UsersTest, PicturesAreKeptByIdAndSizeAndBlocksCountBothWays)
{
    const auto picture = std::make_shared<Texture>(1, 1, TextureFormat::Rgba8);
    ConsoleUserManager::SetCachedUserImageForUser(SignIn("a"), UserIconSize::Large, picture);
    EXPECT_EQ(ConsoleUserManager::GetCachedUserImageForUser(SignIn("a"), UserIconSize::Large), picture);
    EXPECT_FALSE(ConsoleUserManager::GetCachedUserImageForUser(SignIn("a"), UserIconSize::Small));

    const BlockedPlayerIds strict{"1", {"0", "2"}}, blocked{"2"};
    // Player 1 blocks 0 and 2, while player 2 blocks nobody: a block on one side is enough,
    // whichever side is asked.
    EXPECT_TRUE(strict.BlockedEachOther(blocked) && blocked.BlockedEachOther(strict));
    EXPECT_FALSE(strict.BlockedEachOther(Users().GetBlockedPlayers()));
}

} // namespace

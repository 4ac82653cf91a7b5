/*
 * Tests how singletons are registered, found, created on demand and carried over scene changes,
 * and how a component pool grows. Small types declared here stand for the different cases, and the
 * fixture starts a game with two scenes. The load helper also runs a frame, so checks after it see
 * the new scene in effect.
 */
#include "framework/core/singletons/component_pool_manager.h"
#include "framework/core/singletons/static_behaviour_events.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace test;
using namespace QNT;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

namespace {

struct Lamp : ComponentSingleton<Lamp> {};
// Names Lamp as the singleton type without being a Lamp, so registering it has to fail with an
// error.
struct Impostor : ComponentSingleton<Lamp> {};

/// Never registers itself, so only a search can find it.
struct Shy : ComponentSingleton<Shy> {
    void OnComponentCreated() override {}
};

// The using declaration opens the creation flag to the tests.
struct Keeper : PersistentComponentSingleton<Keeper> {
    using PersistentComponentSingleton::m_AutoCreatedInstance;
};

struct Voice : Component {};
struct Choir : ComponentPoolManager<Choir, Voice> {
    using ComponentPoolManager::GetFreeComponent;
};

struct SingletonTest : EngineTest {
    SingletonTest()
    {
        m_Game.scenes = {{"First", [](SceneBuilder&) {}}, {"Second", [](SceneBuilder&) {}}};
        Start();
    }

    void Load(const char* a_Scene, LoadMode a_Mode = LoadMode::Single)
    {
        SceneManager::Load(a_Scene, a_Mode);
        RunFrames();
    }
};

TEST_F(SingletonTest, TheFirstOfASceneRegistersAndTheSecondLivesOnWithAWarning)
{
    EXPECT_FALSE(Lamp::Instance());
    const Ref first = Spawn<Lamp>();
    // The object is named because the warning must tell where the surplus component sits. The
    // component itself is not removed.
    const Ref second = SceneObject::Create("Spare").AddComponent<Lamp>();
    RunFrames();
    EXPECT_EQ(Lamp::Instance(), first);
    EXPECT_TRUE(second);
    EXPECT_EQ(CountLogged("Lamp] already exists, and you are trying to create another one on Object [Spare]."), 1);

    Load("Second");
    // The registration ends with its scene, so a new Lamp can take the place.
    EXPECT_FALSE(Lamp::Instance());
    const Ref next = Spawn<Lamp>();
    EXPECT_EQ(Lamp::Instance(), next);
}

TEST_F(SingletonTest, AComponentOfAnotherTypeIsRefused)
{
    Spawn<Impostor>();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("ComponentSingleton")));
    EXPECT_FALSE(Lamp::Instance());
}

TEST_F(SingletonTest, OnlyTheSlowAccessSearchesASecondTime)
{
    const Ref first = Spawn<Shy>();
    EXPECT_EQ(Shy::Instance(), first);
    // Instance has already made its one search, so it stays empty even when another component
    // exists. The slow access searches again.
    DestroyImmediately(*first);
    const Ref second = Spawn<Shy>();
    EXPECT_FALSE(Shy::Instance());
    EXPECT_EQ(Shy::SlowAccessInstance(), second);
}

TEST_F(SingletonTest, APersistentOneIsMadeOnDemandAndOutlivesScenesAsDoesItsDuplicate)
{
    const Ref<Keeper> keeper = Keeper::Instance();
    EXPECT_THAT(keeper->Name(), EndsWith("Keeper_AutoCreated"));
    EXPECT_TRUE(keeper->m_AutoCreatedInstance);
    // A component spawned by hand does not carry the flag, does not replace the first one and is
    // not destroyed either.
    const Ref duplicate = Spawn<Keeper>();
    EXPECT_FALSE(duplicate->m_AutoCreatedInstance);

    Load("Second");
    EXPECT_EQ(Keeper::Instance(), keeper.Get());
    EXPECT_TRUE(keeper && duplicate);
    EXPECT_EQ(CountLogged("auto-created"), 1);
}

TEST_F(SingletonTest, TheRelayPassesOnFramesSingleLoadsAndTheQuitAfterWhichNothingIsMade)
{
    std::vector<std::string> heard;
    StaticBehaviourEvents& relay = *StaticBehaviourEvents::Instance();
    relay.OnFrameUpdate.Subscribe([&] { heard.push_back("frame"); });
    relay.OnLevelLoaded.Subscribe([&](int a_Index) { heard.push_back(fmt::format("level {}", a_Index)); });
    relay.OnAppQuit.Subscribe([&] {
        heard.push_back(StaticBehaviourEvents::IsApplicationQuitting() ? "quitting" : "not yet");
        // During the quit an on-demand singleton returns nothing instead of creating a new object.
        EXPECT_FALSE(Keeper::Instance());
    });
    // Second has index 1 in the scene list. The additive load adds a frame to the list but no
    // level entry.
    Load("Second");
    Load("First", LoadMode::Additive);
    Stop();
    EXPECT_THAT(heard, ElementsAre("level 1", "frame", "frame", "quitting"));
}

TEST_F(SingletonTest, APoolGrowsByTenAndReusesTheFirstFreeMember)
{
    Choir& choir = Spawn<Choir>();
    const auto voices = [&] { return choir.GetObject().GetComponents<Voice>(); };
    // The list is taken once, before any request. Each request returns the next member, and
    // handing it out marks it as used, so ten requests do not enlarge the pool.
    for (Voice* voice : voices())
        EXPECT_EQ(&choir.GetFreeComponent(), voice);
    ASSERT_EQ(voices().size(), 10u);

    // With all ten in use, another ten are added and the first of them, at index 10, is returned.
    const Voice& eleventh = choir.GetFreeComponent();
    ASSERT_EQ(voices().size(), 20u);
    EXPECT_EQ(&eleventh, voices()[10]);
    EXPECT_TRUE(eleventh.IsEnabled());
    // Disabling a member frees it. Index 3 comes before the unused ones from 11 on, so it is
    // chosen first.
    voices()[3]->SetEnabled(false);
    EXPECT_EQ(&choir.GetFreeComponent(), voices()[3]);
}

} // namespace

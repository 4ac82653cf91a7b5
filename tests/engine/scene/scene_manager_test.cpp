/*
 * Runs scene loads, unloads and merges, and the resource store, against a small game of three
 * scenes named A, B and C. The fixture gives each scene a probe and an asset, and its listeners
 * write scene events into the same trace as the probes, so one comparison covers the order of
 * both. Tests make their requests first and run frames afterwards, because a queued request takes
 * effect only while frames run. Loaded() then condenses the set of loaded scenes into one string.
 */
#include "tests/engine/scene/probe.h"
#include "tests/support/engine_test.h"

using namespace engine;
using testing::ElementsAre, testing::SizeIs;

namespace {

struct SceneManagerTest : test::Tracing, test::EngineTest {
    void SetUp() override
    {
        // The order here is the build order: A has index 0 and is the scene that Start loads, and
        // C has index 2.
        for (const char* name : {"A", "B", "C"}) {
            m_Game.scenes.push_back({name, [this, name](SceneBuilder& a_Scene) {
                                         AddProbe(a_Scene.Add(name));
                                         m_Assets[name] = a_Scene.AddAsset<TextAsset>();
                                     }});
        }
        // The listeners subscribe before the first scene loads, so the trace also holds the
        // "active A" and "loaded A" of the start itself.
        m_Game.beforeFirstScene = {[this] {
            SceneManager::OnSceneLoaded().Subscribe([this](Scene& a_Scene, LoadMode) { Note("loaded", a_Scene); });
            SceneManager::OnSceneUnloaded().Subscribe([this](Scene& a_Scene) { Note("unloaded", a_Scene); });
            SceneManager::OnActiveSceneChanged().Subscribe([this](Scene*, Scene& a_Scene) { Note("active", a_Scene); });
        }};
        m_Game.afterFirstScene = {[this] { m_Trace.push_back("hook"); }};
        Start();
    }

    void Note(const std::string& a_What, const Scene& a_Scene) { m_Trace.push_back(a_What + " " + a_Scene.Name()); }

    // Joins the names in load order, with the active scene in brackets: A active with B loaded
    // beside it gives "[A]B".
    static std::string Loaded()
    {
        std::string names;
        for (const Scene* scene : SceneManager::LoadedScenes())
            names += scene == &SceneManager::ActiveScene() ? "[" + scene->Name() + "]" : scene->Name();
        return names;
    }

    // The asset that each scene made at its last load, by scene name. A reference tests false once
    // its asset is destroyed, which shows whether a scene took its assets with it.
    std::map<std::string, Ref<TextAsset>> m_Assets;
};

TEST_F(SceneManagerTest, ASingleLoadReplacesEverythingButTheSurvivors)
{
    EXPECT_THAT(Take(), ElementsAre("A.created", "A.enabled", "active A", "loaded A", "hook", "A.start"));
    const Ref<SceneObject> kept = SceneObject::Create().AddChild("kept");
    const Ref<SceneObject> hidden = SceneObject::Create();
    const Ref<SceneObject> ordinary = SceneObject::Create();
    kept->KeepAcrossSceneLoads();
    hidden->SetHideFlags(HideFlags::HideAndDontSave);

    SceneManager::Load("C");
    // The load is only queued so far, so A must still be there until a frame runs.
    EXPECT_EQ(Loaded(), "[A]");
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("A.disabled", "A.destroyed", "unloaded A", "C.created", "C.enabled", "active C",
                                    "loaded C", "C.start", "C.fixed", "C.frame", "C.late"));
    EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 2);
    EXPECT_TRUE(kept && hidden);
    // Passes only if both are gone: the object without a mark and the asset that belonged to A.
    EXPECT_FALSE(ordinary || m_Assets["A"]);
}

TEST_F(SceneManagerTest, AHeldLoadKeepsTheQueueBehindItWaiting)
{
    const AsyncOperation held = SceneManager::LoadAsync("B", LoadMode::Additive);
    held.SetAllowActivation(false);
    const AsyncOperation unload = SceneManager::UnloadAsync("A");
    // Three frames would be enough for the unload if it could overtake the load; A must still be
    // loaded after them.
    RunFrames(3);
    EXPECT_EQ(Loaded(), "[A]");
    // A held load stops at 0.9; the rest comes with its activation.
    EXPECT_FLOAT_EQ(held.Progress(), 0.9f);
    EXPECT_TRUE(SceneManager::IsLoading());

    held.SetAllowActivation(true);
    RunFrames();
    EXPECT_TRUE(held.IsDone() && unload.IsDone());
    EXPECT_EQ(Loaded(), "[B]");
}

TEST_F(SceneManagerTest, MergedObjectsAndAssetsLiveAndDieWithTheirNewScene)
{
    SceneManager::Load("B", LoadMode::Additive);
    RunFrames();
    EXPECT_EQ(Loaded(), "[A]B");
    const Ref<SceneObject> moved = SceneManager::FindObject("B");
    SceneManager::MergeScenes(*SceneManager::FindScene("B"), SceneManager::ActiveScene());
    RunFrames();
    EXPECT_EQ(Loaded(), "[A]");
    EXPECT_EQ(moved->GetScene().Name(), "A");
    EXPECT_TRUE(m_Assets["B"]);

    // A needs another loaded scene beside it before it can go, since unloading the only scene is
    // an error.
    SceneManager::SetActiveScene(SceneManager::CreateScene("Made"));
    // New objects join the active scene, so this one belongs to "Made" and outlives A.
    const Ref<SceneObject> newcomer = SceneObject::Create();
    SceneManager::UnloadAsync("A");
    RunFrames();
    EXPECT_EQ(Loaded(), "[Made]");
    EXPECT_TRUE(newcomer);
    EXPECT_FALSE(moved || m_Assets["B"]);
}

TEST_F(SceneManagerTest, ImpossibleRequestsAreErrorsThatChangeNothing)
{
    EXPECT_FALSE(SceneManager::LoadAsync("Nowhere"));
    // Three scenes have the indices 0 to 2, so 3 is the first one out of range.
    EXPECT_FALSE(SceneManager::LoadAsync(3));
    EXPECT_FALSE(SceneManager::UnloadAsync("B"));
    // This is the fourth error: A is the only loaded scene. Its result is not looked at, only the
    // error and the fact that A stays.
    SceneManager::UnloadAsync("A");
    RunFrames();
    EXPECT_THAT(TakeErrors(), SizeIs(4));
    EXPECT_EQ(Loaded(), "[A]");
}

TEST_F(SceneManagerTest, ResourcesAreFoundByPathAndTypeAndMayReferToEachOther)
{
    struct Link : DataAsset {
        Ref<Link> m_Next;
    };
    // Setting up "One" loads "Two", which loads "One" again. The ring closes only if the store
    // hands out an asset whose setup is still running; otherwise the two would load each other
    // without end.
    m_Game.resources.Add<Link>("Ring/One", [](Link& a_Link) { a_Link.m_Next = Resources::Load<Link>("Ring/Two"); });
    m_Game.resources.Add<Link>("Ring/Two", [](Link& a_Link) { a_Link.m_Next = Resources::Load<Link>("Ring/One"); });
    // "Rings" begins with "Ring" but is another folder, so a search by bare prefix would count 3
    // below instead of 2.
    m_Game.resources.Add<Link>("Rings/Other", [](Link&) {});
    Start();
    const Link* one = Resources::Load<Link>("Ring/One");
    EXPECT_EQ(one->m_Next->Name(), "Two");
    EXPECT_EQ(one->m_Next->m_Next, one);
    EXPECT_EQ(Resources::Load<TextAsset>("Ring/One"), nullptr);
    EXPECT_THAT(Resources::LoadAll<Link>("Ring"), SizeIs(2));
    EXPECT_THAT(Resources::LoadAll<DataAsset>(), SizeIs(3));
}

TEST_F(SceneManagerTest, SharedResourcesAreReleasedOnlyWhenNothingHoldsThem)
{
    const auto make = [] { return std::make_shared<int>(); };
    const auto held = Resources::Shared("held", make);
    // Only a weak pointer is kept, so the store is the one owner left and the object lives until
    // unused assets are released.
    const std::weak_ptr dropped = Resources::Shared("dropped", make);
    EXPECT_FALSE(dropped.expired());
    Resources::UnloadUnusedAssets();
    RunFrames();
    EXPECT_TRUE(dropped.expired());
    // The same pointer must come back; a released entry would have been made anew.
    EXPECT_EQ(Resources::Shared("held", make), held);
}

} // namespace

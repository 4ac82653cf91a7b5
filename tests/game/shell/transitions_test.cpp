/*
 * Sends the transition manager through pushes and pops between small scenes and watches the scene
 * stack, the loading screen and the sound. A transition runs over many frames, so a test either
 * steps through it and samples the cover and volume, or calls Outcome, which waits for the end and
 * puts the stack and the loaded scenes into one string. Events and errors are checked where a
 * request is refused or a handler is queued.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/rendering.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "game/shell/transitions/loading_screen.h"
#include "game/shell/transitions/transition_manager.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace test;
using namespace Corvel::SceneTransitions;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using Stack = TransitionManager;

/// Makes a root in each of its first steps, as a scene's spawners do.
struct Spawner : Component {
    void OnComponentCreated() override { SceneObject::Create("At creation"); }
    void OnStart() override { SceneObject::Create("At start"); }
};

struct TransitionsTest : EngineTest {
    TransitionsTest()
    {
        for (const char* name : {"Beach", "Dunes", "Sea"}) {
            m_Game.scenes.push_back({name, [](SceneBuilder& a_Scene) {
                                         // The volume is not 1, so that a fade which forgets the
                                         // scene's own setting shows up in the numbers.
                                         a_Scene.Add<AudioSource>("Sound").m_Volume = 0.8f;
                                         a_Scene.Add<Spawner>("Spawner");
                                     }});
        }
        m_Game.resources.Add(Template("DefaultLoadingScreen", [](SceneObject& a_Root) {
            a_Root.AddComponent<CanvasGroup>();
            a_Root.AddComponent<LoadingScreen>().m_FadeTime = 1;
        }));
        m_Game.afterFirstScene = {Stack::OnApplicationStart};
        Start();
    }

    /// Waits for the transition, and answers the stack from the bottom and then the loaded scenes.
    std::string Outcome()
    {
        EXPECT_TRUE(RunUntil([] { return !Stack::IsCurrentlyLoadingScene(); }));
        std::string outcome;
        for (const auto& item : Stack::SceneStack())
            outcome += item.m_SceneName + " ";
        outcome += "|";
        // A star marks the active scene: "Beach Sea | LoadingScreen *Sea" has two entries on the
        // stack and two scenes loaded, of which Sea is active.
        for (const Scene* scene : SceneManager::LoadedScenes())
            outcome += (scene == &SceneManager::ActiveScene() ? " *" : " ") + scene->Name();
        return outcome;
    }

    // Both helpers look the component up afresh, because the scenes change under them. Call Cover
    // only while a loading screen is loaded.
    static float Cover() { return Ref(SceneManager::FindComponent<CanvasGroup>())->Alpha(); }
    static float Volume() { return Ref(SceneManager::FindComponent<AudioSource>())->m_Volume; }
};

TEST_F(TransitionsTest, EachOperationEditsTheStackAndLeavesItsTopAlone)
{
    // The first scene is the only entry on the stack, and the last entry cannot be popped.
    EXPECT_FALSE(Stack::Pop());
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't pop last scene in stack!"));
    Stack::Push("Dunes");
    EXPECT_EQ(Outcome(), "Beach Dunes | *Dunes");
    Stack::PopAndPush("Sea");
    EXPECT_EQ(Outcome(), "Beach Sea | *Sea");
    // Pushing the scene that is already on top adds a second entry, so the pop that follows comes
    // back to Sea again.
    Stack::Push("Sea");
    EXPECT_EQ(Outcome(), "Beach Sea Sea | *Sea");
    // With all three arguments true, the loading screen's scene is still loaded after the pop. The
    // next transition takes it away.
    Stack::Pop(true, true, true);
    EXPECT_EQ(Outcome(), "Beach Sea | LoadingScreen *Sea");
    Stack::PopAllAndPush("Dunes");
    EXPECT_EQ(Outcome(), "Dunes | *Dunes");
    EXPECT_EQ(CountLogged("Scene Stack: Sea | InstantFadeIn: True | InstantFaceOut: True"), 1);
}

TEST_F(TransitionsTest, WhatTheTargetSpawnsAtOnceDoesNotLeaveWithTheLoadingScreen)
{
    // Had either root been made in the loading screen's scene, it would go when that scene is
    // unloaded, so the test waits for the end before it looks. Beach's own pair has left with
    // Beach by then.
    Stack::Push("Dunes");
    Outcome();
    EXPECT_TRUE(SceneManager::FindObject("At creation"));
    EXPECT_TRUE(SceneManager::FindObject("At start"));
}

TEST_F(TransitionsTest, ARequestDuringATransitionOrForAnUnknownSceneChangesNothing)
{
    // The handler runs while the transition is already under way, so its own push must be refused.
    Stack::OnTransition().Subscribe([] { EXPECT_FALSE(Stack::Push("Sea")); });
    EXPECT_FALSE(Stack::PopAllAndPush("HubOfAnOldVersion"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[HubOfAnOldVersion]")));
    EXPECT_TRUE(Stack::Push("Dunes"));
    // Pop is only reached because PopAndPush answers false, so both refusals are checked.
    EXPECT_FALSE(Stack::PopAndPush("Sea") || Stack::Pop());
    EXPECT_EQ(CountLogged("Unable to PopAndPush scene [Sea] - validate failed."), 1);
    EXPECT_EQ(Outcome(), "Beach Dunes | *Dunes");
}

TEST_F(TransitionsTest, QueuedHandlersRunOnceAndOneThatQueuesItselfAgainIsDropped)
{
    Stack::Push("Dunes");
    // The first handler starts a new transition, which is why the second one's push is refused.
    // The handler queued from inside the second must not survive into the completion of Sea, where
    // it would report a failure. Outcome waits for both transitions, as the second begins before
    // the first is reported as finished.
    Stack::OnCurrentSceneLoadingComplete().Subscribe([] { EXPECT_TRUE(Stack::Push("Sea")); });
    Stack::OnCurrentSceneLoadingComplete().Subscribe([] {
        EXPECT_FALSE(Stack::Push("Beach"));
        Stack::OnCurrentSceneLoadingComplete().Subscribe([] { ADD_FAILURE(); });
    });
    EXPECT_EQ(Outcome(), "Beach Dunes Sea | *Sea");
}

TEST_F(TransitionsTest, PictureAndSoundFadeInRealTimeAroundTheSwap)
{
    // Scaled time stands still here, so the fades can only advance on real time.
    Time::SetScale(0);
    Stack::Push("Dunes");
    RunSeconds(0.25f);
    // After a quarter of the one-second fade the cover is at 0.25 and the sound at 0.8 * 0.75 =
    // 0.6. On the way out the same quarter gives 0.75 and 0.8 * 0.25 = 0.2.
    EXPECT_NEAR(Cover(), 0.25f, 0.01f);
    EXPECT_NEAR(Volume(), 0.6f, 0.01f);

    ASSERT_TRUE(RunUntil([] { return SceneManager::FindScene("Dunes"); }));
    // The swap happens behind a full cover and in silence, so the new scene's sound must be held
    // at 0 from the moment it is found.
    EXPECT_EQ(std::pair(Cover(), Volume()), std::pair(1.0f, 0.0f));
    RunSeconds(0.25f);
    EXPECT_NEAR(Cover(), 0.75f, 0.01f);
    EXPECT_NEAR(Volume(), 0.2f, 0.01f);
    Outcome();
    EXPECT_EQ(Volume(), 0.8f);
}

TEST_F(TransitionsTest, TheLoadingScreenStaysUpUntilWhatTheNewSceneDrawsIsPrepared)
{
    m_Game.scenes.push_back({"Shore", [](SceneBuilder& a_Scene) {
                                 a_Scene.Add<Camera>("Camera");
                                 a_Scene.Add("Behind the camera", {0, 0, -5})
                                     .AddComponent<MeshRenderer>(MakeQuadMesh(), Material::Create("unlit"));
                             }});
    // The fixture has started the engine already, so it is started again with Shore among its
    // scenes.
    Start();
    m_FrameTime = 0.1f;
    // The triangles of each frame that is drawn behind the opaque loading screen once the new scene is there.
    std::vector<int> covered;
    Stack::Push("Shore");
    // Cover is asked for only after a frame has been recorded, since there is no loading screen to
    // find in the first frames. The loop ends with the frame that starts the fade, and the limit
    // of a hundred stops it if that never comes.
    for (int frame = 0; frame < 100 && (covered.empty() || Cover() == 1); ++frame) {
        DrawFrame();
        if (SceneManager::FindScene("Shore") && Cover() == 1)
            covered.push_back(Rendering::LastFrameStats().triangles);
    }
    // While the renderer's threads build the code, which takes what time it takes, the frames draw nothing. Then
    // the preparation draws the card that the camera does not see, and the post pass of the quality levels: the
    // edge filter that two share, and the stretch of the lowest. Then come two frames that draw the scene, and the
    // one that begins the fade, with only the edge filter's triangle.
    std::erase(covered, 0);
    EXPECT_THAT(covered, ElementsAre(2, 2, 1, 1, 1));
    EXPECT_EQ(Outcome(), "Beach Shore | *Shore");
}

TEST_F(TransitionsTest, AKeptLoadingScreenStaysUpForTheNextTransition)
{
    Stack::Push("Dunes", false, true, true);
    // The sound is destroyed while it is being faded, and the transition must still reach its end.
    DestroyImmediately(*SceneManager::FindObject("Sound"));
    Outcome();
    Stack::Push("Sea", true);
    // The kept screen is used again instead of a second one being loaded, and it covers the
    // picture from the start. This push does not ask to keep it, so it is gone from the outcome.
    EXPECT_EQ(SceneManager::FindComponents<LoadingScreen>().size(), 1u);
    EXPECT_EQ(Cover(), 1);
    EXPECT_EQ(Outcome(), "Beach Dunes Sea | *Sea");
}

TEST_F(TransitionsTest, PagesTurnUpToTheLastAndClosingWaitsForTheLoad)
{
    Ref<LoadingScreen> screen;
    Start([&](SceneBuilder& a_Scene) {
        screen = a_Scene.Add<CanvasGroup>("Screen").GetObject().AddComponent<LoadingScreen>();
        for (const char* name : {"First", "Last"}) {
            auto& page = a_Scene.Add<LoadingScreenPage>(name);
            page.m_ContinueText = AddRectangle<Text>(page.GetObject(), "Prompt", Placement::Fill());
            screen->m_Pages.push_back(page);
        }
    });
    screen->NextPage();
    // There are only two pages, so the second call has nowhere to go and must stay on the last
    // one.
    screen->NextPage();
    EXPECT_FALSE(SceneManager::FindObject("First") || SceneManager::FindObject("Prompt"));
    screen->m_Pages[1]->EnableText();
    // The prompt existed all along but was not found before, as the finder passes over inactive
    // objects.
    EXPECT_TRUE(SceneManager::FindObject("Prompt"));

    screen->CloseLoadingScreen();
    // A request to close that comes before OnLoadComplete does not let the screen continue. The
    // test asks again after the load, and only then expects it to.
    EXPECT_FALSE(screen->CanContinue());
    screen->OnLoadComplete();
    screen->CloseLoadingScreen();
    EXPECT_TRUE(screen->CanContinue());
}

} // namespace

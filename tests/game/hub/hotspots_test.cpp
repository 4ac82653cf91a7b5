/*
 * A boy on the hub path enters, uses and leaves box zones at x = 10, and the tests check what the
 * zone does to him, to its events and to the scene stack. Each test furnishes the hub through
 * StartHub and then drives it with PutAt, key presses or direct calls to the hotspot. The mini
 * game tests share one set of subscriptions that append words to m_Raised, so a single string
 * shows which lists were raised and in what order.
 */
#include "engine/animation/animation_clip.h"
#include "game/hub/hotspots/hot_spot_pickup_test.h"
#include "game/hub/hotspots/mini_game_hot_spot.h"
#include "game/hub/world/hub_position_manager.h"
#include "game/hub/world/on_enter_update_transform.h"
#include "game/shell/menus/main_menu_manager.h"
#include "game/shell/transitions/scene_transition_info.h"
#include "tests/game/hub/walk_test.h"

using namespace engine;
using namespace Corvel;
using namespace Corvel::SceneTransitions;
using namespace test;

namespace {

struct HotspotTest : WalkTest {
    void StartWithMinigameAt10()
    {
        StartHub([this](SceneBuilder& a_Scene) {
            // This runs again when the hub is rebuilt after a return from the game, so m_Hotspot
            // then refers to the new hotspot and its new asset.
            m_Hotspot = AddZone(a_Scene, 10).AddComponent<MiniGameHotSpot>();
            auto& info = a_Scene.AddAsset<SceneTransitionInfo>();
            info.m_SceneName = "Game";
            info.m_transitionAnimationClip = std::make_shared<AnimationClip>("Sit", 2.0f);
            m_Hotspot->m_MiniGameSetupInfo = info;
            // Both once lists append the same word; its place after "enter" or "leave" tells which
            // of them was raised.
            m_Hotspot->m_OnHotspotEnter.Subscribe([this] { m_Raised += "enter "; });
            m_Hotspot->m_OnHotspotEnterOnce.Subscribe([this] { m_Raised += "first "; });
            m_Hotspot->m_OnHotspotLeave.Subscribe([this] { m_Raised += "leave "; });
            m_Hotspot->m_OnHotspotLeaveOnce.Subscribe([this] { m_Raised += "first "; });
            m_Hotspot->m_transitionToEvents.Subscribe([this] { m_Raised += "go "; });
            a_Scene.Add<HubPositionManager>("Poses").m_Corvel = m_Corvel->GetTransform();
        });
    }

    // The name alone is not enough, since a scene may be active while its loading is still being
    // finished.
    bool Arrives(std::string_view a_Scene)
    {
        return RunUntil([&] {
            return SceneManager::ActiveScene().Name() == a_Scene && !TransitionManager::IsCurrentlyLoadingScene();
        });
    }

    Ref<MiniGameHotSpot> m_Hotspot;
    std::string m_Raised;
};

TEST_F(HotspotTest, AHotspotWaitsForBothMenusAndRaisesItsOnceListsOnce)
{
    StartWithMinigameAt10();
    MainMenuManager::SetMenuIsActive(true);
    PutAt(10);
    PressKey(Key::Space);
    MainMenuManager::SetMenuIsActive(false);
    // No frame runs between closing one menu and opening the other, so there is no moment at which
    // he is free, and each menu is shown to hold the hotspot back alone.
    MainMenuManager::SetMinigameMenuIsActive(true);
    RunFrames(3);
    EXPECT_EQ(m_Raised, "");

    MainMenuManager::SetMinigameMenuIsActive(false);
    // He already stands in the zone, so the enter events come without a new crossing once both
    // menus are gone.
    RunFrames();
    // Leaving gives "leave first", coming back "enter" and leaving again "leave". The press that
    // follows is made outside the zone and must add no "go".
    for (const float x : {5.0f, 10.0f, 5.0f})
        PutAt(x);
    PressKey(Key::Space);
    EXPECT_EQ(m_Raised, "enter first leave first enter leave ");
}

TEST_F(HotspotTest, HeSitsThroughTheClipAndComesBackToWhereHeSat)
{
    StartWithMinigameAt10();
    // The zone reaches from 9 to 11, so 10.4 can be told from its middle as well as from where he
    // starts.
    PutAt(10.4f);
    PressKey(Key::Space);
    EXPECT_TRUE(Animator().GetBool("Sitting"));
    EXPECT_EQ(Animator().CurrentState().name, "Sit");
    PressKey(Key::Space);
    // The clip lasts two seconds, so the change of scene must not have begun yet.
    RunSeconds(1.8f);
    EXPECT_FALSE(TransitionManager::IsCurrentlyLoadingScene());
    ASSERT_TRUE(Arrives("Game"));
    EXPECT_EQ(TransitionManager::SceneStack().size(), 2u) << "The second press pushes nothing.";

    TransitionManager::Pop();
    ASSERT_TRUE(Arrives("Hub"));
    EXPECT_TRUE(IsNear(Position(), {10.4f, 0, 0}, 0.01f));

    m_Hotspot->m_MiniGameSetupInfo->m_transitionAnimationClip = nullptr;
    // Replacing the hub leaves one scene on the stack, where the push above left two. Without a
    // clip the stack changes at the press itself.
    m_Hotspot->m_MiniGameSetupInfo->m_transitionType = TransitionType::PopAndPush;
    PressKey(Key::Space);
    EXPECT_EQ(TransitionManager::TopStackSceneName(), "Game");
    EXPECT_EQ(TransitionManager::SceneStack().size(), 1u);
}

TEST_F(HotspotTest, TheTrialHotspotCallsBackWhenHeGetsUpOrAtOnceFromOutside)
{
    Ref<HotSpot> hotspot;
    StartHub([&](SceneBuilder& a_Scene) { hotspot = AddZone(a_Scene, 10).AddComponent<HotSpotPickupTest>(); });
    auto& character = m_Corvel->RequireComponent<CorvelCharacter>();
    int calls = 0;
    hotspot->Interact([&] { ++calls; }, character);
    EXPECT_EQ(calls, 1);

    PutAt(10);
    hotspot->Interact([&] { ++calls; }, character);
    // Walk goes on for a second after the key is released, so he stays seated for 2.9 seconds
    // here; the next walk gets him up and brings the second call.
    EXPECT_NEAR(Walk(Key::Right, 1.9f), 0, 0.001f);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(Walk(Key::Right, 1), 1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Animator().GetBool("Sitting"));
    // The callback refers to the local count, so the game is stopped while that still exists.
    Stop();
    EXPECT_EQ(calls, 3) << "Being disabled calls back too.";
}

TEST_F(HotspotTest, AnEaseThatIsLeftHalfWayGoesBackFromThere)
{
    Ref<Transform> gate;
    StartHub([&](SceneBuilder& a_Scene) {
        auto& ease = AddZone(a_Scene, 10).AddComponent<OnEnterUpdateTransform>();
        ease.m_TransformToUpdate = gate = a_Scene.Add("Gate", {3, 1, 4}).GetTransform();
        ease.m_updatePosition = true;
        ease.m_targetHeight = 5;
        ease.m_targetRotation = {0, 80, 0};
        ease.m_targetScale = {9, 9, 9};
    });
    PutAt(10);
    RunSeconds(0.47f);
    EXPECT_NEAR(gate->EulerAngles().y, 40, 3);
    PutAt(5);
    RunSeconds(0.47f);
    // Half way up the gate is at 3, between 1 and 5. Half way back from there is 2; a return that
    // began at the full height would be at 3 by now.
    EXPECT_TRUE(IsNear(gate->Position(), {3, 2, 4}, 0.1f));
    RunSeconds(1);
    EXPECT_TRUE(IsNear(gate->Position(), {3, 1, 4}));
    EXPECT_EQ(gate->LocalScale(), Vector3::ONE);
}

} // namespace

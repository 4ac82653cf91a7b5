/*
 * The boy's movement is tested along his path, off it, under pauses, by finger and under texts and
 * menus. Most tests compare distances from Walk: about two metres for a second of the key when he
 * is free, and zero when he is held. Each one starts the hub first and then changes live
 * components, so the order of those changes is part of what is tested.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "game/hub/world/dismissable_world_space_text.h"
#include "game/hub/world/main_menu_spawner.h"
#include "game/shell/menus/main_menu_manager.h"
#include "game/shell/ui/cinematic_bars.h"
#include "game/shell/ui/fade_in_out.h"
#include "tests/game/hub/walk_test.h"

using namespace engine;
using namespace Corvel;
using namespace test;
using QNT::EventSystem::qntEvent;

namespace {

// Something that can ask for a pause and can also be named as the sender of an event.
struct Requester : Component, IPauseCorvel {
    void OnDisabled() override {}
};

TEST_F(WalkTest, HeStartsPastTheFirstWaypointAndStopsShortOfBothEnds)
{
    StartHub();
    // He is placed at x = 0, but the walk begins near the second waypoint, at 2.
    EXPECT_NEAR(Position().x, 2.02f, 0.1f);
    // Twelve seconds would carry him 24 metres, more than the path has, so it is the end that
    // stops him.
    Walk(Key::Right, 12);
    EXPECT_TRUE(IsNear(Position(), {19.2f, 0, 0}, 0.25f));
    EXPECT_NEAR(m_Corvel->GetTransform().Forward().x, 1, 0.01f) << "Standing, he keeps his heading.";
    Walk(Key::Left, 12);
    EXPECT_TRUE(IsNear(Position(), {0.8f, 0, 0}, 0.25f));
    EXPECT_NEAR(m_Corvel->GetTransform().Forward().x, -1, 0.01f);
}

TEST_F(WalkTest, HeIsHeldUntilTheLastRequesterLetsGo)
{
    StartHub([this](SceneBuilder& a_Scene) {
        m_Corvel->m_openInGameMenuEvent = a_Scene.AddAsset<qntEvent>();
        m_Corvel->m_closeInGameMenuEvent = a_Scene.AddAsset<qntEvent>();
    });
    auto& requester = Spawn<Requester>();
    SetKey(Key::Right, true);
    RunSeconds(0.5f);
    m_Corvel->Pause(requester);
    // Asking twice counts once, as the single release below shows.
    m_Corvel->Pause(requester);
    // The open menu is a hold of its own, although the same requester sends the event. It outlasts
    // the requester's release and ends with the closing event.
    m_Corvel->m_openInGameMenuEvent->FireEvent(requester);
    EXPECT_NEAR(Walk(Key::Right, 1), 0, 0.001f) << "He stops dead.";

    m_Corvel->Unpause(requester);
    EXPECT_NEAR(Walk(Key::Right, 1), 0, 0.001f);
    m_Corvel->m_closeInGameMenuEvent->FireEvent(requester);
    EXPECT_NEAR(Walk(Key::Right, 1), 2, 0.2f);

    // The requester holds nothing at this point, so its release below lifts a stop that it did not
    // ask for.
    m_Corvel->RequireComponent<CorvelCharacter>().StopMovement();
    EXPECT_NEAR(Walk(Key::Right, 1), 0, 0.001f);
    m_Corvel->Unpause(requester);
    EXPECT_NEAR(Walk(Key::Right, 1), 2, 0.2f) << "Even a stranger's release lifts a hotspot's stop.";
}

TEST_F(WalkTest, APressWalksHimToItsSideUnlessItIsOnAControl)
{
    StartHub([](SceneBuilder& a_Scene) {
        SceneObject& canvas = a_Scene.Add<Canvas>("Canvas").GetObject();
        canvas.AddComponent<GraphicRaycaster>();
        // The control lies along the bottom edge, so the first press at a height of 0.02 hits it
        // and the two at half height do not.
        AddRectangle<Image>(canvas, "Control", Placement::Strip(0, 0, 100));
    });
    // The camera also stands at x = 10, which puts him in the middle of the picture with one side
    // free on his left and one on his right.
    PutAt(10);
    const auto press = [this](Vector2 a_Viewport) {
        const Vector2 point = Camera::Main()->ViewportToScreenPoint(ToVector3(a_Viewport)).XY();
        const float from = Position().x;
        FingerDown(point);
        RunSeconds(1);
        FingerUp(point);
        // He comes to rest before the next press is measured.
        RunSeconds(1);
        return Position().x - from;
    };
    EXPECT_NEAR(press({0.9f, 0.02f}), 0, 0.001f);
    EXPECT_GT(press({0.9f, 0.5f}), 1.5f);
    // He has to turn round first, so less distance is asked for than to the right.
    EXPECT_LT(press({0.1f, 0.5f}), -1);
}

TEST_F(WalkTest, OffAPathHeFallsAndWalksByTheCameraAndAStoppedClockKeepsHisVelocity)
{
    StartHub([this](SceneBuilder& a_Scene) {
        // The hub has set the path by now, so clearing it here takes effect.
        m_Corvel->m_pathToFollow = nullptr;
        // A box one metre high around -1.5 has its top at -1, which is where his fall must end.
        a_Scene.Add("Ground", {0, -1.5f, 0}).AddComponent<BoxCollider>().m_Size = {99, 1, 99};
    });
    // The camera now looks along x and down, so the up key means x. Its tilt must not slow him,
    // hence the full two metres a second below.
    Camera::Main()->GetTransform().SetEulerAngles({40, 90, 0});
    m_Corvel->m_lockHorizonalMovement = true;
    EXPECT_NEAR(Walk(Key::Up, 1), 0, 0.01f);
    EXPECT_NEAR(Position().y, -1, 0.05f);

    m_Corvel->m_lockHorizonalMovement = false;
    SetKey(Key::Up, true);
    RunSeconds(1);
    // Frames of no length bring no movement, and the velocity must not be worked out anew from
    // that.
    Time::SetScale(0);
    RunFrames(3);
    EXPECT_TRUE(IsNear(m_Corvel->RequireComponent<RigidBody>().Velocity(), {2, 0, 0}, 0.05f));
}

TEST_F(WalkTest, ABoyWhoHasStrayedIsSteeredBack)
{
    StartHub([](SceneBuilder& a_Scene) {
        a_Scene.Add("Ground", {0, -0.5f, 0}).AddComponent<BoxCollider>().m_Size = {99, 1, 99};
    });
    m_Corvel->RequireComponent<CorvelCharacter>().EnableGravityFollowPath(false);
    m_Corvel->GetTransform().SetPosition({10, 0, 5});
    // No key is held, so he finds his way back without input. He ends about 0.8 from the path, the
    // distance at which he also stops short of its ends.
    RunSeconds(5);
    EXPECT_NEAR(Position().z, 0.8f, 0.25f);
}

TEST_F(WalkTest, AStoryTextHoldsHimUntilItHasBeenUpLongEnoughAndIsDismissed)
{
    StartHub();
    auto& text = Spawn<DismissableWorldSpaceText>();
    text.m_Corvel = m_Corvel;
    // This hub has no cinematic bars for the text to control.
    text.m_ControlsCinematicBars = false;
    int dismissals = 0;
    text.m_OnDismiss.Subscribe([&] { ++dismissals; });

    // In the first round he stays held after the text has gone. The second round hands control
    // back and so ends that hold too.
    for (const bool returnsControl : {false, true}) {
        text.m_ReturnMovementControlOnExit = returnsControl;
        text.SetIsActive(true);
        RunSeconds(0.9f);
        // After 0.9 seconds the text has not been up long enough, so this press is ignored. The
        // walk that follows takes two seconds and brings it past the limit.
        PressKey(Key::Enter);
        EXPECT_NEAR(Walk(Key::Right, 1), 0, 0.001f);
        EXPECT_EQ(dismissals, 0);

        PressKey(Key::Enter);
        // A second press finds the text already dismissed and must not count again.
        PressKey(Key::Enter);
        // The count is read and set back to zero in one step, ready for the next round.
        EXPECT_EQ(std::exchange(dismissals, 0), 1);
        EXPECT_NEAR(Walk(Key::Right, 1), returnsControl ? 2 : 0, 0.2f);
    }
}

// The menu over the hub holds him until the player leaves it; a menu scene that has no menu in it must not hold him
// for ever.
TEST_F(WalkTest, AMenuSceneWithoutItsMenuLeavesHimFreeToWalk)
{
    // StartHub puts its own scenes in front of this one, so the hub is still the first to start.
    m_Game.scenes = {{MainMenuManager::MENU_SCENE, [](SceneBuilder&) {}}};
    StartHub([this](SceneBuilder& a_Scene) {
        SceneObject& root = a_Scene.Add<Canvas>("Bars").GetObject();
        auto& bars = root.AddComponent<CinematicBars>();
        bars.m_TopContainer = RectTransform::Of(AddRectangle(root, "Top", Placement::Strip(1, 100, 100)));
        bars.m_BottomContainer = RectTransform::Of(AddRectangle(root, "Bottom", Placement::Strip(0, -50, 50)));
        SceneObject& prompt = root.AddChild("Prompt");
        prompt.AddComponent<CanvasGroup>();
        bars.m_ContinuePrompt = prompt.AddComponent<FadeInOut>();
        auto& spawner = a_Scene.Add<MainMenuSpawner>("Menu");
        // The menu scene is opened over the hub without a key press.
        spawner.m_LoadMainMenuFirstTime = true;
        spawner.m_CinematicBars = bars;
        spawner.m_Corvel = m_Corvel;
    });
    // This leaves time for the menu scene to load and for the lack of a menu in it to be noticed.
    RunSeconds(0.5f);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"The scene MainMenu has no MainMenuManager"});
    EXPECT_FALSE(MainMenuManager::MenuIsActive());
    EXPECT_GT(Walk(Key::Right, 1), 1);
}

} // namespace

/*
 * Tests the rules of a minigame that switches between sailing a boat and swimming beneath it.
 * Build wires both halves under a mode manager, with sailing active first. The tests stand in for
 * the animations: they place the swimmer by hand and call FinishDive or FinishTurning themselves.
 * GoUnder is the usual way in, and results are read from the swimmer's state, the animator's
 * parameters and the positions that the game corrects within a frame.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/host/screen.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/hub/audio/audio_volume_mixer.h"
#include "game/minigames/steering/steering_behaviours.h"
#include "game/minigames/swimming/swimming_boat.h"
#include "game/minigames/swimming/swimming_content.h"
#include "game/minigames/swimming/swimming_corvel.h"
#include "game/minigames/swimming/swimming_fish.h"
#include "game/minigames/swimming/swimming_mode_manager.h"
#include "game/minigames/swimming/swimming_music.h"
#include "game/shell/input/directed_swipe_control.h"
#include "game/shell/overlay/ui_initializer.h"
#include "tests/support/engine_test.h"

using namespace Corvel;
using namespace engine;
using test::IsNear;
using test::SetKey;

namespace {

using State = SwimmingCorvel::SwimmingState;

/// The whole minigame without its animations, so nothing moves the swimmer or ends his dives but the test.
struct SwimmingRulesTest : test::EngineTest {
    void SetUp() override
    {
        m_Game.inputMap = {{"Horizontal", {.keys = {Key::Right}, .negativeKeys = {Key::Left}}},
                           {"Vertical", {.keys = {Key::Up}, .negativeKeys = {Key::Down}}},
                           {"Swim", {.keys = {Key::Space}}},
                           {"Sail/Swim", {.keys = {Key::Tab}}}};
        for (const char* action : {"Swipe", "SwimMouse", "Sail"})
            m_Game.inputMap.push_back({action, {.press = Binding::Press::LeftButton}});
        Start([this](SceneBuilder& a_Scene) { Build(a_Scene); });
        RunFrames();
    }

    void Build(SceneBuilder& a_Scene)
    {
        auto& camera = a_Scene.Add<Camera>("Camera");
        camera.GetObject().SetTag(MAIN_CAMERA_TAG);
        m_Modes = a_Scene.Add<SwimmingModeManager>("Modes");
        // The array holds the addresses of the manager's references, so that one loop can give
        // each a plain object of its own.
        for (auto* object : {&m_Modes->m_Sailing, &m_Modes->m_Swimming, &m_Modes->m_SailingButton,
                             &m_Modes->m_SwimmingButton, &m_Modes->m_SplashParticles})
            *object = a_Scene.Add("Part");
        m_Modes->m_Swimming->SetActive(false);
        m_Modes->m_UIInitializer = a_Scene.Add<UIInitializer>("Overlay that never loads");
        m_Modes->m_UIInitializer->GetObject().SetActive(false);
        // As a child of the swimming half, the spawner is inactive until the mode changes. Its z
        // of 3 is where the fish test expects to find the school.
        m_Spawner = m_Modes->m_Swimming->AddChild("Spawner", {0, 0, 3}).AddComponent<SwimmingFishSpawner>();
        m_Modes->m_FishSpawners = {m_Spawner};

        m_Music = a_Scene.Add<SwimmingMusic>("Music");
        m_Music->GetObject().AddComponent<AudioLowPassFilter>().SetEnabled(false);
        m_Music->GetObject().AddComponent<AudioSource>();

        SceneObject& boy = AddAnimated(*m_Modes->m_Swimming);
        boy.AddComponent<DirectedSwipeControl>().m_SwipeDetectionThreshold = 40;
        m_Modes->m_Corvel = m_Swimmer = boy.AddComponent<SwimmingCorvel>();
        m_Animator = boy.RequireComponent<Animator>();
        // The width is the whole area, so he can swim from -4 to 4.
        m_Swimmer->m_SwimmingAreaWidth = 8;
        m_Swimmer->m_UnderwaterSurfaceDepth = 0.5f;
        // A breath of 60 seconds outlasts the tests, so he is never forced up in the middle of
        // one.
        m_Swimmer->m_BreathDuration = 60;
        // An aim that changes by 1 a second and a copy that lags by a quarter of a second make the
        // values in the aim test easy to work out.
        m_Swimmer->m_AimUpDownLerpRate = 1;
        m_Swimmer->m_AimUpDownDelayedDelay = 0.25f;
        m_Swimmer->m_UnderwaterBubblesParticles = boy.AddChild("Bubbles").AddComponent<ParticleSystem>();
        m_Swimmer->m_Camera = camera;
        m_Swimmer->m_Music = m_Music;

        m_Boat = AddAnimated(*m_Modes->m_Sailing).AddComponent<SwimmingBoat>();
        m_Boat->GetObject().AddComponent<CharacterController>();
        m_Boat->m_MaxForwardBackwardSpeed = m_Boat->m_ForwardBackwardAcceleration = 4;
        m_Boat->m_MaxTurnRate = m_Boat->m_TurnAcceleration = 90;
    }

    static SceneObject& AddAnimated(SceneObject& a_Parent)
    {
        auto controller = std::make_shared<AnimatorController>();
        // The swimmer and the boat get the same list of parameters, so one helper serves both.
        // There are no states behind them, which is why the tests have to finish dives and turns.
        for (const char* name : {"AimUpDown", "AimUpDownDelayed", "Speed", "Sail", "Turn"})
            controller->AddFloat(name);
        for (const char* name : {"Underwater", "OutOfBreath", "Stroke", "Submerge", "TurnAround"})
            controller->AddBool(name);
        SceneObject& object = a_Parent.AddChild("Animated");
        object.AddComponent<Animator>().SetController(controller);
        object.AddComponent<AudioSource>();
        return object;
    }

    SwimmingContentZone& AddZone(Vector3 a_Position, SwimmingDepth a_Depth)
    {
        auto& box = Spawn<BoxCollider>();
        box.m_IsTrigger = true;
        box.GetTransform().SetPosition(a_Position);
        auto& zone = box.GetObject().AddComponent<SwimmingContentZone>();
        zone.m_SwimmingContentTemplate = {
            "Site", [=](SceneObject& a_Root) { a_Root.AddComponent<SwimmingContent>().m_Depth = a_Depth; }};
        zone.m_GameModeManager = m_Modes;
        zone.m_Boat = m_Boat;
        return zone;
    }

    /// Answers where he is a frame later.
    Vector3 PutSwimmerAt(Vector3 a_Position)
    {
        m_Swimmer->GetTransform().SetPosition(a_Position);
        // The frame gives the game the chance to clamp him or to change his state, so the answer
        // can differ from the position asked for.
        RunFrames();
        return m_Swimmer->GetTransform().Position();
    }

    void GoUnder()
    {
        // The order matters. Tab starts the first dive, FinishDive ends it as the animation would,
        // and only then is he put at a depth of 2, well below the surface band of 0.5.
        PressKey(Key::Tab);
        m_Swimmer->FinishDive();
        PutSwimmerAt({0, -2, 0});
    }

    bool TakeTurn()
    {
        const bool turned = m_Animator->GetBool("TurnAround");
        // The trigger is cleared as it is read, so a later call reports only a turn asked for
        // since.
        m_Animator->ResetTrigger("TurnAround");
        return turned;
    }

    Ref<SwimmingModeManager> m_Modes;
    Ref<SwimmingCorvel> m_Swimmer;
    Ref<Animator> m_Animator;
    Ref<SwimmingMusic> m_Music;
    Ref<SwimmingBoat> m_Boat;
    Ref<SwimmingFishSpawner> m_Spawner;
};

TEST_F(SwimmingRulesTest, TheZoneUnderTheBoatSetsTheDepthAndOpenWaterKeepsTheLast)
{
    struct Case {
        float boatX;
        bool hasScenery;
        float limit;
    };
    AddZone({10, 0, 0}, SwimmingDepth::Medium);
    AddZone({20, 0, 0}, SwimmingDepth(7));
    // The rows build on one another. Without a zone the limit starts at 3.5, and the edge of the
    // box at 10.5 still counts and sets it to 8. At 10.6 there is no scenery but the 8 is kept.
    // The depth of 7 is not a known one: its scenery appears, while the limit goes back to 3.5.
    for (const Case& row : {Case{0, false, 3.5f}, {10.5f, true, 8}, {10.6f, false, 8}, {20, true, 3.5f}}) {
        m_Boat->GetTransform().SetPosition({row.boatX, 0, 0});
        RunFrames();
        GoUnder();
        EXPECT_EQ(SceneManager::FindComponents<SwimmingContent>().size(), row.hasScenery) << row.boatX;
        // He is put far outside on both axes, so a single step shows the side limit of 4 and the
        // depth limit together.
        EXPECT_TRUE(IsNear(PutSwimmerAt({9, -20, 0}), {4, -row.limit, 0})) << row.boatX;
        EXPECT_EQ(m_Swimmer->m_Camera->GetTransform().Position().y, -row.limit);
        // Back to sailing, so that the next row enters the water anew from wherever the boat is
        // then.
        PressKey(Key::Tab);
    }
    EXPECT_EQ(m_Spawner->MaxSpawnDepth(), 4.5f);

    // The last row left him at the side and at the bottom. Entering again must begin with the
    // first dive at the origin.
    PressKey(Key::Tab);
    EXPECT_EQ(m_Swimmer->State(), State::InitialDive);
    EXPECT_TRUE(IsNear(m_Swimmer->GetTransform().Position(), {}));
}

TEST_F(SwimmingRulesTest, AZoneTurnsAndScalesWithItsObjectButIgnoresItsBoxsCentre)
{
    const SwimmingContentZone& zone = AddZone({10, 0, 0}, SwimmingDepth::Deep);
    zone.GetTransform().SetEulerAngles({0, 90, 0});
    // The turn of 90 degrees lays the long side along z. It reaches 5 from the middle there, so
    // 4.9 is inside, while across it only 0.5 is left and x = 11 is outside.
    zone.GetTransform().SetLocalScale({10, 1, 1});
    // Were the centre used, the box would sit 50 units higher and the first point would miss it.
    zone.RequireComponent<BoxCollider>().m_Centre = {0, 50, 0};
    EXPECT_TRUE(zone.PointInOABB({10, 0, 4.9f}));
    EXPECT_FALSE(zone.PointInOABB({11, 0, 0}));
}

TEST_F(SwimmingRulesTest, JustAfterSurfacingOnlyADownwardSwipeDives)
{
    const auto surface = [&] {
        // Ends whichever dive came before, so the helper works after GoUnder as well as after the
        // dive that the test starts itself.
        m_Swimmer->FinishDive();
        // Exactly at the surface depth he already counts as surfacing. Above the water he is then
        // set back to 0, and both animator flags drop.
        PutSwimmerAt({0, -0.5f, 0});
        EXPECT_EQ(m_Swimmer->State(), State::Surfacing);
        EXPECT_TRUE(m_Animator->GetBool("OutOfBreath"));
        EXPECT_EQ(PutSwimmerAt({0, 0.2f, 0}).y, 0);
        EXPECT_FALSE(m_Animator->GetBool("OutOfBreath") || m_Animator->GetBool("Underwater"));
    };
    GoUnder();
    surface();
    // So soon after surfacing the swim key is ignored, and so is a swipe that points more sideways
    // than down. The swipe with 0.8 downwards is steep enough.
    PressKey(Key::Space);
    m_Swimmer->DiveHandler({0.8f, -0.6f, 0});
    EXPECT_EQ(m_Swimmer->State(), State::Surfaced);
    m_Swimmer->DiveHandler({0.6f, -0.8f, 0});
    EXPECT_EQ(m_Swimmer->State(), State::Diving);

    surface();
    // After this wait the key dives again, but a mere tap on the screen still does not.
    RunSeconds(1.1f);
    Tap(Screen::Size() / 2);
    EXPECT_EQ(m_Swimmer->State(), State::Surfaced);
    PressKey(Key::Space);
    EXPECT_EQ(m_Swimmer->State(), State::Diving);
}

TEST_F(SwimmingRulesTest, ATurnWaitsForTheLastOneAndForItsCooldownAndBlocksStrokes)
{
    GoUnder();
    // He faces right from the start, so this is no change of direction.
    PressKey(Key::Right);
    EXPECT_FALSE(TakeTurn());
    SetKey(Key::Left, true);
    // The stroke is asked for while the turn is running and has to be swallowed. Once the turn is
    // finished, the same key works.
    PressKey(Key::Space);
    EXPECT_TRUE(TakeTurn());
    EXPECT_FALSE(m_Animator->GetBool("Stroke"));

    m_Swimmer->FinishTurning();
    PressKey(Key::Space);
    EXPECT_TRUE(m_Animator->GetBool("Stroke"));
    SetKey(Key::Left, false);
    SetKey(Key::Right, true);
    // The last turn is finished, yet the opposite key still has to wait: nothing happens for 0.8
    // seconds, and by 1.1 the turn has come. The key is simply held, so the wish to turn outlives
    // the wait.
    RunSeconds(0.8f);
    EXPECT_FALSE(TakeTurn());
    RunSeconds(0.3f);
    EXPECT_TRUE(TakeTurn());
    // The key stays down for two more seconds, but it may not ask for the same turn twice.
    RunSeconds(2);
    EXPECT_FALSE(TakeTurn());
}

TEST_F(SwimmingRulesTest, TheDelayedAimReplaysTheAim)
{
    GoUnder();
    SetKey(Key::Down, true);
    RunSeconds(0.75f);
    EXPECT_NEAR(m_Animator->GetFloat("AimUpDown"), -0.75f, 0.02f);
    // The delayed value is what the aim was 0.25 seconds earlier: 0.75 - 0.25 = 0.5, downwards.
    EXPECT_NEAR(m_Animator->GetFloat("AimUpDownDelayed"), -0.5f, 0.03f);
}

TEST_F(SwimmingRulesTest, TheMusicBlendsBetweenFixedEndsWithinThePlayersVolume)
{
    const auto& source = m_Music->RequireComponent<AudioSource>();
    const auto& filter = m_Music->RequireComponent<AudioLowPassFilter>();
    AudioVolumeMixer::StoreMusicVolume(0.5f);
    m_Music->SetUnderwater(true);
    RunSeconds(0.1f);
    // Asking again for the state already under way must not restart the blend. A restart would put
    // the volume back at 0.5 instead of letting it reach 0.4.
    m_Music->SetUnderwater(true);
    EXPECT_NEAR(source.m_Volume, 0.4f, 0.02f);

    m_Music->SetUnderwater(false);
    // Turning back halfway starts from the fixed underwater end, not from the 0.4 reached so far.
    // That end is 0.3, which is 0.6 of the player's 0.5.
    EXPECT_FLOAT_EQ(source.m_Volume, 0.3f);
    EXPECT_EQ(filter.m_CutoffFrequency, 500);
    EXPECT_TRUE(filter.IsEnabled());
    RunSeconds(0.25f);
    EXPECT_EQ(source.m_Volume, 0.5f);
    EXPECT_FALSE(filter.IsEnabled());

    // As the scene comes down the swimmer still calls it: an inactive object starts no blend, and logs nothing.
    m_Music->GetObject().SetActive(false);
    m_Music->SetUnderwater(true);
    RunSeconds(0.1f);
    EXPECT_EQ(source.m_Volume, 0.5f);
    EXPECT_FALSE(filter.IsEnabled());
}

TEST_F(SwimmingRulesTest, SchoolsFillUpToTheLimitOneAFrameAndATargetGoesWithItsLastFish)
{
    const auto fish = [] { return SceneManager::FindComponents<LingerBehaviour>(); };
    m_Spawner->m_MaxXTravel = 10;
    // Fish start 10 - 1 = 9 from the middle and head for a target at 10 on the other side.
    m_Spawner->m_XSpawnBuffer = m_Spawner->m_DespawnRangeThreshold = 1;
    m_Spawner->m_MinFishPerSpawn = m_Spawner->m_MaxFishPerSpawn = 2;
    // Not a multiple of the school size: the second school has to be cut to one fish, so the count
    // stops at 3 instead of 4.
    m_Spawner->m_MaxConcurrentFish = 3;
    PressKey(Key::Tab); // With no kinds of fish and no interval.
    EXPECT_TRUE(fish().empty());

    m_Spawner->m_FishTemplates = {Template("Fish", [](SceneObject& a_Root) {
        a_Root.AddComponent<LingerBehaviour>();
        a_Root.AddComponent<MaintainAltitudeBehaviour>();
        a_Root.AddComponent<MaintainDepthBehaviour>();
    })};
    RunFrames();
    // Kept before the third fish appears, so the list holds just the two that share a target.
    const auto school = fish();
    ASSERT_EQ(school.size(), 2u);
    RunFrames(5);
    EXPECT_EQ(fish().size(), 3u);

    const Ref<Transform> target = school[0]->Target();
    const float side = Sign(school[0]->GetTransform().Position().x);
    EXPECT_TRUE(IsNear(school[0]->GetTransform().Position(), {9 * side, 0, 3}));
    EXPECT_TRUE(IsNear(target->Position(), {-10 * side, 0, 3}));
    for (LingerBehaviour* one : school) {
        ASSERT_TRUE(target);
        // One unit above the target is exactly the despawn range, so this fish goes in the next
        // frame. The check before it makes sure that the target outlives the first of the two.
        one->GetTransform().SetPosition(target->Position() + Vector3::UP);
        RunFrames();
    }
    EXPECT_FALSE(target);
}

TEST_F(SwimmingRulesTest, TheBoatTurnsOnlyWhileDrivenAndCoastsToAStop)
{
    const Transform& boat = m_Boat->GetTransform();
    // Steering without driving: a second of full turn must leave the heading untouched.
    SetKey(Key::Right, true);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(boat.Forward(), Vector3::FORWARD));
    SetKey(Key::Right, false);

    SetKey(Key::Down, true);
    RunSeconds(2);
    EXPECT_EQ(m_Boat->RequireComponent<Animator>().GetFloat("Sail"), -1);
    SetKey(Key::Down, false);
    RunSeconds(2);
    // Backwards he covers 2 units while speeding up for a second and 4 in the next, then 2 more
    // while slowing down, which makes 8.
    EXPECT_TRUE(IsNear(boat.Position(), {0, 0, -8}, 0.05f));

    // Three quarters across the screen is halfway from the middle to the right edge, so the boat
    // turns at half its rate, 45 degrees a second. Reaching that takes 0.5 seconds and 11.25
    // degrees, and the remaining 0.75 seconds add 33.75, together 45. Although the finger is low
    // on the screen, the boat sails forwards from -8.
    test::FingerDown(Scale(Screen::Size(), {0.75f, 0.1f}));
    RunSeconds(1.25f);
    EXPECT_NEAR(boat.EulerAngles().y, 45, 1);
    EXPECT_GT(boat.Position().z, -6);
}

} // namespace

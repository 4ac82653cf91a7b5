/*
 * Tests a flier who stays at his place along x while the world moves past him. His looping
 * animation supplies root motion of ten units a second, and the sections, layers and birds are
 * shifted against it. Launch builds him with fast steering and lets a test furnish the scene
 * around him. Steering then shows in the animator, as a pitch, a turn trigger and dragging feet,
 * which the helpers read back.
 */
#include "engine/render/particle_system.h"
#include "game/minigames/sanctuary/sanctuary_arc_camera.h"
#include "game/minigames/sanctuary/sanctuary_birds.h"
#include "game/minigames/sanctuary/sanctuary_corvel.h"
#include "game/minigames/sanctuary/sanctuary_environment.h"
#include "game/minigames/steering/steerable_agent.h"
#include "game/shell/input/directed_swipe_control.h"
#include "tests/game/minigames/rules_test.h"

#include <set>

using namespace engine;
using namespace Corvel;
using namespace test;

namespace {

/// A flier whose animation carries him ten units a second along x.
struct SanctuaryTest : RulesTest {
    // The furnishing runs after the flier is complete, so it can hand m_Corvel to the scenery and
    // turn him round before the first frame.
    void Launch(std::function<void(SceneBuilder&)> a_Furnish = [](SceneBuilder&) {})
    {
        Start([=, this](SceneBuilder& a_Scene) {
            AddMainCamera(a_Scene);
            SceneObject& boy = a_Scene.Add("Corvel", {0, 5, 0});
            const AnimationClip fly{.name = "Fly", .loops = true, .rootPosition = {{0, {}}, {1, {10, 0, 0}}}};
            m_Animator = AddAnimator(boy, {"AimUpDown", "DragFeet"}, {"UTurn"}, fly);
            m_Animator->SetApplyRootMotion(true);
            boy.AddComponent<DirectedSwipeControl>();
            m_Corvel = boy.AddComponent<SanctuaryCorvel>();
            // At 900 degrees a second the full 45 degrees take 0.05 seconds, so the pitch has
            // settled by the time a test reads it.
            m_Corvel->m_SteerUpDownRate = m_Corvel->m_UpDownPitchRate = 900;
            m_Corvel->m_MaxUpDownAngle = 45;
            m_Corvel->m_FlightHeightMin = 1;
            m_Corvel->m_FlightHeightMax = 9;
            m_Corvel->m_FlightHeightAbsoluteMax = 10;
            m_Corvel->m_WaterSplashParticles = a_Scene.Add<ParticleSystem>("Splash");
            a_Furnish(a_Scene);
        });
    }

    /// Whether a turn has been asked for since the last call.
    bool HasTurned() const
    {
        const bool turned = m_Animator->GetBool("UTurn");
        m_Animator->ResetTrigger("UTurn");
        return turned;
    }

    // The animator holds the aim as a share of 90 degrees, so the limit of 45 is stored as 0.5.
    float Pitch() const { return m_Animator->GetFloat("AimUpDown") * 90; }

    template <class T> static std::vector<float> PlacesOf()
    {
        std::vector<float> places;
        for (const T* component : SceneManager::FindComponents<T>())
            places.push_back(component->GetTransform().Position().x);
        // Sorted, so that the comparison does not depend on the order in which components are
        // found.
        std::ranges::sort(places);
        return places;
    }

    const Template m_Bird{"Bird", [](SceneObject& a_Root) {
                              a_Root.AddComponent<SteerableAgent>().SetEnabled(false);
                              a_Root.AddComponent<SanctuaryBird>();
                          }};
    Ref<SanctuaryCorvel> m_Corvel;
    Ref<Animator> m_Animator;
};

TEST_F(SanctuaryTest, OnlyAChangeOfDirectionBetweenTurnsCountsAndTheFifteenthIsReported)
{
    Launch();
    // He already faces right, so this key asks for no turn.
    Hold(Key::Right, 0.1f);
    RunSeconds(0.5f);
    EXPECT_FALSE(HasTurned());
    for (int turn = 1; turn <= 16; ++turn) {
        // Odd turns go left and even ones right, so the first key is always opposite to the way he
        // faces.
        const auto [ahead, back] = turn % 2 ? std::pair(Key::Left, Key::Right) : std::pair(Key::Right, Key::Left);
        Hold(ahead, 0.1f);
        EXPECT_TRUE(HasTurned());
        // The opposite key, and then the upward swipe, arrive while the turn is still running.
        // Both must be dropped: after the finish there is neither a new turn nor a pitch left
        // over.
        Hold(back, 0.5f);
        RunSeconds(0.5f);
        m_Corvel->SetDirectionAbsolute({turn % 2 ? 1.0f : -1.0f, 1, 0});
        m_Corvel->GetObject().SendMessage({"FinishTurn"});
        RunFrames(2);
        EXPECT_FALSE(HasTurned());
        EXPECT_EQ(Pitch(), 0);
        // Nothing is logged up to turn 14. Turn 15 makes the count 1 and turn 16 makes it 2, so
        // the report comes again after the fifteenth.
        EXPECT_EQ(CountLogged("cheevo BORN_TO_FLY"), std::max(turn - 14, 0));
    }
}

TEST_F(SanctuaryTest, ASwipePitchesHimAlikeInBothDirectionsWithinHisBandOfHeights)
{
    const struct {
        Vector3 swipe;
        float height, pitch, dragFeet;
    } cases[] = {{{2, 1, 0}, 5, 26.57f, 0}, {{-2, 1, 0}, 5, 26.57f, 0}, {{-1, -3, 0}, 5, -45, 0}, {{1, 1, 0}, 9, 0, 0},
                 {{1, -1, 0}, 12, -45, 0},  {{1, -1, 0}, 1, 0, 0},      {{1, 1, 0}, -2, 45, 1}};
    for (const auto& [swipe, height, pitch, dragFeet] : cases) {
        SCOPED_TRACE(testing::PrintToString(swipe) + " at " + std::to_string(height));
        Launch();
        m_Corvel->GetTransform().SetPosition({3, height, 1});
        m_Corvel->SetDirectionAbsolute(swipe);
        RunSeconds(0.2f);
        EXPECT_NEAR(Pitch(), pitch, 0.01f);
        // He starts out facing right, so only a swipe to the left asks for a turn.
        EXPECT_EQ(HasTurned(), swipe.x < 0);
        EXPECT_EQ(m_Animator->GetFloat("DragFeet"), dragFeet);
        // The clip moves ten units a second, yet x stays 3, since the motion is not applied to his
        // place. Depth is pulled from 1 back to 0, and height is held between 0 and 10, so 12
        // becomes 10 and -2 becomes 0.
        EXPECT_TRUE(IsNear(m_Corvel->GetTransform().Position(), {3, Clamp(height, 0, 10), 0}));
    }
}

TEST_F(SanctuaryTest, SectionsAndLayersScrollAgainstHimAndWrapAtEitherEnd)
{
    for (const float side : {1, -1}) {
        Launch([=, this](SceneBuilder& a_Scene) {
            // Turning him by 180 degrees turns his root motion too, so the same scenery has to
            // scroll and wrap the other way.
            m_Corvel->GetTransform().SetEulerAngles({0, side > 0 ? 0.0f : 180.0f, 0});
            auto& ring = a_Scene.Add<SanctuaryEnvironmentManager>("Ring");
            ring.m_Corvel = m_Corvel;
            ring.m_SectionTemplates = {
                {"Section", [](SceneObject& a_Root) { a_Root.AddComponent<SanctuaryEnvironmentSection>(); }}};
            auto& layer = a_Scene.Add<SanctuaryScrollingEnvironment>("Layer");
            layer.m_Corvel = m_Corvel;
            layer.m_Width = 20;
        });
        RunSeconds(1.2f);
        std::vector<float> expected;
        // In 1.2 seconds the scenery shifts by 12. The sections lie 10 apart, so after wrapping
        // the row looks shifted by only 2. The layer is 20 wide, so its shift of -12 comes back in
        // at 8. Facing left mirrors both.
        for (int place = -30; place <= 30; place += 10)
            expected.push_back(place - 2 * side);
        EXPECT_THAT(PlacesOf<SanctuaryEnvironmentSection>(), testing::Pointwise(testing::FloatNear(0.2f), expected));
        EXPECT_NEAR(PlacesOf<SanctuaryScrollingEnvironment>().at(0), 8 * side, 0.2f);
    }
}

TEST_F(SanctuaryTest, ABirdMovesByItsVelocityAndTheScrollUntilItIsOutOfRange)
{
    Launch();
    RunFrames();
    const Ref<SceneObject> bird = Instantiate(m_Bird);
    // The bird's 4 along x and the scroll of -10 add up to -6 a second, while its climb of 1 is
    // untouched. It would reach -9 after 1.5 seconds, which is the end of its range, so at 1.6
    // seconds it must be gone.
    bird->RequireComponent<SanctuaryBird>().Initialise(m_Corvel, {4, 1, 0}, 9);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(bird->GetTransform().Position(), {-6, 1, 0}, 0.01f));
    RunSeconds(0.6f);
    EXPECT_FALSE(bird);
}

TEST_F(SanctuaryTest, WithoutTemplatesNothingSpawnsAndWithoutAnIntervalOneBirdAFrame)
{
    Ref<SanctuaryBirdSpawner> spawner;
    Launch([&](SceneBuilder& a_Scene) {
        a_Scene.Add<SanctuaryEnvironmentManager>("Ring").m_Corvel = m_Corvel;
        spawner = a_Scene.Add<SanctuaryBirdSpawner>("Spawner");
        spawner->m_MaxXTravel = 20;
        // The buffer is taken off the travel, so birds start at 20 - 2 = 18 on either side.
        spawner->m_XSpawnBuffer = 2;
        spawner->m_MinBirdSpeed = spawner->m_MaxBirdSpeed = 3;
    });
    RunFrames(5);
    EXPECT_THAT(PlacesOf<SanctuaryEnvironmentSection>(), testing::IsEmpty());
    EXPECT_THAT(PlacesOf<SanctuaryBird>(), testing::IsEmpty());

    spawner->m_BirdTemplates = {m_Bird};
    RunFrames(40);
    // A set folds the forty birds into their distinct starts. Side and direction vary
    // independently, which leaves four pairs, and forty birds give all of them room to turn up.
    std::set<std::pair<float, float>> starts;
    for (const SteerableAgent* agent : SceneManager::FindComponents<SteerableAgent>()) {
        EXPECT_TRUE(IsNear(agent->GetTransform().Forward() * 3, agent->Velocity()));
        starts.emplace(agent->GetTransform().Position().x, agent->Velocity().x);
    }
    EXPECT_EQ(PlacesOf<SanctuaryBird>().size(), 40u);
    EXPECT_EQ(starts, (decltype(starts){{-18, -3}, {-18, 3}, {18, -3}, {18, 3}}));
}

TEST_F(SanctuaryTest, TheCameraLooksThroughHimAtTheHorizon)
{
    Ref<SanctuaryArcCamera> camera;
    Launch([&](SceneBuilder& a_Scene) {
        camera = a_Scene.Add<SanctuaryArcCamera>("Arc");
        camera->m_Focus = m_Corvel->GetTransform();
        camera->m_HorizonPoint = a_Scene.Add("Horizon", {0, 2, 4}).GetTransform();
        camera->m_CameraDistance = 10;
    });
    RunFrames();
    // From the horizon point to him is (0, 3, -4), which is 5 long. Ten units further along that
    // line from (0, 5, 0) lead to (0, 11, -8), and looking back along it gives (0, -0.6, 0.8).
    EXPECT_TRUE(IsNear(camera->GetTransform().Position(), {0, 11, -8}));
    EXPECT_TRUE(IsNear(camera->GetTransform().Forward(), {0, -0.6f, 0.8f}));
}

} // namespace

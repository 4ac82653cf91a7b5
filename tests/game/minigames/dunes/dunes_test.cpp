/*
 * Checks two ways down a dune: a steered toboggan with its speed limit and reset volumes, and a
 * boy tumbling as a physics puppet. Both fixtures switch gravity off, so that motion comes from
 * the test or from the component under test. A test sets velocity, position or touch, lets frames
 * run so that physics and components react, and reads the body or the animator's parameters. Many
 * steps build on the state the step before left behind, so their order and durations matter.
 */
#include "engine/physics/puppet.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/minigames/dunes/dunes_corvel.h"
#include "game/minigames/dunes/dunes_reset_volume.h"
#include "game/minigames/dunes/dunes_toboggan.h"
#include "tests/game/minigames/rules_test.h"

using namespace engine;
using namespace Corvel;
using namespace test;

namespace {

/// A weightless toboggan two units above level ground.
struct TobogganTest : RulesTest {
    TobogganTest()
    {
        Start([this](SceneBuilder& a_Scene) {
            // The ground's centre is at -2.5 and it is 1 thick, so its top lies at -2, two units
            // below the sled.
            a_Scene.Add("Ground", {0, -2.5f, 0}).AddComponent<BoxCollider>().m_Size = {500, 1, 500};
            SceneObject& sled = a_Scene.Add("Toboggan");
            sled.AddComponent<SphereCollider>();
            m_Body = sled.AddComponent<RigidBody>();
            m_Body->m_UseGravity = false;
            m_Animator = AddAnimator(sled, {"Forward", "LeftRight", "PosY", "PrevPosY"}, {});
            m_Toboggan = sled.AddComponent<DunesToboggan>();
            m_Toboggan->m_Camera = AddMainCamera(a_Scene, {0, 3, 6});
            m_Toboggan->m_DirectionalReference = a_Scene.Add("Slope").GetTransform();
            // With an acceleration of 10, the limit needs one second to reach the default of 10
            // and another to reach the absolute 20.
            m_Toboggan->m_DefaultMaxVelocity = m_Toboggan->m_Acceleration = 10;
            m_Toboggan->m_AbsoluteMaxVelocity = 20;
            // A rate of 30 degrees a second up to an angle of 30 makes a full swing of the
            // steering last one second.
            m_Toboggan->m_SteeringTurnRate = m_Toboggan->m_MaxSteeringAngle = 30;
            m_Toboggan->m_HorizontalInputThreshold = 0.3f;
            m_Toboggan->m_PrevPosYDelay = 0.5f;
        });
    }

    Vector3 Position() const { return m_Body->GetTransform().Position(); }

    void PutAt(Vector3 a_Position)
    {
        m_Body->MovePosition(a_Position);
        // The frames give physics time to carry out the move and the volumes time to notice the
        // sled.
        RunFrames(5);
    }

    // A trigger 4 deep around a_Z that sends riders to a_ResetZ. The root is a child, so its place
    // is given relative to the box: for (50, 10) the offset is -40.
    static DunesResetVolume& AddVolume(float a_Z, float a_ResetZ)
    {
        auto& box = Spawn<BoxCollider>();
        box.m_IsTrigger = true;
        box.m_Size = {10, 2, 4};
        box.GetTransform().SetPosition({0, 0, a_Z});
        auto& volume = box.GetObject().AddComponent<DunesResetVolume>();
        volume.m_ResetRoot = box.GetObject().AddChild("Root", {0, 0, a_ResetZ - a_Z}).GetTransform();
        return volume;
    }

    Ref<DunesToboggan> m_Toboggan;
    Ref<RigidBody> m_Body;
    Ref<Animator> m_Animator;
};

TEST_F(TobogganTest, APairOfVolumesSendsARiderBackOnlyOnceHeHasLeftTheOneHeArrivedIn)
{
    // The two volumes lead to each other, so a rider sent back lands inside the partner, which
    // would return him at once if it were armed.
    DunesResetVolume &bottom = AddVolume(50, 10), &top = AddVolume(10, 50);
    bottom.m_OppositeVolume = top;
    top.m_OppositeVolume = bottom;
    for (int lap = 0; lap < 2; ++lap) {
        PutAt({3, 0, 49});
        // The rider keeps his offset: 1 before the bottom volume's centre becomes 1 before its
        // root at 10. The camera is moved along, still 3 above and 6 ahead of him.
        EXPECT_TRUE(IsNear(Position(), {3, 0, 9}));
        EXPECT_TRUE(IsNear(m_Toboggan->m_Camera->GetTransform().Position(), {3, 3, 15}));
        EXPECT_FALSE(top.CanReset());
        // At 20 he is outside both volumes, and leaving the top one arms it again. The second lap
        // shows that this works more than once.
        PutAt({3, 0, 20});
        EXPECT_TRUE(top.CanReset() && bottom.CanReset());
    }
    PutAt({-1, 0, 11});
    EXPECT_TRUE(IsNear(Position(), {-1, 0, 51}));

    AddVolume(100, 80);
    for (int lap = 0; lap < 2; ++lap) {
        PutAt({0, 0, 101});
        EXPECT_TRUE(IsNear(Position(), {0, 0, 81})) << "A volume without a partner is always armed.";
    }
}

TEST_F(TobogganTest, TheSpeedLimitGrowsFromNothingAndFollowsTheBoost)
{
    // Sets a speed far above any limit and reads what is left a frame later, which is the limit
    // itself. The limit carries over from one call to the next.
    const auto limitAfter = [this](float a_Seconds) {
        RunSeconds(a_Seconds);
        m_Body->SetVelocity({0, 0, 100});
        RunFrames();
        return m_Body->Velocity().z;
    };
    EXPECT_NEAR(limitAfter(0.5f), 5, 0.3f);
    EXPECT_NEAR(limitAfter(1), 10, 0.01f);
    SetKey(Key::Space, true);
    EXPECT_NEAR(limitAfter(2), 20, 0.01f);
    SetKey(Key::Space, false);
    // Without the boost the limit falls back gradually, by 10 a second, so it is still 15 after
    // half a second.
    EXPECT_NEAR(limitAfter(0.5f), 15, 0.3f);
    // The animator gets the speed as a share of the absolute maximum: 15 / 20.
    EXPECT_NEAR(m_Animator->GetFloat("Forward"), 0.75f, 0.02f);
    FingerDown(OnScreen(0.5f, 0.5f));
    EXPECT_NEAR(limitAfter(1), 20, 0.01f);
}

TEST_F(TobogganTest, AnyDeflectionOutsideThePointersDeadZoneSteersFully)
{
    const auto steeringAfter = [this](float a_Seconds) {
        RunSeconds(a_Seconds);
        return m_Animator->GetFloat("LeftRight");
    };
    RunFrames();
    // A point at 0.7 is a deflection of 0.4 from the centre, beyond the threshold of 0.3, and
    // counts as full steering: half a second gives -0.5. At 0.6 the deflection is 0.2, and the
    // sled straightens out.
    MoveMouse(OnScreen(0.7f, 0.5f));
    EXPECT_NEAR(steeringAfter(0.5f), -0.5f, 0.02f);
    EXPECT_EQ(steeringAfter(1), -1);
    MoveMouse(OnScreen(0.6f, 0.5f));
    EXPECT_EQ(steeringAfter(1.5f), 0);
    SetKey(Key::Left, true);
    EXPECT_EQ(steeringAfter(1.5f), 1);
}

TEST_F(TobogganTest, TheHeightIsMeasuredAlongItsTiltAndReplayedAfterTheDelay)
{
    const auto heights = [this] { return Vector3{m_Animator->GetFloat("PosY"), m_Animator->GetFloat("PrevPosY"), 0}; };
    // Fills the history with the level height of 2 for longer than the delay of 0.5.
    RunSeconds(1);
    m_Body->GetTransform().SetEulerAngles({60, 0, 0});
    RunSeconds(0.4f);
    // Tilted by 60 degrees, the distance to the ground along the sled's own down is 2 / cos(60°) =
    // 4. The delayed value is still 2 after 0.4 seconds.
    EXPECT_TRUE(IsNear(heights(), {4, 2, 0}, 0.02f));
    m_Body->GetTransform().SetEulerAngles({180, 0, 0});
    RunSeconds(0.2f);
    // Upside down, the sled finds no ground and keeps its last height of 4. The tilt was 0.6
    // seconds ago, so the delayed value has caught up.
    EXPECT_TRUE(IsNear(heights(), {4, 4, 0}, 0.02f));
}

/// A weightless puppet of one muscle.
struct TumblerTest : RulesTest {
    TumblerTest()
    {
        Start([this](SceneBuilder& a_Scene) {
            SceneObject& boy = a_Scene.Add("Corvel");
            SceneObject& model = boy.AddChild("Model");
            m_Animator = AddAnimator(model, {"MusclePower"}, {"NeutralRoll", "ForwardRoll", "LogRoll", "FaceDown"});
            m_Puppet = boy.AddChild("Puppet").AddComponent<Puppet>();
            SceneObject& hips = m_Puppet->GetObject().AddChild("Hips");
            hips.AddComponent<SphereCollider>();
            m_Body = hips.AddComponent<RigidBody>();
            m_Body->m_UseGravity = false;
            m_Puppet->m_Muscles = {{.body = m_Body, .target = model.GetTransform()}};
            m_Puppet->m_MuscleWeight = 0.8f;

            m_Corvel = boy.AddComponent<DunesCorvel>();
            m_Corvel->m_Camera = AddMainCamera(a_Scene);
            m_Corvel->m_PuppetRigidbody = m_Body;
            m_Corvel->m_SandParticles = a_Scene.Add<ParticleSystem>("Sand");
            // Deflections are measured from the centre of the screen, with 1 at its edge, and have
            // to exceed 0.3 to push.
            m_Corvel->m_HorizontalInputThreshold = m_Corvel->m_VerticalInputThreshold = 0.3f;
            m_Corvel->m_MovementStrength = 600;
            m_Corvel->m_MovementDrag = 0.1f;
            m_Corvel->m_SandParticleEmissionThresholdVelocity = 2;
        });
        RunFrames();
    }

    Ref<DunesCorvel> m_Corvel;
    Ref<Puppet> m_Puppet;
    Ref<RigidBody> m_Body;
    Ref<Animator> m_Animator;
};

TEST_F(TumblerTest, ATouchUnpinsHimPicksHisRollAndPushesHimBeyondItsThresholds)
{
    m_Animator->SetFloat("MusclePower", 0.5f);
    RunFrames();
    // Until the first touch he stays pinned, and the animator's muscle power has no effect.
    EXPECT_EQ(m_Puppet->m_PinWeight, 1);
    EXPECT_EQ(m_Puppet->m_MuscleWeight, 0.8f);

    // The larger deflection picks the roll, and a tie goes to the forward one, as at (0.25, 0.25).
    // Sideways pushes run opposite to the touch in x. A touch straight above the centre rolls him
    // without a push.
    const struct {
        Vector2 touch;
        const char* roll;
        Vector3 push;
    } cases[] = {{{0.6f, 0.5f}, "LogRoll", {}},
                 {{0.9f, 0.5f}, "LogRoll", {-1, 0, 0}},
                 {{0.5f, 0.9f}, "ForwardRoll", {}},
                 {{0.25f, 0.25f}, "ForwardRoll", {1, -1, 0}},
                 {{0.5f, 0.5f}, "NeutralRoll", {}}};
    for (const auto& [touch, roll, push] : cases) {
        SCOPED_TRACE(testing::PrintToString(touch));
        // Stops him, so that the velocity read below comes from this touch alone.
        m_Body->SetVelocity({});
        FingerDown(OnScreen(touch.x, touch.y));
        RunSeconds(0.5f);
        for (const std::string_view name : {"NeutralRoll", "ForwardRoll", "LogRoll"})
            EXPECT_EQ(m_Animator->GetBool(name), name == roll) << name;
        // Normalised on both sides, so the direction is compared and not the strength.
        EXPECT_TRUE(IsNear(m_Body->Velocity().Normalised(), push.Normalised()));
        EXPECT_EQ(m_Body->m_Drag, push == Vector3::ZERO ? 0 : 0.1f);
        EXPECT_EQ(m_Corvel->m_SandParticles->m_EmissionEnabled, push != Vector3::ZERO);
        FingerUp(OnScreen(touch.x, touch.y));
        RunFrames(3);
    }
    // He stays unpinned after the finger has gone, and the muscle weight is his starting weight
    // times the animator's power: 0.8 * 0.5.
    EXPECT_EQ(m_Puppet->m_PinWeight, 0);
    EXPECT_EQ(m_Puppet->m_MuscleWeight, 0.4f);
}

} // namespace

#include "engine/physics/collider.h"
#include "engine/physics/puppet.h"
#include "tests/support/engine_test.h"

using namespace engine;
using test::IsNear;

namespace {

/// A post on the ground with an arm that the animation holds out level.
struct PuppetTest : test::EngineTest {
    void SetUp() override
    {
        Start([this](SceneBuilder& a_Scene) {
            a_Scene.Add("Ground", {0, -0.5f, 0}).AddComponent<BoxCollider>().m_Size = {40, 1, 40};
            SceneObject& root = a_Scene.Add("Figure");
            SceneObject& animatedPost = root.AddChild("Animated post", {0, 1, 0});
            m_AnimatedArm = animatedPost.AddChild("Animated arm", {0.5f, 0, 0}).GetTransform();

            m_Puppet = root.AddChild("Puppet").AddComponent<Puppet>();
            SceneObject& post = m_Puppet->GetObject().AddChild("Post", {0, 1, 0});
            post.AddComponent<BoxCollider>();
            m_Post = post.AddComponent<RigidBody>();
            m_Post->m_Mass = 20;
            SceneObject& arm = post.AddChild("Arm", {0.5f, 0, 0});
            auto& hand = arm.AddComponent<SphereCollider>();
            hand.m_Centre = {0.3f, 0, 0};
            hand.m_Radius = 0.15f;
            m_Arm = arm.AddComponent<RigidBody>();
            m_Puppet->m_Muscles = {{.body = m_Post, .target = animatedPost.GetTransform()},
                                   {.body = m_Arm, .target = m_AnimatedArm, .parent = 0, .strength = 30}};
        });
    }

    float Droop() const { return Angle(m_AnimatedArm->Right(), Vector3::RIGHT); }

    Ref<Puppet> m_Puppet;
    Ref<RigidBody> m_Post, m_Arm;
    Ref<Transform> m_AnimatedArm;
};

TEST_F(PuppetTest, PinsHoldItInTheAirAndMusclesHoldItsPoseOnTheGround)
{
    RunSeconds(1);
    EXPECT_TRUE(IsNear(m_Post->GetTransform().Position(), {0, 1, 0}, 0.02f));

    m_Puppet->m_PinWeight = 0;
    RunSeconds(2);
    EXPECT_TRUE(IsNear(m_AnimatedArm->Position(), {0.5f, 0.5f, 0}, 0.05f));
    EXPECT_LT(Droop(), 15);

    m_Puppet->m_MuscleWeight = 0;
    RunSeconds(2);
    EXPECT_NEAR(Droop(), 60, 5);
    EXPECT_TRUE(IsNear(m_Arm->GetTransform().LocalPosition(), {0.5f, 0, 0}, 0.02f));

    m_Puppet->m_MuscleWeight = 1;
    RunSeconds(2);
    EXPECT_LT(Droop(), 15);
}

TEST_F(PuppetTest, ABoneMayLeaveTheSimulationAndComeBack)
{
    m_Puppet->m_PinWeight = 0;
    RunSeconds(1);
    m_Post->SetEnabled(false);
    RunFrames();
    m_Post->SetEnabled(true);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(m_Arm->GetTransform().LocalPosition(), {0.5f, 0, 0}, 0.02f));
}

} // namespace

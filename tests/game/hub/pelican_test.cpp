/*
 * A pelican trails the boy over a navigation mesh, and the tests read its state from the marker it
 * steers for, the agent's speed and the animator's Speed parameter. SetUp builds the hub before
 * each test with an idle and a follow task that refer to each other, so control can pass back and
 * forth between them. The tests then move the boy and let time run. The last test needs none of
 * this and works on an object of its own.
 */
#include "engine/animation/animator_controller.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "game/hub/pelican/ai_pelican.h"
#include "game/hub/pelican/pelican_tasks.h"
#include "tests/game/hub/walk_test.h"

using namespace engine;
using namespace Corvel;
using namespace test;

namespace {

struct PelicanTest : WalkTest {
    void SetUp() override
    {
        StartHub([this](SceneBuilder& a_Scene) {
            // The ground is 0.2 thick around y = -0.1, which puts its top at the height of the
            // path, and it reaches past both ends of the path.
            a_Scene.Add<NavMesh>("Ground").AddGround(MakeCubeMesh(), Matrix4::TRS({10, -0.1f, 0}, {}, {30, 0.2f, 6}));
            auto controller = std::make_shared<AnimatorController>();
            controller->AddFloat("Speed");
            controller->BaseLayer().AddState("Stand", AnimationClip{});

            SceneObject& pelican = a_Scene.Add("Pelican");
            m_Pelican = pelican.AddComponent<AI_Pelican>();
            m_Pelican->m_navAgent = pelican.AddComponent<NavMeshAgent>();
            m_Pelican->m_navAgent->m_Speed = 2.5f;
            // The name must be qualified, because WalkTest has a method called Animator that hides
            // the class here.
            m_Pelican->m_pelicanAnimator = pelican.AddComponent<engine::Animator>();
            m_Pelican->m_pelicanAnimator->SetController(controller);
            m_Pelican->m_transformToUpdate = a_Scene.Add("Marker").GetTransform();
            m_Pelican->m_aiPath = m_Path;
            m_Pelican->m_corvelTransform = m_Corvel->GetTransform();
            m_Pelican->m_startingTask = m_Idle = a_Scene.AddAsset<Idle_Task>();
            m_Idle->m_followTask = a_Scene.AddAsset<Follow_Task>();
            m_Idle->m_followTask->m_idleTask = m_Idle;
        });
    }

    // The marker starts at 0 and moves when a follow sets a new goal, so 0 means that no follow
    // has done so yet.
    float Goal() const { return m_Pelican->TransformToUpdate().Position().x; }
    float Speed() const { return m_Pelican->NavMeshAgent().m_Speed; }

    Ref<AI_Pelican> m_Pelican;
    Ref<Idle_Task> m_Idle;
};

TEST_F(PelicanTest, HeGoesWhereTheBoyWasASecondAgoHurriesWhenBehindAndThenIdles)
{
    PutAt(8);
    SetKey(Key::Right, true);
    RunSeconds(0.9f);
    // The goal trails the boy by a second, so after 0.9 seconds of walking there is nothing to go
    // to yet.
    EXPECT_EQ(Goal(), 0);
    RunSeconds(0.6f);
    EXPECT_EQ(Speed(), 5);
    RunSeconds(4.2f);
    // At two metres a second, his place a second ago is two metres behind him.
    EXPECT_NEAR(Goal(), Position().x - 2, 0.1f);
    EXPECT_EQ(Speed(), 3.5f);
    // The parameter shows the pace it really keeps, that of the boy, and not the 3.5 that the
    // agent may reach.
    EXPECT_NEAR(m_Pelican->PelicanAnimator().GetFloat("Speed"), 2, 0.4f);

    SetKey(Key::Right, false);
    RunSeconds(3);
    EXPECT_EQ(Speed(), 2.5f);
    EXPECT_TRUE(IsNear(m_Pelican->GetTransform().Position(), Position(), 0.15f));
    EXPECT_NEAR(m_Pelican->PelicanAnimator().GetFloat("Speed"), 0, 0.01f);
}

TEST_F(PelicanTest, AnIdleOutlastsSmallStepsAndItsOwnAnimation)
{
    // A chance of one takes the luck out of the test.
    m_Idle->m_chanceToAnimate = 1;
    m_Idle->m_animationTime = 5;
    PutAt(Position().x + 0.15f);
    RunSeconds(2);
    EXPECT_EQ(Goal(), 0);

    // The follow ends with its first step, and the idle after it is a long one.
    PutAt(4);
    RunSeconds(1.1f);
    PutAt(9);
    // The two checks lie either side of six seconds after the move to 9: five for the animation
    // and one for the delay with which the boy is followed.
    RunSeconds(5.5f);
    EXPECT_NEAR(Goal(), 4, 0.01f);
    RunSeconds(0.6f);
    EXPECT_NEAR(Goal(), 9, 0.01f);
}

TEST_F(PelicanTest, AnAdjusterShiftsItsTargetOnlyWhileEnabled)
{
    SceneObject& object = SceneObject::Create();
    // The object is inactive while the component is added, so the target and the offset are in
    // place by the time it is enabled. No frame runs below: the shift is applied and undone by the
    // switching itself.
    object.SetActive(false);
    auto& adjuster = object.AddComponent<PelicanAnimationAdjuster>();
    adjuster.m_TargetTransform = object.GetTransform();
    adjuster.m_Offset = {1, 2, 3};
    object.SetActive(true);
    EXPECT_EQ(object.GetTransform().Position(), adjuster.m_Offset);
    adjuster.SetEnabled(false);
    EXPECT_EQ(object.GetTransform().Position(), Vector3::ZERO);
}

} // namespace

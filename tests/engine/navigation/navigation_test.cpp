#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "tests/support/engine_test.h"

using namespace engine;
using test::IsNear;

namespace {

/// A yard that rises by a tenth along x, with a wall across its middle.
struct NavigationTest : test::EngineTest {
    void SetUp() override
    {
        Start([this](SceneBuilder& a_Scene) {
            auto yard = std::make_shared<Mesh>();
            yard->positions = {{-10, -1, -10}, {-10, -1, 10}, {10, 1, 10}, {10, 1, -10}};
            yard->AddQuadIndices(0, 1, 2, 3);
            auto& mesh = a_Scene.Add<NavMesh>("Yard");
            mesh.AddGround(yard);
            mesh.AddGround(MakeCubeMesh(), Matrix4::TRS({}, {}, {0.5f, 6, 8}));
            m_Agent = a_Scene.Add("Agent", {-5, -0.5f, 0}).AddComponent<NavMeshAgent>();
            m_Someone = a_Scene.Add("Someone", {-7, -0.7f, -6}).GetTransform();
        });
    }

    Vector3 Position() const { return m_Agent->GetTransform().Position(); }

    Ref<NavMeshAgent> m_Agent;
    Ref<Transform> m_Someone;
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallOnTheGroundAndStops)
{
    m_Agent->SetDestination({5, 0.5f, 0});
    float topSpeed = 0;
    for (int frame = 0; frame < 7 * 60; ++frame) {
        RunFrames();
        ASSERT_FALSE(std::abs(Position().x) < 0.4f && std::abs(Position().z) < 4) << "Through the wall.";
        ASSERT_NEAR(Position().y, Position().x / 10, 0.02f);
        topSpeed = std::max(topSpeed, m_Agent->Velocity().Length());
    }
    EXPECT_TRUE(IsNear(Position(), {5, 0.5f, 0}, 0.05f));
    EXPECT_NEAR(topSpeed, 3.5f, 0.1f);
    EXPECT_LT(m_Agent->Velocity().Length(), 0.01f);
    EXPECT_GT(m_Agent->GetTransform().Forward().x, 0.5f);
}

TEST_F(NavigationTest, AnAgentKeepsItsDistanceStaysOnTheMeshAndCanBeMoved)
{
    m_Agent->m_StoppingDistance = 1;
    m_Agent->SetDestination({-5, -0.5f, 6});
    RunSeconds(4);
    EXPECT_NEAR(Position().z, 5, 0.1f);

    m_Agent->m_StoppingDistance = 0;
    m_Agent->SetDestination({-5, 0, 13});
    RunSeconds(4);
    EXPECT_NEAR(Position().z, 9.5f, 0.4f);

    m_Agent->Warp({5, 2, -5});
    RunSeconds(1);
    EXPECT_TRUE(IsNear(Position(), {5, 0.5f, -5}, 0.2f));

    m_Agent->GetTransform().SetPosition({-8, -0.8f, -8});
    RunSeconds(1);
    EXPECT_TRUE(IsNear(Position(), {-8, -0.8f, -8}, 0.05f));
}

TEST_F(NavigationTest, AnAgentWalksRoundSomeoneInItsWayAndMakesWayForOneWhoComesToIt)
{
    Transform& someone = *m_Someone;
    m_Agent->m_Obstacles = {{someone, 0.3f}, {}};
    const float reach = 0.3f + m_Agent->m_Radius;
    const auto apart = [&] { return Distance(Position().WithY(0), someone.Position().WithY(0)); };

    // Straight across the path to a goal beyond it.
    m_Agent->GetTransform().SetPosition({-9, -0.9f, -6});
    m_Agent->SetDestination({-5, -0.5f, -6});
    float nearest = 10;
    for (int frame = 0; frame < 3 * 60; ++frame, RunFrames())
        nearest = std::min(nearest, apart());
    EXPECT_GT(nearest, reach - 0.05f);
    EXPECT_TRUE(IsNear(Position(), {-5, -0.5f, -6}, 0.1f));

    // Standing, it is walked into.
    for (int frame = 0; frame < 2 * 60; ++frame, RunFrames()) {
        someone.SetPosition(Lerp(Vector3{-7, -0.7f, -6}, {-4, -0.4f, -6}, frame / 120.0f));
        if (frame > 60) {
            EXPECT_GT(apart(), reach * 0.6f) << frame;
        }
    }
}

TEST_F(NavigationTest, TheNearestPointLiesWithinTheDistance)
{
    EXPECT_TRUE(IsNear(NavMesh::NearestPoint({4, 1, 2}, 1).value(), {4, 0.4f, 2}, 0.1f));
    EXPECT_NEAR(NavMesh::NearestPoint({4, 0.4f, 14}, 5).value().z, 9.5f, 0.4f);
    EXPECT_FALSE(NavMesh::NearestPoint({4, 0.4f, 14}, 3));
    EXPECT_FALSE(NavMesh::NearestPoint({std::nanf(""), 0, 0}, 3));
}

} // namespace

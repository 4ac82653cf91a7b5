/*
 * Checks the forces that steering behaviours produce and how an agent blends them and moves by
 * them. AddAgent instantiates an agent together with the behaviours a recipe adds, then sets its
 * limits and its velocity. Most tests read GetTotalForce straight away, without running a frame,
 * so the positions in their tables still hold. The last one lets time pass to see the limits on
 * speed and turning.
 */
#include "game/minigames/steering/flocking_behaviour.h"
#include "game/minigames/steering/steerable_agent.h"
#include "tests/support/engine_test.h"

using namespace Corvel;
using namespace engine;
using test::IsNear;

namespace {

struct SteeringTest : test::EngineTest {
    void SetUp() override { Start(); }

    static SteerableAgent& AddAgent(Vector3 a_Position, Vector3 a_Velocity, const Template::Recipe& a_Behaviours,
                                    Quaternion a_Rotation = {})
    {
        // The recipe captures by reference, which is fine because Instantiate uses it within this
        // same statement.
        auto& agent = Instantiate(Template("Agent",
                                           [&](SceneObject& a_Root) {
                                               a_Root.AddComponent<SteerableAgent>();
                                               a_Behaviours(a_Root);
                                           }),
                                  a_Position, a_Rotation)
                          .RequireComponent<SteerableAgent>();
        agent.m_MaxSpeed = 5;
        agent.m_MaxTurnSpeed = 90;
        agent.SetVelocity(a_Velocity);
        return agent;
    }
};

TEST_F(SteeringTest, FlockingSumsItsThreeTermsOverTheNeighboursInReach)
{
    struct Case {
        std::vector<Vector3> neighbours; // Each flies upward at 1.
        Vector3 force;
    };
    // Each term averages over the neighbours within its own radius, and a neighbour exactly on the
    // radius still counts. Separation is -2 at a distance of 1 and -1 at 2, alignment is 10 times
    // the mean velocity, and cohesion is 100 times the mean offset. In the last row two neighbours
    // share separation, so x gets -2 / 2 = -1, while all three share cohesion, giving 100 / 3 in x
    // and 200 in z. A neighbour on the very same spot adds nothing.
    const Case cases[] = {
        {{}, {0, 0, 0}},
        {{{0, 0, 0}}, {0, 0, 0}},
        {{{1, 0, 0}}, {-2 + 100, 10, 0}},
        {{{2, 0, 0}}, {-1 + 200, 10, 0}},
        {{{3, 0, 0}}, {300, 10, 0}},
        {{{4, 0, 0}}, {400, 0, 0}},
        {{{4.1f, 0, 0}}, {0, 0, 0}},
        {{{1, 0, 0}, {0, 0, 2}, {0, 0, 4}}, {-1 + 100.0f / 3, 10, -0.5f + 200}},
    };
    int flock = 0;
    const auto flocking = [&](SceneObject& a_Root) {
        auto& behaviour = a_Root.AddComponent<FlockingBehaviour>();
        // As the only behaviour its weight cancels out in the weighted mean, so the expected
        // forces contain no factor of 3.
        behaviour.m_Weight = 3;
        behaviour.m_FlockingIndex = flock;
        std::tie(behaviour.m_SeparationRadius, behaviour.m_SeparationStrength) = std::pair(2.f, 1.f);
        std::tie(behaviour.m_AlignmentRadius, behaviour.m_AlignmentStrength) = std::pair(3.f, 10.f);
        std::tie(behaviour.m_CohesionRadius, behaviour.m_CohesionStrength) = std::pair(4.f, 100.f);
    };
    for (const Case& row : cases) {
        // Agents of earlier rows stay in the scene. A new index for each row keeps them out of the
        // next flock.
        ++flock;
        SteerableAgent& agent = AddAgent({}, Vector3::FORWARD, flocking);
        for (const Vector3 position : row.neighbours)
            AddAgent(position, Vector3::UP, flocking);
        // A member destroyed before the force is read must leave no trace, even though it stood
        // within all three radii.
        DestroyImmediately(AddAgent({0, 1, 0}, {}, flocking).GetObject());
        EXPECT_TRUE(IsNear(agent.GetTotalForce(), row.force)) << "flock " << flock;
    }
}

TEST_F(SteeringTest, TheTotalIsTheWeightedMeanOrTheSumWhenTheWeightsCancel)
{
    struct Case {
        float linger, altitude, depth;
        Vector3 force;
    };
    Transform& target = SceneObject::Create().GetTransform();
    target.SetPosition({8, 0, 0});
    // Lingering pulls by 8 along x, the floor pushes up by 2 and the ceiling down by 4. With
    // weights 1 and 3 the mean is (8, 6) / 4 = (2, 1.5). Weights 1 and -1 add up to zero and
    // cannot divide, so the plain weighted sum (8, -2) is expected.
    for (const Case& row : {Case{1, 3, 0, {2, 1.5f, 0}}, Case{0, 1, 1, {0, -1, 0}}, Case{1, -1, 0, {8, -2, 0}}}) {
        SteerableAgent& agent = AddAgent({}, {}, [&](SceneObject& a_Root) {
            auto& linger = a_Root.AddComponent<LingerBehaviour>();
            linger.SetTarget(target);
            linger.m_Weight = row.linger;
            // A disabled behaviour still counts towards the total, as the pull along x shows.
            linger.SetEnabled(false);
            auto& floor = a_Root.AddComponent<MaintainAltitudeBehaviour>();
            floor.SetAltitude(0.5f); // Above the agent, and still it pushes up.
            floor.m_Weight = row.altitude;
            auto& ceiling = a_Root.AddComponent<MaintainDepthBehaviour>();
            ceiling.SetDepth(0.25f);
            ceiling.m_Weight = row.depth;
        });
        EXPECT_TRUE(IsNear(agent.GetTotalForce(), row.force));
    }
}

TEST_F(SteeringTest, WanderTurnsTheWayOfTravelByItsAngles)
{
    struct Case {
        bool onX, onY;
        Vector3 force;
    };
    // The agent's own 30 and 90 degrees turn its normalised velocity, so its speed of 3 drops out.
    // With both axes on, the turn about y comes first and makes (1, 0, 0), which the turn about x
    // then leaves as it is. The other order would tilt it downwards.
    for (const Case& row : {Case{false, false, {0, 0, 1}}, Case{false, true, {1, 0, 0}},
                            Case{true, false, {0, -0.5f, 0.866f}}, Case{true, true, {1, 0, 0}}}) {
        const auto wander = [&](SceneObject& a_Root) {
            auto& behaviour = a_Root.AddComponent<WanderBehaviour>();
            behaviour.m_Weight = 1;
            behaviour.m_WanderOnXAxis = row.onX;
            behaviour.m_WanderOnYAxis = row.onY;
        };
        EXPECT_TRUE(IsNear(AddAgent({}, {0, 0, 3}, wander, Quaternion::Euler(30, 90, 0)).GetTotalForce(), row.force));
    }
}

TEST_F(SteeringTest, SpeedAndTurnAreCappedEvenExactlyOnTheFloorAndAStillAgentKeepsItsFacing)
{
    SteerableAgent& onFloor =
        AddAgent({}, {}, [](SceneObject& a_Root) { a_Root.AddComponent<MaintainAltitudeBehaviour>().m_Weight = 1; });
    SteerableAgent& still = AddAgent(
        {}, {}, [](SceneObject&) {}, Quaternion::Euler(0, 90, 0));
    RunSeconds(0.5f);
    // In half a second, 5 units a second give 2.5 and 90 degrees a second give 45. Starting on the
    // floor itself, at a distance of zero, must not break either limit.
    EXPECT_TRUE(IsNear(onFloor.GetTransform().Position(), {0, 2.5f, 0}));
    EXPECT_NEAR(Angle(onFloor.GetTransform().Forward(), Vector3::FORWARD), 45, 0.1f);
    EXPECT_TRUE(IsNear(still.GetTransform().Forward(), Vector3::RIGHT));
}

} // namespace

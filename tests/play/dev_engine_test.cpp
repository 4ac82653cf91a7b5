/*
 * Follows a walking agent past the barrels and back while crates fall, and drops more crates by
 * button.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigid_body.h"
#include "tests/play/game_test.h"

using namespace engine;
using namespace test;

namespace {

class DevEngine : public GameTest {};

TEST_F(DevEngine, TheWalkerGoesRoundTheBarrelsWhileCratesFall)
{
    m_Device = Device::Pad;
    BootInto("DevEngine");
    const Transform& walker = The<NavMeshAgent>().GetTransform();
    ASSERT_TRUE(RunUntil([&] { return walker.Position().x > 0; }));
    // On crossing x = 0 the walker must be outside the band from z = -1.1 to 1.8, as a straight
    // way through the barrels would not be.
    EXPECT_TRUE(walker.Position().z < -1.1f || walker.Position().z > 1.8f) << walker.Position().z;
    ASSERT_TRUE(RunUntil([&] { return walker.Position().x > 2.5f; }));

    const auto crates = SceneManager::FindComponents<RigidBody>();
    EXPECT_LT(crates.at(0)->Velocity().Length(), 0.1f);
    EXPECT_GT(crates.at(0)->GetTransform().Position().y, walker.Position().y);
    Use("Drop");
    // crates still holds the list from before the drop.
    EXPECT_GT(SceneManager::FindComponents<RigidBody>().size(), crates.size());
    EXPECT_TRUE(RunUntil([&] { return walker.Position().x < -2.5f; }));
}

} // namespace

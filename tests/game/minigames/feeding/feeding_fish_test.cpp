/*
 * Tests that a collider on a child of a fish leads back to the fish only once the child carries
 * the fish tag.
 */
#include "game/minigames/feeding/feeding_fish.h"

#include "engine/physics/rigid_body.h"
#include "game/hub/utilities/root_object_reference.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace Corvel;

namespace {

using FeedingFishTest = test::EngineTest;

TEST_F(FeedingFishTest, ATaggedPartLeadsToItsFish)
{
    Start();
    auto& fish = Spawn<RigidBody>().GetObject().AddComponent<FeedingFish>();
    SceneObject& tail = fish.GetObject().AddChild("Tail");
    tail.AddComponent<RootObjectReference>().m_Value = fish.GetObject();
    const auto& collider = tail.AddComponent<BoxCollider>();
    // The reference to the root is already in place here, so the missing tag alone makes the
    // answer null.
    EXPECT_EQ(FeedingFish::Of(collider), nullptr);
    tail.SetTag(FeedingFish::FISH_TAG);
    EXPECT_EQ(FeedingFish::Of(collider), &fish);
}

} // namespace

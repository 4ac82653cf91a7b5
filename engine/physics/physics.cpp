/*
 * Forwards the public calls to the physics world if there is one; without it a ray hits nothing,
 * the count is zero and the steps do nothing.
 */
#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/internal/physics_world.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& a_Ray, float a_MaxDistance, LayerMask a_Layers)
{
    auto* world = FindService<PhysicsWorld>();
    if (!world)
        return std::nullopt;
    // With a direction of length 1, distances are in world units however long the caller's vector
    // was.
    return world->Raycast({a_Ray.origin, a_Ray.direction.Normalised()}, a_MaxDistance, [=](const Collider& a_Collider) {
        return (MaskOf(a_Collider.GetObject().Layer()) & a_Layers) != 0;
    });
}

std::size_t Physics::LiveCount()
{
    const auto* world = FindService<PhysicsWorld>();
    return world ? world->LiveCount() : 0;
}

void Physics::BeginStep()
{
    // A fraction of 1 shows the full result of the last step, not the blend that was drawn.
    if (auto* world = FindService<PhysicsWorld>())
        world->ShowPoses(1);
}

void Physics::Step()
{
    if (auto* world = FindService<PhysicsWorld>())
        world->Step();
}

void Physics::Interpolate()
{
    if (auto* world = FindService<PhysicsWorld>())
        world->ShowPoses(Time::FixedStepFraction());
}

} // namespace engine

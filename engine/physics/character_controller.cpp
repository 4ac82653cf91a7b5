#include "engine/physics/character_controller.h"

#include "engine/physics/internal/physics_world.h"

namespace engine {

namespace {

/// Enough to slide along a wall and come to rest in a corner.
constexpr int MAX_SLIDES = 4;

} // namespace

bool CharacterController::Move(Vector3 a_Motion)
{
    if (!Proxy() || !a_Motion.IsFinite())
        return false;

    bool blocked = false;
    Vector3 remaining = a_Motion;
    for (int slide = 0; slide < MAX_SLIDES && remaining.Length() > NORMALISE_EPSILON; ++slide) {
        const Vector3 direction = remaining.Normalised();
        const auto hit = Service<PhysicsWorld>().Sweep(*Proxy(), remaining + direction * m_SkinWidth);
        if (!hit) {
            GetTransform().Translate(remaining);
            break;
        }
        blocked = true;
        const Vector3 travelled = direction * std::max(0.0f, hit->distance - m_SkinWidth);
        GetTransform().Translate(travelled);
        remaining = ProjectOnPlane(remaining - travelled, hit->normal);

        // Sliding back against the request would make the capsule shiver in a corner.
        if (Dot(remaining, a_Motion) <= 0)
            break;
    }
    return blocked;
}

} // namespace engine

/*
 * Turns collider settings and world scale into shapes, and passes bounds and ray queries on to a
 * proxy. The proxy exists only between enabling and disabling, so outside that time the queries
 * return an empty result. Each query syncs the proxy before reading from it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {

/// A shape of no size has no normals, which the solver cannot work with.
constexpr float MIN_EXTENT = 0.001f;

// Mirrored scales lose their sign: -2 gives 2, while 0 and NaN give the minimum.
float Extent(float a_Size) { return std::isfinite(a_Size) ? std::max(std::abs(a_Size), MIN_EXTENT) : MIN_EXTENT; }

Vector3 Extents(Vector3 a_Size) { return {Extent(a_Size.x), Extent(a_Size.y), Extent(a_Size.z)}; }

} // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

RigidBody* Collider::AttachedBody() const
{
    // A disabled body does not end the search, so an enabled one further up can still be found.
    for (const Transform* node = &GetTransform(); node; node = node->Parent()) {
        auto* body = node->GetObject().GetComponent<RigidBody>();
        if (body && body->IsEnabled())
            return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const
{
    if (!m_Proxy)
        return {};
    m_Proxy->Sync();
    return m_Proxy->WorldBounds();
}

std::optional<RaycastHit> Collider::Raycast(const Ray& a_Ray, float a_MaxDistance) const
{
    if (!m_Proxy)
        return std::nullopt;
    m_Proxy->Sync();
    // Normalising lets the caller pass a direction that is not of unit length.
    return m_Proxy->Raycast({a_Ray.origin, a_Ray.direction.Normalised()}, a_MaxDistance);
}

void Collider::OnEnabled() { m_Proxy = std::make_unique<ColliderProxy>(*this); }

void Collider::OnDisabled() { m_Proxy.reset(); }

ColliderShape BoxCollider::Shape(Vector3 a_Scale) const
{
    // The centre keeps the sign of the scale, so a mirrored object mirrors its offset while the
    // extents stay positive.
    return {.kind = ColliderShape::Kind::Box,
            .centre = Scale(m_Centre, a_Scale),
            .halfExtents = Extents(Scale(m_Size, a_Scale) / 2)};
}

ColliderShape SphereCollider::Shape(Vector3 a_Scale) const
{
    const Vector3 radii = Extents(a_Scale * m_Radius);
    const float radius = std::max({radii.x, radii.y, radii.z});
    return {.kind = ColliderShape::Kind::Sphere,
            .centre = Scale(m_Centre, a_Scale),
            .halfExtents = Vector3::ONE * radius,
            .radius = radius};
}

ColliderShape CapsuleCollider::Shape(Vector3 a_Scale) const
{
    // Used as a vector index, so the enum must keep the order X, Y, Z.
    const int axis = static_cast<int>(m_Axis);
    const Vector3 radii = Extents(a_Scale * m_Radius);
    // Only the two axes across the capsule widen it: for Y (1) these are 2 and 0.
    const float radius = std::max(radii[(axis + 1) % 3], radii[(axis + 2) % 3]);
    Vector3 halfExtents = Vector3::ONE * radius;
    // Half the height never falls below the radius. Radius 0.5 and height 2 under a scale of (3,
    // 1, 1) give a radius of 1.5 and a half height of 1.5 instead of 1, which is a sphere.
    halfExtents[axis] = std::max(radius, Extent(m_Height * a_Scale[axis] / 2));
    return {.kind = ColliderShape::Kind::Capsule,
            .centre = Scale(m_Centre, a_Scale),
            .halfExtents = halfExtents,
            .radius = radius,
            .axis = axis};
}

} // namespace engine

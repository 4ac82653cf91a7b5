#pragma once

#include "engine/math/shapes.h"

#include <memory>
#include <optional>

class btCollisionShape;

namespace engine {

class Mesh;

/// Where a ray meets a shape, in the shape's space.
struct ShapeHit {
    float distance = 0;
    Vector3 normal;
};

/// A collider's geometry in world units and along its object's axes. The shape's own space has its origin at `centre`.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    Vector3 centre;

    /// Of the box around a shape that is not a mesh.
    Vector3 halfExtents;
    float radius = 0;
    int axis = 1;

    const Mesh* mesh = nullptr;
    Vector3 meshScale;
    int meshRevision = 0;

    bool operator==(const ColliderShape&) const = default;

    /// Empty for a mesh without triangles, or with a position that is not finite.
    Bounds LocalBounds() const;

    /// The library's form of a shape whose bounds are not empty. Only a mesh cares about `a_Convex`.
    std::shared_ptr<btCollisionShape> Build(bool a_Convex) const;

    /// For a shape that is not a mesh. Unlike the library's iterative test this is exact at any distance.
    std::optional<ShapeHit> Intersect(const Ray& a_Ray) const;
};

/// The stretch of a ray that lies inside a box. `entry` is negative when the ray starts inside.
struct BoxCrossing {
    float entry = -INFINITE;
    float exit = INFINITE;
    int entryAxis = 0;
};

std::optional<BoxCrossing> CrossBox(const Ray& a_Ray, const Bounds& a_Box);

} // namespace engine

/*
 * Works out a collider's bounds, its Bullet shape and where a ray meets it. Boxes, spheres and
 * capsules are solved here by formula around an origin at their centre, while a mesh is handed to
 * Bullet as a hull or as triangles. Build reads the mesh without checking it, so LocalBounds must
 * have come out non-empty first. CrossBox serves both the box test and the collider proxy's rough
 * test.
 */
#include "engine/physics/internal/collider_shape.h"

#include "engine/physics/internal/bullet_math.h"
#include "engine/render/mesh.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace engine {

namespace {

constexpr float HULL_MARGIN = 0.005f;

/// The library's mesh shape only points at its triangles, so they live here beside it.
struct TriangleShape {
    TriangleShape(const Mesh& a_Mesh, Vector3 a_Scale) : indices(a_Mesh.indices.begin(), a_Mesh.indices.end())
    {
        for (const Vector3& position : a_Mesh.positions)
            positions.push_back(Scale(position, a_Scale));

        // A mirroring scale would otherwise turn the faces inside out.
        if (a_Scale.x * a_Scale.y * a_Scale.z < 0)
            std::ranges::reverse(indices);
        // Bullet keeps these addresses, so both vectors must be full by now and must not grow
        // later. 36 indices make 12 triangles.
        triangles.emplace(int(indices.size() / 3), indices.data(), int(3 * sizeof(int)), int(positions.size()),
                          &positions[0].x, int(sizeof(Vector3)));
        shape.emplace(&*triangles, true);
    }

    // Members are destroyed from the last to the first, so the shape goes before the triangles it
    // reads.
    std::vector<Vector3> positions;
    std::vector<int> indices;
    std::optional<btTriangleIndexVertexArray> triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

template <class Shape, class... Args> std::shared_ptr<btCollisionShape> Make(Args... a_Args)
{
    return std::shared_ptr<btCollisionShape>(new Shape(a_Args...));
}

std::shared_ptr<btCollisionShape> BuildHull(const Mesh& a_Mesh, Vector3 a_Scale)
{
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vector3& position : a_Mesh.positions)
        hull->addPoint(ToBullet(Scale(position, a_Scale)), false);
    hull->optimizeConvexHull();
    hull->setMargin(HULL_MARGIN);
    // The points were added without updating the box, and the box includes the margin, so this
    // comes last.
    hull->recalcLocalAabb();
    return hull;
}

/// How far along `a_Direction`, which need not be of unit length, a point comes within `a_Radius` of the origin.
std::optional<float> EnterRadius(Vector3 a_Start, Vector3 a_Direction, float a_Radius)
{
    const float speedSquared = a_Direction.SqrLength();
    if (speedSquared < NORMALISE_EPSILON * NORMALISE_EPSILON)
        return std::nullopt;
    const float closest = -Dot(a_Start, a_Direction) / speedSquared;
    const float inside = a_Radius * a_Radius - (a_Start + a_Direction * closest).SqrLength();
    if (inside < 0)
        return std::nullopt;
    // Steps back from the closest point by half the chord. From (-5, 0, 0) along (2, 0, 0) with
    // radius 1, closest is 10 / 4 = 2.5 and the entry 2.5 - 0.5 = 2, at x = -1.
    const float entry = closest - std::sqrt(inside / speedSquared);
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

/// A sphere is the case of `a_HalfSpine` 0.
std::optional<ShapeHit> IntersectCapsule(const Ray& a_Ray, Vector3 a_Axis, float a_HalfSpine, float a_Radius)
{
    const auto fromSpine = [&](Vector3 a_Point) {
        return a_Point - a_Axis * Clamp(Dot(a_Point, a_Axis), -a_HalfSpine, a_HalfSpine);
    };
    if (fromSpine(a_Ray.origin).Length() < a_Radius)
        return std::nullopt;

    float distance = INFINITE;
    // With the axis projected out, the tube becomes a circle. A ray along the axis has no
    // direction left and can meet only the caps.
    const auto side =
        EnterRadius(ProjectOnPlane(a_Ray.origin, a_Axis), ProjectOnPlane(a_Ray.direction, a_Axis), a_Radius);
    if (side && std::abs(Dot(a_Ray.PointAt(*side), a_Axis)) <= a_HalfSpine)
        distance = *side;
    // Whole spheres will do for the caps: a ray that enters one inside the tube has already met
    // the capsule earlier, and the smaller distance wins.
    for (const float end : {-a_HalfSpine, a_HalfSpine}) {
        const auto cap = EnterRadius(a_Ray.origin - a_Axis * end, a_Ray.direction, a_Radius);
        distance = std::min(distance, cap.value_or(INFINITE));
    }
    if (distance == INFINITE)
        return std::nullopt;
    return ShapeHit{distance, fromSpine(a_Ray.PointAt(distance)).Normalised()};
}

} // namespace

Bounds ColliderShape::LocalBounds() const
{
    if (kind != Kind::Mesh)
        return centre.IsFinite() ? Bounds{-halfExtents, halfExtents} : Bounds{};
    if (!mesh || mesh->indices.size() < 3)
        return {};

    Bounds bounds;
    for (const Vector3& position : mesh->positions) {
        if (!position.IsFinite())
            return {};
        bounds.Include(Scale(position, meshScale));
    }
    return bounds;
}

std::shared_ptr<btCollisionShape> ColliderShape::Build(bool a_Convex) const
{
    switch (kind) {
    case Kind::Box: return Make<btBoxShape>(ToBullet(halfExtents));
    case Kind::Sphere: return Make<btSphereShape>(radius);
    case Kind::Capsule: {
        // Bullet's capsule height runs between the centres of the caps. A half extent of 1 and a
        // radius of 0.25 give 1.5, and 2 with the caps.
        const float spine = 2 * (halfExtents[axis] - radius);
        return axis == 0   ? Make<btCapsuleShapeX>(radius, spine)
               : axis == 1 ? Make<btCapsuleShape>(radius, spine)
                           : Make<btCapsuleShapeZ>(radius, spine);
    }
    case Kind::Mesh: break;
    }
    if (a_Convex)
        return BuildHull(*mesh, meshScale);
    const auto owner = std::make_shared<TriangleShape>(*mesh, meshScale);
    // Points at the shape but shares ownership of the whole TriangleShape, so the triangles live
    // as long as anyone holds the shape.
    return {owner, &*owner->shape};
}

std::optional<ShapeHit> ColliderShape::Intersect(const Ray& a_Ray) const
{
    Vector3 direction;
    if (kind != Kind::Box) {
        direction[axis] = 1;
        return IntersectCapsule(a_Ray, direction, halfExtents[axis] - radius, radius);
    }
    const auto crossing = CrossBox(a_Ray, {-halfExtents, halfExtents});
    // A ray that starts inside the box does not hit it, as with the capsule.
    if (!crossing || crossing->entry < 0)
        return std::nullopt;
    // The normal faces against the ray: one travelling towards +x enters through the face whose
    // normal is -x.
    direction[crossing->entryAxis] = -Sign(a_Ray.direction[crossing->entryAxis]);
    return ShapeHit{crossing->entry, direction};
}

std::optional<BoxCrossing> CrossBox(const Ray& a_Ray, const Bounds& a_Box)
{
    BoxCrossing crossing;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = a_Ray.origin[axis], speed = a_Ray.direction[axis];
        // A ray parallel to these faces is either between them all the way or misses; dividing
        // could give 0 / 0.
        if (speed == 0) {
            if (start < a_Box.min[axis] || start > a_Box.max[axis])
                return std::nullopt;
            continue;
        }
        const float toMin = (a_Box.min[axis] - start) / speed, toMax = (a_Box.max[axis] - start) / speed;
        // The ray is inside once it has passed the last of the three entries and until the first
        // exit. For a box from -1 to 1, origin (-5, 0, 0) and direction (2, 0, 0), that is 2 to 3.
        if (std::min(toMin, toMax) > crossing.entry) {
            crossing.entry = std::min(toMin, toMax);
            crossing.entryAxis = axis;
        }
        crossing.exit = std::min(crossing.exit, std::max(toMin, toMax));
    }
    // Either the stretches of two axes do not overlap, or the whole box lies behind the origin.
    if (crossing.entry > crossing.exit || crossing.exit < 0)
        return std::nullopt;
    return crossing;
}

} // namespace engine

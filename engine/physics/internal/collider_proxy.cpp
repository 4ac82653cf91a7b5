/*
 * Follows one collider on behalf of the world. Sync compares the component and its transform with
 * what it saw last and refreshes the body, shape, bounds and pose; the other methods read those,
 * so it has to run first. UpdateScenery then keeps a solid collider without a body in Bullet as a
 * static object, while a body fetches its shapes through BulletShape. Raycast does not depend on
 * that membership: it tests the world box, then the shape itself in its own space.
 */
#include "engine/physics/internal/collider_proxy.h"

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/rigid_body.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {

namespace {

/// Gives the box of a flat mesh some thickness, so that rounding cannot let a ray slip past it.
constexpr float BOUNDS_PADDING = 0.01f;

struct NearestFrontFace : btTriangleRaycastCallback {
    NearestFrontFace(const btVector3& a_From, const btVector3& a_To)
        : btTriangleRaycastCallback(a_From, a_To, kF_FilterBackfaces)
    {
    }

    // Bullet calls this for a hit nearer than the last and takes the returned fraction as the new
    // limit, so the normal left at the end is the nearest face's.
    btScalar reportHit(const btVector3& a_Normal, btScalar a_Fraction, int, int) override
    {
        normal = FromBullet(a_Normal);
        return a_Fraction;
    }

    std::optional<Vector3> normal;
};

} // namespace

Surface Surface::Of(const Collider& a_Collider)
{
    return {MaskOf(a_Collider.GetObject().Layer()), a_Collider.m_CollidesWith, a_Collider.m_Friction,
            a_Collider.m_Bounciness};
}

void Surface::ApplyTo(btCollisionObject& a_Object) const
{
    // The library multiplies the two sides' frictions, so their roots give the geometric mean.
    a_Object.setFriction(std::sqrt(std::max(0.0f, friction)));
    a_Object.setRestitution(Clamp01(bounciness));
}

ColliderProxy::ColliderProxy(Collider& a_Collider) : m_Collider(a_Collider), m_World(Service<PhysicsWorld>())
{
    m_Object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Bullet skips a pair in which neither side is active, so scenery marked as sleeping costs
    // nothing under a sleeping body.
    m_Object.forceActivationState(ISLAND_SLEEPING);
    // The user index stays unset, which is how BodyProxy::Of tells this pointer to a Collider from
    // one to a BodyProxy.
    m_Object.setUserPointer(&a_Collider);
    m_World.Add(*this);
}

ColliderProxy::~ColliderProxy()
{
    LeaveSimulation();
    m_World.Remove(*this);
}

void ColliderProxy::Sync()
{
    const Transform& transform = m_Collider.GetTransform();
    const bool moved = m_TransformVersion != transform.Version();
    if (moved) {
        // The first call finds no earlier version, so being placed does not count as having moved.
        m_HasMoved = m_TransformVersion.has_value();
        m_TransformVersion = transform.Version();
        m_Scale = transform.WorldScale();
    }

    // A change of parent counts as a move.
    if (moved || m_BodyListVersion != m_World.BodyListVersion()) {
        m_BodyListVersion = m_World.BodyListVersion();
        m_Body = m_Collider.AttachedBody();
    }

    const ColliderShape shape = m_Collider.Shape(m_Scale);
    const bool reshaped = shape != m_Shape;
    if (reshaped) {
        // Has to come before the shapes are let go, as the object in the world still points at
        // them. UpdateScenery puts it back with the new one.
        LeaveSimulation();
        m_Shape = shape;
        m_LocalBounds = shape.LocalBounds();
        m_ExactShape = m_Hull = nullptr;
    }
    if (moved || reshaped)
        UpdatePose();
}

BodyProxy* ColliderProxy::Body() const { return m_Body ? m_Body->Proxy() : nullptr; }

const std::shared_ptr<btCollisionShape>& ColliderProxy::BulletShape(bool a_Convex)
{
    // Only a mesh has two forms; for other kinds both requests share one shape.
    auto& shape = a_Convex && m_Shape.kind == ColliderShape::Kind::Mesh ? m_Hull : m_ExactShape;
    if (!shape)
        shape = m_Shape.Build(a_Convex);
    return shape;
}

btCollisionObject& ColliderProxy::BulletObject()
{
    m_Object.setCollisionShape(BulletShape(false).get());
    return m_Object;
}

void ColliderProxy::UpdateScenery()
{
    const Surface surface = Surface::Of(m_Collider);
    const bool belongs = IsSolid() && !Body() && surface.collidesWith != 0;
    // Layer and mask are handed over on entry, so a changed surface has to leave and come in
    // again.
    if (!belongs || surface != m_Surface)
        LeaveSimulation();
    m_Surface = surface;
    if (belongs && !m_InSimulation) {
        surface.ApplyTo(m_Object);
        m_World.Dynamics().addCollisionObject(&BulletObject(), int(surface.layer), int(surface.collidesWith));
        m_World.WakeBodies();
        m_InSimulation = true;
    }
}

std::optional<RaycastHit> ColliderProxy::Raycast(const Ray& a_Ray, float a_MaxDistance)
{
    if (IsEmpty() || !a_Ray.origin.IsFinite() || !a_Ray.direction.IsFinite() || a_Ray.direction == Vector3::ZERO)
        return std::nullopt;
    const Vector3 padding = Vector3::ONE * BOUNDS_PADDING;
    const auto crossing = CrossBox(a_Ray, {m_WorldBounds.min - padding, m_WorldBounds.max + padding});
    if (!crossing || crossing->entry > a_MaxDistance)
        return std::nullopt;

    // Multiplying by the basis from the left applies its transpose, which undoes the rotation.
    // Nothing is scaled, so a distance found here also holds in the world.
    const Ray local{FromBullet(Pose().invXform(ToBullet(a_Ray.origin))),
                    FromBullet(ToBullet(a_Ray.direction) * Pose().getBasis())};
    const auto hit = m_Shape.kind == ColliderShape::Kind::Mesh
                         ? IntersectTriangles(local, std::max(0.0f, crossing->entry), crossing->exit)
                         : m_Shape.Intersect(local);
    if (!hit || hit->distance > a_MaxDistance)
        return std::nullopt;
    return RaycastHit{m_Collider, a_Ray.PointAt(hit->distance), FromBullet(Pose().getBasis() * ToBullet(hit->normal)),
                      hit->distance};
}

void ColliderProxy::UpdatePose()
{
    m_WorldBounds = {};
    if (IsEmpty())
        return;

    const Transform& transform = m_Collider.GetTransform();
    const Quaternion rotation = transform.Rotation();
    m_Object.setWorldTransform(ToBullet(transform.Position() + rotation * m_Shape.centre, rotation));

    btVector3 min, max;
    btTransformAabb(ToBullet(m_LocalBounds.min), ToBullet(m_LocalBounds.max), 0, Pose(), min, max);
    m_WorldBounds = {FromBullet(min), FromBullet(max)};
    // Bullet's broadphase keeps its own copy of the box. Bodies asleep on the scenery would not
    // notice that it has gone from under them.
    if (m_InSimulation) {
        m_World.Dynamics().updateSingleAabb(&m_Object);
        m_World.WakeBodies();
    }
}

void ColliderProxy::LeaveSimulation()
{
    // The exchange lets this be called at any time, whether or not the object is in the world.
    if (std::exchange(m_InSimulation, false)) {
        m_World.Dynamics().removeCollisionObject(&m_Object);
        m_World.WakeBodies();
    }
}

std::optional<ShapeHit> ColliderProxy::IntersectTriangles(const Ray& a_Ray, float a_From, float a_To)
{
    const btVector3 from = ToBullet(a_Ray.PointAt(a_From)), to = ToBullet(a_Ray.PointAt(a_To));
    NearestFrontFace nearest(from, to);
    static_cast<btBvhTriangleMeshShape&>(*BulletShape(false)).performRaycast(&nearest, from, to);
    if (!nearest.normal)
        return std::nullopt;
    // The fraction counts along the stretch that was searched: from 2 to 10, a fraction of 0.25 is
    // a distance of 4.
    return ShapeHit{Lerp(a_From, a_To, nearest.m_hitFraction), *nearest.normal};
}

} // namespace engine

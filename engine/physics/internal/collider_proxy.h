#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/internal/collider_shape.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine {

class BodyProxy;
class PhysicsWorld;

/// What the solver needs to know of a collider besides its shape.
struct Surface {
    LayerMask layer = 0;
    LayerMask collidesWith = 0;
    float friction = 0;
    float bounciness = 0;

    bool operator==(const Surface&) const = default;

    static Surface Of(const Collider& a_Collider);
    bool Meets(const Surface& a_Other) const
    {
        return (layer & a_Other.collidesWith) && (a_Other.layer & collidesWith);
    }
    void ApplyTo(btCollisionObject& a_Object) const;
};

/// An active collider as the world knows it. It notices changes by comparison, so the component needs no setters.
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& a_Collider);
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy();

    /// Catches up with the component and its transform. Everything below answers as of the last call.
    void Sync();

    Collider& GetCollider() const { return m_Collider; }
    BodyProxy* Body() const;
    const ColliderShape& Shape() const { return m_Shape; }
    const Bounds& LocalBounds() const { return m_LocalBounds; }
    const Bounds& WorldBounds() const { return m_WorldBounds; }
    bool IsEmpty() const { return m_LocalBounds.IsEmpty(); }
    bool IsSolid() const { return !IsEmpty() && !m_Collider.m_IsTrigger; }

    /// False for scenery that stands where it was made.
    bool IsMobile() const { return m_HasMoved || Body(); }

    /// Both make the library's shape on first use, which for a large mesh takes a while. Not for an empty collider.
    const std::shared_ptr<btCollisionShape>& BulletShape(bool a_Convex);
    btCollisionObject& BulletObject();

    /// The pose of the shape's own space.
    const btTransform& Pose() const { return m_Object.getWorldTransform(); }

    /// Puts solid scenery into the simulation and takes everything else out: a body brings its own colliders.
    void UpdateScenery();

    std::optional<RaycastHit> Raycast(const Ray& a_Ray, float a_MaxDistance);

private:
    void UpdatePose();
    void LeaveSimulation();
    std::optional<ShapeHit> IntersectTriangles(const Ray& a_Ray, float a_From, float a_To);

    Collider& m_Collider;
    PhysicsWorld& m_World;
    Ref<RigidBody> m_Body;
    std::optional<std::uint32_t> m_TransformVersion;
    int m_BodyListVersion = -1;
    Vector3 m_Scale;
    ColliderShape m_Shape;
    Bounds m_LocalBounds;
    Bounds m_WorldBounds;
    Surface m_Surface;
    std::shared_ptr<btCollisionShape> m_ExactShape;
    std::shared_ptr<btCollisionShape> m_Hull;
    btCollisionObject m_Object;
    bool m_HasMoved = false;
    bool m_InSimulation = false;
};

} // namespace engine

#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>

namespace engine {

class Collider;
class ColliderProxy;
class RigidBody;
struct ColliderShape;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// A shape that rays can hit and bodies can touch. It moves with its object and scales with it.
///
/// A collider is part of the nearest `RigidBody` on or above its object; without one it is scenery, which nothing
/// pushes. The fields may be changed at any time.
class Collider : public BuiltInComponent {
public:
    /// A trigger reports what overlaps it and stops nothing.
    bool m_IsTrigger = false;

    /// Two colliders touch, or trigger each other, only if each has the other's layer here. Rays take no notice.
    LayerMask m_CollidesWith = ALL_LAYERS;

    /// A contact has the geometric mean of its two frictions, and the larger bounciness (0..1). A body with several
    /// colliders takes these, and its layers, from the one that was enabled first.
    float m_Friction = 0.6f;
    float m_Bounciness = 0;

    Collider();
    ~Collider() override;

    /// Null for scenery.
    RigidBody* AttachedBody() const;

    /// Empty while the collider is not active.
    Bounds WorldBounds() const;

    /// Like `Physics::Raycast`, against this collider alone.
    std::optional<RaycastHit> Raycast(const Ray& a_Ray, float a_MaxDistance = INFINITE) const;

protected:
    /// Null while the collider is not active.
    ColliderProxy* Proxy() const { return m_Proxy.get(); }

private:
    friend class ColliderProxy;

    /// The geometry with the object's world scale applied.
    virtual ColliderShape Shape(Vector3 a_Scale) const = 0;

    void OnEnabled() override;
    void OnDisabled() override;

    std::unique_ptr<ColliderProxy> m_Proxy;
};

class BoxCollider : public Collider {
public:
    Vector3 m_Centre;
    Vector3 m_Size = Vector3::ONE;

private:
    ColliderShape Shape(Vector3 a_Scale) const override;
};

/// Under an uneven scale the radius follows the largest factor.
class SphereCollider : public Collider {
public:
    Vector3 m_Centre;
    float m_Radius = 0.5f;

private:
    ColliderShape Shape(Vector3 a_Scale) const override;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    Vector3 m_Centre;
    float m_Radius = 0.5f;

    /// From tip to tip.
    float m_Height = 2;
    Axis m_Axis = Axis::Y;

private:
    ColliderShape Shape(Vector3 a_Scale) const override;
};

} // namespace engine

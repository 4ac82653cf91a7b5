#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A solid contact as one of its two sides sees it.
struct Collision {
    /// The other side's collider.
    Collider& collider;
    Vector3 point;

    /// Points away from the other side.
    Vector3 normal;

    /// Of the other side against this one, before the step in which they touched.
    Vector3 relativeVelocity;
};

/// For a component beside a collider, or beside the body that the collider is a part of. Both sides are told after
/// each fixed step in which at least one is a body that is not kinematic. A contact whose other side has been
/// destroyed ends without an exit.
class ICollisionListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~ICollisionListener() = default;
};

/// The same for an overlap in which either side is a trigger. Only two pieces of scenery that have never moved take
/// no notice of each other.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*a_Other*/) {}
    virtual void OnTriggerStay(Collider& /*a_Other*/) {}
    virtual void OnTriggerExit(Collider& /*a_Other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// For a component beside a collider that the primary mouse button or a finger can press.
class IColliderPointerListener {
public:
    virtual void OnPointerPressed() {}

    /// The end of that press, wherever the pointer is by then.
    virtual void OnPointerReleased() {}

protected:
    ~IColliderPointerListener() = default;
};

} // namespace engine

#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A capsule that is moved by hand and slides along whatever solid is in its way. No force acts on it, gravity neither.
class CharacterController : public CapsuleCollider {
public:
    /// The gap that it keeps from what it runs into.
    float m_SkinWidth = 0.02f;

    /// Moves the object as far as it can go, and answers whether anything was in the way.
    bool Move(Vector3 a_Motion);
};

} // namespace engine

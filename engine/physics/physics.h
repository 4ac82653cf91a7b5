#pragma once

#include "engine/physics/collider.h"

namespace engine {

inline constexpr LayerMask DEFAULT_RAYCAST_LAYERS = ALL_LAYERS & ~MaskOf(IGNORE_RAYCAST_LAYER);

/// The one physics world that all loaded scenes share.
class Physics {
public:
    static constexpr Vector3 GRAVITY{0, -9.81f, 0};

    /// The nearest active collider along the ray, where its transform is now. Triggers are hit too, so those that
    /// should not be belong on `IGNORE_RAYCAST_LAYER`. A ray does not hit a collider that it starts inside.
    static std::optional<RaycastHit> Raycast(const Ray& a_Ray, float a_MaxDistance = INFINITE,
                                             LayerMask a_Layers = DEFAULT_RAYCAST_LAYERS);

    /// Active bodies and colliders; for finding leaks.
    static std::size_t LiveCount();

    // For the engine's loop.

    /// Before the components' fixed step: gives the transforms their simulated poses.
    static void BeginStep();

    /// After it: simulates, then calls the contact listeners.
    static void Step();

    /// After the frame's last fixed step, also when it had none.
    static void Interpolate();

    /// Tells the collider under the pointer of a press, and later of its release.
    static void SendPointerEvents();
};

} // namespace engine

#pragma once

#include "game/minigames/throwable/stick_throw.h"

#include "game/minigames/feeding/feeding_fish.h"
#include "game/minigames/throwable/throwable.h"

namespace Corvel {

/// Hands the player one fish after another, to throw by pointer or by stick. Stands beside the collider that
/// the pointer presses.
class FeedingBucket : public engine::Component, public engine::IColliderPointerListener {
public:
    /// Its root has a `Throwable` and a `FeedingFish`.
    engine::Template m_FishTemplate;
    /// How far the stick moves the held fish, in world units.
    float m_ControllerMovementRange = 0;
    float m_ControllerReleaseForceMultiplier = 0;
    /// A stick or keys drawn back at least this far, out of 1, throw as they come back, the way a sling is let go.
    float m_ReleaseDepth = 0;
    engine::Ref<engine::Transform> m_FishParent;
    engine::Ref<FeedingSplashParticles> m_SplashParticles;

    void HoldFish(bool a_UsingMouseOrTouch);
    /// Does nothing without a fish in hand.
    void ThrowFish();

private:
    void OnFrame() override;
    void OnPointerPressed() override;
    void OnPointerReleased() override { ThrowFish(); }

    engine::Ref<Throwable> m_FishInstance;
    bool m_IsHoldingFish = false;
    engine::Vector3 m_Input;
    SlingPull m_Pull; ///< Of the fish in hand: the throw is as hard as the sling was drawn.
    bool m_UsingMouseOrTouch = false;
};

} // namespace Corvel

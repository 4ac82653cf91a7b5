#pragma once

#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"

namespace Corvel {

/// The one effect that all fish share when they reach the water. Both systems are on children.
class FeedingSplashParticles : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> m_Splash;
    engine::Ref<engine::ParticleSystem> m_Ripple;

    /// A splash comes with a ripple. Either cuts off what was playing.
    void PlaySplash();
    void PlayRipple();
    void Reset();
};

/// A fish from the bucket, beside its body and its `Throwable`. It is gone once it reaches the water.
class FeedingFish : public engine::Component {
public:
    /// On the objects of a fish's colliders.
    static constexpr std::string_view FISH_TAG = "PelicanFeeding_Fish";

    float m_WaterHeight = 0;
    /// A fish that is faster than this splashes; a slower one only ripples.
    float m_SplashVelocityThreshold = 0;

    /// The fish that a collider is a part of; null for any other collider.
    static FeedingFish* Of(const engine::Collider& a_Collider);

    void SetSplashParticles(engine::Ref<FeedingSplashParticles> a_ParticleSystem)
    {
        m_SplashParticles = a_ParticleSystem;
    }

    bool IsEdible() const { return m_IsEdible; }
    void SetIsEdible(bool a_IsEdible) { m_IsEdible = a_IsEdible; }
    void MakeInedible() { m_IsEdible = false; }

    bool HasHitSand() const { return m_HasHitSand; }
    void SetHasHitSand(bool a_HasHitSand) { m_HasHitSand = a_HasHitSand; }

private:
    void OnComponentCreated() override { m_Rigidbody = RequireComponent<engine::RigidBody>(); }
    void OnFrame() override;

    engine::Ref<engine::RigidBody> m_Rigidbody;
    engine::Ref<FeedingSplashParticles> m_SplashParticles;
    bool m_IsEdible = true;
    bool m_HasHitSand = false;
};

/// Beside the shore's collider: spoils the fish that land on it.
class FeedingSand : public engine::Component, public engine::ICollisionListener {
public:
    engine::Ref<engine::ParticleSystem> m_SandParticles;

private:
    void OnCollisionEnter(const engine::Collision& a_Collision) override;
};

} // namespace Corvel

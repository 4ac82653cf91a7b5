/*
 * Ends a fish's flight at the water or spoils it on the sand. At the water height the fish moves
 * the shared effect to where it fell, plays a splash or a ripple by its speed, and destroys
 * itself. On the sand it becomes inedible but stays in the scene.
 */
#include "game/minigames/feeding/feeding_fish.h"

#include "game/hub/utilities/root_object_reference.h"

using namespace engine;

namespace Corvel {

void FeedingSplashParticles::PlaySplash()
{
    // The ripple has to come first: its `Reset` switches the splash off.
    PlayRipple();
    m_Splash->GetObject().SetActive(true);
}

void FeedingSplashParticles::PlayRipple()
{
    Reset();
    GetObject().SetActive(true);
    m_Ripple->GetObject().SetActive(true);
}

void FeedingSplashParticles::Reset()
{
    GetObject().SetActive(false);
    m_Splash->GetObject().SetActive(false);
    m_Ripple->GetObject().SetActive(false);
}

FeedingFish* FeedingFish::Of(const Collider& a_Collider)
{
    if (a_Collider.GetObject().Tag() != FISH_TAG)
        return nullptr;
    if (auto* fish = a_Collider.GetComponent<FeedingFish>())
        return fish;
    // A tagged collider without a fish of its own must have a `RootObjectReference` that leads to
    // the fish.
    return a_Collider.RequireComponent<RootObjectReference>().Value()->GetComponent<FeedingFish>();
}

void FeedingFish::OnFrame()
{
    const Vector3 position = GetTransform().Position();
    if (position.y > m_WaterHeight)
        return;
    m_SplashParticles->GetTransform().SetPosition(position.WithY(m_WaterHeight));
    // Squares are compared to spare a square root: with a threshold of 3, a fall at 4 gives 16
    // against 9 and splashes.
    if (m_Rigidbody->Velocity().SqrLength() > m_SplashVelocityThreshold * m_SplashVelocityThreshold)
        m_SplashParticles->PlaySplash();
    else
        m_SplashParticles->PlayRipple();
    Destroy(GetObject());
}

void FeedingSand::OnCollisionEnter(const Collision& a_Collision)
{
    FeedingFish* fish = FeedingFish::Of(a_Collision.collider);
    // Only the first touch counts, so a fish that bounces does not raise the dust again.
    if (!fish || fish->HasHitSand())
        return;
    fish->SetHasHitSand(true);
    fish->SetIsEdible(false);

    SceneObject& dust = m_SandParticles->GetObject();
    // Switched off before the move and on after it, so that the dust starts afresh at the new
    // spot.
    dust.SetActive(false);
    dust.GetTransform().SetPosition(fish->GetTransform().Position());
    dust.SetActive(true);
}

} // namespace Corvel

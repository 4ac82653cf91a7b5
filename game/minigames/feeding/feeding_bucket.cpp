/*
 * Puts a new fish into the player's hand and lets it go again, by pointer or by stick. A press of
 * the pointer holds a fish and its release throws it; the "PickUp" button does both by turns, and
 * a stick that is drawn back far enough throws as it returns.
 */
#include "game/minigames/feeding/feeding_bucket.h"

#include "game/minigames/feeding/feeding_pelican.h"
#include "game/minigames/throwable/stick_throw.h"

using namespace engine;

namespace Corvel {

void FeedingBucket::HoldFish(bool a_UsingMouseOrTouch)
{
    m_IsHoldingFish = true;
    SceneObject& fish = Instantiate(m_FishTemplate, Vector3::ZERO, Quaternion::IDENTITY, m_FishParent.Get());
    fish.RequireComponent<FeedingFish>().SetSplashParticles(m_SplashParticles);
    m_FishInstance = fish.RequireComponent<Throwable>();
    // While held, the fish follows the hand and not the physics. `HungryBills` also reads a
    // kinematic body as a fish still in hand.
    m_FishInstance->SetIsKinematic(true);

    m_UsingMouseOrTouch = a_UsingMouseOrTouch;
    m_Pull = {};
    if (m_UsingMouseOrTouch)
        m_FishInstance->BeginDrag();
    FeedingPelican::TargetFish(fish.GetTransform());
}

void FeedingBucket::ThrowFish()
{
    m_IsHoldingFish = false;
    // The member is emptied before the throw, so a second call, such as a pointer release after
    // the fish has gone, finds nothing to throw.
    const Ref<Throwable> fish = std::exchange(m_FishInstance, nullptr);
    if (!fish)
        return;
    if (m_UsingMouseOrTouch)
        fish->EndDrag();
    else
        fish->DoThrowAbsolute(StickThrowForce(m_Pull.deepest, Vector3::FORWARD, m_ControllerReleaseForceMultiplier));
}

void FeedingBucket::OnFrame()
{
    m_Input = ReadWindUp();
    if (m_FishInstance && !m_UsingMouseOrTouch) {
        m_FishInstance->SetPositionRelativeToRootPoint(m_Input * m_ControllerMovementRange);
        if (m_Pull.Follow(m_Input, m_ReleaseDepth)) {
            ThrowFish();
            // Without this return, a "PickUp" press in the same frame would put the next fish in
            // hand at once.
            return;
        }
    }

    if (InputExtender::GetButtonDown("PickUp")) {
        if (m_IsHoldingFish)
            ThrowFish();
        else
            HoldFish(false);
    }
}

void FeedingBucket::OnPointerPressed()
{
    // A fish already held by stick is let go first, so that `HoldFish` does not overwrite the only
    // reference to it.
    ThrowFish();
    HoldFish(true);
}

} // namespace Corvel

#pragma once

#include "game/minigames/feeding/feeding_fish.h"
#include "game/minigames/head_look.h"

namespace Corvel {

/// One of the pelicans that beg for fish. He opens his beak now and then, grows with every fish that he catches,
/// and gets angry when too many go to the others. The states of his animator that "CatchFish" and "Angry" lead
/// to must each have an `InvokeActionOnStateExit`.
class FeedingPelican : public engine::Component, public engine::ICollisionListener {
public:
    // The ranges, in seconds, of a spell with the beak closed and of one with it open.
    float m_BeakClosedTimeMin = 0;
    float m_BeakClosedTimeMax = 0;
    float m_BeakOpenTimeMin = 0;
    float m_BeakOpenTimeMax = 0;
    /// The scale that each fish adds, and the most that it can reach.
    float m_GrowthScalingRate = 0;
    float m_GrowthScalingMax = 0;
    /// How many meals of the others, since his own last one, make him angry.
    int m_FoodEnvyThreshold = 0;
    float m_AngryAnimationDelay = 0;
    /// Of the head, in right angles a second.
    float m_AimRate = 0;
    engine::Ref<engine::Transform> m_CatchLocator;

    /// Raised as he takes a fish, for the scene to make a show of it.
    engine::Event<> m_OnFishEaten;

    /// Every pelican looks at this fish, or ahead.
    static void TargetFish(engine::Ref<engine::Transform> a_Fish);
    /// Each reports its achievement if it holds for every pelican.
    static void CheckAllPelicansFedStatus();
    static void CheckAllPelicansAngryStatus();
    static void IncreaseOtherPelicansFoodEnvy(const FeedingPelican& a_FedPelican);
    static float GetSignedAngleAroundAxis(engine::Vector3 a_From, engine::Vector3 a_To, engine::Vector3 a_Axis)
    {
        return engine::SignedAngleAroundAxis(a_From, a_To, a_Axis);
    }

    /// Also cancels an anger that has not broken out yet.
    void EatFish(FeedingFish& a_Fish);
    void IncreaseFoodEnvy();
    void ResetFoodEnvy() { m_FoodEnvy = 0; }

    bool IsBeakOpen() const { return m_IsBeakOpen; }
    /// At least once in this scene.
    bool HasEaten() const { return m_HasEaten; }
    void SetBeakState(bool a_IsBeakOpen) { m_IsBeakOpen = a_IsBeakOpen; }

private:
    void OnComponentCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;
    void OnCollisionEnter(const engine::Collision& a_Collision) override;

    engine::Routine BeakStateRoutine();
    engine::Routine OffsetAngryAnimation();
    engine::Routine WaitForAnimationToFinish(std::function<void()> a_Callback);

    /// Stops whatever he was doing or waiting for.
    void Interrupt();
    void SwallowMeal();
    void Unlock() { m_IsLockedByAnimation = false; }

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Transform> m_Fish;   ///< What he looks at.
    engine::Ref<engine::SceneObject> m_Meal; ///< What he has in his bill.
    HeadLook m_Look;
    float m_CurrentScale = 1;
    int m_FoodEnvy = 0;
    bool m_IsAngry = false;
    bool m_IsLockedByAnimation = false;
    bool m_HasEaten = false;
    bool m_HasGottenAngry = false;
    bool m_IsBeakOpen = false;
};

} // namespace Corvel

/*
 * Runs a flock of pelicans that share one list, through which a meal for one raises the envy of
 * the others and the achievements are checked. Each opens and shuts his beak in a looping routine;
 * a catch or an outburst of anger stops it, plays an animation, and starts it again once that
 * animation's state exits. A fish is caught only by touching a pelican whose beak is open.
 */
#include "game/minigames/feeding/feeding_pelican.h"

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "game/hub/animation/event_behaviours.h"
#include "game/shell/achievements/achievement_system.h"

using namespace engine;

namespace Corvel {
namespace {

struct Flock {
    std::vector<FeedingPelican*> m_Pelicans;
};

std::vector<FeedingPelican*>& Pelicans() { return PerRun<Flock>().m_Pelicans; }

} // namespace

void FeedingPelican::TargetFish(Ref<Transform> a_Fish)
{
    for (FeedingPelican* pelican : Pelicans())
        pelican->m_Fish = a_Fish;
}

void FeedingPelican::CheckAllPelicansFedStatus()
{
    if (std::ranges::all_of(Pelicans(), &FeedingPelican::m_HasEaten))
        AchievementSystem::UpdateAchievementStatus(AchievementID::FISH_MAGNET, 1);
}

void FeedingPelican::CheckAllPelicansAngryStatus()
{
    // `m_HasGottenAngry` stays set after he calms down, so the pelicans need not be angry at the
    // same time.
    if (std::ranges::all_of(Pelicans(), &FeedingPelican::m_HasGottenAngry))
        AchievementSystem::UpdateAchievementStatus(AchievementID::HANGRY_BIRDS, 1);
}

void FeedingPelican::IncreaseOtherPelicansFoodEnvy(const FeedingPelican& a_FedPelican)
{
    for (FeedingPelican* pelican : Pelicans()) {
        if (pelican != &a_FedPelican)
            pelican->IncreaseFoodEnvy();
    }
}

void FeedingPelican::EatFish(FeedingFish& a_Fish)
{
    // This must come before `m_Meal` is set, as it destroys the meal in the bill: the previous
    // fish, if that is still there, and not the new one.
    Interrupt();
    TargetFish(nullptr);
    m_HasEaten = true;
    CheckAllPelicansFedStatus();

    m_Meal = a_Fish.GetObject();
    m_Meal->GetTransform().SetPosition(m_CatchLocator->Position());
    m_Meal->GetTransform().SetParent(m_CatchLocator.Get());
    // A kinematic body stays with the catch locator instead of falling out of the bill.
    for (RigidBody* body : m_Meal->GetComponentsInChildren<RigidBody>())
        body->SetKinematic(true);
    auto& fishAnimator = m_Meal->RequireComponent<Animator>();
    fishAnimator.SetEnabled(true);
    fishAnimator.SetTrigger("Catch");

    // From a scale of 1, with a rate of 0.1 and a maximum of 1.3, the meals give 1.1, 1.2, 1.3 and
    // then 1.3 again.
    m_CurrentScale = Clamp(m_CurrentScale + m_GrowthScalingRate, 0, m_GrowthScalingMax);
    GetTransform().SetLocalScale(Vector3::ONE * m_CurrentScale);
    ResetFoodEnvy();
    IncreaseOtherPelicansFoodEnvy(*this);

    m_Animator->SetTrigger("CatchFish");
    m_Animator->SetBool("OpenMouth", false);
    m_IsBeakOpen = false;
    StartRoutine(WaitForAnimationToFinish([this] {
        SwallowMeal();
        StartRoutine(BeakStateRoutine());
    }));
    m_OnFishEaten.Invoke();
}

void FeedingPelican::IncreaseFoodEnvy()
{
    // With a threshold of 3, the third meal of the others sets him off. Anger does not clear the
    // count, so once he has calmed down the next such meal does it again, until he eats himself.
    if (++m_FoodEnvy < m_FoodEnvyThreshold || m_IsAngry)
        return;
    // Noted before the delay, so it counts towards the achievement even if a catch cancels the
    // outburst.
    m_HasGottenAngry = true;
    CheckAllPelicansAngryStatus();
    StartRoutine(OffsetAngryAnimation());
}

void FeedingPelican::OnComponentCreated()
{
    m_Animator = GetObject().GetComponentInChildren<Animator>();
    m_CurrentScale = GetTransform().LocalScale().x;
    Pelicans().push_back(this);
    StartRoutine(BeakStateRoutine());
}

void FeedingPelican::OnStart()
{
    // These listeners are what ends `WaitForAnimationToFinish`; without them he would stay locked
    // and his beak would not move again.
    for (InvokeActionOnStateExit* behaviour : m_Animator->GetBehaviours<InvokeActionOnStateExit>())
        behaviour->AddListener({*this, &FeedingPelican::Unlock});
}

void FeedingPelican::OnFrame()
{
    if (m_Fish)
        m_Look.TurnTo(m_Fish->Position(), GetTransform(), m_AimRate, *m_Animator);
    else
        m_Look.TurnAhead(m_AimRate, *m_Animator);
}

// The list holds plain pointers, so he has to leave it before he is gone.
void FeedingPelican::OnComponentDestroyed() { std::erase(Pelicans(), this); }

void FeedingPelican::OnCollisionEnter(const Collision& a_Collision)
{
    FeedingFish* fish = FeedingFish::Of(a_Collision.collider);
    if (fish && m_IsBeakOpen && fish->IsEdible()) {
        EatFish(*fish);
        // The fish stays in the scene until it is swallowed; the mark keeps the other pelicans
        // from taking it meanwhile.
        fish->MakeInedible();
    }
}

Routine FeedingPelican::BeakStateRoutine()
{
    while (true) {
        // The wait is drawn for the state that he is in now, and the beak changes only after it.
        co_await WaitForSeconds{m_IsBeakOpen ? Random::Shared().Range(m_BeakOpenTimeMin, m_BeakOpenTimeMax)
                                             : Random::Shared().Range(m_BeakClosedTimeMin, m_BeakClosedTimeMax)};
        m_IsBeakOpen = !m_IsBeakOpen;
        m_Animator->SetBool("OpenMouth", m_IsBeakOpen);
    }
}

Routine FeedingPelican::OffsetAngryAnimation()
{
    if (m_AngryAnimationDelay > 0)
        co_await WaitForSeconds{m_AngryAnimationDelay};
    m_IsAngry = true;
    // This routine is among those stopped, so nothing below may await here; the wait for the
    // animation gets a routine of its own.
    Interrupt();
    m_Animator->SetTrigger("Angry");
    m_IsBeakOpen = false;
    StartRoutine(WaitForAnimationToFinish([this] {
        m_IsAngry = false;
        StartRoutine(BeakStateRoutine());
    }));
}

Routine FeedingPelican::WaitForAnimationToFinish(std::function<void()> a_Callback)
{
    m_IsLockedByAnimation = true;
    while (m_IsLockedByAnimation)
        co_await NextFrame{};
    a_Callback();
}

void FeedingPelican::Interrupt()
{
    StopAllRoutines();

    // The routine that would have removed it may just have been stopped.
    SwallowMeal();
}

void FeedingPelican::SwallowMeal()
{
    // The reference is cleared as it is taken, so calling this with an empty bill does nothing.
    if (const Ref<SceneObject> meal = std::exchange(m_Meal, nullptr))
        Destroy(*meal);
}

} // namespace Corvel

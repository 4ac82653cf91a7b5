/*
 * Keeps the run's tweens in one list and moves them once a frame. Starting a tween appends it;
 * from the next frame StepAll hands each living one the frame's time through Advance, which runs
 * down the delay and then writes the eased value through JumpTo. Ending a tween revokes it but
 * leaves it in the list until the loop in StepAll is over, so indices and references hold while
 * callbacks start or cancel others.
 */
#include "engine/animation/tween.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct RunningTweens {
    std::vector<std::unique_ptr<Tween>> all;
};

Tween& TweenTransform(SceneObject& a_Target, Vector3 a_To, float a_Duration, Vector3 (Transform::*a_Read)() const,
                      void (Transform::*a_Write)(Vector3))
{
    // The lambdas keep this bare pointer; JumpTo calls neither once m_Target is empty.
    Transform* transform = &a_Target.GetTransform();
    return Tween::Value(
        a_Target, a_To, a_Duration, [=] { return (transform->*a_Read)(); },
        [=](Vector3 a_Value) { (transform->*a_Write)(a_Value); });
}

} // namespace

Tween& Tween::Move(SceneObject& a_Target, Vector3 a_To, float a_Duration)
{
    return TweenTransform(a_Target, a_To, a_Duration, &Transform::Position, &Transform::SetPosition);
}

Tween& Tween::MoveLocal(SceneObject& a_Target, Vector3 a_To, float a_Duration)
{
    return TweenTransform(a_Target, a_To, a_Duration, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween& Tween::Scale(SceneObject& a_Target, Vector3 a_To, float a_Duration)
{
    return TweenTransform(a_Target, a_To, a_Duration, &Transform::LocalScale, &Transform::SetLocalScale);
}

Tween& Tween::Start(SceneObject& a_Target, float a_Duration, std::function<Setter()> a_Begin)
{
    Tween& tween = *Service<RunningTweens>().all.emplace_back(std::make_unique<Tween>());
    tween.m_Target = a_Target;
    tween.m_Duration = a_Duration;
    tween.m_Begin = std::move(a_Begin);
    // StepAll passes over the tween in this frame, even if a callback appends it while the loop
    // runs.
    tween.m_StartFrame = Time::FrameCount();
    return tween;
}

void Tween::CancelAll(const SceneObject& a_Target)
{
    for (const auto& tween : Service<RunningTweens>().all)
        if (tween->IsAlive() && tween->m_Target.Get() == &a_Target)
            tween->Revoke();
}

void Tween::StepAll()
{
    // By index, because a completion callback may start further tweens.
    auto& all = Service<RunningTweens>().all;
    for (size_t index = 0; index < all.size(); ++index) {
        Tween& tween = *all[index];
        if (!tween.IsAlive() || tween.m_StartFrame == Time::FrameCount())
            continue;
        try {
            tween.Advance(Time::Delta());
        } catch (...) {
            // A tween that throws is revoked, so the error does not repeat every frame.
            LogCurrentException(tween.m_Target.Get());
            if (tween.IsAlive())
                tween.Revoke();
        }
    }
    std::erase_if(all, [](const auto& a_Tween) { return !a_Tween->IsAlive(); });
}

Tween& Tween::SetDelay(float a_Seconds)
{
    m_Delay = a_Seconds;
    return *this;
}

Tween& Tween::SetEase(Ease a_Ease)
{
    m_Ease = a_Ease;
    return *this;
}

Tween& Tween::SetOnComplete(std::function<void()> a_Callback)
{
    m_OnComplete = std::move(a_Callback);
    return *this;
}

void Tween::JumpTo(float a_Elapsed)
{
    m_Delay = 0;
    m_Elapsed = a_Elapsed;
    if (!m_Target)
        return;
    if (!m_Set)
        m_Set = m_Begin();
    // The comparison comes first, so a duration of 0 gives 1 and is not divided by; 0.5 s of 2 s
    // gives 0.25.
    m_Set(Eased(m_Ease, m_Elapsed >= m_Duration ? 1 : m_Elapsed / m_Duration));
}

void Tween::Finish()
{
    JumpTo(m_Duration);
    // The setter may have cancelled the tween, and then the callback must not run.
    if (!IsAlive())
        return;
    Revoke();
    if (m_OnComplete)
        m_OnComplete();
}

void Tween::Advance(float a_Seconds)
{
    if (!m_Target)
        return Revoke();
    // With a delay of 0.5 and steps of 0.3, the first step leaves 0.2 and the second moves the
    // tween by 0.1.
    if (m_Delay > a_Seconds) {
        m_Delay -= a_Seconds;
        return;
    }
    JumpTo(m_Elapsed + a_Seconds - std::max(m_Delay, 0.0f));
    if (m_Elapsed < m_Duration || !IsAlive())
        return;
    Revoke();
    if (m_OnComplete)
        m_OnComplete();
}

} // namespace engine

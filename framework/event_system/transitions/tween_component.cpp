/*
 * Runs a list of tweens as one unit and reports when the last is done. A shared helper holds the
 * tweens still to complete. Each tween's callback strikes that tween off, and the one that empties
 * the list fires the caller's callback. Stopping clears the helper before it touches the tweens.
 */
#include "framework/event_system/transitions/tween_component.h"

using namespace engine;

namespace QNT::EventSystem {

std::shared_ptr<TweenListCallbackHelper> TweenComponent::StartListOfTweens(const TweenList& a_Tweens,
                                                                           std::function<void()> a_Callback)
{
    return TweenListCallbackHelper::StartTweens(a_Tweens, std::move(a_Callback));
}

void TweenComponent::SkipListOfTweensToEnd(const TweenList& a_Tweens)
{
    for (const Ref<TweenComponent>& tween : a_Tweens) {
        if (tween)
            tween->SkipTweenToEnd();
    }
}

std::shared_ptr<TweenListCallbackHelper> TweenListCallbackHelper::StartTweens(const TweenList& a_Tweens,
                                                                              std::function<void()> a_Callback)
{
    TweenList existing = a_Tweens;
    // An empty entry would never complete, and the callback would wait for it forever.
    std::erase(existing, Ref<TweenComponent>());
    const auto helper = std::make_shared<TweenListCallbackHelper>(existing, std::move(a_Callback));
    if (existing.empty()) {
        helper->FireCallback();
        return nullptr;
    }
    helper->StartTweens();
    return helper;
}

void TweenListCallbackHelper::StartTweens()
{
    // A copy, because a tween that completes at once shortens the list.
    for (const Ref<TweenComponent>& tween : TweenList(m_Tweens)) {
        if (tween)
            tween->StartTween([self = shared_from_this(), tween] { self->OnTweenCompleted(tween); });
    }
}

void TweenListCallbackHelper::StopTweens()
{
    const TweenList running = m_Tweens;
    // Cleared before the tweens are stopped, so a completion raised meanwhile finds nothing to
    // strike off. The copy above still knows what to stop.
    CleanupObject();
    for (const Ref<TweenComponent>& tween : running) {
        if (tween)
            tween->StopTween();
    }
}

void TweenListCallbackHelper::OnTweenCompleted(Ref<TweenComponent> a_Tween)
{
    const auto found = std::ranges::find(m_Tweens, a_Tween);
    // Reached when a tween reports after a stop, or once more than it was listed.
    if (found == m_Tweens.end())
        return;
    m_Tweens.erase(found);
    if (!m_Tweens.empty())
        return;
    // The member is emptied before the call, so the callback cannot fire twice even if it leads
    // back here.
    if (const std::function<void()> callback = std::exchange(m_Callback, nullptr))
        callback();
}

void TweenListCallbackHelper::CleanupObject()
{
    m_Tweens.clear();
    m_Callback = nullptr;
}

void TweenListCallbackHelper::FireCallback() const
{
    if (m_Callback)
        m_Callback();
}

} // namespace QNT::EventSystem

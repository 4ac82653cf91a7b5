/*
 * Animates a canvas in and out by fading it, playing its tweens, or sliding or scaling its
 * children. Setup gathers what the later calls act on, so it has to come before an open or a
 * close. Fading, sliding and scaling each build a function of progress and hand it to one shared
 * routine, which runs on the canvas component and calls back after the final state is shown. The
 * tween variant leaves timing and callback to the tween list helper.
 */
#include "framework/event_system/transitions/screen_transitions.h"

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace QNT::EventSystem {
namespace {

using Rectangles = std::vector<Ref<RectTransform>>;

/// Calls `a_Show` with the progress in every frame, first with 0 and last with exactly 1.
Routine Play(float a_Duration, std::function<void(float)> a_Show, qntEvent_UI_Transition::Callback a_Callback)
{
    // With a duration of 2, a frame 0.5 after the start shows 0.25, and one at 2.1 ends the loop.
    // A duration of 0 or less never enters it, so the division is always by a positive number.
    for (const float start = Time::Now(); Time::Now() - start < a_Duration;) {
        a_Show((Time::Now() - start) / a_Duration);
        co_await NextFrame{};
    }
    // The loop ends short of 1, so this puts the exact end state in place before the callback
    // runs.
    a_Show(1);
    if (a_Callback)
        a_Callback();
}

Rectangles DirectChildren(const Component& a_Canvas)
{
    // A snapshot: children added after setup are not animated. Deeper descendants are left out
    // because they follow their parents.
    Rectangles children;
    for (const Transform* child : a_Canvas.GetTransform().Children())
        children.push_back(child->GetObject().GetComponent<RectTransform>());
    return children;
}

void PutIntoEndState(const TweenList& a_Tweens)
{
    // Completions are reported in a later frame, so the tweens still count as running after the
    // skip. Stopping them keeps them from playing on beside the list that starts next.
    const auto helper = TweenComponent::StartListOfTweens(a_Tweens, nullptr);
    TweenComponent::SkipListOfTweensToEnd(a_Tweens);
    if (helper)
        helper->StopTweens();
}

} // namespace

void CanvasFadeTransition::SetupTransition(Component& a_Canvas)
{
    m_canvasGroup = a_Canvas.GetComponent<CanvasGroup>();
    if (!m_canvasGroup)
        m_canvasGroup = a_Canvas.GetObject().AddComponent<CanvasGroup>();
    // Invisible from setup on, so the canvas does not flash up before its first opening.
    m_canvasGroup->SetAlpha(0);
}

void CanvasFadeTransition::OpenTransition(Component& a_Canvas, Callback a_Callback)
{
    Fade(a_Canvas, 0, 1, std::move(a_Callback));
}

void CanvasFadeTransition::CloseTransition(Component& a_Canvas, Callback a_Callback)
{
    Fade(a_Canvas, 1, 0, std::move(a_Callback));
}

void CanvasFadeTransition::Fade(Component& a_Canvas, float a_From, float a_To, Callback a_Callback)
{
    // The group is captured by value, so a running fade keeps its target if setup replaces the
    // member.
    const auto show = [=, group = m_canvasGroup](float a_T) { group->SetAlpha(Lerp(a_From, a_To, a_T)); };
    a_Canvas.StartRoutine(Play(m_fadeDuration, show, std::move(a_Callback)));
}

void TweenListTransition::SetupTransition(Component& a_Canvas)
{
    // Without clearing, a second setup would list each tween twice.
    m_openComponents.clear();
    m_closeComponents.clear();
    for (TweenComponent* tween : a_Canvas.GetObject().GetComponentsInChildren<TweenComponent>())
        (tween->Transition() == SCREEN_TRANSITION::OPEN ? m_openComponents : m_closeComponents).push_back(tween);
    PutIntoEndState(m_closeComponents);
}

void TweenListTransition::OpenTransition(Component&, Callback a_Callback)
{
    // Tweens start from the target's current state, so a close that was cut short must be finished
    // first for the opening to begin fully closed.
    PutIntoEndState(m_closeComponents);
    TweenComponent::StartListOfTweens(m_openComponents, std::move(a_Callback));
}

void TweenListTransition::CloseTransition(Component&, Callback a_Callback)
{
    PutIntoEndState(m_openComponents);
    TweenComponent::StartListOfTweens(m_closeComponents, std::move(a_Callback));
}

void SimpleMoveTweenTransition::SetupTransition(Component& a_Canvas) { m_transformToUpdate = DirectChildren(a_Canvas); }

void SimpleMoveTweenTransition::OpenTransition(Component& a_Canvas, Callback a_Callback)
{
    Move(a_Canvas, m_normalisedClosePosition, {}, std::move(a_Callback));
}

void SimpleMoveTweenTransition::CloseTransition(Component& a_Canvas, Callback a_Callback)
{
    Move(a_Canvas, {}, m_normalisedClosePosition, std::move(a_Callback));
}

void SimpleMoveTweenTransition::Move(Component& a_Canvas, Vector2 a_From, Vector2 a_To, Callback a_Callback)
{
    // The screen's pixels in canvas units, so that a slide clears a window of any size.
    const Vector2 screen = Screen::Size() / a_Canvas.RequireComponent<Canvas>().ScaleFactor();
    // 1920 pixels at scale factor 2 are 960 units: from a closed position of (1, 0), an opening
    // starts at x = 960 and is at 480 halfway.
    const auto show = [=, children = m_transformToUpdate](float a_T) {
        for (const Ref<RectTransform>& child : children) {
            if (child)
                child->SetAnchoredPosition(Scale(Lerp(a_From, a_To, a_T), screen));
        }
    };
    a_Canvas.StartRoutine(Play(m_Duration, show, std::move(a_Callback)));
}

void SimpleScaleTweenTransition::SetupTransition(Component& a_Canvas)
{
    m_transformToUpdate = DirectChildren(a_Canvas);
}

void SimpleScaleTweenTransition::OpenTransition(Component& a_Canvas, Callback a_Callback)
{
    Resize(a_Canvas, 0, 1, std::move(a_Callback));
}

void SimpleScaleTweenTransition::CloseTransition(Component& a_Canvas, Callback a_Callback)
{
    Resize(a_Canvas, 1, 0, std::move(a_Callback));
}

void SimpleScaleTweenTransition::Resize(Component& a_Canvas, float a_From, float a_To, Callback a_Callback)
{
    // Sets the same scale on the three axes and replaces the child's own, so an opened child ends
    // at 1.
    const auto show = [=, children = m_transformToUpdate](float a_T) {
        for (const Ref<RectTransform>& child : children) {
            if (child)
                child->GetTransform().SetLocalScale(Vector3::ONE * Lerp(a_From, a_To, a_T));
        }
    };
    a_Canvas.StartRoutine(Play(m_Duration, show, std::move(a_Callback)));
}

} // namespace QNT::EventSystem

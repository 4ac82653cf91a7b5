/*
 * Each StartTween builds an engine tween from the component's fields and hands it, with the
 * completion callback, to ApplyCommonFields. That adds the delay and the easing and keeps the
 * handle which SkipTweenToEnd finishes later. StopTween goes by the target object and not by that
 * handle, so the two can act on different sets of tweens.
 */
#include "game/shell/ui/ui_tweens.h"

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"

using namespace engine;

namespace Corvel::UI {
namespace {

Tween& TweenAlpha(SceneObject& a_Target, float a_Alpha, float a_Duration)
{
    // A canvas group wins over a graphic on the same object; the graphic is required only when
    // there is no group.
    if (const Ref<CanvasGroup> group = a_Target.GetComponent<CanvasGroup>()) {
        return Tween::Value(
            a_Target, a_Alpha, a_Duration, [group] { return group->Alpha(); },
            [group](float a_Value) { group->SetAlpha(a_Value); });
    }
    const Ref<Graphic> graphic = a_Target.RequireComponent<Graphic>();
    // The colour is read afresh at each step and only its alpha replaced, so a change made
    // meanwhile to the other channels survives.
    return Tween::Value(
        a_Target, a_Alpha, a_Duration, [graphic] { return graphic->GetColor().a; },
        [graphic](float a_Value) { graphic->SetColor(graphic->GetColor().WithAlpha(a_Value)); });
}

} // namespace

void UITweenBase::StopTween() { Tween::CancelAll(TweenTarget()); }

void UITweenBase::SkipTweenToEnd()
{
    // The handle is empty until the first StartTween, and then there is nothing to finish.
    if (m_TweenDescr)
        m_TweenDescr->Finish();
}

void UITweenBase::ApplyCommonFields(Tween& a_Tween, std::function<void()> a_OnComplete)
{
    m_TweenDescr = a_Tween.SetDelay(m_TweenDelay).SetEase(m_TweenEase);
    if (a_OnComplete)
        a_Tween.SetOnComplete(std::move(a_OnComplete));
}

void UITweenAlpha::StartTween(std::function<void()> a_OnComplete)
{
    ApplyCommonFields(TweenAlpha(TweenTarget(), m_TweenTargetAlpha, m_TweenDuration), std::move(a_OnComplete));
}

void UITweenColor::StartTween(std::function<void()> a_OnComplete)
{
    const Ref<Graphic> graphic = TweenTarget().RequireComponent<Graphic>();
    Tween& tween = Tween::Value(
        TweenTarget(), m_TweenTargetColor, m_TweenDuration, [graphic] { return graphic->GetColor(); },
        [graphic](Color a_Value) { graphic->SetColor(a_Value); });
    ApplyCommonFields(tween, std::move(a_OnComplete));
}

void UITweenPosition::StartTween(std::function<void()> a_OnComplete)
{
    const auto move = m_LocalPosition ? Tween::MoveLocal : Tween::Move;
    ApplyCommonFields(move(TweenTarget(), m_TweenTargetPosition, m_TweenDuration), std::move(a_OnComplete));
}

void UITweenScale::StartTween(std::function<void()> a_OnComplete)
{
    ApplyCommonFields(Tween::Scale(TweenTarget(), m_TweenTargetScale, m_TweenDuration), std::move(a_OnComplete));
}

} // namespace Corvel::UI

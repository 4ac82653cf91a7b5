/*
 * Moves two bars between their in and out places, over several frames or at once. A slide raises
 * its start event, then one routine steps both bars each frame until both have arrived, and only
 * then reports the end. The out places are read when the component is created, so a move out
 * relies on that having happened.
 */
#include "game/shell/ui/cinematic_bars.h"

#include "engine/core/time.h"
#include "engine/ui/graphics/image.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;

namespace Corvel {
namespace {

bool IsAt(const RectTransform& a_Bar, Vector2 a_Position)
{
    return Distance(a_Bar.AnchoredPosition(), a_Position) < NORMALISE_EPSILON;
}

void Slide(RectTransform& a_Bar, Vector2 a_Towards, float a_Distance)
{
    a_Bar.SetAnchoredPosition(MoveTowards(a_Bar.AnchoredPosition(), a_Towards, a_Distance));
}

} // namespace

void CinematicBars::OnComponentCreated()
{
    // Whatever moves a bar before this point also changes the place that it goes out to.
    m_TopContainerOutPosition = m_TopContainer->AnchoredPosition();
    m_BottomContainerOutPosition = m_BottomContainer->AnchoredPosition();
}

void CinematicBars::LerpIn(std::function<void()> a_Callback)
{
    StopAllRoutines();
    m_OnLerpInStart.Invoke();
    StartRoutine(
        LerpRoutine(m_TopContainerInPosition, m_BottomContainerInPosition, std::move(a_Callback), &m_OnLerpInEnd));
}

void CinematicBars::LerpOut(std::function<void()> a_Callback)
{
    StopAllRoutines();
    m_OnLerpOutStart.Invoke();
    // The prompt fades in its own component's routine and in real time, so it may finish before or
    // after the bars.
    HideContinuePrompt(true);
    StartRoutine(
        LerpRoutine(m_TopContainerOutPosition, m_BottomContainerOutPosition, std::move(a_Callback), &m_OnLerpOutEnd));
}

void CinematicBars::CutIn()
{
    StopAllRoutines();
    m_TopContainer->SetAnchoredPosition(m_TopContainerInPosition);
    m_BottomContainer->SetAnchoredPosition(m_BottomContainerInPosition);
    m_OnCutIn.Invoke();
}

void CinematicBars::CutOut()
{
    StopAllRoutines();
    HideContinuePrompt(false);
    m_TopContainer->SetAnchoredPosition(m_TopContainerOutPosition);
    m_BottomContainer->SetAnchoredPosition(m_BottomContainerOutPosition);
    m_OnCutOut.Invoke();
}

void CinematicBars::SetColorBlack()
{
    for (const Ref<RectTransform>& bar : {m_TopContainer, m_BottomContainer}) {
        // A bar without an image is passed over.
        if (auto* image = bar->GetObject().GetComponentInChildren<Image>())
            image->SetColor(Color::BLACK);
    }
}

void CinematicBars::ShowContinuePrompt(bool a_Fade)
{
    if (a_Fade)
        m_ContinuePrompt->FadeIn();
    else
        m_ContinuePrompt->CutIn();
}

void CinematicBars::HideContinuePrompt(bool a_Fade)
{
    if (a_Fade)
        m_ContinuePrompt->FadeOut();
    else
        m_ContinuePrompt->CutOut();
}

Routine CinematicBars::LerpRoutine(Vector2 a_Top, Vector2 a_Bottom, std::function<void()> a_Callback,
                                   const Event<>* a_EndEvent)
{
    // The nearer bar waits for the other. At a rate of 200, with 100 and 60 units to go, they
    // arrive after about 0.5 and 0.3 seconds, so the callback runs at about 0.5.
    while (!IsAt(*m_TopContainer, a_Top) || !IsAt(*m_BottomContainer, a_Bottom)) {
        Slide(*m_TopContainer, a_Top, m_LerpRate * Time::Delta());
        Slide(*m_BottomContainer, a_Bottom, m_LerpRate * Time::Delta());
        co_await NextFrame{};
    }
    if (a_Callback)
        a_Callback();
    a_EndEvent->Invoke();
}

} // namespace Corvel

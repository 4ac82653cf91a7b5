/*
 * Runs each fade as a routine that blends the group's alpha between a start and an end event,
 * while a cut sets alpha and input directly.
 */
#include "game/shell/ui/fade_in_out.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace Corvel {

void FadeInOut::FadeIn()
{
    StopAllRoutines();
    StartRoutine(FadeInRoutine());
}

void FadeInOut::FadeOut()
{
    StopAllRoutines();
    StartRoutine(FadeOutRoutine());
}

void FadeInOut::Cut(bool a_In)
{
    // A blend left running would overwrite the cut's alpha on its next frame.
    StopAllRoutines();
    Group().SetAlpha(a_In ? 1 : 0);
    SetCanvasGroupInteractable(a_In);
}

void FadeInOut::SetCanvasGroupInteractable(bool a_Interactable)
{
    Group().SetInteractable(a_Interactable);
    Group().SetBlocksRaycasts(a_Interactable);
}

CanvasGroup& FadeInOut::Group()
{
    // Looked up on first use, so a cut works even before the creation hook has run.
    if (!m_CanvasGroup)
        m_CanvasGroup = RequireComponent<CanvasGroup>();
    return *m_CanvasGroup;
}

Routine FadeInOut::FadeInRoutine()
{
    m_OnFadeInStart.Invoke();
    co_await BlendTo(1);
    SetCanvasGroupInteractable(true);
    m_OnFadeInEnd.Invoke();
}

Routine FadeInOut::FadeOutRoutine()
{
    m_OnFadeOutStart.Invoke();
    SetCanvasGroupInteractable(false);
    co_await BlendTo(0);
    m_OnFadeOutEnd.Invoke();
}

Routine FadeInOut::BlendTo(float a_Alpha)
{
    // Starting from the present alpha avoids a jump when a fade is reversed midway: from 0.4 to 1
    // over 0.5 seconds, it stands at 0.7 after 0.25.
    const float from = Group().Alpha();
    for (float elapsed = 0; elapsed < m_FadeTime;) {
        co_await NextFrame{};
        elapsed += Time::UnscaledDelta();
        Group().SetAlpha(Lerp(from, a_Alpha, elapsed / m_FadeTime));
    }
}

} // namespace Corvel

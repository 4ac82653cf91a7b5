/*
 * Keeps one page active at a time and scrolls it from an input axis. The page methods all go
 * through SwapToRect, which remembers the page and its scroll view for OnFrame to move.
 */
#include "game/shell/menus/about_screen.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_rect.h"
#include "game/shell/input/input_extender.h"

using namespace engine;

namespace Corvel {

void AboutScreen::OnComponentCreated()
{
    MenuScreen::OnComponentCreated();
    LogCanvasGroup();
}

void AboutScreen::LogCanvasGroup() const
{
    Log::Message(fmt::format("{} cached {} as m_CanvasGroup!", Name(), Group().Describe()), this);
}

void AboutScreen::OnEnabled()
{
    MenuScreen::OnEnabled();
    ShowSettings();
}

void AboutScreen::SwapToRect(RectTransform& a_Page)
{
    // The old page goes off before the new one goes on, so swapping to the page already shown
    // leaves it active.
    if (m_ActiveRect)
        m_ActiveRect->GetObject().SetActive(false);
    m_ActiveRect = a_Page;
    a_Page.GetObject().SetActive(true);
    m_ActiveScrollRect = a_Page.GetComponent<ScrollRect>();
    if (m_ActiveScrollRect)
        m_ActiveScrollRect->SetVerticalNormalizedPosition(1);
}

void AboutScreen::Back()
{
    LogCanvasGroup();
    Group().SetInteractable(false);
    TransitionToScreen(*m_MainMenuScreen);
}

void AboutScreen::OnFrame()
{
    MenuScreen::OnFrame();
    if (IsAskedToGoBack())
        Back();
    if (m_ActiveScrollRect) {
        // At a rate of 0.5 and a full axis, a 0.02 s frame moves the page by 0.01.
        const float step = m_ScrollRate * Time::Delta() * InputExtender::GetAxis("UIScrollVertical");
        m_ActiveScrollRect->SetVerticalNormalizedPosition(
            Clamp01(m_ActiveScrollRect->VerticalNormalizedPosition() + step));
    }
}

} // namespace Corvel

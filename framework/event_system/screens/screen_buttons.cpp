/*
 * Turns clicks on a button into opening or closing a screen or sub-screen. The base subscribes
 * OnClick only if BaseAwake finds a screen canvas above, so elsewhere a click does nothing here.
 * The screen buttons pass that canvas's screen as the parent; a sub-screen finds its parent canvas
 * itself.
 */
#include "framework/event_system/screens/screen_buttons.h"

#include "engine/ui/controls/button.h"
#include "framework/event_system/screens/qnt_event_ui_screen.h"
#include "framework/event_system/screens/sub_screens.h"

using namespace engine;

namespace QNT::EventSystem {

void qntEventUI_ButtonBase::OnComponentCreated()
{
    if (BaseAwake())
        RequireComponent<Button>().m_OnClick.Subscribe(*this, &qntEventUI_ButtonBase::OnClick);
}

void qntEventUI_ScreenTransition_Button::OnClick()
{
    if (m_transition == SCREEN_TRANSITION::OPEN)
        m_screenToUpdate->OpenScreen(m_screenOwnerReference.Get());
    else if (m_transition == SCREEN_TRANSITION::CLOSE)
        m_screenToUpdate->CloseScreen();
}

void qntEventUI_ScreenTransition_ToggleButton::OnClick()
{
    // Starts false, so the first click opens.
    if (m_isOpened)
        m_screenToUpdate->CloseScreen();
    else
        m_screenToUpdate->OpenScreen(m_screenOwnerReference.Get());
    m_isOpened = !m_isOpened;
}

void qntEventUI_SubScreenTransition_Button::OnClick()
{
    if (m_transition == SCREEN_TRANSITION::OPEN)
        m_screenToUpdate->Open();
    else if (m_transition == SCREEN_TRANSITION::CLOSE)
        m_screenToUpdate->Close();
}

} // namespace QNT::EventSystem

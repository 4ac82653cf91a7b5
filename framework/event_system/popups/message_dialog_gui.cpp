/*
 * Draws a full-screen dialog from settings that are kept for the run. The setters only store
 * values; DrawWindow, called on each GUI pass while it is subscribed to the hook, reads them and
 * picks the content for the popup method. A click or an elapsed timer ends in CloseWindow, while
 * the event form stays until a caller closes it.
 */
#include "framework/event_system/popups/message_dialog_gui.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/ui/immediate/gui.h"
#include "framework/event_system/screens/qnt_event_ui_manager.h"

using namespace engine;

namespace QNT::EventSystem {
namespace {

struct WindowState {
    bool m_IsOpen = false;
    PopupMethod m_popupMethod = PopupMethod::SHOW_DIALOG_MESSAGE_TIMER;
    std::string m_displayMessage = "Popup Windows Not Implemented";
    std::string m_displayHeader = "TEMP POPUP WINDOW";
    // With both values at -1, the elapsed time at time 0 is 0 - (-1) = 1, which exceeds -1, so a
    // timer window whose timer was never set closes at its first draw.
    float m_durationAmount = -1;
    float m_startTime = -1;
    std::vector<PopupButton> m_popupButtons;
};

WindowState& State() { return PerRun<WindowState>(); }

} // namespace

void MessageDialogGUI::OpenWindow() { State().m_IsOpen = true; }

void MessageDialogGUI::CloseWindow()
{
    State().m_IsOpen = false;
    // Must name the same function that was subscribed, as that is how the hook's event finds the
    // entry to remove.
    qntEventUIManager::UnsubscribeFromGUIHook(DrawWindow);
}

void MessageDialogGUI::SetPopupMethod(PopupMethod a_Method) { State().m_popupMethod = a_Method; }

void MessageDialogGUI::SetMessage(std::string a_Text) { State().m_displayMessage = std::move(a_Text); }

void MessageDialogGUI::SetHeader(std::string a_Text) { State().m_displayHeader = std::move(a_Text); }

void MessageDialogGUI::SetTimer(float a_Seconds)
{
    State().m_durationAmount = a_Seconds;
    State().m_startTime = Time::Now();
}

void MessageDialogGUI::SetButtons(std::vector<PopupButton> a_Buttons) { State().m_popupButtons = std::move(a_Buttons); }

void MessageDialogGUI::DrawWindow()
{
    const WindowState& state = State();
    if (!state.m_IsOpen)
        return;
    const Rect screen = Rect::FromCorners({}, Screen::Size());
    switch (state.m_popupMethod) {
    case PopupMethod::SHOW_DIALOG_BUTTON: Gui::Window(WINDOW_ID, screen, DrawButton, state.m_displayHeader); break;
    case PopupMethod::SHOW_DIALOG_MESSAGE_EVENT:
        Gui::Window(WINDOW_ID, screen, DrawMessage, state.m_displayHeader);
        break;
    case PopupMethod::SHOW_DIALOG_MESSAGE_TIMER:
        Gui::Window(WINDOW_ID, screen, DrawMessage, state.m_displayHeader);
        // Tested after drawing, and strictly: a timer of 3 seconds set at 10 still holds at 13 and
        // closes the window in the first pass after that.
        if (state.m_durationAmount < Time::Now() - state.m_startTime)
            CloseWindow();
        break;
    }
}

void MessageDialogGUI::DrawMessage(int) { Gui::LayoutLabel(State().m_displayMessage); }

void MessageDialogGUI::DrawButton(int a_WindowId)
{
    DrawMessage(a_WindowId);

    // A copy, because a callback may set other buttons.
    std::vector<PopupButton> buttons = State().m_popupButtons;
    // This button has an empty callback, so a click on it does nothing but close the window.
    if (buttons.empty())
        buttons.push_back({"CLOSE DIALOG"});
    for (const PopupButton& button : buttons) {
        // The loop goes on after a click, so the buttons that follow are still laid out in the
        // same pass.
        if (!Gui::LayoutButton(button.ButtonText))
            continue;
        if (button.ButtonCallback)
            button.ButtonCallback();
        CloseWindow();
    }
}

} // namespace QNT::EventSystem

/*
 * Lets other code show a dialog without choosing a popup asset or a screen. Each overload only
 * reshapes its arguments and forwards them to qntEventUIManager, which decides how the dialog
 * appears. None of them waits for the user: a choice comes back through the button actions.
 */
#pragma once

#include "framework/event_system/popups/popup_button.h"
#include "framework/event_system/screens/qnt_event_ui_manager.h"

namespace QNT::EventSystem {

/// The front door to the popups.
class qntDialog {
public:
    using Action = std::function<void()>;

    /// With one button that only closes it.
    static void DisplayDialog(const std::string& a_Header, const std::string& a_Message)
    {
        // The empty list makes the popup supply the button itself, with the text "Close" on an
        // asset popup and "CLOSE DIALOG" in the immediate-mode window.
        qntEventUIManager::OpenButtonDialog(a_Header, a_Message, {});
    }

    static void DisplayDialog(const std::string& a_Header, const std::string& a_Message,
                              const std::string& a_ButtonText, const Action& a_ButtonAction)
    {
        // An empty action is allowed, as both kinds of popup test it before the call and then just
        // close.
        qntEventUIManager::OpenButtonDialog(a_Header, a_Message, {{a_ButtonText, a_ButtonAction}});
    }

    static void DisplayDialog(const std::string& a_Header, const std::string& a_Message,
                              const std::string& a_ButtonText, const Action& a_ButtonAction,
                              const std::string& a_Button2Text, const Action& a_Button2Action)
    {
        qntEventUIManager::OpenButtonDialog(a_Header, a_Message,
                                            {{a_ButtonText, a_ButtonAction}, {a_Button2Text, a_Button2Action}});
    }

    /// These close by themselves, after so much game time.
    static void DisplayWaitDialog(float a_WaitAmount) { qntEventUIManager::OpenWaitDialog(a_WaitAmount); }
    static void DisplayWaitDialog(const std::string& a_Message, float a_WaitAmount)
    {
        qntEventUIManager::OpenWaitMessageDialog(a_Message, a_WaitAmount);
    }

    /// These stay until the action that they answer is run.
    [[nodiscard]] static Action DisplayWaitDialog() { return qntEventUIManager::OpenWaitDialog(); }
    // No timer is set for this form, so a caller that drops the action loses its means of closing
    // the dialog.
    [[nodiscard]] static Action DisplayWaitDialog(const std::string& a_Message)
    {
        return qntEventUIManager::OpenWaitMessageDialog(a_Message);
    }
};

} // namespace QNT::EventSystem

#pragma once

#include "framework/event_system/popups/popup_button.h"
#include "framework/event_system/screens/qnt_event_ui_screen.h"

// Popups open as root screens, and close when a child screen is opened over them. One whose template has
// the wrong kind of canvas logs an error and closes again. The forms without a delay answer the action
// that closes them.
namespace QNT::EventSystem {

/// Its template carries a `qntEventUI_PopupButtonCanvas`.
class qntEventUI_PopupButtonScreenObject : public qntEventUI_Screen {
public:
    /// With no buttons it gets one that says "Close".
    void Open(const std::string& a_Header, const std::string& a_Message, const std::vector<PopupButton>& a_Buttons);
};

/// Its template carries a `qntEventUI_PopupWaitCanvas`.
class qntEventUI_PopupWaitScreenObject : public qntEventUI_Screen {
public:
    void Open(float a_Delay);
    std::function<void()> Open();
};

/// Its template carries a `qntEventUI_PopupWaitMessageCanvas`.
class qntEventUI_PopupWaitMessageScreenObject : public qntEventUI_Screen {
public:
    void Open(const std::string& a_Message, float a_Delay);
    std::function<void()> Open(const std::string& a_Message);
};

} // namespace QNT::EventSystem

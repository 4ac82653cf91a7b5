#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/event_system/popups/popup_button.h"

namespace QNT::EventSystem {

/// Lets code that is no component draw in the immediate-mode pass.
class ImmediateGUIHook : public engine::Component {
public:
    engine::Event<> GUIPassEvent;

private:
    void OnGui() override { GUIPassEvent.Invoke(); }
};

class ButtonDialogGUI : public engine::Component {};

enum class PopupMethod { SHOW_DIALOG_MESSAGE_TIMER, SHOW_DIALOG_MESSAGE_EVENT, SHOW_DIALOG_BUTTON };

/// The one immediate-mode window, over the whole screen, that stands in for a popup which has no asset.
/// What is not set again stays as the last popup left it.
class MessageDialogGUI {
public:
    static constexpr int WINDOW_ID = 924;

    static void OpenWindow();

    /// Also takes `DrawWindow` off the screen manager's hook.
    static void CloseWindow();

    static void SetPopupMethod(PopupMethod a_Method);
    static void SetMessage(std::string a_Text);
    static void SetHeader(std::string a_Text);

    /// In game time, from now.
    static void SetTimer(float a_Seconds);
    static void SetButtons(std::vector<PopupButton> a_Buttons);

    static void DrawWindow();
    static void DrawMessage(int a_WindowId);
    static void DrawButton(int a_WindowId);
};

} // namespace QNT::EventSystem

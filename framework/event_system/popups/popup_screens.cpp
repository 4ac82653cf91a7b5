/*
 * Opens popup screens and fills in their canvases. Each Open goes through OpenPopup, which answers
 * the canvas only if it has the wanted type, and content is set only in that case. Whatever closes
 * a popup later, be it a button, a timer or the caller, gets its action from CloseAction.
 */
#include "framework/event_system/popups/popup_screens.h"

#include "framework/event_system/popups/popup_canvases.h"

using namespace engine;

namespace QNT::EventSystem {
namespace {

template <class TCanvas> TCanvas* OpenPopup(qntEventUI_Screen& a_Popup)
{
    // Set at each opening and before it, so whatever the asset itself holds here has no effect on
    // a popup.
    a_Popup.m_onChildUIOpened = OnChildOpened::REMOVE;
    qntEventUI_ScreenCanvas* opened = a_Popup.OpenScreen(nullptr);
    auto* canvas = dynamic_cast<TCanvas*>(opened);
    // If no canvas was opened at all, the cast gives null as well and the caller gets null without
    // an error from here.
    if (opened && !canvas) {
        Log::Error(fmt::format("Popup [{}] needs a {} on its template.", a_Popup.Name(), TypeName(typeid(TCanvas))),
                   &a_Popup);
        a_Popup.CloseScreen();
    }
    return canvas;
}

std::function<void()> CloseAction(qntEventUI_Screen& a_Popup)
{
    // The action may run long after the popup was opened, so it holds a Ref and does nothing once
    // that is empty.
    return [popup = Ref(a_Popup)] {
        if (popup)
            popup->CloseScreen();
    };
}

} // namespace

void qntEventUI_PopupButtonScreenObject::Open(const std::string& a_Header, const std::string& a_Message,
                                              const std::vector<PopupButton>& a_Buttons)
{
    auto* canvas = OpenPopup<qntEventUI_PopupButtonCanvas>(*this);
    if (!canvas)
        return;
    canvas->Initialise(a_Header, a_Message);
    if (a_Buttons.empty())
        canvas->AddButton("Close", CloseAction(*this));
    for (const PopupButton& button : a_Buttons) {
        // The callback is copied because the button's action outlives a_Buttons. It runs before
        // the popup closes.
        canvas->AddButton(button.ButtonText, [callback = button.ButtonCallback, close = CloseAction(*this)] {
            if (callback)
                callback();
            close();
        });
    }
}

void qntEventUI_PopupWaitScreenObject::Open(float a_Delay)
{
    if (auto* canvas = OpenPopup<qntEventUI_PopupWaitCanvas>(*this))
        canvas->Initialise(a_Delay, CloseAction(*this));
}

std::function<void()> qntEventUI_PopupWaitScreenObject::Open()
{
    OpenPopup<qntEventUI_PopupWaitCanvas>(*this);
    // Answered even when the popup did not open, so the caller never gets an empty function.
    return CloseAction(*this);
}

void qntEventUI_PopupWaitMessageScreenObject::Open(const std::string& a_Message, float a_Delay)
{
    if (auto* canvas = OpenPopup<qntEventUI_PopupWaitMessageCanvas>(*this))
        canvas->Initialise(a_Message, a_Delay, CloseAction(*this));
}

std::function<void()> qntEventUI_PopupWaitMessageScreenObject::Open(const std::string& a_Message)
{
    if (auto* canvas = OpenPopup<qntEventUI_PopupWaitMessageCanvas>(*this))
        canvas->Initialise(a_Message);
    return CloseAction(*this);
}

} // namespace QNT::EventSystem

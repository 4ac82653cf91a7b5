/*
 * Chooses how each dialog appears: through a popup asset or, where none was found, through the
 * immediate-mode window. FindPopupAssets fills in the assets, so until it has run the requests go
 * to the window. For that fallback the settings are stored in MessageDialogGUI, and DrawWindow is
 * subscribed to a hook component that is made on first use.
 */
#include "engine/core/per_run.h"
#include "engine/scene/resources.h"
#include "framework/event_system/popups/message_dialog_gui.h"
#include "framework/event_system/popups/popup_screens.h"
#include "framework/event_system/screens/qnt_event_ui_manager.h"

using namespace engine;

namespace QNT::EventSystem {
namespace {

constexpr const char* WAITING_MESSAGE = "Waiting...";

// Shared by the functions below for the length of a run. An empty popup Ref is what sends a
// request to the fallback.
struct PopupState {
    Ref<qntEventUI_PopupButtonScreenObject> m_popupDialog;
    Ref<qntEventUI_PopupWaitScreenObject> m_popupWait;
    Ref<qntEventUI_PopupWaitMessageScreenObject> m_popupWaitMessage;
    Ref<ImmediateGUIHook> m_GUIHook;
};

template <class T> void TakeFirstAsset(Ref<T>& a_Popup)
{
    // Only the first asset found is used. An empty result leaves the Ref as it was.
    const std::vector<T*> assets = Resources::LoadAll<T>();
    if (!assets.empty())
        a_Popup = assets.front();
}

// Sets only the message and the method, so a caller that needs a header, buttons or a timer has to
// store them first.
void OpenFallback(PopupMethod a_Method, const std::string& a_Message)
{
    MessageDialogGUI::SetMessage(a_Message);
    MessageDialogGUI::SetPopupMethod(a_Method);
    MessageDialogGUI::OpenWindow();

    // However often the window is opened, it is drawn once.
    qntEventUIManager::UnsubscribeFromGUIHook(MessageDialogGUI::DrawWindow);
    qntEventUIManager::GetGUIHook().GUIPassEvent.Subscribe(MessageDialogGUI::DrawWindow);
}

void OpenTimedFallback(const std::string& a_Message, float a_Delay)
{
    // The time counts from this call and not from the first draw.
    MessageDialogGUI::SetTimer(a_Delay);
    OpenFallback(PopupMethod::SHOW_DIALOG_MESSAGE_TIMER, a_Message);
}

std::function<void()> OpenUntimedFallback(const std::string& a_Message)
{
    OpenFallback(PopupMethod::SHOW_DIALOG_MESSAGE_EVENT, a_Message);
    // The window belongs to no object, so the action needs no Ref; CloseWindow also ends the
    // drawing.
    return MessageDialogGUI::CloseWindow;
}

} // namespace

void qntEventUIManager::FindPopupAssets()
{
    PopupState& state = PerRun<PopupState>();
    TakeFirstAsset(state.m_popupDialog);
    TakeFirstAsset(state.m_popupWait);
    TakeFirstAsset(state.m_popupWaitMessage);
}

void qntEventUIManager::OpenButtonDialog(const std::string& a_Header, const std::string& a_Message,
                                         const std::vector<PopupButton>& a_Buttons)
{
    if (const auto popup = PerRun<PopupState>().m_popupDialog) {
        popup->Open(a_Header, a_Message, a_Buttons);
        return;
    }
    // Stored before the window opens, so that its first draw already shows this dialog's title and
    // choices.
    MessageDialogGUI::SetHeader(a_Header);
    MessageDialogGUI::SetButtons(a_Buttons);
    OpenFallback(PopupMethod::SHOW_DIALOG_BUTTON, a_Message);
}

void qntEventUIManager::OpenWaitDialog(float a_Delay)
{
    if (const auto popup = PerRun<PopupState>().m_popupWait)
        popup->Open(a_Delay);
    else
        OpenTimedFallback(WAITING_MESSAGE, a_Delay);
}

std::function<void()> qntEventUIManager::OpenWaitDialog()
{
    const auto popup = PerRun<PopupState>().m_popupWait;
    return popup ? popup->Open() : OpenUntimedFallback(WAITING_MESSAGE);
}

void qntEventUIManager::OpenWaitMessageDialog(const std::string& a_Message, float a_Delay)
{
    if (const auto popup = PerRun<PopupState>().m_popupWaitMessage)
        popup->Open(a_Message, a_Delay);
    else
        OpenTimedFallback(a_Message, a_Delay);
}

std::function<void()> qntEventUIManager::OpenWaitMessageDialog(const std::string& a_Message)
{
    // With an asset the answered action closes that popup's screen, and without one it closes the
    // window; the caller can treat both alike.
    const auto popup = PerRun<PopupState>().m_popupWaitMessage;
    return popup ? popup->Open(a_Message) : OpenUntimedFallback(a_Message);
}

ImmediateGUIHook& qntEventUIManager::GetGUIHook()
{
    // A reference into the shared state, so that the assignment below keeps the hook for later
    // calls.
    Ref<ImmediateGUIHook>& hook = PerRun<PopupState>().m_GUIHook;
    if (!hook) {
        hook = SceneObject::Create("ImmediateGUIHook").AddComponent<ImmediateGUIHook>();
        hook->GetObject().SetHideFlags(HideFlags::DontSave);
    }
    return *hook;
}

void qntEventUIManager::UnsubscribeFromGUIHook(const Delegate<void()>& a_Action)
{
    // Reads the Ref directly, because GetGUIHook would create a hook merely to unsubscribe from
    // it. When a timer runs out, this is reached from DrawWindow, while the hook's event is still
    // being invoked.
    if (const Ref<ImmediateGUIHook> hook = PerRun<PopupState>().m_GUIHook)
        hook->GUIPassEvent.Unsubscribe(a_Action);
}

} // namespace QNT::EventSystem

/*
 * Fills popup canvases with texts, buttons and a delayed close. Initialise resets a button canvas
 * and AddButton then adds one button per choice; the order matters, as Initialise destroys what
 * AddButton made. A timed canvas stores its close action, schedules a message by name and runs the
 * action when OnMessage receives that name.
 */
#include "framework/event_system/popups/popup_canvases.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout_group.h"

using namespace engine;

namespace QNT::EventSystem {
namespace {

// ScheduleClose sends this name and OnMessage compares against it, so the two must keep using the
// same constant.
constexpr const char* CLOSE_MESSAGE = "Close";

} // namespace

void qntEventUI_PopupButton::SetupButton(const std::string& a_Text, std::function<void()> a_Action)
{
    m_initialised = true;
    m_textField->SetText(a_Text);
    // Adds to the click event and removes nothing, so calling this twice on one button would make
    // a click run both actions.
    RequireComponent<Button>().m_OnClick.Subscribe(std::move(a_Action));
}

void qntEventUI_PopupButtonCanvas::Initialise(const std::string& a_Header, const std::string& a_Message)
{
    m_headerTextField->SetText(a_Header);
    m_messageTextField->SetText(a_Message);
    // The model itself stays hidden; the visible buttons are made from its template, and AddButton
    // switches each of them on.
    m_button->GetObject().SetActive(false);
    for (; !m_existingButtons.empty(); m_existingButtons.pop_back()) {
        // An empty entry is simply dropped from the list.
        if (const Ref<qntEventUI_PopupButton> button = m_existingButtons.back())
            DestroyImmediately(button->GetObject());
    }
}

void qntEventUI_PopupButtonCanvas::AddButton(const std::string& a_Text, std::function<void()> a_Action)
{
    SceneObject& object = Instantiate(m_button->GetObject().GetTemplate(), &m_buttonLayoutGroup->GetTransform());
    object.SetActive(true);
    auto& button = object.RequireComponent<qntEventUI_PopupButton>();
    button.SetupButton(a_Text, std::move(a_Action));
    m_existingButtons.push_back(button);
}

void qntEventUI_PopupTimedCanvas::ScheduleClose(float a_Delay, std::function<void()> a_Close)
{
    // One action is held at a time, and a later call replaces it.
    m_closeCallback = std::move(a_Close);
    Invoke(CLOSE_MESSAGE, a_Delay);
}

void qntEventUI_PopupTimedCanvas::Close()
{
    // A copy, because closing may open the popup again with another action.
    if (const std::function<void()> close = m_closeCallback)
        close();
}

bool qntEventUI_PopupTimedCanvas::OnMessage(const Message& a_Message)
{
    if (a_Message.name != CLOSE_MESSAGE)
        return false;
    Close();
    return true;
}

void qntEventUI_PopupWaitMessageCanvas::Initialise(const std::string& a_Message) { m_messageField->SetText(a_Message); }

void qntEventUI_PopupWaitMessageCanvas::Initialise(const std::string& a_Message, float a_Delay,
                                                   std::function<void()> a_Close)
{
    Initialise(a_Message);
    ScheduleClose(a_Delay, std::move(a_Close));
}

} // namespace QNT::EventSystem

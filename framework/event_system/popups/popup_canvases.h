#pragma once

#include "framework/event_system/screens/qnt_event_ui_screen_canvas.h"

namespace engine {
class LayoutGroup;
class Text;
} // namespace engine

namespace QNT::EventSystem {

/// Beside a button of a popup.
class qntEventUI_PopupButton : public engine::Component {
public:
    engine::Ref<engine::Text> m_textField;

    bool Initialised() const { return m_initialised; }
    void SetupButton(const std::string& a_Text, std::function<void()> a_Action);

private:
    bool m_initialised = false;
};

class qntEventUI_PopupButtonCanvas : public qntEventUI_ScreenCanvas {
public:
    engine::Ref<engine::Text> m_headerTextField;
    engine::Ref<engine::Text> m_messageTextField;
    engine::Ref<engine::LayoutGroup> m_buttonLayoutGroup;

    /// The model for the buttons; its object must have been made from a template.
    engine::Ref<qntEventUI_PopupButton> m_button;

    /// Sets the texts and takes all buttons away.
    void Initialise(const std::string& a_Header, const std::string& a_Message);
    void AddButton(const std::string& a_Text, std::function<void()> a_Action);

private:
    std::vector<engine::Ref<qntEventUI_PopupButton>> m_existingButtons;
};

/// What the two wait popups share: they run a close action after a delay.
class qntEventUI_PopupTimedCanvas : public qntEventUI_ScreenCanvas {
public:
    void Close();

protected:
    /// In game time. The call stays scheduled even when the popup is closed sooner.
    void ScheduleClose(float a_Delay, std::function<void()> a_Close);

private:
    bool OnMessage(const engine::Message& a_Message) override;

    std::function<void()> m_closeCallback;
};

class qntEventUI_PopupWaitCanvas : public qntEventUI_PopupTimedCanvas {
public:
    void Initialise(float a_Delay, std::function<void()> a_Close) { ScheduleClose(a_Delay, std::move(a_Close)); }
};

class qntEventUI_PopupWaitMessageCanvas : public qntEventUI_PopupTimedCanvas {
public:
    engine::Ref<engine::Text> m_messageField;

    void Initialise(const std::string& a_Message);
    void Initialise(const std::string& a_Message, float a_Delay, std::function<void()> a_Close);
};

} // namespace QNT::EventSystem

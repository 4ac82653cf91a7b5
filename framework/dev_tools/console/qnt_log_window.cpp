/*
 * Shows timed text messages in a draggable window. `Print` appends to one list, and `DrawWindow`
 * hands that list's drawing to the GUI as a callback. The callback stacks the messages from the
 * top down, each placed under the rectangle of the one before, and then drops those whose time is
 * up.
 */
#include "framework/dev_tools/console/qnt_log_window.h"

#include "engine/core/time.h"
#include "engine/ui/immediate/gui.h"

using namespace engine;

namespace QNT {

LogMessage::LogMessage(std::string a_Message, float a_Duration, FontStyle a_FontStyle)
    : m_message(std::move(a_Message)), m_messageDuration(a_Duration), m_created(Time::Now()), m_fontStyle(a_FontStyle)
{
}

// A duration of 0 expires as soon as the clock has moved on from the moment of creation.
bool LogMessage::IsExpired() const { return m_messageDuration >= 0 && Time::Now() - m_created > m_messageDuration; }

Rect LogMessage::Draw(const Rect& a_Previous, const Rect& a_Window, float a_Margin, float, GuiStyle a_Style) const
{
    // The style came in by value, so this changes neither the skin nor the next message.
    a_Style.fontStyle = m_fontStyle;
    const float width = a_Window.width - a_Margin;
    const Rect rect{a_Margin, a_Previous.Max().y, width, a_Style.CalcHeight(m_message, width)};
    Gui::Label(rect, m_message, &a_Style);
    return rect;
}

qntLogWindow::qntLogWindow(std::string a_Title, ConsolePosition a_Position) : m_windowTitle(std::move(a_Title))
{
    WindowPosition = a_Position;
    InitWindow();
}

void qntLogWindow::Print(std::string a_Message, float a_Duration, FontStyle a_FontStyle)
{
    m_messagesToDisplay.emplace_back(std::move(a_Message), a_Duration, a_FontStyle);
}

Rect qntLogWindow::DrawWindow(Rect a_Rect)
{
    if (m_messagesToDisplay.empty())
        return a_Rect;
    // Kept in a member because the callback gets only a window id, yet needs the width for
    // wrapping.
    m_passRect = a_Rect;
    return Gui::Window(WindowID(), a_Rect, std::bind_front(&qntLogWindow::DrawWindowContents, this), m_windowTitle);
}

void qntLogWindow::DrawWindowContents(int)
{
    const GuiStyle& style = Gui::Skin().GetStyle("Label");
    // A zero-height start rectangle puts the first message at y = 20; if that one is 18 high, the
    // next starts at 38.
    m_currentRect = {m_margin, m_margin, 0, 0};
    for (const LogMessage& message : m_messagesToDisplay)
        m_currentRect = message.Draw(m_currentRect, m_passRect, m_margin, m_fontHeight, style);
    std::erase_if(m_messagesToDisplay, RemoveExpiredMessages);
    Gui::DragWindow();
}

} // namespace QNT

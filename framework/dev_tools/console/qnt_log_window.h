#pragma once

#include "engine/ui/immediate/gui_skin.h"
#include "framework/dev_tools/console/qnt_console_window.h"

#include <vector>

namespace QNT {

/// One entry of a log window.
class LogMessage {
public:
    /// The duration is in seconds of game time from now; a negative one never ends.
    LogMessage(std::string a_Message, float a_Duration, engine::FontStyle a_FontStyle = engine::FontStyle::Normal);

    const std::string& Message() const { return m_message; }
    float MessageDuration() const { return m_messageDuration; }
    bool IsExpired() const;

    /// Draws the message below `a_Previous`, as high as its wrapped text whatever the font height, and answers where.
    engine::Rect Draw(const engine::Rect& a_Previous, const engine::Rect& a_Window, float a_Margin, float a_FontHeight,
                      engine::GuiStyle a_Style) const;

private:
    std::string m_message;
    float m_messageDuration;
    float m_created;
    engine::FontStyle m_fontStyle;
};

/// A console window of timed messages, oldest first. It is not drawn while it has none.
class qntLogWindow : public qntConsoleWindow {
public:
    qntLogWindow(std::string a_Title, ConsolePosition a_Position);

    void Print(std::string a_Message, float a_Duration, engine::FontStyle a_FontStyle = engine::FontStyle::Normal);

    engine::Rect DrawWindow(engine::Rect a_Rect) override;
    void DrawWindowContents(int a_WindowId);

    /// Whether the message is to be removed.
    static bool RemoveExpiredMessages(const LogMessage& a_Message) { return a_Message.IsExpired(); }

private:
    std::string m_windowTitle;
    engine::Rect m_passRect;
    float m_margin = 20;
    float m_fontHeight = 20;
    std::vector<LogMessage> m_messagesToDisplay;
    engine::Rect m_currentRect; ///< Of the message that was drawn last.
};

} // namespace QNT

#pragma once

#include "engine/core/delegate.h"
#include "engine/ui/immediate/gui_skin.h"
#include "framework/dev_tools/console/qnt_console_window.h"

#include <memory>
#include <vector>

namespace QNT::Subtitles {

class qntSubtitlesWindow;

enum class SubtitleBoxSetup { SUBTITLES_ONLY, SUBTITLES_WITH_BACKGROUND, BACKGROUND_WINDOW_ONLY };

/// The edge of the window at which the oldest line sits.
enum class SubtitlePosition { BOTTOM, TOP };

/// One live line.
class qntSubstitleMessage {
public:
    std::string Message;
    float Duration;
    float StartTime;
    float MarginWidth;
    float MarginHeight;

    /// Starts now, with the margins that the window has now.
    qntSubstitleMessage(std::string a_Message, float a_Duration, engine::Delegate<void()> a_Callback,
                        const qntSubtitlesWindow& a_Window);

    /// Calls back whenever it answers true.
    bool IsExpired() const;

    /// Draws the line as the `a_Index`th from its window's edge.
    void Draw(int a_Index, const engine::Rect& a_WindowRect) const;

private:
    engine::Ref<const qntSubtitlesWindow> m_subtitleWindowRef;
    engine::Delegate<void()> m_callback;
};

/// Timed lines of text in a fixed, frameless console window.
class qntSubtitlesWindow : public qntConsoleWindow {
public:
    /// None is the default skin.
    engine::Ref<engine::GuiSkin> SubtitlesSkin;

    explicit qntSubtitlesWindow(const engine::Rect& a_Rect, engine::GuiSkin* a_Skin = nullptr);

    void SetGUISkin(engine::GuiSkin* a_Skin) { SubtitlesSkin = a_Skin; }

    /// For the lines added from now on, and only where the skin's own margin is 0.
    void SetMargins(float a_Width, float a_Height);
    void SetBackgroundDrawMethod(SubtitleBoxSetup a_Setup, SubtitlePosition a_Position);

    /// The callback, if any, runs once when the duration has passed in game time. It may add or clear lines.
    void AddSubtitle(std::string a_Message, float a_Duration, engine::Delegate<void()> a_Callback);

    /// Calls no callback.
    void ClearAllSubtitles() { m_subtitles.clear(); }

    static bool ExpiredSubtitles(const qntSubstitleMessage& a_Line) { return a_Line.IsExpired(); }

    engine::Rect DrawWindow(engine::Rect a_Rect) override;

private:
    friend class qntSubstitleMessage;

    void RemoveExpiredLines();

    std::vector<std::shared_ptr<qntSubstitleMessage>> m_subtitles;
    float m_marginWidth = 2;
    float m_marginHeight = 2;
    SubtitleBoxSetup m_backgroundSetup = SubtitleBoxSetup::SUBTITLES_ONLY;
    SubtitlePosition m_subtitlePosition = SubtitlePosition::TOP;
};

} // namespace QNT::Subtitles

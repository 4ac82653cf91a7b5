#pragma once

#include "framework/dev_tools/subtitles/qnt_subtitles_window.h"

namespace QNT::Subtitles {

/// A request for one line.
class qntSubtitleInfo {
public:
    engine::Delegate<void()> Callback;

    qntSubtitleInfo(std::string a_Message, float a_Duration) : m_message(std::move(a_Message)), m_duration(a_Duration)
    {
    }

    const std::string& Message() const { return m_message; }
    float Duration() const { return m_duration; }

private:
    std::string m_message;
    float m_duration;
};

/// The front door of the one subtitle window, which it makes on first use.
class qntSubtitles {
public:
    static void ShowSubtitle(const qntSubtitleInfo& a_Info);
    static void ShowSubtitle(std::string a_Subtitle, float a_Duration = 3, engine::Delegate<void()> a_Callback = {});
    static void ClearAllSubtitles() { GetSubtitleWindow().ClearAllSubtitles(); }

    static void SetCustomRect(const engine::Rect& a_Rect) { GetSubtitleWindow().SetupCustomRect(a_Rect); }
    static void SetGUISkin(engine::GuiSkin* a_Skin) { GetSubtitleWindow().SetGUISkin(a_Skin); }
    static void SetBackgroundDrawMethod(SubtitleBoxSetup a_Setup, SubtitlePosition a_Position = SubtitlePosition::TOP);

    /// The next use makes a fresh window with the default settings.
    static void Delete();

    /// Fits the rectangle that a new window gets to the screen.
    static void ResetWindowRect();
    static qntSubtitlesWindow& GetSubtitleWindow();
};

} // namespace QNT::Subtitles

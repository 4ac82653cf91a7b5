/*
 * Draws timed subtitle lines and runs their callbacks when they run out. `AddSubtitle` stores each
 * line as a shared object that refers back to its window for the position and background settings,
 * so a change of these also affects lines already showing. Each draw sets the skin, draws the
 * lines in order of age and only then removes the expired ones.
 */
#include "framework/dev_tools/subtitles/qnt_subtitles_window.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/immediate/gui.h"

using namespace engine;

namespace QNT::Subtitles {

qntSubstitleMessage::qntSubstitleMessage(std::string a_Message, float a_Duration, Delegate<void()> a_Callback,
                                         const qntSubtitlesWindow& a_Window)
    : Message(std::move(a_Message)), Duration(a_Duration), StartTime(Time::Now()), MarginWidth(a_Window.m_marginWidth),
      MarginHeight(a_Window.m_marginHeight), m_subtitleWindowRef(a_Window), m_callback(std::move(a_Callback))
{
}

bool qntSubstitleMessage::IsExpired() const
{
    // The comparison is strict, so a line of 3 seconds is still live at exactly 3.
    const bool expired = Duration < Time::Now() - StartTime;
    if (expired && m_callback)
        Guarded(nullptr, m_callback);
    return expired;
}

void qntSubstitleMessage::Draw(int a_Index, const Rect& a_WindowRect) const
{
    const GuiSkin& skin = Gui::Skin();
    const SubtitlePosition position = m_subtitleWindowRef->m_subtitlePosition;
    // A skin margin of 0 counts as unset and gives way to the line's own margin below.
    const GuiOffsets& margin = position == SubtitlePosition::BOTTOM ? skin.m_Box.margin : skin.m_Label.margin;
    const float left = a_WindowRect.x + (margin.left != 0 ? margin.left : MarginWidth);
    const float height =
        skin.m_Label.CalcHeight(Message, a_WindowRect.width) + (margin.top != 0 ? margin.top : MarginHeight);

    Vector2 corner;
    if (position == SubtitlePosition::BOTTOM)
        corner = {left, a_WindowRect.Max().y - (a_Index + 1) * height};
    else if (position == SubtitlePosition::TOP)
        corner = {left, a_WindowRect.y + a_Index * height};

    const Rect rect{corner.x, corner.y, a_WindowRect.width, height};
    if (m_subtitleWindowRef->m_backgroundSetup == SubtitleBoxSetup::SUBTITLES_WITH_BACKGROUND)
        Gui::Box(rect, Message);
    else
        Gui::Label(rect, Message);
}

qntSubtitlesWindow::qntSubtitlesWindow(const Rect& a_Rect, GuiSkin* a_Skin) : SubtitlesSkin(a_Skin)
{
    InitWindow();
    SetupCustomRect(a_Rect);
}

void qntSubtitlesWindow::SetMargins(float a_Width, float a_Height)
{
    m_marginWidth = a_Width;
    m_marginHeight = a_Height;
}

void qntSubtitlesWindow::SetBackgroundDrawMethod(SubtitleBoxSetup a_Setup, SubtitlePosition a_Position)
{
    m_backgroundSetup = a_Setup;
    m_subtitlePosition = a_Position;
}

void qntSubtitlesWindow::AddSubtitle(std::string a_Message, float a_Duration, Delegate<void()> a_Callback)
{
    m_subtitles.push_back(
        std::make_shared<qntSubstitleMessage>(std::move(a_Message), a_Duration, std::move(a_Callback), *this));
}

Rect qntSubtitlesWindow::DrawWindow(Rect a_Rect)
{
    // Must come before the lines are drawn, as they measure their text and take their margins from
    // the current skin.
    Gui::SetSkin(SubtitlesSkin.Get());
    if (!m_subtitles.empty() && m_backgroundSetup == SubtitleBoxSetup::BACKGROUND_WINDOW_ONLY)
        Gui::Box(a_Rect, "");
    for (int index = 0; const auto& line : m_subtitles)
        line->Draw(index++, a_Rect);
    // Comes last because a callback may delete this window; after it only the parameter is used,
    // no member.
    RemoveExpiredLines();
    return a_Rect;
}

void qntSubtitlesWindow::RemoveExpiredLines()
{
    // A callback may add lines, clear them, or delete the window.
    const Ref<qntSubtitlesWindow> self = this;
    // The loop runs over a copy, since a callback that changes the list would invalidate its
    // iterators. The copy also keeps the line alive while its own callback runs.
    for (const auto& line : std::vector(m_subtitles)) {
        // A line that an earlier callback cleared is no longer in the list, so its expiry is not
        // asked for and its callback does not run.
        const bool expired = std::ranges::count(m_subtitles, line) > 0 && ExpiredSubtitles(*line);
        // Has to be checked before the list is touched again, as the list goes with the window.
        if (!self)
            return;
        if (expired)
            std::erase(m_subtitles, line);
    }
}

} // namespace QNT::Subtitles

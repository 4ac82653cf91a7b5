/*
 * Routes static subtitle calls to a single window kept in per-run state. Calls that need the
 * window go through `GetSubtitleWindow`, which builds it when the slot is empty, while `Delete`
 * empties that slot again.
 */
#include "framework/dev_tools/subtitles/qnt_subtitles.h"

#include "engine/core/per_run.h"
#include "engine/host/screen.h"

using namespace engine;

namespace QNT::Subtitles {
namespace {

struct SubtitlesState {
    std::unique_ptr<qntSubtitlesWindow> m_subtitleWindow;
    Rect m_rect;
};

} // namespace

void qntSubtitles::ShowSubtitle(const qntSubtitleInfo& a_Info)
{
    ShowSubtitle(a_Info.Message(), a_Info.Duration(), a_Info.Callback);
}

void qntSubtitles::ShowSubtitle(std::string a_Subtitle, float a_Duration, Delegate<void()> a_Callback)
{
    GetSubtitleWindow().AddSubtitle(std::move(a_Subtitle), a_Duration, std::move(a_Callback));
}

void qntSubtitles::SetBackgroundDrawMethod(SubtitleBoxSetup a_Setup, SubtitlePosition a_Position)
{
    GetSubtitleWindow().SetBackgroundDrawMethod(a_Setup, a_Position);
}

void qntSubtitles::Delete()
{
    // The slot is emptied before `ShutDown` runs, so a request made meanwhile gets a new window
    // and not the one going away. The old one is destroyed when this `if` ends.
    if (const auto window = std::move(PerRun<SubtitlesState>().m_subtitleWindow))
        window->ShutDown();
}

void qntSubtitles::ResetWindowRect()
{
    const Vector2 screen = Screen::Size();
    // Only the stored rectangle changes; a window that exists keeps its own.
    PerRun<SubtitlesState>().m_rect = {0.25f * screen.x, screen.y / 3 * 2, 0.5f * screen.x, 0.25f * screen.y};
}

qntSubtitlesWindow& qntSubtitles::GetSubtitleWindow()
{
    SubtitlesState& state = PerRun<SubtitlesState>();
    if (!state.m_subtitleWindow) {
        ResetWindowRect();
        state.m_subtitleWindow = std::make_unique<qntSubtitlesWindow>(state.m_rect);
    }
    return *state.m_subtitleWindow;
}

} // namespace QNT::Subtitles

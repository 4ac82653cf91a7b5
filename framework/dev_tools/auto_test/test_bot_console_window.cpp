/*
 * Draws the bot's status as numbered rows of immediate-mode controls and turns button presses into
 * calls on the bot and its recorder. The bot reference and the task text are shared by all windows
 * of a run, so the static UpdateTask works without a window; scene name, error and clock belong to
 * each window. DrawWindow notes the width before the contents are drawn, because the labels are
 * sized from it.
 */
#include "framework/dev_tools/auto_test/test_bot_console_window.h"

#include "engine/core/time.h"
#include "engine/ui/immediate/gui.h"
#include "framework/core/application/qnt_build_info.h"
#include "framework/dev_tools/auto_test/test_bot.h"
#include "framework/dev_tools/qnt_debug.h"

using namespace engine;

namespace QNT::AutoTest {
namespace {

constexpr float FIRST_ROW_Y = 20, ROW_HEIGHT = 23;
constexpr float BUTTON_WIDTH = 120, BUTTON_GAP = 10;

/// In the order of `RecorderState`.
constexpr std::string_view STATE_NAMES[] = {"Recording", "Paused", "PreProcessing"};

// Kept once per run instead of in a window, since UpdateTask is static and may be called when no
// window exists.
struct SharedState {
    Ref<TestBot> m_testBotRef;
    std::string m_currentTask = "Default Current Task Name";
};

} // namespace

TestBotConsoleWindow::TestBotConsoleWindow(TestBot& a_Bot) : m_startTime(Time::Now())
{
    PerRun<SharedState>().m_testBotRef = a_Bot;
    WindowPosition = ConsolePosition::CENTRE_RIGHT;
    InitWindow();
}

void TestBotConsoleWindow::UpdateTask(std::string_view a_currentTaskDesc)
{
    SharedState& shared = PerRun<SharedState>();
    shared.m_currentTask = fmt::format("Doing Task: {}", a_currentTaskDesc);
    // The text is stored in any case; only the log line needs a living bot, for its name.
    if (shared.m_testBotRef)
        qntDebug::Log(shared.m_testBotRef->BotName + ": " + shared.m_currentTask);
}

void TestBotConsoleWindow::DisplayError(const std::string& a_errorMsg, const std::string& a_stackTrace)
{
    // Replaces the previous error, so the window shows the latest one only.
    m_displayedError = a_errorMsg + "\n" + a_stackTrace;
    qntDebug::LogError(m_displayedError);
}

Rect TestBotConsoleWindow::DrawWindow(Rect a_Rect)
{
    m_windowWidth = a_Rect.width;
    const Ref<TestBot> bot = PerRun<SharedState>().m_testBotRef;
    // Once the bot is destroyed the reference is empty, and the window draws nothing and keeps its
    // place.
    if (!bot)
        return a_Rect;
    return Gui::Window(
        WindowID(), a_Rect, [&](int) { DrawContents(*bot); }, bot->BotName);
}

void TestBotConsoleWindow::DrawContents(TestBot& a_Bot)
{
    const qntBuildInfo& build = qntBuildInfo::Instance();
    int row = 0;
    DrawLabel(row++,
              fmt::format("Version: {} (revision {})", build.FullBuildVersion(), build.VersionControlRevision()));
    DrawLabel(row++, "Current Scene: " + m_currentSceneName);
    DrawLabel(row++, PerRun<SharedState>().m_currentTask);
    // The clock stands still once an end time is set: started at 10 and paused at 25, it shows
    // 15.00 until the bot is resumed.
    DrawLabel(row++, fmt::format("Running time: {:.2f}", (m_endTime >= 0 ? m_endTime : Time::Now()) - m_startTime));
    DrawLabel(row++, "<Color=Red>" + m_displayedError + "</Color>");
    DrawBotButtons(a_Bot, row++);
    // The recorder takes two rows, this one for its state and the next for its buttons.
    if (a_Bot.GifRecorder)
        DrawRecorder(a_Bot, row);
    Gui::DragWindow();
}

void TestBotConsoleWindow::DrawBotButtons(TestBot& a_Bot, int a_Row)
{
    if (a_Bot.IsRunning()) {
        if (DrawButton(a_Row, 0, "PAUSE")) {
            m_endTime = Time::Now();
            a_Bot.Pause();
        }
    } else if (DrawButton(a_Row, 0, "RESUME")) {
        // Resuming counts from zero again; the time before the pause is not added.
        m_startTime = Time::Now();
        m_endTime = -1;
        a_Bot.Resume();
    }
    if (DrawButton(a_Row, 1, "SHUTDOWN")) {
        m_endTime = Time::Now();
        a_Bot.ShutDown();
    }
}

void TestBotConsoleWindow::DrawRecorder(TestBot& a_Bot, int a_FirstRow) const
{
    TestBotRecorder& recorder = *a_Bot.GifRecorder;
    // Read once for the whole pass. Asked again after a press of the pause button, it could say
    // Paused and draw the start button on the same spot in the same pass.
    const RecorderState state = recorder.CurrentState();
    DrawLabel(a_FirstRow, recorder.IsSaving() ? fmt::format("Saving gif progress {:.0f}%", recorder.SaveProgress())
                                              : fmt::format("Gif Recorder: {}...", STATE_NAMES[int(state)]));

    const int buttonRow = a_FirstRow + 1;
    // The recorder ignores Pause and Record during a save, so the buttons are greyed to match.
    // That also holds back the shutdown button.
    Gui::SetEnabled(!recorder.IsSaving());
    if (state == RecorderState::Recording && DrawButton(buttonRow, 0, "Pause Recorder"))
        recorder.Pause();
    if (state == RecorderState::Paused && DrawButton(buttonRow, 0, "Start Recorder"))
        recorder.Record();
    // This destroys the object behind `recorder`, so nothing below may use that reference.
    if (DrawButton(buttonRow, 1, "Shutdown Recorder"))
        a_Bot.ShutDownRecorder();
    // The setting applies to whatever is drawn next, so it has to be put back.
    Gui::SetEnabled(true);
}

void TestBotConsoleWindow::DrawLabel(int a_Row, std::string_view a_Text) const
{
    // A stack trace would run over the buttons.
    GuiStyle style = Gui::Skin().m_Label;
    // Changed on a copy, which leaves the skin's own label style alone.
    style.clipsText = true;
    // Row 3, for example, starts at 20 + 3 * 23 = 89.
    Gui::Label({m_marginWidth, FIRST_ROW_Y + a_Row * ROW_HEIGHT, m_windowWidth - m_marginWidth, ROW_HEIGHT}, a_Text,
               &style);
}

bool TestBotConsoleWindow::DrawButton(int a_Row, int a_Column, std::string_view a_Text) const
{
    // With a margin of 10, column 0 starts at 10 and column 1 at 10 + 130 = 140.
    const float x = m_marginWidth + a_Column * (BUTTON_WIDTH + BUTTON_GAP);
    return Gui::Button({x, FIRST_ROW_Y + a_Row * ROW_HEIGHT, BUTTON_WIDTH, ROW_HEIGHT}, a_Text);
}

} // namespace QNT::AutoTest

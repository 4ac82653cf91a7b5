#pragma once

#include "framework/dev_tools/console/qnt_console_window.h"

#include <string_view>

namespace QNT::AutoTest {

class TestBot;

/// Shows what the test bot is doing, with buttons to pause and stop it and its recorder.
class TestBotConsoleWindow : public qntConsoleWindow {
public:
    /// Every such window shows the bot that was given last.
    explicit TestBotConsoleWindow(TestBot& a_Bot);

    static void UpdateTask(std::string_view a_currentTaskDesc);
    void UpdateSceneName(std::string a_sceneName) { m_currentSceneName = std::move(a_sceneName); }
    void DisplayError(const std::string& a_errorMsg, const std::string& a_stackTrace);

    engine::Rect DrawWindow(engine::Rect a_Rect) override;

private:
    void DrawContents(TestBot& a_Bot);
    void DrawBotButtons(TestBot& a_Bot, int a_Row);
    void DrawRecorder(TestBot& a_Bot, int a_FirstRow) const;
    void DrawLabel(int a_Row, std::string_view a_Text) const;
    bool DrawButton(int a_Row, int a_Column, std::string_view a_Text) const;

    float m_marginWidth = 10;
    float m_windowWidth = 0;
    float m_startTime;
    float m_endTime = -1; ///< Negative while the bot is running.
    std::string m_currentSceneName = "No Scene Name Found";
    std::string m_displayedError = "No errors detected...";
};

} // namespace QNT::AutoTest

#pragma once

#include "engine/ui/graphics/image.h"
#include "framework/core/singletons/component_singleton.h"
#include "framework/dev_tools/auto_test/test_bot_console_window.h"
#include "framework/dev_tools/auto_test/test_bot_recorder.h"

namespace QNT::AutoTest {

class AutoTestTask;

/// Tests the UI by doing one randomly drawn task after another, and records what led up to an exception.
/// In this build configuration it removes itself when it starts.
class TestBot : public ComponentSingleton<TestBot> {
public:
    /// On an overlay canvas. Hidden until the bot runs.
    engine::Ref<engine::RectTransform> FingerPointer;
    float PointerMoveTime = 1;
    engine::Ref<engine::Image> FingerUp;
    engine::Ref<engine::Image> FingerDown;
    std::string BotName = "BasicBot";
    std::string ResourcesTaskFolder = "AutotestTasks";

    /// With one, every exception and failed assertion is saved as a GIF.
    std::unique_ptr<TestBotRecorder> GifRecorder;

    bool IsRunning() const { return bool(m_autotestRoutine); }

    /// Stops the test loop. A task that is under way still runs to its end.
    void Pause();

    /// Starts the test loop afresh, as every change of the active scene does.
    void Resume();

    /// Stops everything and destroys the bot's object.
    void ShutDown();
    void ShutDownRecorder();

    /// Draws one of the folder's tasks by weight; null when none has any.
    virtual AutoTestTask* GetAutoTestTask();

    /// Moves the finger to a pixel, shows a click there, and calls back.
    void MoveCursorToPosition(engine::Vector2 a_targetPos, std::function<void()> a_callback);
    void ShowButtonClick() { ShowFinger(true); }
    void ReleaseButtonClick() { ShowFinger(false); }

    void LogException(const std::string& a_condition, const std::string& a_stackTrace);

protected:
    void OnStart() override;

    std::unique_ptr<TestBotConsoleWindow> m_consoleWindow;

private:
    void OnComponentCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnActiveSceneChanged(engine::Scene* a_Previous, engine::Scene& a_Next);
    void OnLogged(const engine::LogEntry& a_Entry);

    engine::Routine TestLoop();
    engine::Routine MoveCursor(engine::Vector3 a_Target, std::function<void()> a_Callback);
    void ShowFinger(bool a_Down);

    engine::RoutineHandle m_autotestRoutine;
};

} // namespace QNT::AutoTest

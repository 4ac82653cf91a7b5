/*
 * Drives the automatic test. One routine, the test loop, draws a task, starts it and polls a flag
 * that the task's callback sets; a second routine moves the finger for tasks that click and calls
 * back after the click display. A change of active scene restarts the loop. Separately, logged
 * exceptions and assertions go to the GIF recorder and the console window, where these exist.
 */
#include "framework/dev_tools/auto_test/test_bot.h"

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "framework/dev_tools/auto_test/auto_test_tasks.h"
#include "framework/dev_tools/auto_test/weighted_draw.h"

using namespace engine;

namespace QNT::AutoTest {
namespace {

constexpr float SECONDS_BETWEEN_TASKS = 1;
constexpr float CLICK_SECONDS = 0.5f;

/// The local time as "yyyyMMddHHmm".
std::string MinuteStamp()
{
    std::string digits = DateTime::Now().ToString();
    std::erase_if(digits, [](char a_Char) { return a_Char < '0' || a_Char > '9'; });
    // Twelve digits are kept, which drops the seconds. This relies on the text starting with the
    // year and padding its fields with zeros.
    return digits.substr(0, std::string_view("yyyyMMddHHmm").size());
}

} // namespace

void TestBot::OnComponentCreated()
{
    ComponentSingleton::OnComponentCreated();
    FingerPointer->GetObject().SetActive(false);
}

void TestBot::OnEnabled()
{
    SceneManager::OnActiveSceneChanged().Subscribe(*this, &TestBot::OnActiveSceneChanged);
    Log::OnLogged().Subscribe(*this, &TestBot::OnLogged);
}

void TestBot::OnDisabled()
{
    SceneManager::OnActiveSceneChanged().Unsubscribe(*this, &TestBot::OnActiveSceneChanged);
    Log::OnLogged().Unsubscribe(*this, &TestBot::OnLogged);
}

void TestBot::OnStart() { Destroy(GetObject()); }

void TestBot::OnActiveSceneChanged(Scene*, Scene& a_Next)
{
    if (m_consoleWindow)
        m_consoleWindow->UpdateSceneName(a_Next.Name());
    Resume();
}

// The handle is emptied in the same step, which is what turns IsRunning false.
void TestBot::Pause() { StopRoutine(std::exchange(m_autotestRoutine, nullptr)); }

void TestBot::Resume()
{
    // Stops a loop that is already running, so that two never draw tasks side by side.
    Pause();
    m_autotestRoutine = StartRoutine(TestLoop());
}

void TestBot::ShutDown()
{
    ShutDownRecorder();
    Pause();
    if (m_consoleWindow)
        m_consoleWindow->ShutDown();
    Destroy(GetObject());
}

void TestBot::ShutDownRecorder()
{
    // Moving the pointer out empties the member first, so the window and LogException no longer
    // see a recorder; the object itself dies at the end of this block.
    if (const auto recorder = std::move(GifRecorder))
        recorder->DeleteRecorders();
}

Routine TestBot::TestLoop()
{
    FingerPointer->GetObject().SetActive(true);
    for (;;) {
        // The wait stands at the top so that an empty draw, which jumps back here, retries after a
        // second instead of spinning within one frame.
        co_await WaitForSeconds{SECONDS_BETWEEN_TASKS};
        TestBotConsoleWindow::UpdateTask("Looking for test task in folder " + ResourcesTaskFolder);
        AutoTestTask* task = GetAutoTestTask();
        if (!task)
            continue;
        TestBotConsoleWindow::UpdateTask(task->TaskDescription());

        // Shared, because the task may call back after this loop has been stopped.
        const auto done = std::make_shared<bool>(false);
        task->DoTestTask([done] { *done = true; }, *this);
        // A task that called back inside DoTestTask has already set the flag, and no frame is
        // spent here.
        while (!*done)
            co_await NextFrame{};
    }
}

AutoTestTask* TestBot::GetAutoTestTask()
{
    const std::vector<AutoTestTask*> tasks = Resources::LoadAll<AutoTestTask>(ResourcesTaskFolder);
    for (AutoTestTask* task : tasks)
        task->OnEnabled();
    return DrawByWeight(tasks, &AutoTestTask::TaskWeight);
}

void TestBot::MoveCursorToPosition(Vector2 a_targetPos, std::function<void()> a_callback)
{
    // A routine apart from the test loop, which is why Pause does not cut a movement short.
    StartRoutine(MoveCursor(ToVector3(a_targetPos), std::move(a_callback)));
}

Routine TestBot::MoveCursor(Vector3 a_Target, std::function<void()> a_Callback)
{
    const Vector3 start = FingerPointer->GetTransform().Position();
    const float startTime = Time::Now();
    // With a PointerMoveTime of 2, the finger is a quarter of the way after half a second. Zero or
    // less skips the loop, and with it the division.
    while (Time::Now() - startTime < PointerMoveTime) {
        FingerPointer->GetTransform().SetPosition(Lerp(start, a_Target, (Time::Now() - startTime) / PointerMoveTime));
        co_await NextFrame{};
    }
    // The last frame of the loop falls short of the target, so the finger is put exactly on it.
    FingerPointer->GetTransform().SetPosition(a_Target);
    ShowButtonClick();
    // The pressed finger is only a picture; the real click comes from the callback, after the
    // release.
    co_await WaitForSeconds{CLICK_SECONDS};
    ReleaseButtonClick();
    if (a_Callback)
        a_Callback();
}

void TestBot::ShowFinger(bool a_Down)
{
    FingerUp->GetObject().SetActive(!a_Down);
    FingerDown->GetObject().SetActive(a_Down);
}

void TestBot::OnLogged(const LogEntry& a_Entry)
{
    // Plain errors are left out. DisplayError logs what it shows as an error itself, so admitting
    // them could feed its own output back in here.
    if (a_Entry.type == LogType::Exception || a_Entry.type == LogType::Assert)
        LogException(a_Entry.text, a_Entry.stackTrace);
}

void TestBot::LogException(const std::string& a_condition, const std::string& a_stackTrace)
{
    if (GifRecorder) {
        GifRecorder->Save(TestBotRecorder::SaveFolder() + "ExceptionErrors/" + SceneManager::ActiveScene().Name() +
                          "_exception_" + MinuteStamp());
    }
    if (m_consoleWindow)
        m_consoleWindow->DisplayError(a_condition, a_stackTrace);
}

} // namespace QNT::AutoTest

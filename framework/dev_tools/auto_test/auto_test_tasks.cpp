/*
 * Carries out the bot's tasks and reports each one's end through a callback. The two clicking
 * tasks draw a target by weight and pass it to one helper, which sends the bot's finger there and
 * clicks on arrival; the waiting task starts a timed routine on the bot instead. The calls return
 * before the finger arrives or the time is up, so later steps own what they need.
 */
#include "framework/dev_tools/auto_test/auto_test_tasks.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/user_interface.h"
#include "framework/dev_tools/auto_test/test_bot.h"
#include "framework/dev_tools/auto_test/weighted_draw.h"

using namespace engine;

namespace QNT::AutoTest {
namespace {

Vector2 ScreenPositionOf(const SceneObject& a_Object)
{
    const Vector3 position = a_Object.GetTransform().Position();
    const Canvas* canvas = a_Object.GetComponentInParent<Canvas>();
    const Camera* camera = Camera::Main();

    // Positions on the screen's canvases, with a camera or without, are pixels already.
    if (!canvas || canvas->GetRenderMode() != RenderMode::WorldSpace || !camera)
        return position.XY();
    const Vector2 pixel = camera->WorldToScreenPoint(position).XY();
    // A point level with the camera can project to infinity or NaN, which would spoil the finger's
    // position, so the origin stands in for it.
    return std::isfinite(pixel.x) && std::isfinite(pixel.y) ? pixel : Vector2{};
}

/// Without a target it calls back at once.
void MoveToAndClick(Component* a_Target, AutoTestTask::Callback a_Callback)
{
    if (!a_Target)
        return a_Callback();
    TestBotConsoleWindow::UpdateTask("Moving to " + a_Target->Name());
    const Ref<SceneObject> target = a_Target->GetObject();
    TestBot::Instance()->MoveCursorToPosition(ScreenPositionOf(*target), [target, callback = std::move(a_Callback)] {
        // It may have gone while the finger was on its way.
        if (target)
            UserInterface::Click(*target);
        // Runs even if the target is gone, since the bot's loop waits for it before it draws
        // another task.
        callback();
    });
}

// The callback is taken by value because the routine goes on after the call that started it has
// returned.
Routine CallBackAfter(float a_Seconds, AutoTestTask::Callback a_Callback)
{
    co_await WaitForSeconds{a_Seconds};
    a_Callback();
}

} // namespace

void AutoTestTask_UI::DoTestTask(Callback a_callback, TestBot&)
{
    MoveToAndClick(DrawByWeight(SceneManager::FindComponents<Button>(), [](const Button&) { return 1; }),
                   std::move(a_callback));
}

void AutoTestTask_UIWeightedButtons::DoTestTask(Callback a_callback, TestBot&)
{
    const auto markers = SceneManager::FindComponents<AutoTest_WeightedButton>();
    // Markers weighing 3, 1 and 0 are drawn three times in four, once in four and never.
    MoveToAndClick(DrawByWeight(markers, &AutoTest_WeightedButton::ButtonWeight), std::move(a_callback));
}

void AutoTestWait::DoTestTask(Callback a_callback, TestBot& a_testbot)
{
    a_testbot.StartRoutine(CallBackAfter(m_WaitAmount, std::move(a_callback)));
}

} // namespace QNT::AutoTest

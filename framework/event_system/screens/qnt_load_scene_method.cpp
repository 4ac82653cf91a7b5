#include "framework/event_system/screens/qnt_load_scene_method.h"

#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "framework/event_system/screens/qnt_event_ui_screen.h"

using namespace engine;

namespace QNT::EventSystem {
namespace {

constexpr float READY_PROGRESS = 0.9f;

/// Lets the load go when the routine ends early with its runner: a held load stops every later one.
struct HeldLoad {
    AsyncOperation operation;

    ~HeldLoad() { operation.SetAllowActivation(true); }
};

Routine LoadBehindScreen(std::string a_SceneName, Ref<qntEventUI_ScreenObject> a_Screen, float a_MinimumWait)
{
    a_Screen->OpenScreen(nullptr);
    const float start = Time::Now();
    const HeldLoad load{SceneManager::LoadAsync(a_SceneName)};
    if (!load.operation) {
        // Nothing will replace the scene, so the loading screen must not stay up over it.
        a_Screen->CloseScreen();
        co_return;
    }
    load.operation.SetAllowActivation(false);
    while (!load.operation.IsDone()) {
        if (load.operation.Progress() >= READY_PROGRESS && Time::Now() - start > a_MinimumWait)
            load.operation.SetAllowActivation(true);
        co_await NextFrame{};
    }
}

} // namespace

void qntLoadSceneMethod::Run(qntEvent&, Component& a_Runner)
{
    if (m_loadingScreen)
        a_Runner.StartRoutine(LoadBehindScreen(m_sceneToLoadName, m_loadingScreen, m_minimumWaitDuration));
    else
        SceneManager::Load(m_sceneToLoadName);
}

} // namespace QNT::EventSystem

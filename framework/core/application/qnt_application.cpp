/*
 * Wraps the engine's scene loading and adds a detour through a blank scene. LoadLevelThroughBlank
 * puts the target and the callback into the per-run state and starts loading the blank scene;
 * BlankSceneScript then reads the target, loads it and calls OnLevelWasLoaded, which fires the
 * stored callbacks. The same state keeps the last known level name and the current log handler.
 */
#include "framework/core/application/qnt_application.h"

#include "engine/render/device_info.h"
#include "engine/render/rendering.h"
#include "framework/core/application/qnt_build_tool_config.h"
#include "framework/core/singletons/static_behaviour_events.h"

namespace QNT {

using namespace engine;

namespace {

constexpr int MINIMUM_SHADER_LEVEL = 30;

struct ApplicationState {
    std::string m_LoadedLevelName;
    std::string levelToLoadAfterBlank;
    Event<> OnLevelWasLoadedEvent;
    QNTApplication::LogCallback logCallback;
    bool blockBlankSceneLoadActivation = false;
    bool isInBlankScene = false;
};

ApplicationState& State() { return PerRun<ApplicationState>(); }

// Takes the name by value, so that the coroutine owns it across its suspensions.
Routine LoadBlankScene(std::string a_Name)
{
    const AsyncOperation load = SceneManager::LoadAsync(a_Name);
    // Activation is held back before the first look at the block flag, so a load that finishes
    // early still waits for it. The flag is read again every frame.
    load.SetAllowActivation(false);
    while (State().blockBlankSceneLoadActivation)
        co_await NextFrame{};
    load.SetAllowActivation(true);
    co_await load;
}

} // namespace

const std::string& QNTApplication::loadedLevelName()
{
    // An empty name leaves the cached one in place. The returned reference is to the cache, so a
    // caller that needs the old name after a load must copy it.
    if (const std::string& name = SceneManager::ActiveScene().Name(); !name.empty())
        State().m_LoadedLevelName = name;
    return State().m_LoadedLevelName;
}

int QNTApplication::loadedLevel() { return SceneManager::ActiveScene().BuildIndex(); }

bool QNTApplication::isLoadingLevel() { return SceneManager::IsLoading(); }

int QNTApplication::levelCount() { return int(SceneManager::ScenesInBuild().size()); }

void QNTApplication::LoadLevel(const std::string& a_Name)
{
    State().m_LoadedLevelName = a_Name;
    SceneManager::Load(a_Name);
}

void QNTApplication::LoadLevel(int a_Index) { SceneManager::Load(a_Index); }

bool QNTApplication::CanStreamedLevelBeLoaded(std::string_view a_Name)
{
    return SceneManager::BuildIndexOf(a_Name) >= 0;
}

// With 5 levels, 0 to 4 pass, while -1 and 5 do not.
bool QNTApplication::CanStreamedLevelBeLoaded(int a_Index) { return a_Index >= 0 && a_Index < levelCount(); }

void QNTApplication::LoadLevelThroughBlank(const std::string& a_Name, const Delegate<void()>& a_Callback)
{
    if (a_Callback)
        State().OnLevelWasLoadedEvent.Subscribe(a_Callback);
    // Stored before the routine starts, since BlankSceneScript reads it. A second call made before
    // the level has loaded replaces the target, but both callbacks stay subscribed and run at the
    // same OnLevelWasLoaded.
    State().levelToLoadAfterBlank = a_Name;
    StaticBehaviourEvents::Instance()->StartRoutine(LoadBlankScene(qntBuildToolConfig::Instance().SceneBlank()));
    State().isInBlankScene = true;
}

void QNTApplication::OnLevelWasLoaded(int /*a_LevelID*/)
{
    // Taken out first, so that a callback which starts another load does not lose that load's callback.
    std::exchange(State().OnLevelWasLoadedEvent, {}).Invoke();
}

bool QNTApplication::isInBlankScene() { return State().isInBlankScene; }

void QNTApplication::SetIsInBlankScene(bool a_IsInBlankScene) { State().isInBlankScene = a_IsInBlankScene; }

const std::string& QNTApplication::levelToLoadAfterBlank() { return State().levelToLoadAfterBlank; }

void QNTApplication::SetLevelToLoadAfterBlank(const std::string& a_Name) { State().levelToLoadAfterBlank = a_Name; }

bool QNTApplication::BlockBlankSceneLoadActivation() { return State().blockBlankSceneLoadActivation; }

void QNTApplication::SetBlockBlankSceneLoadActivation(bool a_Block) { State().blockBlankSceneLoadActivation = a_Block; }

bool QNTApplication::ShaderLevelOK() { return DeviceInfo::Get().shaderLevel >= MINIMUM_SHADER_LEVEL; }

void QNTApplication::CaptureScreenshot(const std::string& a_FileName, int a_SuperSize)
{
    ScreenCapture::CaptureScreenshot(a_FileName, a_SuperSize);
}

void QNTApplication::RegisterLogCallback(const LogCallback& a_Handler)
{
    // The exchange stores the new handler and hands back the old one to be unsubscribed, so
    // registering replaces and does not add up.
    Log::OnLogged().Unsubscribe(std::exchange(State().logCallback, a_Handler));
    if (a_Handler)
        Log::OnLogged().Subscribe(a_Handler);
}

} // namespace QNT

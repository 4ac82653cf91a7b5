/*
 * Turns engine callbacks into events that code without a scene object can subscribe to, and
 * remembers that the application is quitting.
 */
#include "framework/core/singletons/static_behaviour_events.h"

namespace QNT {

using namespace engine;

namespace {

// Kept outside the component so that the flag can be read without an instance; CreateSingletonHost
// asks for it while deciding whether to make one.
struct QuitState {
    bool m_IsApplicationQuitting = false;
};

} // namespace

bool StaticBehaviourEvents::IsApplicationQuitting() { return PerRun<QuitState>().m_IsApplicationQuitting; }

void StaticBehaviourEvents::OnComponentCreated()
{
    // The base call keeps the object across scene loads and registers it as the instance.
    PersistentComponentSingleton::OnComponentCreated();
    SceneManager::OnSceneLoaded().Subscribe(*this, &StaticBehaviourEvents::HandleSceneLoaded);
}

void StaticBehaviourEvents::OnApplicationQuit()
{
    // Set before the event, so that a subscriber reaching for a missing singleton does not create
    // one.
    PerRun<QuitState>().m_IsApplicationQuitting = true;
    OnAppQuit.Invoke();
}

void StaticBehaviourEvents::HandleSceneLoaded(Scene& a_Scene, LoadMode a_Mode)
{
    if (a_Mode == LoadMode::Single)
        OnLevelLoaded.Invoke(a_Scene.BuildIndex());
}

} // namespace QNT

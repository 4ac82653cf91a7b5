#pragma once

#include "framework/core/singletons/persistent_component_singleton.h"

namespace QNT {

/// Relays the engine's callbacks to code that has no scene object, and hosts that code's routines.
class StaticBehaviourEvents : public PersistentComponentSingleton<StaticBehaviourEvents> {
public:
    engine::Event<> OnFrameUpdate;
    engine::Event<> OnAppQuit;
    /// With the build index; not raised for additive loads.
    engine::Event<int> OnLevelLoaded;
    engine::Event<bool> OnAppPause;
    engine::Event<bool> OnAppFocus;

    /// Set just before `OnAppQuit` is raised, and never cleared.
    static bool IsApplicationQuitting();

private:
    void OnComponentCreated() override;
    void OnFrame() override { OnFrameUpdate.Invoke(); }
    void OnApplicationPause(bool a_Paused) override { OnAppPause.Invoke(a_Paused); }
    void OnApplicationFocus(bool a_Focused) override { OnAppFocus.Invoke(a_Focused); }
    void OnApplicationQuit() override;
    void HandleSceneLoaded(engine::Scene& a_Scene, engine::LoadMode a_Mode);
};

} // namespace QNT

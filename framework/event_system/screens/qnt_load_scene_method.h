#pragma once

#include "framework/event_system/events/qnt_event.h"

namespace QNT::EventSystem {

class qntEventUI_ScreenObject;

/// Replaces the loaded scenes by another.
class qntLoadSceneMethod : public qntEventScriptableMethod {
public:
    std::string m_sceneToLoadName;

    /// Optional: is opened as a root screen, and stays for at least the minimum wait, in game time.
    engine::Ref<qntEventUI_ScreenObject> m_loadingScreen;
    float m_minimumWaitDuration = 0;

    void Run(qntEvent& a_Caller, engine::Component& a_Runner) override;
};

} // namespace QNT::EventSystem

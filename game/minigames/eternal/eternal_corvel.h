#pragma once

#include "game/hub/walking/corvel_hub_controller.h"

namespace Corvel {

/// Lets the free flight's events hold the boy still and let him go.
class EternalCorvel : public engine::Component, public IPauseCorvel {
public:
    void PauseMovement() { m_CorvelHubController->Pause(*this); }
    void UnpauseMovement() { m_CorvelHubController->Unpause(*this); }

private:
    void OnComponentCreated() override { m_CorvelHubController = RequireComponent<CorvelHubController>(); }
    void OnDisabled() override {}

    engine::Ref<CorvelHubController> m_CorvelHubController;
};

} // namespace Corvel

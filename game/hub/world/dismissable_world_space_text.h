#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/hub/walking/pause_corvel.h"

namespace Corvel {

class CinematicBars;
class CorvelHubController;

/// A passage of the story. While it is shown the bars are in and the boy waits, until the player dismisses it.
class DismissableWorldSpaceText : public engine::Component, public IPauseCorvel {
public:
    bool m_DisableMovementOnEnter = true;

    /// Without this the text goes on holding the boy once it is hidden, until something releases it.
    bool m_ReturnMovementControlOnExit = false;
    engine::Ref<CorvelHubController> m_Corvel;
    bool m_ControlsCinematicBars = true;
    engine::Ref<CinematicBars> m_CinematicBars;
    engine::Event<> m_OnDismiss;

    /// Seconds of game time before it can be dismissed.
    float m_MinimumUptime = 1;

    void SetIsActive(bool a_Value);

private:
    void OnFrame() override;
    void OnDisabled() override {}
    engine::Routine MinimumUptimeRoutine();

    bool m_IsActive = false;
    bool m_CanDismiss = false;
};

} // namespace Corvel

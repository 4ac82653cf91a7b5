#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Graphic;
}

namespace Corvel {

/// Swings a graphic from its own colour to another and back, over and over, in game time.
class ColourPulse : public engine::Component {
public:
    engine::Ref<engine::Graphic> m_Target;
    engine::Color m_PulseColour;
    float m_PulseCycleDuration = 0;

    /// Ignored while a pulse runs.
    void StartPulse();

    /// Gives the graphic its own colour back.
    void StopPulse();

private:
    void OnComponentCreated() override { RecordColour(); }
    void OnDisabled() override;
    void RecordColour();
    engine::Routine PulseRoutine();

    engine::RoutineHandle m_PulseRoutineReference;
    engine::Color m_OriginalColour;
    bool m_HasOriginalColour = false;
};

} // namespace Corvel

#include "game/shell/ui/colour_pulse.h"

#include "engine/core/time.h"
#include "engine/ui/graphics/graphic.h"

using namespace engine;

namespace Corvel {

void ColourPulse::RecordColour()
{
    if (!m_HasOriginalColour)
        m_OriginalColour = m_Target->GetColor();
    m_HasOriginalColour = true;
}

void ColourPulse::StartPulse()
{
    // A screen that wakes may start the pulse before this component has been created.
    RecordColour();
    if (!m_PulseRoutineReference)
        m_PulseRoutineReference = StartRoutine(PulseRoutine());
}

void ColourPulse::StopPulse()
{
    StopRoutine(m_PulseRoutineReference);
    if (m_HasOriginalColour && m_Target)
        m_Target->SetColor(m_OriginalColour);
}

void ColourPulse::OnDisabled()
{
    // The pulse ends with its object, and must not leave the graphic halfway.
    if (!GetObject().IsActiveInHierarchy())
        StopPulse();
}

Routine ColourPulse::PulseRoutine()
{
    for (float cycleStart = Time::Now();;) {
        const float t = m_PulseCycleDuration > 0 ? (Time::Now() - cycleStart) / m_PulseCycleDuration : 1;
        m_Target->SetColor(Lerp(m_PulseColour, m_OriginalColour, std::abs(2 * t - 1)));
        if (t >= 1)
            cycleStart = Time::Now();
        co_await NextFrame{};
    }
}

} // namespace Corvel

#include "engine/scene/component.h"

#include "engine/core/per_run.h"
#include "engine/scene/internal/delayed_calls.h"
#include "engine/scene/internal/lifecycle.h"
#include "engine/scene/internal/routine_scheduler.h"

namespace engine {

void Component::SetEnabled(bool a_Enabled)
{
    // A constructor may call this, to make a component that starts out disabled.
    if (std::exchange(m_Enabled, a_Enabled) != a_Enabled && m_Created)
        Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine a_Routine)
{
    if (m_Dying)
        return {};
    if (!m_Object->IsActiveInHierarchy()) {
        Log::Error(fmt::format("A routine cannot start for {}: the object is inactive.", Describe()), this);
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(a_Routine));
}

void Component::StopRoutine(RoutineHandle a_Routine)
{
    if (a_Routine)
        RoutineScheduler::Stop(*a_Routine);
}

void Component::StopAllRoutines() { RoutineScheduler::StopAll(*this); }

void Component::Invoke(std::function<void()> a_Call, float a_Delay)
{
    Service<DelayedCalls>().Add(*this, {}, std::move(a_Call), a_Delay);
}

void Component::Invoke(std::string a_Message, float a_Delay)
{
    auto deliver = [this, a_Message] {
        if (!OnMessage({.name = a_Message}))
            Log::Error(fmt::format("{} does not know the message \"{}\".", Describe(), a_Message), this);
    };
    Service<DelayedCalls>().Add(*this, std::move(a_Message), std::move(deliver), a_Delay);
}

void Component::CancelInvoke(std::string_view a_Message) { Service<DelayedCalls>().Cancel(*this, a_Message); }

std::string Component::Describe() const { return Object::Describe() + (m_Object ? " on " + m_Object->Describe() : ""); }

void Destroy(Component& a_Component) { Lifecycle::DestroyLater(a_Component); }

void DestroyImmediately(Component& a_Component) { Lifecycle::DestroyNow(a_Component); }

} // namespace engine

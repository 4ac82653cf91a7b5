#include "engine/scene/internal/routine_scheduler.h"

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

struct Schedule {
    std::vector<RoutineState*> routines;
    std::array<bool, 3> expected{};
    bool anyEnded = false;
};

} // namespace

RoutineHandle RoutineScheduler::Start(Component& a_Owner, Routine a_Routine)
{
    RoutineState& routine = *std::exchange(a_Routine.m_State, nullptr);
    routine.m_Owner = &a_Owner;
    routine.m_NextOfOwner = std::exchange(a_Owner.m_FirstRoutine, &routine);
    if (routine.m_NextOfOwner)
        routine.m_NextOfOwner->m_PreviousOfOwner = &routine;
    Service<Schedule>().routines.push_back(&routine);
    RunStep(routine);
    return routine;
}

void RoutineScheduler::Stop(RoutineState& a_Routine)
{
    if (!a_Routine.IsAlive())
        return;
    RoutineState* previous = a_Routine.m_PreviousOfOwner;
    RoutineState* next = a_Routine.m_NextOfOwner;
    (previous ? previous->m_NextOfOwner : a_Routine.m_Owner->m_FirstRoutine) = next;
    if (next)
        next->m_PreviousOfOwner = previous;
    a_Routine.Revoke();
    Service<Schedule>().anyEnded = true;
}

void RoutineScheduler::StopAll(Component& a_Owner)
{
    while (a_Owner.m_FirstRoutine)
        Stop(*a_Owner.m_FirstRoutine);
}

void RoutineScheduler::Expect(RoutineState::Moment a_Moment)
{
    Service<Schedule>().expected[std::size_t(a_Moment)] = true;
}

void RoutineScheduler::Resume(RoutineState::Moment a_Moment)
{
    Schedule& schedule = Service<Schedule>();
    if (a_Moment != RoutineState::Moment::Frame && !std::exchange(schedule.expected[std::size_t(a_Moment)], false))
        return;
    for (std::size_t i = 0, count = schedule.routines.size(); i < count; ++i) {
        RoutineState& routine = *schedule.routines[i];
        try {
            if (routine.IsAlive() && routine.IsDue(a_Moment) && routine.IsAlive())
                RunStep(routine);
        } catch (...) { // From a wait's condition, which is also why the routine's life is tested twice.
            LogCurrentException(routine.m_Owner);
            Stop(routine);
        }
    }
}

void RoutineScheduler::RunStep(RoutineState& a_Routine)
{
    a_Routine.Resume();
    if (!a_Routine.Coroutine().done())
        return;
    Stop(a_Routine);
    if (a_Routine.m_Exception)
        Guarded(a_Routine.m_Owner, [&] { std::rethrow_exception(a_Routine.m_Exception); });
}

void RoutineScheduler::FreeEnded()
{
    Schedule& schedule = Service<Schedule>();
    if (!std::exchange(schedule.anyEnded, false))
        return;
    std::vector<Routine> ended;
    std::erase_if(schedule.routines, [&](RoutineState* a_Routine) {
        if (!a_Routine->IsAlive())
            ended.push_back(Routine(*a_Routine));
        return !a_Routine->IsAlive();
    });
}

} // namespace engine

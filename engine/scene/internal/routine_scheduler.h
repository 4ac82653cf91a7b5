#pragma once

#include "engine/scene/routine.h"

namespace engine {

/// Owns the started routines and resumes them, in the order in which they were started.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component& a_Owner, Routine a_Routine);
    static void Stop(RoutineState& a_Routine);
    static void StopAll(Component& a_Owner);

    static void Resume(RoutineState::Moment a_Moment);

    /// Notes that some routine waits for that moment; the others cost a frame nothing.
    static void Expect(RoutineState::Moment a_Moment);

    /// Only while no routine is running.
    static void FreeEnded();

private:
    static void RunStep(RoutineState& a_Routine);
};

} // namespace engine

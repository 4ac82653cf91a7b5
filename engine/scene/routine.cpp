#include "engine/scene/routine.h"

#include "engine/core/time.h"
#include "engine/scene/internal/routine_scheduler.h"

namespace engine {

Routine::~Routine()
{
    if (m_State)
        m_State->Coroutine().destroy();
}

RoutineState::~RoutineState() = default;

RoutineState::Suspension RoutineState::Suspend(Moment a_Moment, int a_Frames, Gate a_Gate)
{
    m_Root->m_Moment = a_Moment;
    m_Root->m_DueFrame = Time::FrameCount() + a_Frames;
    m_Root->m_Gate = a_Gate;
    if (a_Moment != Moment::Frame)
        RoutineScheduler::Expect(a_Moment);
    return {};
}

RoutineState::Suspension RoutineState::await_transform(WaitForFrames a_Wait)
{
    return a_Wait.frames > 0 ? Suspend(Moment::Frame, a_Wait.frames) : Suspension{.ready = true};
}

RoutineState::Suspension RoutineState::await_transform(WaitForFixedStep) { return Suspend(Moment::FixedStep, 0); }

RoutineState::Suspension RoutineState::await_transform(WaitForEndOfFrame) { return Suspend(Moment::EndOfFrame, 0); }

RoutineState::Suspension RoutineState::await_transform(WaitForSeconds a_Wait)
{
    m_Root->m_DueTime = Time::PreciseNow() + a_Wait.seconds;
    return Suspend(Moment::Frame, 1, Gate::GameTime);
}

RoutineState::Suspension RoutineState::await_transform(WaitForSecondsRealtime a_Wait)
{
    m_Root->m_DueTime = Time::PreciseUnscaledNow() + a_Wait.seconds;
    return Suspend(Moment::Frame, 1, Gate::RealTime);
}

RoutineState::Suspension RoutineState::await_transform(const WaitUntil& a_Wait)
{
    if (a_Wait.condition())
        return {.ready = true};
    m_Root->m_Condition = a_Wait.condition;
    return Suspend(Moment::Frame, 1, Gate::Condition);
}

RoutineState::Suspension RoutineState::await_transform(const WaitWhile& a_Wait)
{
    return await_transform(WaitUntil([condition = a_Wait.condition] { return !condition(); }));
}

RoutineState::Suspension RoutineState::await_transform(const AsyncOperation& a_Operation)
{
    return await_transform(WaitUntil([a_Operation] { return a_Operation.IsDone(); }));
}

RoutineState::Suspension RoutineState::await_transform(RoutineHandle a_Other)
{
    return await_transform(WaitUntil([a_Other] { return !a_Other; }));
}

RoutineState::Call RoutineState::await_transform(Routine&& a_Callee) { return {*this, *a_Callee.m_State}; }

bool RoutineState::Call::await_ready() const
{
    callee.m_Root = caller.m_Root;
    callee.Resume();
    if (callee.Coroutine().done())
        return true;
    caller.m_Callee = &callee;
    return false;
}

void RoutineState::Call::await_resume() const
{
    if (callee.m_Exception)
        std::rethrow_exception(callee.m_Exception);
}

bool RoutineState::IsDue(Moment a_Moment) const
{
    if (m_Moment != a_Moment || Time::FrameCount() < m_DueFrame)
        return false;
    switch (m_Gate) {
    case Gate::GameTime: return Time::PreciseNow() >= m_DueTime;
    case Gate::RealTime: return Time::PreciseUnscaledNow() >= m_DueTime;
    case Gate::Condition: return m_Condition();
    default: return true;
    }
}

void RoutineState::Resume()
{
    if (m_Callee) {
        m_Callee->Resume();
        if (!m_Callee->Coroutine().done() || !m_Root->IsAlive())
            return;
        m_Callee = nullptr;
    }
    Coroutine().resume();
}

} // namespace engine

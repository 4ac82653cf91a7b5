#pragma once

#include "engine/core/object.h"
#include "engine/scene/async_operation.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;
class RoutineState;

/// Names a started routine. Reads as none once that has ended or was stopped.
using RoutineHandle = Ref<RoutineState>;

/// The result type of a coroutine that a component runs over several frames (`Component::StartRoutine`).
///
/// A routine may `co_await` any of the waits below, an `AsyncOperation`, a `RoutineHandle`, or another
/// `Routine`, which then runs as a part of it. Take parameters by value. A capturing lambda must not
/// itself be a routine, and one written inside a `co_await` must capture only pointers, `Ref`s and numbers.
class [[nodiscard]] Routine {
public:
    using promise_type = RoutineState;

    Routine(Routine&& a_Other) noexcept : m_State(std::exchange(a_Other.m_State, nullptr)) {}
    ~Routine();

private:
    friend class RoutineState;
    friend class RoutineScheduler;

    explicit Routine(RoutineState& a_State) : m_State(&a_State) {}

    RoutineState* m_State;
};

struct NextFrame {};

/// Until after the next fixed step.
struct WaitForFixedStep {};

/// Until this frame has been drawn.
struct WaitForEndOfFrame {};

struct WaitForFrames {
    int frames = 1;
};

/// Of game time, and at least until the next frame.
struct WaitForSeconds {
    float seconds = 0;
};

/// Of real time, and at least until the next frame.
struct WaitForSecondsRealtime {
    float seconds = 0;
};

/// Tests at once, then once a frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> a_Condition) : condition(std::move(a_Condition)) {}
    std::function<bool()> condition;
};

/// Tests at once, then once a frame.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> a_Condition) : condition(std::move(a_Condition)) {}
    std::function<bool()> condition;
};

/// The coroutine's promise: who owns the routine and what it waits for. Only the scheduler needs it.
class RoutineState : public Object {
public:
    enum class Moment : std::uint8_t { Frame, FixedStep, EndOfFrame };

    struct Suspension {
        bool ready = false;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    /// Runs an awaited routine's first step, and passes on its exception when it has ended.
    struct Call {
        RoutineState& caller;
        RoutineState& callee;

        bool await_ready() const;
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;
    };

    ~RoutineState() override;

    Routine get_return_object() { return Routine(*this); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { m_Exception = std::current_exception(); }

    Suspension await_transform(NextFrame) { return await_transform(WaitForFrames{1}); }
    Suspension await_transform(WaitForFrames a_Wait);
    Suspension await_transform(WaitForFixedStep);
    Suspension await_transform(WaitForEndOfFrame);
    Suspension await_transform(WaitForSeconds a_Wait);
    Suspension await_transform(WaitForSecondsRealtime a_Wait);
    Suspension await_transform(const WaitUntil& a_Wait);
    Suspension await_transform(const WaitWhile& a_Wait);
    Suspension await_transform(const AsyncOperation& a_Operation);
    Suspension await_transform(RoutineHandle a_Other);
    Call await_transform(Routine&& a_Callee);

private:
    friend class Routine;
    friend class RoutineScheduler;

    enum class Gate : std::uint8_t { None, GameTime, RealTime, Condition };

    auto Coroutine() { return std::coroutine_handle<RoutineState>::from_promise(*this); }
    Suspension Suspend(Moment a_Moment, int a_Frames, Gate a_Gate = Gate::None);
    bool IsDue(Moment a_Moment) const;

    /// Runs one step of the innermost awaited routine, and of its callers as they end.
    void Resume();

    // The wait is kept on the outermost routine, which is the one that the scheduler looks at.
    RoutineState* m_Root = this;
    RoutineState* m_Callee = nullptr;
    std::int64_t m_DueFrame = 0;
    Moment m_Moment = Moment::Frame;
    Gate m_Gate = Gate::None;
    std::exception_ptr m_Exception;
    double m_DueTime = 0;
    Component* m_Owner = nullptr;
    RoutineState* m_PreviousOfOwner = nullptr;
    RoutineState* m_NextOfOwner = nullptr;
    std::function<bool()> m_Condition;
};

} // namespace engine

#pragma once

#include "engine/core/event.h"

#include <memory>

namespace engine {

/// A load, unload or release that finishes in a later frame. Copies share one operation, and a
/// routine can `co_await` it. The default stands for no operation and counts as done.
class AsyncOperation {
public:
    static AsyncOperation Begin()
    {
        AsyncOperation operation;
        operation.m_State = std::make_shared<State>();
        return operation;
    }

    explicit operator bool() const { return m_State != nullptr; }
    bool IsDone() const { return !m_State || m_State->done; }

    /// 0..1. A load whose activation is held waits at 0.9.
    float Progress() const { return IsDone() ? 1 : m_State->allowActivation ? 0 : 0.9f; }

    /// While false, a scene load waits, and so does everything queued behind it.
    bool AllowsActivation() const { return !m_State || m_State->allowActivation; }
    void SetAllowActivation(bool a_Allow) const
    {
        if (m_State)
            m_State->allowActivation = a_Allow;
    }

    /// Calls back when the operation finishes, or at once if it has.
    void WhenDone(const Delegate<void()>& a_Callback) const
    {
        if (IsDone())
            a_Callback();
        else
            m_State->onDone.Subscribe(a_Callback);
    }

    /// For whoever began the operation.
    void Finish() const
    {
        m_State->done = true;
        std::exchange(m_State->onDone, {}).InvokeGuarded();
    }

private:
    struct State {
        Event<> onDone;
        bool done = false;
        bool allowActivation = true;
    };

    std::shared_ptr<State> m_State;
};

} // namespace engine

#pragma once

#include "engine/core/object.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

/// Calls that wait for a moment of game time, and die with their owner.
class DelayedCalls {
public:
    void Add(Object& a_Owner, std::string a_Name, std::function<void()> a_Call, float a_Delay);

    /// An empty name cancels all of the owner's calls.
    void Cancel(const Object& a_Owner, std::string_view a_Name);

    void RunDue();

private:
    struct Call {
        Ref<Object> owner;
        std::string name;
        std::function<void()> call;
        double dueTime;
        std::int64_t dueFrame;
    };

    std::vector<Call> m_Calls;
};

} // namespace engine

#include "engine/scene/internal/delayed_calls.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void DelayedCalls::Add(Object& a_Owner, std::string a_Name, std::function<void()> a_Call, float a_Delay)
{
    m_Calls.push_back(
        {a_Owner, std::move(a_Name), std::move(a_Call), Time::PreciseNow() + a_Delay, Time::FrameCount() + 1});
}

void DelayedCalls::Cancel(const Object& a_Owner, std::string_view a_Name)
{
    for (Call& call : m_Calls) {
        if (call.owner == &a_Owner && (a_Name.empty() || call.name == a_Name))
            call.owner = nullptr;
    }
}

void DelayedCalls::RunDue()
{
    for (std::size_t i = 0; i < m_Calls.size(); ++i) {
        Call& pending = m_Calls[i];
        if (!pending.owner || Time::PreciseNow() < pending.dueTime || Time::FrameCount() < pending.dueFrame)
            continue;
        // Taken out first, because the call may add others and so move the list.
        const auto call = std::move(pending.call);
        Guarded(std::exchange(pending.owner, nullptr).Get(), call);
    }
    std::erase_if(m_Calls, [](const Call& a_Call) { return !a_Call.owner; });
}

} // namespace engine

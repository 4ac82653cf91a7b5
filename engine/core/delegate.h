#pragma once

#include "engine/core/object.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace engine {

template <class Signature> class Delegate;

/// A callback that can be compared and that knows when its target has died.
///
/// Two delegates are equal when they name the same method of the same target, or the same free
/// function. One made from a lambda equals only its own copies.
template <class Result, class... Args> class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Callable>
    requires(!std::same_as<Callable, Delegate> && std::is_invocable_r_v<Result, Callable&, Args...>)
        Delegate(Callable a_Callable)
        : m_Call(a_Callable)
    {
        if constexpr (std::is_pointer_v<Callable>)
            Identify(nullptr, a_Callable);
        else
            Identify(nullptr, ++s_LambdaCount);
    }

    /// A method of `a_Target`, or a lambda that serves it. Dies with the target when that is an `Object`.
    template <class Target, class Callable> Delegate(Target& a_Target, Callable a_Callable)
    {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            m_Call = [target = &a_Target, a_Callable](Args... a_Args) -> Result {
                return Result((target->*a_Callable)(std::forward<Args>(a_Args)...));
            };
            Identify(&a_Target, a_Callable);
        } else {
            static_assert(std::derived_from<Target, Object>, "Only an Object can own a lambda.");
            *this = Delegate(std::move(a_Callable));
        }
        if constexpr (std::derived_from<Target, Object>) {
            m_Owner = static_cast<const Object&>(a_Target).GetHandle();
            m_HasOwner = true;
        }
    }

    /// False when empty, and once the target has been destroyed.
    explicit operator bool() const { return m_Call && (!m_HasOwner || m_Owner.IsLive()); }

    Result operator()(Args... a_Args) const
    {
        if (!*this)
            ThrowEmptyRef();
        return m_Call(std::forward<Args>(a_Args)...);
    }

    bool operator==(const Delegate& a_Other) const
    {
        return m_Target == a_Other.m_Target && m_Method == a_Other.m_Method && m_Owner == a_Other.m_Owner;
    }

private:
    template <class Method> void Identify(const void* a_Target, Method a_Method)
    {
        static_assert(sizeof(Method) <= sizeof(m_Method));
        m_Target = a_Target;
        std::memcpy(m_Method.data(), &a_Method, sizeof(Method));
    }

    static inline std::uint64_t s_LambdaCount = 0;

    std::function<Result(Args...)> m_Call;
    const void* m_Target = nullptr;
    std::array<std::uintptr_t, 2> m_Method{};
    Handle m_Owner;
    bool m_HasOwner = false;
};

} // namespace engine

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

/// Names one `Object` for as long as it lives, and nothing afterwards.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsLive() const { return generation != 0 && s_Generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    static inline std::uint32_t* s_Generations = nullptr;
};

/// Base of everything that a `Ref` can point to.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle GetHandle() const { return m_Handle; }

    /// False once destroyed. The memory outlasts that until the end of the frame, so code that is
    /// running on a destroyed object can finish.
    bool IsAlive() const { return m_Handle.generation != 0; }

    /// What the log calls this object.
    virtual std::string Describe() const;

    /// How many objects are alive in the process; for finding leaks.
    static std::size_t LiveCount();

protected:
    /// Empties every `Ref` to this object.
    void Revoke();

private:
    Handle m_Handle;
};

/// The namespace-qualified name of a type, such as "engine::Camera".
std::string TypeName(const std::type_info& a_Type);

[[noreturn]] void ThrowEmptyRef();

/// A weak reference that reads as none once its target is destroyed. Following an empty one throws
/// std::logic_error. `T` is an `Object`, or an interface that one implements, and may be incomplete
/// wherever the reference is only stored or copied.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* a_Target) : m_Target(a_Target), m_Handle(a_Target ? HandleOf(*a_Target) : Handle{}) {}
    Ref(T& a_Target) : Ref(&a_Target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& a_Other)
        : m_Target(a_Other.Get()), m_Handle(a_Other.GetHandle())
    {
    }

    /// Null when empty.
    T* Get() const { return m_Handle.IsLive() ? m_Target : nullptr; }
    Handle GetHandle() const { return m_Handle; }

    explicit operator bool() const { return m_Handle.IsLive(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!m_Handle.IsLive()) [[unlikely]]
            ThrowEmptyRef();
        return *m_Target;
    }

    bool operator==(const Ref& a_Other) const { return Get() == a_Other.Get(); }
    bool operator==(const T* a_Other) const { return Get() == a_Other; }

private:
    static Handle HandleOf(const T& a_Target)
    {
        if constexpr (std::derived_from<T, Object>)
            return static_cast<const Object&>(a_Target).GetHandle();
        else
            return dynamic_cast<const Object&>(a_Target).GetHandle();
    }

    T* m_Target = nullptr;
    Handle m_Handle;
};

} // namespace engine

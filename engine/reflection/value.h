#pragma once

#include <memory>
#include <optional>

#include "engine/reflection/ordered_map.h"
#include "engine/reflection/type.h"

namespace engine {

/// The description of a type. An optional or shared `T` is described as a `T` that may be none.
template <class T> const Type& TypeOf();

/// A decimal number, carried as its digits so that none of them is lost.
struct Decimal {
    std::string digits = "0";

    bool operator==(const Decimal&) const = default;
};

namespace detail {

template <class T> struct Nullable : std::false_type {
};
template <class T> struct Nullable<std::optional<T>> : std::true_type {
    using Inner = T;
};
template <class T> struct Nullable<std::shared_ptr<T>> : std::true_type {
    using Inner = T;
};

[[noreturn]] void ThrowInvalidCast(const Type* a_From, const Type& a_To);

} // namespace detail

/// None, or a value of any type together with its description. Copies of a `Value` share one object.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* a_Text);

    /// Takes a copy of a plain value and a share of a shared one; an empty optional or pointer gives none.
    template <class T> Value(T a_Value)
    {
        if constexpr (!detail::Nullable<T>::value) {
            *this = Value(std::make_shared<T>(std::move(a_Value)));
        } else if constexpr (requires { a_Value.has_value(); }) {
            *this = a_Value ? Value(*std::move(a_Value)) : Value();
        } else if (a_Value) {
            m_Type = &TypeOf<T>();
            m_Data = std::move(a_Value);
        }
    }

    /// Refers to an object without copying or owning it, so that it can be filled in by reflection.
    template <class T> static Value Borrow(T& a_Object)
    {
        return Value(std::shared_ptr<T>(std::shared_ptr<void>(), &a_Object));
    }

    bool IsNone() const { return !m_Type; }
    /// Null for none.
    const Type* GetType() const { return m_Type; }
    void* Data() const { return m_Data.get(); }

    /// The object when it is exactly a `T`, else null.
    template <class T> const T* TryAs() const
    {
        return m_Type == &TypeOf<T>() ? static_cast<const T*>(Data()) : nullptr;
    }

    /// Throws InvalidCastError unless the object is exactly a `T`.
    template <class T> const T& As() const
    {
        if (m_Type != &TypeOf<T>()) {
            detail::ThrowInvalidCast(m_Type, TypeOf<T>());
        }
        return *static_cast<const T*>(Data());
    }

    /// What assigning this value to a `T` stores: as `As`, but none gives the default of a type that has one.
    template <class T> T Unbox() const
    {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (!detail::Nullable<T>::value) {
            if constexpr (std::is_default_constructible_v<T>) {
                if (IsNone()) {
                    return T();
                }
            }
            return As<T>();
        } else if constexpr (requires { typename T::element_type; }) {
            using Inner = typename T::element_type;
            return IsNone() ? T() : T(m_Data, const_cast<Inner*>(&As<Inner>()));
        } else {
            return IsNone() ? T() : T(As<typename T::value_type>());
        }
    }

    /// The same in every locale. Empty for none, and the type's name for a type without a text form.
    std::string ToString() const;

    /// Equal in type and content. A class without an equality operator equals only itself.
    bool Equals(const Value& a_Other) const;

    /// Converts between numbers of any width, flags, characters and texts, and a text to a date.
    /// Throws FormatError, std::overflow_error or InvalidCastError.
    Value ConvertTo(const Type& a_Type) const;

    // Only two Values compare: a plain comparison would box any other operand without a word.
    template <std::same_as<Value> T> friend bool operator==(const T& a_Left, const T& a_Right)
    {
        return a_Left.Equals(a_Right);
    }

private:
    const Type* m_Type = nullptr;
    std::shared_ptr<void> m_Data;
};

using ValueList = std::vector<Value>;
using ValueMap = OrderedMap<Value>;
using FloatMap = OrderedMap<float>;

/// How many maps and lists may lie inside each other in a value that is read from or written to a file.
constexpr int MAX_VALUE_DEPTH = 512;

} // namespace engine

#include "engine/reflection/type_of.h"

/*
 * Builds the run-time description of a C++ type from compile-time tests. `TypeOf` strips optionals
 * and shared pointers and keeps one static `Type` for what is left; `MakeType` fills it, handing
 * numbers, plain values, lists and maps to a `Describe` function each. The operations are lambdas
 * without captures, stored as function pointers. They receive untyped addresses and cast them back
 * unchecked, so a caller must pass an object of exactly the described type.
 */
#pragma once

// How `TypeOf` describes each kind of type. Include value.h, not this file.

#include <cmath>
#include <limits>

#include "engine/core/date_time.h"
#include "engine/core/guid.h"
#include "engine/core/number_text.h"
#include "engine/core/object.h"
#include "engine/core/unicode.h"

namespace engine {
namespace detail {

std::string RealText(float a_Number);
std::string RealText(double a_Number);
std::string DecimalText(long double a_Number);

template <class T>
concept MapLike = requires
{
    typename T::mapped_type;
};
// `std::string` satisfies this too, which is why `MakeType` has to test for text before it tests
// for lists.
template <class T>
concept ListLike = requires(T a_List, typename T::value_type a_Item)
{
    a_List.push_back(a_Item);
};

template <class T> const T& Cast(const void* a_Object) { return *static_cast<const T*>(a_Object); }

template <class T> T Narrow(long double a_Number)
{
    // A flag skips the rounding and the range check: any number but zero becomes true, even 0.5.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        a_Number = std::nearbyint(a_Number);
        // The range is tested after rounding: for a `uint8_t`, 255.4 becomes 255 and passes, while
        // 255.5 becomes 256 and throws. The negated form also refuses NaN, for which both
        // comparisons are false.
        if (!(a_Number >= std::numeric_limits<T>::min() && a_Number <= std::numeric_limits<T>::max())) {
            throw std::overflow_error("The number does not fit a [" + TypeOf<T>().name + "].");
        }
    }
    return static_cast<T>(a_Number);
}

/// `TNumber` is `T` itself, or the integer under an enumeration.
template <class T, class TNumber = T> void DescribeNumber(Type& a_Type)
{
    a_Type.toNumber = [](const void* a_Object) {
        return static_cast<long double>(static_cast<TNumber>(Cast<T>(a_Object)));
    };
    // For an enumeration only the range of the underlying integer is checked, so a number that
    // belongs to no member is accepted.
    a_Type.fromNumber = [](long double a_Number) { return Value(static_cast<T>(Narrow<TNumber>(a_Number))); };

    if constexpr (std::is_same_v<TNumber, bool>) {
        a_Type.kind = TypeKind::Boolean;
        a_Type.toText = [](const void* a_Object) { return std::string(BoolText(Cast<bool>(a_Object))); };
        a_Type.parse = [](const std::string& a_Text) {
            const std::string word = ToLowerCase(Trim(a_Text));
            return word == "true" || word == "false" ? Value(word == "true") : Value();
        };
    } else if constexpr (std::is_same_v<TNumber, char16_t>) {
        a_Type.kind = TypeKind::Character;
        a_Type.toText = [](const void* a_Object) { return ToUtf8({&Cast<char16_t>(a_Object), 1}); };
        // The text is not trimmed, so a single space is read as itself. A character that needs two
        // UTF-16 units gives none, as does an empty text.
        a_Type.parse = [](const std::string& a_Text) {
            const std::u16string units = ToUtf16(a_Text);
            return units.size() == 1 ? Value(units.front()) : Value();
        };
    } else {
        a_Type.kind = std::is_integral_v<TNumber> ? TypeKind::Integer : TypeKind::Real;
        a_Type.toText = [](const void* a_Object) {
            if constexpr (std::is_integral_v<TNumber>) {
                // An 8-bit integer is promoted to `int` here, so 65 is written as "65" and not as
                // the letter A.
                return std::to_string(static_cast<TNumber>(Cast<T>(a_Object)));
            } else {
                return RealText(Cast<T>(a_Object));
            }
        };
        a_Type.parse = [](const std::string& a_Text) {
            const std::optional<TNumber> number = TryParseNumber<TNumber>(a_Text);
            return number ? Value(static_cast<T>(*number)) : Value();
        };
    }
}

template <class T> void DescribePlain(Type& a_Type)
{
    a_Type.kind = TypeKind::Plain;
    if constexpr (std::is_same_v<T, Decimal>) {
        a_Type.toText = [](const void* a_Object) { return Cast<T>(a_Object).digits; };
        a_Type.toNumber = [](const void* a_Object) {
            // Digits that cannot be read as a number count as 0 here.
            return TryParseNumber<long double>(Cast<T>(a_Object).digits).value_or(0);
        };
        a_Type.fromNumber = [](long double a_Number) { return Value(T{DecimalText(a_Number)}); };
        a_Type.parse = [](const std::string& a_Text) {
            const std::string digits(Trim(a_Text));
            // The character filter refuses exponents and words such as "1e5" or "inf", which a
            // number parser may take. The digits are stored as written, so "1.50" keeps its last
            // zero and is not equal to "1.5".
            const bool isPlain = digits.find_first_not_of("-.0123456789") == std::string::npos;
            return isPlain && TryParseNumber<long double>(digits) ? Value(T{digits}) : Value();
        };
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        a_Type.toText = [](const void* a_Object) { return ToString(Cast<T>(a_Object)); };
    } else {
        a_Type.toText = [](const void* a_Object) { return Cast<T>(a_Object).ToString(); };
        if constexpr (std::is_same_v<T, DateTime>) {
            a_Type.parse = [](const std::string& a_Text) { return Value(T::TryParse(a_Text)); };
        }
    }
}

template <class T> void DescribeList(Type& a_Type)
{
    using Item = typename T::value_type;
    a_Type.kind = TypeKind::List;
    a_Type.element = &TypeOf<Item>;
    a_Type.items = [](const void* a_List) {
        ValueList items;
        for (const Item& item : Cast<T>(a_List)) {
            // Boxing copies a plain item, so a write through the result does not reach the list.
            // Shared pointers and `Value` items still lead to the same objects.
            items.emplace_back(item);
        }
        return items;
    };
    // None appends a default item where the item type has one; an item of another type throws.
    a_Type.append = [](void* a_List, const Value& a_Item) { static_cast<T*>(a_List)->push_back(a_Item.Unbox<Item>()); };
}

template <class T> void DescribeMap(Type& a_Type)
{
    using Key = typename T::key_type;
    using Mapped = typename T::mapped_type;
    a_Type.kind = TypeKind::Map;
    a_Type.key = &TypeOf<Key>;
    a_Type.element = &TypeOf<Mapped>;
    a_Type.entries = [](const void* a_Map) {
        std::vector<std::pair<Value, Value>> entries;
        for (const auto& [key, value] : Cast<T>(a_Map)) {
            entries.emplace_back(Value(key), Value(value));
        }
        return entries;
    };
    a_Type.insert = [](void* a_Map, const Value& a_Key, const Value& a_Value) {
        // A key that is already there gets the new value.
        static_cast<T*>(a_Map)->insert_or_assign(a_Key.Unbox<Key>(), a_Value.Unbox<Mapped>());
    };
}

/// A container declares its equality operator whether or not its elements have one.
template <class T> constexpr bool IsComparable()
{
    // Looks through wrappers and containers down to the innermost element. A vector of optional
    // structs without `==` gives false, so `equals` stays null; trusting the vector's declared
    // operator would make the lambda in `MakeType` fail to compile.
    if constexpr (Nullable<T>::value) {
        return IsComparable<typename Nullable<T>::Inner>();
    } else if constexpr (MapLike<T>) {
        return IsComparable<typename T::mapped_type>();
    } else if constexpr (ListLike<T>) {
        return IsComparable<typename T::value_type>();
    } else {
        return std::equality_comparable<T>;
    }
}

template <class T> Type MakeType()
{
    Type type;
    type.name = TypeName(typeid(T));
    type.id = &typeid(T);
    if constexpr (std::is_same_v<T, Value>) {
        type.kind = TypeKind::Any;
        return type;
    } else {
        if constexpr (std::is_default_constructible_v<T>) {
            // The value takes over the new object itself, without a copy. Numbers start at zero,
            // because `make_shared` value-initialises.
            type.create = [] { return Value(std::make_shared<T>()); };
        }
        if constexpr (IsComparable<T>()) {
            type.equals = [](const void* a_Left, const void* a_Right) { return Cast<T>(a_Left) == Cast<T>(a_Right); };
        }

        if constexpr (std::is_arithmetic_v<T>) {
            DescribeNumber<T>(type);
        } else if constexpr (std::is_enum_v<T>) {
            DescribeNumber<T, std::underlying_type_t<T>>(type);
            // This must follow `DescribeNumber`, which has just set the kind of the underlying
            // number.
            type.kind = TypeKind::Enumeration;
            type.element = &TypeOf<std::underlying_type_t<T>>;
        } else if constexpr (std::is_same_v<T, std::string>) {
            type.name = "string";
            type.kind = TypeKind::Text;
            type.toText = [](const void* a_Object) { return Cast<T>(a_Object); };
        } else if constexpr (std::is_same_v<T, Decimal> || std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan> ||
                             std::is_same_v<T, Guid>) {
            DescribePlain<T>(type);
        } else if constexpr (MapLike<T>) {
            DescribeMap<T>(type);
            // The mapped type is named by its `typeid`, which does not start building its
            // description. The key goes through `TypeOf`, so a text key reads "string".
            type.name =
                "Map<" + TypeOf<typename T::key_type>().name + ", " + TypeName(typeid(typename T::mapped_type)) + ">";
        } else if constexpr (ListLike<T>) {
            DescribeList<T>(type);
            type.name = "List<" + TypeName(typeid(typename T::value_type)) + ">";
        } else {
            type.kind = std::is_abstract_v<T> ? TypeKind::Abstract : TypeKind::Class;
            // Declared by ENGINE_REFLECT_CLASS. It takes a pointer to a pointer so that a base's does not match.
            if constexpr (requires { ReflectMembers(static_cast<T**>(nullptr), type); }) {
                ReflectMembers(static_cast<T**>(nullptr), type);
            }
        }
        return type;
    }
}

} // namespace detail

template <class T> const Type& TypeOf()
{
    if constexpr (detail::Nullable<T>::value) {
        return TypeOf<typename detail::Nullable<T>::Inner>();
    } else {
        // Initialised once, on first use, even with several threads. The address then stays the
        // same, which the comparison of types relies on. `MakeType` must not come back to the same
        // `T` while it runs, as re-entering the initialisation is undefined.
        static const Type TYPE = detail::MakeType<T>();
        return TYPE;
    }
}

} // namespace engine

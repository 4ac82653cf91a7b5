#pragma once

#include <type_traits>

/// Gives a scoped enumeration of bits its operators, and `HasAny` and `HasAll`. Use it beside the enumeration.
#define ENGINE_BIT_FLAGS(Type)                                                                                         \
    constexpr Type operator|(Type a_A, Type a_B)                                                                       \
    {                                                                                                                  \
        return Type(std::underlying_type_t<Type>(a_A) | std::underlying_type_t<Type>(a_B));                            \
    }                                                                                                                  \
    constexpr Type operator&(Type a_A, Type a_B)                                                                       \
    {                                                                                                                  \
        return Type(std::underlying_type_t<Type>(a_A) & std::underlying_type_t<Type>(a_B));                            \
    }                                                                                                                  \
    constexpr Type& operator|=(Type& a_A, Type a_B) { return a_A = a_A | a_B; }                                        \
    constexpr bool HasAny(Type a_Set, Type a_Bits) { return (a_Set & a_Bits) != Type{}; }                              \
    constexpr bool HasAll(Type a_Set, Type a_Bits) { return (a_Set & a_Bits) == a_Bits; }                              \
    static_assert(std::is_enum_v<Type>)

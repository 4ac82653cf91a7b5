#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

/// Gives the members of an enumeration their names at run time. It stands in the enumeration's own namespace (for a
/// nested one, that of the enclosing class), in a header or in the one source file that needs the names.
#define ENGINE_REFLECT_ENUM(Enumeration, ...) BOOST_DESCRIBE_ENUM(Enumeration, __VA_ARGS__)

namespace engine {

/// The member's name, or the number of a value that is no member.
template <class TEnum> std::string EnumName(TEnum a_Value)
{
    const char* name = boost::describe::enum_to_string(a_Value, nullptr);
    return name ? name : std::to_string(static_cast<std::underlying_type_t<TEnum>>(a_Value));
}

/// The member with exactly that name.
template <class TEnum> std::optional<TEnum> EnumFromName(const std::string& a_Name)
{
    TEnum value{};
    const bool found =
        a_Name.find('\0') == std::string::npos && boost::describe::enum_from_string(a_Name.c_str(), value);
    return found ? std::optional(value) : std::nullopt;
}

} // namespace engine

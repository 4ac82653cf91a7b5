#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

/// The text without the white space at its two ends.
constexpr std::string_view Trim(std::string_view a_Text)
{
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const size_t first = a_Text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? "" : a_Text.substr(first, a_Text.find_last_not_of(BLANKS) - first + 1);
}

/// Reads a whole text as a decimal number, the same way in every locale. White space around it and a leading plus
/// sign are allowed; a number that does not fit a T gives none.
template <class T> std::optional<T> TryParseNumber(std::string_view a_Text)
{
    a_Text = Trim(a_Text);
    if (a_Text.starts_with('+') && !a_Text.starts_with("+-")) {
        a_Text.remove_prefix(1);
    }
    T number{};
    const char* end = a_Text.data() + a_Text.size();
    const auto [stop, error] = std::from_chars(a_Text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

/// How the log and other texts spell a flag.
constexpr std::string_view BoolText(bool a_Value) { return a_Value ? "True" : "False"; }

} // namespace engine

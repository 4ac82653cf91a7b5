#pragma once

#include <string>
#include <string_view>

// Every std::string in the project holds UTF-8. Ill-formed input reads as U+FFFD.
namespace engine {

std::u16string ToUtf16(std::string_view a_Text);
std::string ToUtf8(std::u16string_view a_Text);

std::string ToLowerCase(std::string_view a_Text);
/// The first letter of every word in upper case and the rest in lower case.
std::string ToTitleCase(std::string_view a_Text);

/// In one pass from the left. Throws std::invalid_argument when `a_From` is empty.
std::string ReplaceAll(std::string_view a_Text, std::string_view a_From, std::string_view a_To);

/// Replaces every match of a pattern, which may use Unicode classes such as \p{Ll}; "$1" in the replacement is the
/// first group. Throws std::invalid_argument for a bad pattern.
std::string RegexReplace(std::string_view a_Text, std::string_view a_Pattern, std::string_view a_Replacement);

/// A value from outside, as a message shows it: on one line, with every control character as U+FFFD, and at most
/// `a_Limit` characters long. A longer value keeps its start and its end around an ellipsis, so that a path still
/// shows its file.
std::string Excerpt(std::string_view a_Text, std::size_t a_Limit = 80);

} // namespace engine

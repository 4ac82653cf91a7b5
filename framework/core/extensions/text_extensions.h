#pragma once

#include "engine/core/date_time.h"

namespace QNT {

namespace StringExtensions {

std::string ToTitleCase(std::string_view a_Text);

/// Puts blanks between joined words: "HTTPServerPort2" becomes "HTTP Server Port 2".
std::string ToCamelCase(std::string_view a_Text);

/// Occurrences that do not overlap. Throws std::invalid_argument when the text to count is empty.
int CountString(std::string_view a_Text, std::string_view a_ToCount);

/// The same in every run and on every platform.
std::int32_t GetStableHashCode(std::string_view a_Text);

} // namespace StringExtensions

namespace TimeSpanExtensions {

/// The two largest units in English words, such as "2 hours, 1 minute".
std::string ToNiceLongString(engine::TimeSpan a_Span);

} // namespace TimeSpanExtensions
} // namespace QNT

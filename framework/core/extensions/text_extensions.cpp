/*
 * Text helpers for display and for hashing: recasing and splitting names, counting substrings, a
 * hash that does not vary between runs, and time spans in words. The span formatter picks the
 * largest unit that is not zero and leaves the plural and the optional second part to two small
 * helpers.
 */
#include "framework/core/extensions/text_extensions.h"

#include "engine/core/unicode.h"

#include <fmt/core.h>

namespace QNT {

using namespace engine;

namespace {

std::string Counted(std::int64_t a_Count, std::string_view a_Unit)
{
    return fmt::format("{} {}{}", a_Count, a_Unit, std::abs(a_Count) == 1 ? "" : "s");
}

std::string AndThen(std::int64_t a_Count, std::string_view a_Unit)
{
    return a_Count > 0 ? ", " + Counted(a_Count, a_Unit) : "";
}

} // namespace

std::string StringExtensions::ToTitleCase(std::string_view a_Text) { return engine::ToTitleCase(ToLowerCase(a_Text)); }

std::string StringExtensions::ToCamelCase(std::string_view a_Text)
{
    // The inner pass splits a run of capitals before its last one, "HTTPServer" to "HTTP Server";
    // the outer pass splits after a lower-case letter, "Port2" to "Port 2".
    return RegexReplace(RegexReplace(a_Text, R"((\P{Ll})(\P{Ll}\p{Ll}))", "$1 $2"), R"((\p{Ll})(\P{Ll}))", "$1 $2");
}

int StringExtensions::CountString(std::string_view a_Text, std::string_view a_ToCount)
{
    // Counts by how much the text shrinks: removing "aa" from "aaaa" takes 4 bytes, and 4 / 2
    // gives 2.
    const std::size_t removed = a_Text.size() - ReplaceAll(a_Text, a_ToCount, "").size();
    return int(removed / a_ToCount.size());
}

std::int32_t StringExtensions::GetStableHashCode(std::string_view a_Text)
{
    constexpr std::uint32_t SEED = 352654597;
    constexpr std::uint32_t MIX = 1566083941;
    const std::u16string units = ToUtf16(a_Text);
    std::uint32_t halves[] = {SEED, SEED};
    // Even UTF-16 units feed the first half and odd ones the second. The arithmetic is unsigned so
    // that overflow wraps in a defined way; changing the seed, the multipliers or the encoding
    // changes the results.
    for (std::size_t i = 0; i < units.size(); ++i)
        halves[i % 2] = halves[i % 2] * 33 ^ units[i];
    return std::int32_t(halves[0] + halves[1] * MIX);
}

std::string TimeSpanExtensions::ToNiceLongString(TimeSpan a_Span)
{
    const std::int64_t totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(a_Span).count();
    const std::int64_t days = totalSeconds / (24 * 3600);
    const std::int64_t hours = totalSeconds / 3600 % 24;
    const std::int64_t minutes = totalSeconds / 60 % 60;
    const std::int64_t seconds = totalSeconds % 60;
    if (days != 0)
        return Counted(days, "day") + (hours != 0 ? fmt::format(", {} hours", hours) : "");
    // 7265 seconds is 2 hours, 1 minute and 5 seconds, and reads "2 hours, 1 minute". A zero
    // second part is left out, so 3605 seconds reads "1 hour".
    if (hours > 0)
        return Counted(hours, "hour") + AndThen(minutes, "minute");
    if (minutes > 0)
        return Counted(minutes, "minute") + AndThen(seconds, "second");
    // Negative spans shorter than a day fall through to here and read "0 seconds".
    return Counted(std::max<std::int64_t>(seconds, 0), "second");
}

} // namespace QNT

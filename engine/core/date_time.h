#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A duration in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// "[-][d.]hh:mm:ss[.fffffff]"; the fraction is left out when it is zero, unless asked for.
std::string ToString(TimeSpan a_Span, bool a_AlwaysShowFraction = false);

enum class DateTimeKind { Unspecified, Utc, Local };

/// What a wall clock shows, between the years 1 and 9999.
struct DateTime {
    /// Time since the midnight that began 1 January of the year 1.
    TimeSpan ticks{};
    DateTimeKind kind = DateTimeKind::Unspecified;

    /// The local time. Unlike the clocks of `Time` it differs from run to run.
    static DateTime Now();
    static DateTime FromDate(std::chrono::year_month_day a_Date, TimeSpan a_TimeOfDay = {},
                             DateTimeKind a_Kind = DateTimeKind::Unspecified);
    /// Reads "yyyy-mm-dd", optionally followed by " hh:mm:ss" or "Thh:mm:ss", a fraction and "Z".
    static std::optional<DateTime> TryParse(std::string_view a_Text);
    /// "yyyy-mm-dd hh:mm:ss[.fffffff]".
    std::string ToString() const;

    /// Ticks in the low 62 bits and the kind in the top two. A local time is stored as its UTC ticks, so it is read
    /// back as the same moment in the reader's time zone.
    int64_t ToBinary() const;
    /// Throws std::out_of_range for ticks outside the calendar.
    static DateTime FromBinary(int64_t a_Binary);

    /// Days since 30 December 1899, with the time of day as the fraction; exact to a millisecond.
    double ToOADate() const;
    /// Throws std::out_of_range for a number outside the calendar.
    static DateTime FromOADate(double a_Days);

    static constexpr int KIND_SHIFT = 62;
    static constexpr uint64_t TICKS_MASK = (uint64_t{1} << KIND_SHIFT) - 1;
    static constexpr TimeSpan MAX_TICKS{3'155'378'975'999'999'999};

    bool operator==(const DateTime&) const = default;
};

} // namespace engine

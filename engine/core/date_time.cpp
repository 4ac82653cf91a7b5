/*
 * Converts between a count of ticks since the year 1 and calendar dates, text, a packed integer
 * and automation day numbers. A local time holds the wall clock's ticks, so `Now`, `ToBinary` and
 * `FromBinary` apply the zone offset, while the other conversions take the ticks as they stand.
 * Parsed text goes through `FromDate`, which like `FromBinary` and `FromOADate` ends in `Checked`,
 * so a result outside the calendar throws.
 */
#include "engine/core/date_time.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/number_text.h"

namespace engine {
namespace {

using namespace std::chrono;

constexpr sys_days YEAR_ONE = year(1) / January / 1;
constexpr TimeSpan UNIX_EPOCH = sys_days{} - YEAR_ONE;
constexpr TimeSpan OA_EPOCH = sys_days(year(1899) / December / 30) - YEAR_ONE;
constexpr int64_t MILLISECONDS_PER_DAY = milliseconds(days(1)).count();
constexpr size_t FRACTION_DIGITS = 7;

/// How far the local clock is ahead of UTC at a moment given in UTC.
seconds ZoneOffset(TimeSpan a_Utc)
{
    // Rounds down, so a moment before 1970 falls in the second that contains it. A failed
    // conversion counts as an offset of zero.
    const std::time_t moment = floor<seconds>(a_Utc - UNIX_EPOCH).count();
    std::tm local{};
    return seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

DateTime Checked(DateTime a_Time)
{
    if (a_Time.ticks < TimeSpan::zero() || a_Time.ticks > DateTime::MAX_TICKS) {
        throw std::out_of_range("The date is outside the years 1 to 9999.");
    }
    return a_Time;
}

/// Whether a text has a digit wherever the shape has a 0, and the shape's own character elsewhere.
bool HasShape(std::string_view a_Text, std::string_view a_Shape)
{
    return std::equal(a_Text.begin(), a_Text.end(), a_Shape.begin(), a_Shape.end(), [](char a_Char, char a_Wanted) {
        return a_Wanted == '0' ? a_Char >= '0' && a_Char <= '9' : a_Char == a_Wanted;
    });
}

std::optional<TimeSpan> ParseTimeOfDay(std::string_view a_Text)
{
    constexpr std::string_view SHAPE = "00:00:00.0000000";
    // A text longer than the shape fails too, since `HasShape` also compares lengths; the `substr`
    // below therefore starts within the shape.
    if (a_Text.size() < 8 || !HasShape(a_Text, SHAPE.substr(0, a_Text.size()))) {
        return std::nullopt;
    }
    // Fills in the missing digits from the shape: "12:30:05.25" becomes "12:30:05.2500000", whose
    // last field is 2,500,000 ticks, a quarter of a second.
    const std::string full = std::string(a_Text) + std::string(SHAPE.substr(a_Text.size()));
    const auto field = [&](size_t a_Start, size_t a_Length) { return std::stoi(full.substr(a_Start, a_Length)); };
    if (field(0, 2) > 23 || field(3, 2) > 59 || field(6, 2) > 59) {
        return std::nullopt;
    }
    return hours(field(0, 2)) + minutes(field(3, 2)) + seconds(field(6, 2)) + TimeSpan(field(9, FRACTION_DIGITS));
}

} // namespace

std::string ToString(TimeSpan a_Span, bool a_AlwaysShowFraction)
{
    // The cast and the remainder both go toward zero, and `hh_mm_ss` holds magnitudes, so the sign
    // is written once: minus 36 hours gives "-1.12:00:00".
    const days wholeDays = duration_cast<days>(a_Span);
    const hh_mm_ss time(a_Span % days(1));
    std::string text = a_Span < TimeSpan::zero() ? "-" : "";
    if (wholeDays != days::zero()) {
        text += fmt::format("{}.", std::abs(wholeDays.count()));
    }
    text += fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
    if (a_AlwaysShowFraction || time.subseconds().count() != 0) {
        text += fmt::format(".{:07}", time.subseconds().count());
    }
    return text;
}

DateTime DateTime::Now()
{
    const TimeSpan utc = UNIX_EPOCH + floor<TimeSpan>(system_clock::now().time_since_epoch());
    return {utc + ZoneOffset(utc), DateTimeKind::Local};
}

DateTime DateTime::FromDate(year_month_day a_Date, TimeSpan a_TimeOfDay, DateTimeKind a_Kind)
{
    return Checked({sys_days(a_Date) - YEAR_ONE + a_TimeOfDay, a_Kind});
}

std::optional<DateTime> DateTime::TryParse(std::string_view a_Text)
{
    constexpr std::string_view DATE_SHAPE = "0000-00-00";
    a_Text = Trim(a_Text);
    const bool isUtc = a_Text.ends_with('Z');
    a_Text.remove_suffix(isUtc ? 1 : 0);
    if (!HasShape(a_Text.substr(0, DATE_SHAPE.size()), DATE_SHAPE)) {
        return std::nullopt;
    }
    const year_month_day date(year(*TryParseNumber<int>(a_Text.substr(0, 4))),
                              month(*TryParseNumber<unsigned>(a_Text.substr(5, 2))),
                              day(*TryParseNumber<unsigned>(a_Text.substr(8, 2))));
    a_Text.remove_prefix(DATE_SHAPE.size());

    std::optional<TimeSpan> time;
    if (a_Text.empty()) {
        time = TimeSpan::zero();
    } else if (a_Text.front() == ' ' || a_Text.front() == 'T') {
        time = ParseTimeOfDay(a_Text.substr(1));
    }
    // `FromDate` does not test the date itself, so 30 February has to be refused here. Year 0 is
    // valid to chrono, but would make `Checked` throw instead of giving an empty answer.
    if (!time || !date.ok() || date.year() < year(1)) {
        return std::nullopt;
    }
    return FromDate(date, *time, isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::ToString() const
{
    const year_month_day date(YEAR_ONE + floor<days>(ticks));
    return fmt::format("{:04}-{:02}-{:02} {}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), engine::ToString(ticks % days(1)));
}

int64_t DateTime::ToBinary() const
{
    // The offset belongs to the UTC moment, which is what is being sought: guess it, then correct the guess.
    const TimeSpan stored = kind == DateTimeKind::Local ? ticks - ZoneOffset(ticks - ZoneOffset(ticks)) : ticks;
    return static_cast<int64_t>((static_cast<uint64_t>(stored.count()) & TICKS_MASK) | static_cast<uint64_t>(kind)
                                                                                           << KIND_SHIFT);
}

DateTime DateTime::FromBinary(int64_t a_Binary)
{
    const uint64_t kind = static_cast<uint64_t>(a_Binary) >> KIND_SHIFT;
    TimeSpan stored(static_cast<uint64_t>(a_Binary) & TICKS_MASK);
    if (kind < static_cast<uint64_t>(DateTimeKind::Local)) {
        return Checked({stored, static_cast<DateTimeKind>(kind)});
    }
    // East of Greenwich the calendar's first hours lie before tick zero in UTC, and were stored wrapped around.
    if (stored > TimeSpan(TICKS_MASK) - days(1)) {
        // With an offset of one hour, 00:30 on the first day is -18,000,000,000 ticks in UTC and
        // was stored as 2^62 - 18,000,000,000. No valid count reaches this range, as `MAX_TICKS`
        // lies well below it.
        stored -= TimeSpan(TICKS_MASK + 1);
    }
    return Checked({stored + ZoneOffset(stored), DateTimeKind::Local});
}

// Before the epoch the days count backwards while the fraction still counts forwards: -1.25 is 06:00 on the 29th.
double DateTime::ToOADate() const
{
    // Tick zero gives 0 instead of its true day number, -693593, so it reads back as 30 December
    // 1899.
    if (ticks == TimeSpan::zero()) {
        return 0;
    }
    const int64_t day = floor<days>(ticks - OA_EPOCH).count();
    const int64_t time = floor<milliseconds>(ticks % days(1)).count();
    // For 06:00 on 29 December 1899, `day` is -1 and `time` 21,600,000, so -108,000,000 is divided
    // by 86,400,000 to give -1.25.
    return static_cast<double>(day * MILLISECONDS_PER_DAY + (day < 0 ? -time : time)) / MILLISECONDS_PER_DAY;
}

DateTime DateTime::FromOADate(double a_Days)
{
    // Negated so that NaN fails too. The bound keeps the rounding below in range; `Checked` still
    // decides the exact limits.
    if (!(std::abs(a_Days) < floor<days>(MAX_TICKS).count())) {
        throw std::out_of_range("Not a valid automation date.");
    }
    double day = 0;
    // `modf` cuts toward zero and gives both parts the sign: -1.25 splits into -1 and -0.25, whose
    // magnitude counts forwards from that day's midnight.
    const double fraction = std::abs(std::modf(a_Days, &day));
    return Checked({OA_EPOCH + days(std::llround(day)) + milliseconds(std::llround(fraction * MILLISECONDS_PER_DAY))});
}

} // namespace engine

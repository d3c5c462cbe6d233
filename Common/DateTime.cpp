/*
 * Converts between calendar fields and a count of days held in a double, and prints the result.
 * FromCalendar checks the fields and joins whole days and time into one number; ToCalendar takes
 * that number apart again. Now builds its value through FromCalendar and ToText reads through
 * ToCalendar, so the sign rule for days before the epoch is kept in those two methods.
 */
#include "Common/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "Platform/Base/Format.h"

namespace {

namespace chr = std::chrono;

constexpr double kMillisecondsPerDay = 86400000.0;
constexpr chr::sys_days kEpoch = chr::sys_days(chr::year(1899) / chr::December / 30);
// 0001-01-01 and 9999-12-31 in days from the epoch.
constexpr double kFirstDay = -693593.0;
constexpr double kLastDay = 2958465.0;

}  // namespace

std::optional<TDateTime> TDateTime::FromCalendar(const TCalendarDateTime& c) {
    chr::year_month_day ymd{chr::year(c.Year), chr::month(static_cast<unsigned>(c.Month)),
                            chr::day(static_cast<unsigned>(c.Day))};
    // The chrono types store month and day in narrow integers, so a month of 257 could wrap to a
    // valid one; the explicit ranges refuse it. ok() is left to catch days such as 30 February.
    if (c.Year < 1 || c.Year > 9999 || c.Month < 1 || c.Month > 12 || c.Day < 1 || c.Day > 31 || !ymd.ok())
        return std::nullopt;
    if (c.Hour < 0 || c.Hour > 23 || c.Minute < 0 || c.Minute > 59 || c.Second < 0 || c.Second > 59 ||
        c.Millisecond < 0 || c.Millisecond > 999) {
        return std::nullopt;
    }
    double date = static_cast<double>((chr::sys_days(ymd) - kEpoch).count());
    double time =
        (((c.Hour * 60.0 + c.Minute) * 60.0 + c.Second) * 1000.0 + c.Millisecond) / kMillisecondsPerDay;
    // The time moves the value away from zero on either side of the epoch: 1899-12-28 18:00 is -2
    // - 0.75 = -2.75.
    return TDateTime(date < 0 ? date - time : date + time);
}

std::optional<TCalendarDateTime> TDateTime::ToCalendar() const {
    // The first day reaches down towards kFirstDay - 1, as its time is subtracted: 0001-01-01
    // 18:00 is -693593.75. NaN and infinity must go before the casts to integer, which are
    // undefined for them.
    if (!std::isfinite(days_) || days_ <= kFirstDay - 1.0 || days_ >= kLastDay + 1.0)
        return std::nullopt;
    double whole = std::trunc(days_);
    // Most times have no exact binary fraction, so cutting instead of rounding could lose a
    // millisecond.
    auto ms = static_cast<long long>(std::llround(std::fabs(days_ - whole) * kMillisecondsPerDay));
    auto day = static_cast<long long>(whole);
    if (ms >= static_cast<long long>(kMillisecondsPerDay)) {
        // Rounded up to the next midnight.
        ms = 0;
        day += days_ < 0 ? -1 : 1;
    }
    // Rounding can carry the last moment of 9999-12-31 into day 2958466, past the check above.
    if (day < static_cast<long long>(kFirstDay) || day > static_cast<long long>(kLastDay))
        return std::nullopt;

    chr::year_month_day ymd{kEpoch + chr::days(day)};
    TCalendarDateTime c;
    c.Year = static_cast<int>(ymd.year());
    c.Month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    c.Day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    c.Millisecond = static_cast<int>(ms % 1000);
    c.Second = static_cast<int>(ms / 1000 % 60);
    c.Minute = static_cast<int>(ms / 60000 % 60);
    c.Hour = static_cast<int>(ms / 3600000);
    return c;
}

TDateTime TDateTime::Now() {
    auto now = chr::system_clock::now();
    std::time_t seconds = chr::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Taken from the UTC clock, as zone offsets are whole seconds and leave the milliseconds
    // alone.
    auto ms = chr::duration_cast<chr::milliseconds>(now.time_since_epoch()).count() % 1000;
    TCalendarDateTime c{local.tm_year + 1900,
                        local.tm_mon + 1,
                        local.tm_mday,
                        local.tm_hour,
                        local.tm_min,
                        local.tm_sec,
                        static_cast<int>(ms < 0 ? 0 : ms)};
    // FromCalendar refuses second 60, and Now would then return the epoch.
    if (c.Second > 59)
        c.Second = 59;  // a leap second
    return FromCalendar(c).value_or(TDateTime());
}

std::string TDateTime::ToText() const {
    auto c = ToCalendar();
    if (!c)
        return {};
    return corvane::Format("%d-%d-%d %d:%.2d:%.2d",
                           {c->Year, c->Month, c->Day, c->Hour, c->Minute, c->Second});
}

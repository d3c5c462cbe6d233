/*
 * Writes date-times as zero-padded text and the gap between two of them as days, hours, minutes
 * and seconds. The three date and clock formatters share one conversion with a fallback, while the
 * elapsed time is worked out from plain day counts.
 */
#include "Corvane/Html/DateTimeText.h"

#include <cmath>
#include <cstdint>

#include "Platform/Base/Format.h"

namespace corvane {
namespace {

// Longer than any span between two dates of the years 1 to 9999.
constexpr double kMaxSpanDays = 3700000.0;

TCalendarDateTime Calendar(TDateTime dateTime) {
    return dateTime.ToCalendar().value_or(TCalendarDateTime{});
}

}  // namespace

std::string TimeText(TDateTime dateTime) {
    TCalendarDateTime c = Calendar(dateTime);
    return Format("%.2d:%.2d:%.2d", {c.Hour, c.Minute, c.Second});
}

std::string MonthDayTimeText(TDateTime dateTime) {
    TCalendarDateTime c = Calendar(dateTime);
    return Format("%.2d-%.2d %.2d:%.2d", {c.Month, c.Day, c.Hour, c.Minute});
}

std::string FullDateTimeText(TDateTime dateTime) {
    TCalendarDateTime c = Calendar(dateTime);
    return Format("%.4d-%.2d-%.2d %.2d:%.2d:%.2d", {c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second});
}

std::string ElapsedText(TDateTime since, TDateTime now) {
    double span = now.Days() - since.Days();
    std::int64_t seconds = 0;
    // The range check must come before llround, whose result is unspecified for NaN or a value too
    // large for the integer. Such spans, and a `now` before `since`, leave zero seconds.
    if (std::isfinite(span) && span > 0 && span < kMaxSpanDays)
        seconds = static_cast<std::int64_t>(std::llround(span * 86400.0));
    // A span of 1.5 days is 129600 seconds and reads 1天12小时0分0秒.
    return Format("%d天%d小时%d分%d秒",
                  {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60});
}

}  // namespace corvane

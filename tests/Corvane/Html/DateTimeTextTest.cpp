/*
 * Checks how day numbers become text: a TDateTime counts days from 1899-12-30, with the time of
 * day in its fraction. One table runs the same values through the three date and time forms, and a
 * second test covers the span between two values. Both include values that are no usable date.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Corvane/Html/DateTimeText.h"

namespace corvane {
namespace {

// In the first row the fraction 0.378506944 times 86400 is 32703 seconds, which is 9 h 5 min 3 s.
TEST(DateTimeTextTest, Forms) {
    struct {
        double Value;
        const char* Time;
        const char* MonthDay;
        const char* Full;
    } cases[] = {
        {46088.37850694444, "09:05:03", "03-07 09:05", "2026-03-07 09:05:03"},
        {0.0, "00:00:00", "12-30 00:00", "1899-12-30 00:00:00"},
        {45678.75, "18:00:00", "01-21 18:00", "2025-01-21 18:00:00"},
        {36585.0, "00:00:00", "02-29 00:00", "2000-02-29 00:00:00"},
        // 23:59:59.9996 rounds to the next day, as the system rounds to milliseconds.
        {45678.0 + 86399.9996 / 86400.0, "00:00:00", "01-22 00:00", "2025-01-22 00:00:00"},
        // Before 1899-12-30 the fraction is still the time of day.
        {-1.25, "06:00:00", "12-29 06:00", "1899-12-29 06:00:00"},
        {-693593.0, "00:00:00", "01-01 00:00", "0001-01-01 00:00:00"},
        // Not a date: shown as the zero date, never as garbage.
        {std::numeric_limits<double>::quiet_NaN(), "00:00:00", "12-30 00:00", "1899-12-30 00:00:00"},
        {std::numeric_limits<double>::infinity(), "00:00:00", "12-30 00:00", "1899-12-30 00:00:00"},
        {1e300, "00:00:00", "12-30 00:00", "1899-12-30 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeText(TDateTime(c.Value)), c.Time) << c.Value;
        EXPECT_EQ(MonthDayTimeText(TDateTime(c.Value)), c.MonthDay) << c.Value;
        EXPECT_EQ(FullDateTimeText(TDateTime(c.Value)), c.Full) << c.Value;
    }
}

TEST(DateTimeTextTest, Elapsed) {
    double since = 45678.5;
    auto at = [](double days) { return TDateTime(days); };
    EXPECT_EQ(ElapsedText(at(since), at(since)), "0天0小时0分0秒");
    // The added part is 11045 seconds. 11045/86400 has no exact binary form, so the difference may
    // land a hair beside 5 seconds.
    EXPECT_EQ(ElapsedText(at(since), at(since + 2 + (3 * 3600 + 4 * 60 + 5) / 86400.0)), "2天3小时4分5秒");
    // An end before the start counts as no time, not as a negative span.
    EXPECT_EQ(ElapsedText(at(since), at(since - 1)), "0天0小时0分0秒");
    EXPECT_EQ(ElapsedText(at(std::numeric_limits<double>::quiet_NaN()), at(since)), "0天0小时0分0秒");
    // Both values are finite, but their difference is beyond the range of a double.
    EXPECT_EQ(ElapsedText(at(-1e308), at(1e308)), "0天0小时0分0秒");
}

}  // namespace
}  // namespace corvane

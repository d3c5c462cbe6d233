/*
 * Checks TDateTime, a day count held as a double, against calendar fields and log text. Day 0 is
 * 30 December 1899 and the fraction is the time of day. Conversions give an empty optional for a
 * date or value out of range, so results are asserted before they are dereferenced.
 */
#include "Common/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(DateTime, CalendarConversionsBothWays) {
    struct Case {
        double Days;
        TCalendarDateTime Calendar;
    };
    // The fraction counts forward from midnight even below zero: -1.25 is day -1, 29 December,
    // plus a quarter of a day, so 06:00. The last two rows are the ends of the range.
    const Case cases[] = {
        {0.0, {1899, 12, 30, 0, 0, 0, 0}},       {2.0, {1900, 1, 1, 0, 0, 0, 0}},
        {-1.25, {1899, 12, 29, 6, 0, 0, 0}},     {36526.5, {2000, 1, 1, 12, 0, 0, 0}},
        {45351.75, {2024, 2, 29, 18, 0, 0, 0}},  {-693593.0, {1, 1, 1, 0, 0, 0, 0}},
        {2958465.0, {9999, 12, 31, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto calendar = TDateTime(c.Days).ToCalendar();
        ASSERT_TRUE(calendar) << c.Days;
        EXPECT_EQ(*calendar, c.Calendar) << c.Days;
        auto back = TDateTime::FromCalendar(c.Calendar);
        ASSERT_TRUE(back) << c.Days;
        EXPECT_DOUBLE_EQ(back->Days(), c.Days);
    }
}

TEST(DateTime, TimeOfDayToTheMillisecond) {
    TCalendarDateTime c{2011, 7, 15, 23, 59, 58, 123};
    auto value = TDateTime::FromCalendar(c);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->ToCalendar(), c);

    // A value a hair before midnight rounds up to the next day.
    auto midnight = TDateTime(40740.0 - 1e-10).ToCalendar();
    // The gap of 1e-10 day is under 9 microseconds, so rounding to milliseconds has to carry
    // through the time into the date.
    ASSERT_TRUE(midnight);
    EXPECT_EQ(*midnight, (TCalendarDateTime{2011, 7, 16, 0, 0, 0, 0}));
}

TEST(DateTime, ImpossibleDatesAndValuesAreRejected) {
    EXPECT_FALSE(TDateTime::FromCalendar({2023, 2, 29, 0, 0, 0, 0}));
    EXPECT_FALSE(TDateTime::FromCalendar({2023, 13, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(TDateTime::FromCalendar({2023, 1, 1, 24, 0, 0, 0}));
    EXPECT_FALSE(TDateTime::FromCalendar({0, 1, 1, 0, 0, 0, 0}));
    // A received field may hold anything: no calendar, no text, no crash.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       1e300, -1e300, 2958466.0, -693594.0}) {
        // 2958466 and -693594 lie one day outside the two ends of the range.
        EXPECT_FALSE(TDateTime(bad).ToCalendar()) << bad;
        EXPECT_EQ(TDateTime(bad).ToText(), "") << bad;
    }
}

TEST(DateTime, TextInTheLogForm) {
    EXPECT_EQ(TDateTime::FromCalendar({2024, 3, 5, 9, 7, 3, 0})->ToText(), "2024-3-5 9:07:03");
    // Milliseconds are dropped, not rounded: 999 leaves the second at 59.
    EXPECT_EQ(TDateTime::FromCalendar({2024, 12, 25, 23, 59, 59, 999})->ToText(), "2024-12-25 23:59:59");
}

TEST(DateTime, NowIsATodaysDate) {
    auto now = TDateTime::Now().ToCalendar();
    ASSERT_TRUE(now);
    EXPECT_GE(now->Year, 2024);
}

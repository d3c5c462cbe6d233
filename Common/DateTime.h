#pragma once
// The system's date-time: a float64 of days since 1899-12-30, the fraction
// being the time of day. Before that day the whole part counts backwards and
// the fraction still counts forwards (-1.25 is 1899-12-29 06:00).

#include <optional>
#include <string>

struct TCalendarDateTime {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;

    friend bool operator==(const TCalendarDateTime&, const TCalendarDateTime&) = default;
};

class TDateTime {
public:
    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double days) : days_(days) {}

    constexpr double Days() const { return days_; }

    // Nothing for a date or time that does not exist (month 13, 25 o'clock)
    // or lies outside the years 1 to 9999.
    static std::optional<TDateTime> FromCalendar(const TCalendarDateTime& c);
    // Nothing when the value is not a date-time of the years 1 to 9999 (a
    // received field may hold anything).
    std::optional<TCalendarDateTime> ToCalendar() const;

    // The local date and time now.
    static TDateTime Now();

    // "2024-3-5 9:07:03": the short date and long time form of the logs;
    // empty when the value is no date-time.
    std::string ToText() const;

    // Same bits, so a record read and written back stays byte-identical.
    friend bool operator==(const TDateTime& a, const TDateTime& b) { return a.days_ == b.days_; }

private:
    double days_ = 0.0;
};

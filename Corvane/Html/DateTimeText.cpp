#include "Corvane/Html/DateTimeText.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "Platform/Base/Format.h"

namespace corvane {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;
constexpr std::int64_t kDaysFrom1899To1970 = 25569;
// Year 1 to year 9999, the range the protocol's dates can hold.
constexpr double kMinDateTime = -693593.0;
constexpr double kMaxDateTime = 2958466.0;

struct TParts {
    std::int64_t Year = 1899, Month = 12, Day = 30, Hour = 0, Minute = 0, Second = 0;
};

// Days since 1970-01-01 of a civil date and back (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    y -= m <= 2;
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, TParts& p) {
    z += 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    p.Day = doy - (153 * mp + 2) / 5 + 1;
    p.Month = mp < 10 ? mp + 3 : mp - 9;
    p.Year = yoe + era * 400 + (p.Month <= 2);
}

// A value from the wire that is no date (NaN, out of range) shows as the
// zero date rather than as garbage.
TParts Decode(double dateTime) {
    TParts p;
    if (!std::isfinite(dateTime) || dateTime < kMinDateTime || dateTime > kMaxDateTime)
        return p;
    auto ms = static_cast<std::int64_t>(std::llround(dateTime * static_cast<double>(kMsPerDay)));
    std::int64_t days = ms / kMsPerDay;
    std::int64_t time = (ms < 0 ? -ms : ms) % kMsPerDay;
    CivilFromDays(days - kDaysFrom1899To1970, p);
    std::int64_t seconds = time / 1000;
    p.Hour = seconds / 3600;
    p.Minute = seconds / 60 % 60;
    p.Second = seconds % 60;
    return p;
}

}  // namespace

double LocalNowDateTime() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::int64_t days =
        DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + kDaysFrom1899To1970;
    double dayMs =
        ((local.tm_hour * 60.0 + local.tm_min) * 60.0 + local.tm_sec) * 1000.0 + static_cast<double>(ms);
    return static_cast<double>(days) + dayMs / static_cast<double>(kMsPerDay);
}

std::string TimeText(double dateTime) {
    TParts p = Decode(dateTime);
    return Format("%.2d:%.2d:%.2d", {p.Hour, p.Minute, p.Second});
}

std::string MonthDayTimeText(double dateTime) {
    TParts p = Decode(dateTime);
    return Format("%.2d-%.2d %.2d:%.2d", {p.Month, p.Day, p.Hour, p.Minute});
}

std::string FullDateTimeText(double dateTime) {
    TParts p = Decode(dateTime);
    return Format("%.4d-%.2d-%.2d %.2d:%.2d:%.2d", {p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second});
}

std::string ElapsedText(double since, double now) {
    std::int64_t seconds = 0;
    if (std::isfinite(since) && std::isfinite(now) && now > since &&
        now - since < kMaxDateTime - kMinDateTime)
        seconds = static_cast<std::int64_t>(std::llround((now - since) * 86400.0));
    return Format("%d天%d小时%d分%d秒",
                  {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60});
}

}  // namespace corvane

#pragma once
// Date-time values of the protocol (float64 days since 1899-12-30, the
// fraction the time of day) as the texts the chat lines show.

#include <string>

namespace corvane {

// The local date and time now.
double LocalNowDateTime();

// "hh:mm:ss".
std::string TimeText(double dateTime);
// "mm-dd hh:mm".
std::string MonthDayTimeText(double dateTime);
// "yyyy-mm-dd hh:mm:ss".
std::string FullDateTimeText(double dateTime);

// Time from `since` to `now` as the castle page counts it: days + "天" +
// hours + "小时" + minutes + "分" + seconds + "秒"; never negative.
std::string ElapsedText(double since, double now);

}  // namespace corvane

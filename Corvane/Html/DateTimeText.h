#pragma once
// The protocol's date-times as the texts the chat lines show. A value that is
// no date-time (a received field may hold anything) shows as the zero date,
// 1899-12-30 00:00:00, never as garbage.

#include <string>

#include "Common/DateTime.h"

namespace corvane {

// "hh:mm:ss".
std::string TimeText(TDateTime dateTime);
// "mm-dd hh:mm".
std::string MonthDayTimeText(TDateTime dateTime);
// "yyyy-mm-dd hh:mm:ss".
std::string FullDateTimeText(TDateTime dateTime);

// Time from `since` to `now` as the castle page counts it: days + "天" +
// hours + "小时" + minutes + "分" + seconds + "秒"; never negative.
std::string ElapsedText(TDateTime since, TDateTime now);

}  // namespace corvane

#pragma once
// The building blocks every chat line is made of: styled text, seal and level
// pictures, emotion codes, colour-word codes, the hint and system-message
// frames. The room window reads the conventions back (links "id:<id>:<nick>",
// emotion codes "\e123" / "\E123", the "{style}" suffix, "\ColorWord12").

#include <string>
#include <string_view>

#include "Corvane/Html/HtmlContext.h"

namespace corvane {

// A room notice in its FONT element: the CSS after a "{style}" suffix (cut to
// 100 characters, reduced to simple properties) styles the text before it;
// without a suffix the text is black 10 pt 宋体. The text is sanitized.
std::string FormatStyledText(const THtmlContext& context, std::string_view text);

// The seal picture "Seal/<id mod 1000>.png"; empty for a negative id.
std::string SealImageTag(const THtmlContext& context, int sealId);
void AppendSealImageTag(const THtmlContext& context, int sealId, std::string& out);

// The level or role picture "Dat/<code>.gif" when that file is present
// (the role wins over the level); empty otherwise.
std::string LevelIconTag(const THtmlContext& context, int role, int level);
void AppendLevelIconTag(const THtmlContext& context, int role, int level, std::string& out);

// The number of the first "\ColorWord" code (one or two digits); -1 when the
// text has none or its digits are not a number.
int ColorWordIndex(std::string_view text);

// "\e" and "\E" followed by a number of three digits from 101 up become the
// pictures number - 100 of "Emotions" and "VIPEmotions"; other codes stay as
// written. The text itself is not touched otherwise (sanitize afterwards).
std::string ExpandEmotionCodes(const THtmlContext& context, std::string_view text);
// The same, appended to `out`, in one reading of the text.
void AppendEmotionCodes(const THtmlContext& context, std::string_view text, std::string& out);

// "【提示】" and "【系统消息】" frames around markup the caller built (user
// texts in it escaped by the caller).
std::string FormatHint(std::string_view html);
std::string FormatSystemMessage(std::string_view html);

}  // namespace corvane

#pragma once
// The gift marquee of the rolling tip panel.

#include <string>
#include <string_view>

#include "Common/Records/GiftShowRecord.h"
#include "Corvane/Html/HtmlContext.h"

namespace corvane {

// The gift's pictures (at most kMaxGiftPictures of them), who gave whom how
// many, the gift's text and the time; over the gift's background picture
// "GiftItem/<id>_bg.gif" in white when that file is present. A giver from a
// sister platform gets the table form with the platform's name.
std::string FormatGiftMarquee(const THtmlContext& context, const TGiftShowRecord& gift,
                              std::string_view unit);

}  // namespace corvane

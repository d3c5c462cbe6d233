/*
 * Builds the HTML of a scrolling line saying who gave whom which gift. The work goes in two
 * stages: Fill puts the background style and the colours into a fixed template, then Format puts
 * the record's values into its % fields. The order matters, since text from users enters only in
 * the second stage and a "$" in a nickname is therefore never read as a mark. Names and unit go
 * through EscapeChatText and the gift's text through the context's sanitizer before they reach the
 * markup. FromPlatform picks the template, and the presence of a background picture picks the
 * colours.
 */
#include "Corvane/Html/GiftMarquee.h"

#include "Common/Utility/ChatText.h"
#include "Common/Utility/DisplayNames.h"
#include "Corvane/Html/DateTimeText.h"
#include "Corvane/Html/GiftLines.h"
#include "Platform/Base/Format.h"

namespace corvane {
namespace {

// $B stands for the background style, $C and $K for the colours.
constexpr std::string_view kPlatformTemplate =
    "<TABLE cellpadding=\"0\" cellspacing=\"0\" style=\"$Bbackground-repeat:no-repeat; "
    "background-position:left "
    "center;\" width=\"100%%\" height=\"100%%\"><TR><TD><MARQUEE  align=middle scrollamount=2 scrolldelay=90 "
    "width=100%% height=100%%><TABLE height=100%% cellpadding=\"0\" cellspacing=\"0\"> <TR valign=Center><TD "
    "id=\"rollingtip\" nowrap><TABLE height=100%% width=100%% cellpadding=\"0\" cellspacing=\"0\"><TR><TD "
    "height=100%% valign=Center>%s</TD><TD height=100%% valign=Center nowrap><FONT style=\"font: 18pt 黑体; "
    "color: $C\"> %s</FONT><FONT style=\"font: 16pt 黑体; color: $C\"> %s</FONT><FONT style=\"font:bold 13pt "
    "宋体; color: $C\"> (%d) 送给</FONT><FONT style=\"font: 18pt 黑体; color: $C\"> %s</FONT><FONT "
    "style=\"font: 16pt 黑体; color: $C\"> %s</FONT><FONT style=\"font:bold 13pt 宋体; color: $C\"> (%d) "
    "%d%s %s%s</FONT><FONT style=\"font:bold 13pt 宋体; color: $K\"> "
    "(%s)</FONT></TD></TR></TABLE></TD></TR></TABLE></MARQUEE></TD></TR></TABLE>";

// $B follows "2px" with no semicolon, so a background put here must begin with "; ". In
// kPlatformTemplate it stands before another declaration and must end with one instead. There is
// no $K here, as the time shares $C.
constexpr std::string_view kRoomTemplate =
    "<DIV style=\"PADDING-BOTTOM: 2px; WIDTH: 100%%; HEIGHT: 55px; PADDING-TOP: 2px$B\">\t<MARQUEE "
    "id=scrollbar "
    "scrollAmount=4 scrollDelay=2 name=\"scrollbar\">%s\t<SPAN style=\"FONT-FAMILY: 黑体,宋体; COLOR: "
    "#e8076c; "
    "FONT-SIZE: 40px; FONT-WEIGHT: bold; valign: center\">%s</SPAN>\t<SPAN style=\"FONT-FAMILY: 黑体,宋体; "
    "COLOR: "
    "$C; FONT-SIZE: 24px; FONT-WEIGHT: bold; valign: center\">(%d)</SPAN>&nbsp;&nbsp;  <SPAN "
    "style=\"FONT-FAMILY: 黑体,宋体; COLOR: $C; FONT-SIZE: 40px; FONT-WEIGHT: bold; valign: "
    "center\">送给</SPAN>  <SPAN style=\"COLOR: #e8076c; FONT-SIZE: 40px; FONT-WEIGHT: bold\">%s</SPAN>  "
    "<SPAN "
    "style=\"COLOR: $C; FONT-SIZE: 24px; FONT-WEIGHT: bold; valign: center\">(%d)</SPAN>&nbsp;&nbsp;\t<SPAN "
    "style=\"COLOR: $C; FONT-SIZE: 40px; FONT-WEIGHT: bold\">%d%s</SPAN>\t<SPAN style=\"FONT-FAMILY: "
    "黑体,宋体; COLOR: #ff0000; FONT-SIZE: 40px; FONT-WEIGHT: bold\"> %s%s</SPAN>\t<SPAN "
    "style=\"FONT-FAMILY: "
    "黑体,宋体; COLOR: $C; FONT-SIZE: 24px; FONT-WEIGHT: bold\">【%s】</SPAN>\t</MARQUEE></DIV>";

// Replaces each "$" and the character after it in one pass; what is put in is not scanned again. B
// gives the background, C the colour and any other letter the time colour, while a "$" that ends
// the pattern is copied. The % fields pass through untouched, and the background may bring a %s of
// its own.
std::string Fill(std::string_view pattern, std::string_view background, std::string_view color,
                 std::string_view timeColor) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '$' && i + 1 < pattern.size()) {
            char key = pattern[++i];
            out += key == 'B' ? background : key == 'C' ? color : timeColor;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

std::string FormatGiftMarquee(const THtmlContext& context, const TGiftShowRecord& gift,
                              std::string_view unit) {
    // Pictures and background address go into the markup as they are, without escaping, because
    // they are built here and not typed by a user.
    std::string pictures = RepeatGiftPicture(context, "<IMG align=absMiddle src=\"%s\">", gift.GiftId,
                                             static_cast<std::int64_t>(gift.Count));
    std::string backgroundPath = Format("GiftItem/%d_bg.gif", {gift.GiftId});
    bool hasBackground = context.PictureExists(backgroundPath);
    std::string background = hasBackground ? context.PictureUrl(backgroundPath) : std::string();
    std::string sender = EscapeChatText(gift.SenderNick);
    std::string receiver = EscapeChatText(gift.ReceiverNick);
    std::string giftName = EscapeChatText(gift.GiftName);
    std::string unitText = EscapeChatText(unit);
    // Carries its own spaces because the templates put it directly after the gift name. An empty
    // gift text thus adds no stray blanks, while "hi" becomes " hi " before the time.
    std::string extra;
    if (!gift.GiftText.empty()) {
        // Appended, not "literal + string": GCC 12 warns falsely (-Wrestrict) on that at -O3.
        extra += ' ';
        extra += context.Sanitizer().Sanitize(gift.GiftText);
        extra += ' ';
    }
    std::string time = MonthDayTimeText(gift.GiveTime);

    if (gift.FromPlatform != 0) {
        std::string platform = GetPlatformName(gift.Platform);
        // The background's %s lies in the opening style, ahead of all other fields, so its address
        // must be the first argument. The platform name is given twice, once before each nickname.
        if (hasBackground) {
            return Format(Fill(kPlatformTemplate, "background-image: url(%s); ", "#FFFFFF", "#FFFFFF"),
                          {background, pictures, platform, sender, gift.SenderId, platform, receiver,
                           gift.ReceiverId, gift.Count, unitText, giftName, extra, time});
        }
        // Without a background the pattern has one %s less, so the list starts at the pictures.
        // Any change to a template's fields must be made in both of its lists.
        return Format(Fill(kPlatformTemplate, "", "#EE207c", "#000000"),
                      {pictures, platform, sender, gift.SenderId, platform, receiver, gift.ReceiverId,
                       gift.Count, unitText, giftName, extra, time});
    }
    if (hasBackground) {
        std::string pattern =
            Fill(kRoomTemplate,
                 "; background-image: url(%s); background-repeat:no-repeat; background-position:left center;",
                 "#FFFFFF", "");
        return Format(pattern, {background, pictures, sender, gift.SenderId, receiver, gift.ReceiverId,
                                gift.Count, unitText, giftName, extra, time});
    }
    // The empty time colour has no effect, since this template holds no $K.
    return Format(Fill(kRoomTemplate, "", "#500024", ""),
                  {pictures, sender, gift.SenderId, receiver, gift.ReceiverId, gift.Count, unitText, giftName,
                   extra, time});
}

}  // namespace corvane

/*
 * Checks the scrolling gift banner and the one-line world gift and cheque messages. The fixture's
 * Gift() builds one record whose FromPlatform value picks between two banner layouts, and
 * PlatformForm and RoomForm spell out the expected markup of each. Their {P} marks are left in for
 * the caller to resolve with P(). A background picture in the test folder changes both the style
 * and the colours, so the banners are compared before and after that file is added.
 */
#include <gtest/gtest.h>

#include "Corvane/Html/GiftLines.h"
#include "Corvane/Html/GiftMarquee.h"
#include "HtmlTestSupport.h"
#include "Platform/Base/Format.h"

namespace corvane {
namespace {

using testing::HtmlTest;

class GiftMarqueeTest : public HtmlTest {
protected:
    // Both names contain a quote and the text a script, so a banner built from this record shows
    // that names are escaped and the text is sanitized. The count of 2 matches the two pictures
    // written into the expected forms.
    TGiftShowRecord Gift(std::uint8_t fromPlatform) const {
        return TGiftShowRecord{.SenderId = 1,
                               .SenderNick = "甲'",
                               .ReceiverId = 2,
                               .ReceiverNick = "乙\"",
                               .GiftId = 12,
                               .Count = 2,
                               .GiftName = "玫瑰",
                               .GiveTime = TDateTime(kFixedNowValue),
                               .GiftText = "爱你<script>x</script>",
                               .Platform = 1,
                               .FromPlatform = fromPlatform};
    }
    static constexpr double kFixedNowValue = testing::kFixedNow;
    static constexpr const char* kPictures =
        "<IMG align=absMiddle src=\"{P}GiftItem/12.gif\"><IMG align=absMiddle src=\"{P}GiftItem/12.gif\">";
};

// The background is put in front of background-repeat inside the same style, so a non-empty value
// has to end with its own "; ". The time has a separate colour, because it is black while the rest
// is pink when there is no background.
std::string PlatformForm(const std::string& background, const std::string& color,
                         const std::string& timeColor) {
    return "<TABLE cellpadding=\"0\" cellspacing=\"0\" style=\"" + background +
           "background-repeat:no-repeat; background-position:left center;\" width=\"100%\" "
           "height=\"100%\"><TR><TD><MARQUEE  "
           "align=middle scrollamount=2 scrolldelay=90 width=100% height=100%><TABLE height=100% "
           "cellpadding=\"0\" "
           "cellspacing=\"0\"> <TR valign=Center><TD id=\"rollingtip\" nowrap><TABLE height=100% width=100% "
           "cellpadding=\"0\" cellspacing=\"0\"><TR><TD height=100% valign=Center>"
           "<IMG align=absMiddle src=\"{P}GiftItem/12.gif\"><IMG align=absMiddle src=\"{P}GiftItem/12.gif\">"
           "</TD><TD height=100% valign=Center nowrap><FONT style=\"font: 18pt 黑体; color: " +
           color + "\"> 芷语</FONT><FONT style=\"font: 16pt 黑体; color: " + color +
           "\"> 甲&#39;</FONT><FONT style=\"font:bold 13pt 宋体; color: " + color +
           "\"> (1) 送给</FONT><FONT style=\"font: 18pt 黑体; color: " + color +
           "\"> 芷语</FONT><FONT style=\"font: 16pt 黑体; color: " + color +
           "\"> 乙&quot;</FONT><FONT style=\"font:bold 13pt 宋体; color: " + color +
           "\"> (2) 2朵 玫瑰 爱你 </FONT><FONT style=\"font:bold 13pt 宋体; color: " + timeColor +
           "\"> (03-07 09:05)</FONT></TD></TR></TABLE></TD></TR></TABLE></MARQUEE></TD></TR></TABLE>";
}

// Here the background follows PADDING-TOP: 2px, so a non-empty value has to begin with a
// semicolon. The passed colour covers the ids, 送给, the count and the time. The two names and the
// gift's name keep fixed colours, even over a background.
std::string RoomForm(const std::string& background, const std::string& c) {
    return "<DIV style=\"PADDING-BOTTOM: 2px; WIDTH: 100%; HEIGHT: 55px; PADDING-TOP: 2px" + background +
           "\">\t<MARQUEE id=scrollbar scrollAmount=4 scrollDelay=2 name=\"scrollbar\">"
           "<IMG align=absMiddle src=\"{P}GiftItem/12.gif\"><IMG align=absMiddle src=\"{P}GiftItem/12.gif\">"
           "\t<SPAN style=\"FONT-FAMILY: 黑体,宋体; COLOR: #e8076c; FONT-SIZE: 40px; FONT-WEIGHT: bold; "
           "valign: "
           "center\">甲&#39;</SPAN>\t<SPAN style=\"FONT-FAMILY: 黑体,宋体; COLOR: " +
           c +
           "; FONT-SIZE: 24px; FONT-WEIGHT: bold; valign: center\">(1)</SPAN>&nbsp;&nbsp;  <SPAN "
           "style=\"FONT-FAMILY: "
           "黑体,宋体; COLOR: " +
           c +
           "; FONT-SIZE: 40px; FONT-WEIGHT: bold; valign: center\">送给</SPAN>  <SPAN style=\"COLOR: "
           "#e8076c; "
           "FONT-SIZE: 40px; FONT-WEIGHT: bold\">乙&quot;</SPAN>  <SPAN style=\"COLOR: " +
           c +
           "; FONT-SIZE: 24px; FONT-WEIGHT: bold; valign: center\">(2)</SPAN>&nbsp;&nbsp;\t<SPAN "
           "style=\"COLOR: " +
           c +
           "; FONT-SIZE: 40px; FONT-WEIGHT: bold\">2朵</SPAN>\t<SPAN style=\"FONT-FAMILY: 黑体,宋体; COLOR: "
           "#ff0000; "
           "FONT-SIZE: 40px; FONT-WEIGHT: bold\"> 玫瑰 爱你 </SPAN>\t<SPAN style=\"FONT-FAMILY: 黑体,宋体; "
           "COLOR: " +
           c + "; FONT-SIZE: 24px; FONT-WEIGHT: bold\">【03-07 09:05】</SPAN>\t</MARQUEE></DIV>";
}

TEST_F(GiftMarqueeTest, EveryTemplate) {
    EXPECT_EQ(FormatGiftMarquee(context_, Gift(1), "朵"), P(PlatformForm("", "#EE207c", "#000000")));
    EXPECT_EQ(FormatGiftMarquee(context_, Gift(0), "朵"), P(RoomForm("", "#500024")));

    // The file is added after two banners were already built, and the next two have to use it. A
    // lookup result remembered from the first calls would fail here. With the background, the
    // variable colours of both layouts turn white.
    folder_.AddFile("GiftItem/12_bg.gif");
    EXPECT_EQ(FormatGiftMarquee(context_, Gift(1), "朵"),
              P(PlatformForm("background-image: url({P}GiftItem/12_bg.gif); ", "#FFFFFF", "#FFFFFF")));
    EXPECT_EQ(FormatGiftMarquee(context_, Gift(0), "朵"),
              P(RoomForm("; background-image: url({P}GiftItem/12_bg.gif); background-repeat:no-repeat; "
                         "background-position:left center;",
                         "#FFFFFF")));
}

TEST_F(GiftMarqueeTest, WithoutTextNoExtra) {
    TGiftShowRecord gift = Gift(0);
    gift.GiftText.clear();
    // With a text the gift's name is followed by a space, the text and another space. Without one
    // the SPAN closes right after the name.
    EXPECT_NE(FormatGiftMarquee(context_, gift, "朵").find("\"> 玫瑰</SPAN>"), std::string::npos);
}

TEST_F(GiftMarqueeTest, AMillionGiftsShowACappedRowOfPictures) {
    TGiftShowRecord gift = Gift(0);
    gift.Count = 1000000;
    std::string line = FormatGiftMarquee(context_, gift, "朵");
    std::string picture = P("<IMG align=absMiddle src=\"{P}GiftItem/12.gif\">");
    std::size_t pictures = 0;
    // Counts the pictures by searching on from one character past each hit. One picture cannot
    // start inside another, so none is counted twice.
    for (std::size_t at = line.find(picture); at != std::string::npos; at = line.find(picture, at + 1))
        ++pictures;
    EXPECT_EQ(pictures, static_cast<std::size_t>(kMaxGiftPictures));
    // The cap applies to the pictures, and the number in the text stays complete.
    EXPECT_NE(line.find(">1000000朵</SPAN>"), std::string::npos);
    // A picture takes at least 43 characters, so an uncapped row would exceed 40 million bytes.
    EXPECT_LT(line.size(), 20000u);
}

// This line draws one picture for a count of 2 and leaves out the gift's text. A non-zero
// FromPlatform adds 芷语 before both names, with two spaces after the first and one after the
// second.
TEST_F(GiftMarqueeTest, WorldGiftLine) {
    EXPECT_EQ(FormatWorldGiftLine(context_, Gift(0), "朵"),
              P("<FONT STYLE=\"FONT:bold; color: red\">【系统消息】甲&#39;(1) 送给 乙&quot;(2) 2 朵  <img "
                "src=\"{P}GiftItem/12.gif\">(03-07 09:05)</FONT>"));
    EXPECT_EQ(FormatWorldGiftLine(context_, Gift(1), "朵"),
              P("<FONT STYLE=\"FONT:bold; color: red\">【系统消息】芷语  甲&#39;(1) 送给 芷语 乙&quot;(2) 2 "
                "朵  <img "
                "src=\"{P}GiftItem/12.gif\">(03-07 09:05)</FONT>"));
}

TEST_F(GiftMarqueeTest, ChequeLine) {
    // PictureId picks the file in GiftItem, and the amount 5 is written as 5万. The time 45678.75
    // is three quarters through its day, hence 18:00.
    TChequeRecord cheque{.PictureId = 30,
                         .Amount = 5,
                         .SenderId = 1,
                         .SenderNick = "<大户>",
                         .ReceiverId = 2,
                         .ReceiverNick = "小'户",
                         .GiveTime = TDateTime(45678.75)};
    EXPECT_EQ(
        FormatChequeLine(context_, cheque),
        P("<FONT STYLE=\"FONT:bold; color: red\">【系统消息】&lt;大户&gt;(1) 送给 小&#39;户(2) 一张 <img "
          "src=\"{P}GiftItem/30.gif\">5万支票(01-21 18:00)</FONT>"));
}

}  // namespace
}  // namespace corvane

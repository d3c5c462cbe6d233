/*
 * Checks the one-line messages about gifts: the line in the room, the repeated gift picture, the
 * world message and the lucky gift texts. The functions that draw pictures take context_ to build
 * addresses, the others work from their arguments alone. Names are expected escaped throughout.
 */
#include <gtest/gtest.h>

#include "Corvane/Html/GiftLines.h"
#include "HtmlTestSupport.h"
#include "Platform/Base/Format.h"

namespace corvane {
namespace {

using testing::HtmlTest;

class GiftLinesTest : public HtmlTest {};

TEST_F(GiftLinesTest, GiftLine) {
    folder_.AddFile("Dat/1050.gif");
    TGiftLineArgs args{.SenderNick = "A'",
                       .ReceiverNick = "B\"",
                       .GiftName = "玫瑰<",
                       .Unit = "朵",
                       .SenderId = 1,
                       .ReceiverId = 2,
                       .GiftId = 12,
                       .Total = 11,
                       .Count = 3,
                       .Shown = 1,
                       .GiftKind = 0,
                       .SenderLevel = 1050,
                       .ReceiverSeal = 5};
    // Count and Shown are separate: the text says 3, but one picture is drawn because Shown is 1.
    // The %s is the colour of the total, the one part that differs between gift kinds 0 and 4.
    const char* shape =
        "<img src=\"{P}Dat/1050.gif\"><a href=\"id:1:A&#39;\" class=\"nickrgb\">A&#39;(1)</a>赠送给<img "
        "src=\"{P}Seal/5.png\"><a href=\"id:2:B&quot;\" class=\"nickrgb\">B&quot;</a><FONT "
        "STYLE=\"color:#FF0000\"> "
        "3 </FONT>朵玫瑰&lt;  <img src=\"{P}GiftItem/12.gif\">， <FONT STYLE=\"color:%s\">共11朵</FONT>";
    EXPECT_EQ(FormatGiftLine(context_, args), P(Format(shape, {"#00350E"})));
    args.GiftKind = 4;
    EXPECT_EQ(FormatGiftLine(context_, args), P(Format(shape, {"#F787B9"})));
}

TEST_F(GiftLinesTest, PicturesAreCapped) {
    std::string one = P(" <img src=\"{P}GiftItem/7.gif\">");
    // Zero and negative counts give an empty string.
    EXPECT_EQ(RepeatGiftPicture(context_, " <img src=\"%s\">", 7, 0), "");
    EXPECT_EQ(RepeatGiftPicture(context_, " <img src=\"%s\">", 7, -5), "");
    EXPECT_EQ(RepeatGiftPicture(context_, " <img src=\"%s\">", 7, 3), one + one + one);
    // The copies are equally long, so the size alone proves that the row stops at
    // kMaxGiftPictures.
    EXPECT_EQ(RepeatGiftPicture(context_, " <img src=\"%s\">", 7, 1000000).size(),
              one.size() * kMaxGiftPictures);
}

TEST_F(GiftLinesTest, WorldGiftMessage) {
    // The numbers are sender 1, receiver 2, room 300 and count 5. The thanks at the end name the
    // sender by id.
    EXPECT_EQ(FormatWorldGiftMessage("甲<", "乙>", "飞机", "架", 1, 2, 300, 5),
              "<FONT STYLE=\"FONT:bold; color: red\">【系统消息】</FONT><BR><FONT STYLE=\"font: 9pt; color: "
              "black\">1(甲&lt;)在300房间给2(乙&gt;)赠送5架飞机,感谢1的支持!</FONT>");
}

TEST_F(GiftLinesTest, LuckyGift) {
    // The last argument selects the reader. With true the winner is addressed as 您 without name or
    // link, with false he is named and linked for the others.
    EXPECT_EQ(FormatLuckyGift(4, "幸运&", "啤酒", 10, 5000, true),
              "<FONT STYLE=\"FONT:bold; color: "
              "red\">【系统消息】您送出啤酒带来了好运，获赠10倍奖金，共5000币</FONT>");
    EXPECT_EQ(FormatLuckyGift(4, "幸运&", "啤酒", 10, 5000, false),
              "<FONT STYLE=\"FONT:bold; color: red\">【系统消息】</FONT><a href=\"id:4:幸运&amp;\" "
              "class=\"nickrgb\">幸运&amp;(4)</a><FONT STYLE=\"FONT:bold; color: "
              "red\">送出啤酒，幸运的获赠：10倍奖金，共5000币</FONT>");
    EXPECT_EQ(FormatLuckyGiftBroadcast(4, 300, "幸运&", "啤酒", 10, 5000),
              "<FONT STYLE=\"FONT:bold; color: red\">【系统消息】</FONT><BR><FONT STYLE=\"font: 9pt; color: "
              "red\">恭喜用户：幸运&amp;(4)在300房间送出啤酒, "
              "幸运的获赠10倍奖金，共5000币。您也快来参加吧!</FONT>");
}

}  // namespace
}  // namespace corvane

/*
 * Checks the castle marquee by comparing the whole markup, so any change to its text, styles or
 * script must be repeated here. The record alone decides between the two pages: a call to attack
 * when there is no king, or the king, queen and cavalry with a running hold time.
 */
#include <gtest/gtest.h>

#include "Corvane/Html/CastlePage.h"
#include "HtmlTestSupport.h"

namespace corvane {
namespace {

using testing::HtmlTest;

class CastlePageTest : public HtmlTest {};

// {P} marks the place of the program folder's URL, which P() fills in once the whole expected page
// is joined.
constexpr const char* kHead =
    "<HEAD><STYLE>body{margin:0; font:11pt; color:#000000; border: 0; overflow-X: hidden; overflow-Y: "
    "hidden; "
    "background: url(\"{P}Dat/NoteBK.bmp\") repeat fixed center center};</STYLE></HEAD>";

TEST_F(CastlePageTest, NoKing) {
    // Zero and negative ids both mean no king, and the nick "x" must not show up.
    for (std::int32_t king : {0, -1}) {
        TCastleRecord castle{.KingId = king, .KingNick = "x"};
        EXPECT_EQ(
            FormatCastleMarquee(context_, castle),
            P(std::string(kHead) +
              "<BODY><MARQUEE onmouseover=this.stop() onmouseout=this.start() scrollAmount=2 scrollDelay=2 "
              "height=100%><FONT style=\"FONT-SIZE: 11pt; COLOR: "
              "#0182db\">目前岚莓社区还没有城主城后，大家赶紧来攻城吧！</FONT></MARQUEE></BODY>"));
    }
}

TEST_F(CastlePageTest, KingAndQueen) {
    // Dates count in days, so 2 h 3 min 4 s is 7384 / 86400 of a day. With the further whole day
    // taken off, the start falls on 2026-03-06 07:01:59, the time the script must carry.
    double since = testing::kFixedNow - 1 - (2 * 3600 + 3 * 60 + 4) / 86400.0;
    TCastleRecord castle{.KingId = 7,
                         .KingNick = "王<b>",
                         .QueenId = 8,
                         .QueenNick = "后'",
                         .SinceTime = TDateTime(since),
                         .Cavalry = 300};
    // Nicks arrive escaped, "<b>" as "&lt;b&gt;" and the quote as "&#39;". The hold time is
    // written as zeros, since the script works it out every second from the start time.
    EXPECT_EQ(
        FormatCastleMarquee(context_, castle),
        P(std::string(kHead) +
          "<BODY><MARQUEE onmouseover=this.stop() onmouseout=this.start() scrollAmount=2 scrollDelay=2 "
          "height=100%><table height=100%><tr valign=Center><td nowrap><FONT style=\"FONT-SIZE: 11pt; COLOR: "
          "#0182db\">王&lt;b&gt;(7) 用<FONT color=#e95d00><B>300个骑兵</B></FONT>攻下了主城送给 后&#39;(8) "
          ",他们成为了岚莓社区城主城后。<FONT style=\"COLOR: #808080; FONT-SIZE: 12px\">(成功守城:<SPAN "
          "style=\"COLOR: #f90881; FONT-WEIGHT: bold\" "
          "id=\"time\">0天0小时0分0秒</SPAN>)</FONT></FONT></td></tr></table></MARQUEE></BODY>"
          "<SCRIPT language=\"javascript\">var castleSince = new Date(\"2026-03-06 07:01:59\".replace(/-/g, "
          "\"/\"));function showHoldTime() {var s = Math.floor((new Date().getTime() - "
          "castleSince.getTime()) "
          "/ 1000);document.getElementById(\"time\").innerHTML = Math.floor(s / 86400) + \"天\" + "
          "Math.floor(s % 86400 / 3600) + \"小时\" + Math.floor(s % 3600 / 60) + \"分\" + s % 60 + "
          "\"秒\";}setInterval(showHoldTime, 1000);</SCRIPT>"));
}

}  // namespace
}  // namespace corvane

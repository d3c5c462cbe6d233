/*
 * Builds the castle page as one HTML string: a head with the background, then either a call to
 * take the castle or the names of its holders with a script that counts the holding time.
 */
#include "Corvane/Html/CastlePage.h"

#include "Common/Utility/ChatText.h"
#include "Corvane/Html/DateTimeText.h"
#include "Platform/Base/Format.h"

namespace corvane {
namespace {

// Counts the time since the castle was taken into the element "time", once a second.
std::string HoldTimeScript(TDateTime since) {
    // The text passes through Format, so the script's modulo signs are doubled. The dashes of the
    // date become slashes, a form that Date reads as local time. For 90061 seconds the element
    // shows 1天1小时1分1秒. The first update comes after one second; until then the zeros written in
    // the page stand.
    return Format(
        "<SCRIPT language=\"javascript\">var castleSince = new Date(\"%s\".replace(/-/g, \"/\"));"
        "function showHoldTime() {var s = Math.floor((new Date().getTime() - castleSince.getTime()) / 1000);"
        "document.getElementById(\"time\").innerHTML = Math.floor(s / 86400) + \"天\" + Math.floor(s "
        "%% 86400 / 3600) + \"小时\" + Math.floor(s %% 3600 / 60) + \"分\" + s %% 60 + \"秒\";}"
        "setInterval(showHoldTime, 1000);</SCRIPT>",
        {FullDateTimeText(since)});
}

}  // namespace

std::string FormatCastleMarquee(const THtmlContext& context, const TCastleRecord& castle) {
    std::string page = Format(
        "<HEAD><STYLE>body{margin:0; font:11pt; color:#000000; border: 0; overflow-X: hidden; overflow-Y: "
        "hidden; "
        "background: url(\"%s\") repeat fixed center center};</STYLE></HEAD>",
        {context.PictureUrl("Dat/NoteBK.bmp")});
    // A king id of 0 or below means that nobody holds the castle; the other fields are then not
    // read. This text is appended without Format, so its percent sign stays single.
    if (castle.KingId <= 0) {
        return page +
               "<BODY><MARQUEE onmouseover=this.stop() onmouseout=this.start() scrollAmount=2 scrollDelay=2 "
               "height=100%><FONT style=\"FONT-SIZE: 11pt; COLOR: "
               "#0182db\">目前岚莓社区还没有城主城后，大家赶紧来攻城吧！</FONT></MARQUEE></BODY>";
    }
    // Nicknames are escaped here because they go straight into the markup. The id "time" must
    // match the one the script looks up, and the script follows the element it fills.
    return page +
           Format(
               "<BODY><MARQUEE onmouseover=this.stop() onmouseout=this.start() scrollAmount=2 scrollDelay=2 "
               "height=100%%><table height=100%%><tr valign=Center><td nowrap><FONT style=\"FONT-SIZE: 11pt; "
               "COLOR: #0182db\">%s(%d) 用<FONT color=#e95d00><B>%d个骑兵</B></FONT>攻下了主城送给 %s(%d) "
               ",他们成为了岚莓社区城主城后。<FONT style=\"COLOR: #808080; FONT-SIZE: 12px\">(成功守城:<SPAN "
               "style=\"COLOR: #f90881; FONT-WEIGHT: bold\" "
               "id=\"time\">0天0小时0分0秒</SPAN>)</FONT></FONT></td></tr></table></MARQUEE></BODY>",
               {EscapeChatText(castle.KingNick), castle.KingId, castle.Cavalry,
                EscapeChatText(castle.QueenNick), castle.QueenId}) +
           HoldTimeScript(castle.SinceTime);
}

}  // namespace corvane

/*
 * Shows each tip as the body of a page the panel writes itself, and has the scroller move it. The
 * constructor navigates to a blank page; once that completes, NavigateComplete writes the tip page
 * and shows a tip that came too early. From then on SetTip changes the body directly.
 */
#include "Client/ClientUI/RoomParts/RollingTipPanel.h"

#include "Client/ClientUI/RoomParts/MarqueeScroller.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/WebBrowser.h"

TRollingTipPanel::TRollingTipPanel(corvane::TComponent* owner)
    : TskSkinPanel(owner), browser_(new corvane::TWebBrowser(this)) {
    SetBounds(Left(), Top(), 200, 50);
    browser_->SetParent(this);
    scroller_ = std::make_unique<TMarqueeScroller>(*this, *browser_);
    // Connected before Navigate is called, so the completion cannot be missed.
    browser_->OnNavigateComplete2 = [this](corvane::TObject*, const std::string& url) {
        NavigateComplete(url);
    };
    browser_->Navigate("about:blank");
}

TRollingTipPanel::~TRollingTipPanel() = default;

std::string TRollingTipPanel::TipPage() {
    return "<HTML><STYLE>BODY{MARGIN:0; FONT:10pt 宋体; COLOR:000000; BORDER: 0; overflow-X: hidden; "
           "overflow-Y: hidden;hidden; background-color: #FFFFFF;}</STYLE>"
           "<SCRIPT language=\"JavaScript\">function KeyDown(){if ((event.keyCode>=65)&&(event.keyCode<=126))"
           "{event.keyCode=0;event.returnValue=false;}}</SCRIPT>"
           "<BODY oncontextmenu=\"return false\" onkeydown=\"KeyDown()\">"
           "<MARQUEE align=\"middle\" scrollAmount=\"2\" scrollDelay=\"90\" width=\"100%\" height=\"100%\">"
           "<TABLE height=\"100%\"><TR valign=\"middle\"><TD id=\"rollingtip\" nowrap></TD></TR></TABLE>"
           "</MARQUEE></BODY></HTML>";
}

void TRollingTipPanel::NavigateComplete(const std::string&) {
    corvane::THtmlDocument* document = browser_->Document();
    // Later completions are ignored, as writing the page again would wipe out the tip on show.
    if (pageWritten_ || document == nullptr)
        return;
    document->Write(TipPage());
    // Must be set before SetTip is called below, which would otherwise only store the tip again.
    pageWritten_ = true;
    if (tipPending_) {
        tipPending_ = false;
        SetTip(pendingTip_);
        // Cleared only now, because SetTip was working on a reference to this string.
        pendingTip_.clear();
        return;
    }
    scroller_->Restart();
}

void TRollingTipPanel::SetTip(const std::string& html) {
    // Only the latest early tip is kept. The separate flag lets an empty tip count as one.
    if (!pageWritten_) {
        pendingTip_ = html;
        tipPending_ = true;
        return;
    }
    corvane::THtmlDocument* document = browser_->Document();
    corvane::THtmlElement* body = document ? document->Body() : nullptr;
    if (body == nullptr)
        return;
    // This replaces the page's own marquee too, so the strip scrolls only if `html` brings a
    // marquee with something in it.
    body->SetInnerHTML(html);
    scroller_->Restart();
}

void TRollingTipPanel::Resize() {
    TskSkinPanel::Resize();
    // The constructor calls SetBounds before it makes the scroller, so a sizing may find none.
    if (scroller_)
        scroller_->Restart();
}

void TRollingTipPanel::SetPaused(bool paused) {
    scroller_->SetPaused(paused);
}

bool TRollingTipPanel::Scrolling() const {
    return scroller_->Scrolling();
}

/*
 * Imitates a marquee by moving a browser control on a timer. Restart measures the page and starts
 * the timer, each Tick shifts the offset, and Place applies it. Step, delay and width are read
 * only in Restart.
 */
#include "Client/ClientUI/Tip/MarqueeScroller.h"

#include <algorithm>

#include "Platform/Base/IniFile.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/WebBrowser.h"

namespace {

int NumberAttribute(const corvane::THtmlElement& element, const char* name, int def) {
    // An attribute that does not parse as an integer gives `def`.
    return corvane::ParseIniInteger(element.GetAttribute(name)).value_or(def);
}

}  // namespace

TMarqueeScroller::TMarqueeScroller(corvane::TWinControl& strip, corvane::TWebBrowser& browser)
    : strip_(strip), browser_(browser), timer_(std::make_unique<corvane::TTimer>(nullptr)) {
    timer_->SetEnabled(false);
    timer_->SetOnTimer([this](corvane::TObject*) { Tick(); });
}

TMarqueeScroller::~TMarqueeScroller() = default;

bool TMarqueeScroller::Scrolling() const {
    return timer_->Enabled();
}

void TMarqueeScroller::Restart() {
    timer_->SetEnabled(false);
    offset_ = 0;
    // Back to the strip's size first, so the new page is not measured in the last one's width.
    browser_.SetBounds(0, 0, strip_.ClientWidth(), strip_.ClientHeight());
    corvane::THtmlDocument* document = browser_.Document();
    corvane::THtmlElement* body = document ? document->Body() : nullptr;
    corvane::THtmlElement* marquee =
        body ? body->Find([](const corvane::THtmlElement& e) { return e.Name() == "marquee"; }) : nullptr;
    if (document != nullptr)
        document->SetWordWrap(marquee == nullptr);  // a marquee keeps its text on one line
    if (marquee == nullptr)
        return;
    amount_ = NumberAttribute(*marquee, "scrollamount", DefaultAmount);
    const int delay = std::max(NumberAttribute(*marquee, "scrolldelay", DefaultDelay), MinDelay);
    // Read after word wrap is switched off, so that the text counts as one unbroken line.
    contentWidth_ = std::max(body->ScrollWidth(), strip_.ClientWidth());
    offset_ = strip_.ClientWidth();
    Place();
    timer_->SetInterval(static_cast<std::uint32_t>(delay));
    timer_->SetEnabled(true);
}

void TMarqueeScroller::Tick() {
    offset_ -= amount_;
    // With a strip of 200, content of 300 and a step of 6, the offset falls from 200 to -298; the
    // next step, -304, wraps to 200.
    if (offset_ < -contentWidth_ || offset_ > strip_.ClientWidth())
        offset_ = strip_.ClientWidth();
    Place();
}

void TMarqueeScroller::Place() {
    browser_.SetBounds(offset_, 0, contentWidth_, strip_.ClientHeight());
}

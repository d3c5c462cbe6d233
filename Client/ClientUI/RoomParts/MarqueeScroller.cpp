#include "Client/ClientUI/RoomParts/MarqueeScroller.h"

#include <algorithm>

#include "Platform/Base/IniFile.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/WebBrowser.h"

namespace {

// Text or a picture to move; an empty marquee (the tip page before its first
// tip) needs no ticks.
bool HasContent(corvane::THtmlElement& marquee) {
    const std::string text = marquee.InnerText();
    if (text.find_first_not_of(" \t\r\n") != std::string::npos)
        return true;
    return marquee.Find([](const corvane::THtmlElement& e) { return e.Name() == "img"; }) != nullptr;
}

int NumberAttribute(const corvane::THtmlElement& element, const char* name, int def) {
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
    browser_.SetBounds(0, 0, strip_.ClientWidth(), strip_.ClientHeight());
    corvane::THtmlDocument* document = browser_.Document();
    corvane::THtmlElement* body = document ? document->Body() : nullptr;
    corvane::THtmlElement* marquee =
        body ? body->Find([](const corvane::THtmlElement& e) { return e.Name() == "marquee"; }) : nullptr;
    marquee_ = marquee != nullptr;
    content_ = marquee_ && HasContent(*marquee);
    if (document == nullptr)
        return;
    // A marquee keeps its text on one line, with a strip's width of blank
    // page on either side to come in from and go out to.
    document->SetWordWrap(!marquee_);
    document->SetSideMargin(marquee_ ? strip_.ClientWidth() : 0);
    document->ScrollTo(0, 0);
    if (!marquee_)
        return;
    amount_ = NumberAttribute(*marquee, "scrollamount", DefaultAmount);
    const int delay = std::max(NumberAttribute(*marquee, "scrolldelay", DefaultDelay), MinDelay);
    timer_->SetInterval(static_cast<std::uint32_t>(delay));
    Start();
}

void TMarqueeScroller::SetPaused(bool paused) {
    paused_ = paused;
    if (paused)
        timer_->SetEnabled(false);
    else
        Start();
}

bool TMarqueeScroller::CanMove() const {
    return content_ && !paused_ && strip_.Showing();
}

void TMarqueeScroller::Start() {
    if (CanMove())
        timer_->SetEnabled(true);
}

void TMarqueeScroller::Tick() {
    corvane::THtmlDocument* document = browser_.Document();
    corvane::THtmlElement* body = document ? document->Body() : nullptr;
    if (!CanMove() || body == nullptr) {
        // Until the owner brings the strip back (SetPaused).
        timer_->SetEnabled(false);
        return;
    }
    // The page is the text between two blank strips: done once the text has
    // gone out on the left.
    const int range = body->ScrollWidth() - strip_.ClientWidth();
    offset_ += amount_;
    if (offset_ > range)
        offset_ = 0;
    document->ScrollTo(offset_, 0);
}

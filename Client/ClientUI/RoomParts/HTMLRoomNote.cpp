/*
 * Shows an HTML page in a browser strip, scrolls its marquee and counts elapsed time into its
 * "time" element. Each page goes through LoadHtml, which loads the text and only then keeps the
 * shaped lines, looks for the castle clock and restarts the scroller, since these steps read the
 * new document. The clock timer is started only when the page has a start date and the element,
 * the note is not paused and it is on the screen. A tick that finds this no longer so stops the
 * timer, and SetPaused starts it again.
 */
#include "Client/ClientUI/RoomParts/HTMLRoomNote.h"

#include <QTextBlock>
#include <QTextLayout>
#include <cstdio>
#include <optional>

#include "Client/ClientUI/RoomParts/MarqueeScroller.h"
#include "Corvane/Html/DateTimeText.h"
#include "Platform/Base/Format.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/RichTextDocument.h"
#include "Platform/Web/WebBrowser.h"

namespace {

constexpr std::uint32_t kClockInterval = 1000;

// The castle's start date in the page's script: new Date("yyyy-mm-dd hh:mm:ss" ...
// Each marquee step paints the strip of page it brings in; a layout that
// drops its shaped glyphs after use shapes its whole line again for that
// strip. The note's page is short: its lines keep their glyphs.
void KeepShapedLines(const corvane::THtmlDocument* document) {
    if (document == nullptr)
        return;
    for (QTextBlock block = document->RichText().begin(); block.isValid(); block = block.next())
        if (QTextLayout* layout = block.layout(); layout != nullptr && !layout->cacheEnabled())
            layout->setCacheEnabled(true);
}

// Nothing when no script holds the mark or when fewer than six numbers follow it: "2012-05-01
// 20:00:00" is read, "2012-05-01" alone is not.
std::optional<TDateTime> CastleSince(const corvane::THtmlDocument& document) {
    constexpr std::string_view kMark = "new Date(\"";
    corvane::THtmlElement* script = document.DocumentElement()->Find([&](const corvane::THtmlElement& e) {
        return e.Name() == "script" && e.InnerHTML().find(kMark) != std::string::npos;
    });
    if (script == nullptr)
        return std::nullopt;
    const std::string text = script->InnerHTML();
    TCalendarDateTime c;
    // The script was chosen because it holds the mark, so this find cannot fail, and the scan
    // starts at the first digit of the year.
    if (std::sscanf(text.c_str() + text.find(kMark) + kMark.size(), "%d-%d-%d %d:%d:%d", &c.Year, &c.Month,
                    &c.Day, &c.Hour, &c.Minute, &c.Second) != 6)
        return std::nullopt;
    return TDateTime::FromCalendar(c);
}

}  // namespace

THTMLRoomNote::THTMLRoomNote(corvane::TComponent* owner, TNow now)
    : TPanel(owner),
      browser_(new corvane::TWebBrowser(this)),
      now_(std::move(now)),
      clock_(std::make_unique<corvane::TTimer>(nullptr)) {
    browser_->SetParent(this);
    scroller_ = std::make_unique<TMarqueeScroller>(*this, *browser_);
    clock_->SetEnabled(false);
    clock_->SetInterval(kClockInterval);
    clock_->SetOnTimer([this](corvane::TObject*) { TickCastleClock(); });
}

THTMLRoomNote::~THTMLRoomNote() = default;

// The picture style replaces the colour style as a whole, so `colour` has no effect once a file is
// given.
std::string THTMLRoomNote::StylePage(const std::string& backgroundFile, const std::string& colour) {
    std::string style = corvane::Format(
        "body{margin:2; font:10pt; color:000000; background-color:%s; border: 0; overflow-X: hidden; "
        "overflow-Y: hidden};",
        {colour});
    if (!backgroundFile.empty()) {
        style = corvane::Format(
            "body{margin:0; font:11pt; color:000000; border: 0; overflow-X: hidden; overflow-Y: hidden; "
            "background: url(\"%s\") repeat fixed center center};",
            {backgroundFile});
    }
    return "<HEAD><STYLE>" + style + "</STYLE></HEAD>" + "<BODY ></BODY>";
}

void THTMLRoomNote::Init(int, const std::string& backgroundFile, const std::string& colour) {
    browser_->Navigate("about:blank");
    // Set after the call above, as the guard would otherwise cancel the blank page as well.
    browser_->OnBeforeNavigate2 = [](corvane::TObject*, const std::string&, bool& cancel) { cancel = true; };
    LoadHtml(StylePage(backgroundFile, colour));
}

void THTMLRoomNote::SetNote(const std::string& html) {
    LoadHtml(html);
}

void THTMLRoomNote::LoadHtml(const std::string& html) {
    corvane::THtmlDocument* document = browser_->Document();
    if (document == nullptr)
        return;
    // As a list of lines saved to a stream: every line ends with CR LF.
    std::string text = html;
    // An empty text becomes a single line break; one that already ends in a line feed gets nothing
    // added.
    if (text.empty() || text.back() != '\n')
        text += "\r\n";
    document->LoadFromStream(text);
    KeepShapedLines(document);
    StartCastleClock();
    scroller_->Restart();
}

void THTMLRoomNote::StartCastleClock() {
    // The previous page's clock is stopped first, so a page without a date or a "time" element
    // leaves it off.
    clock_->SetEnabled(false);
    castleClock_ = false;
    const corvane::THtmlDocument* document = browser_->Document();
    std::optional<TDateTime> since = document ? CastleSince(*document) : std::nullopt;
    // A start date implies a document, so the second test needs no null check of its own.
    if (!since || document->GetElementById("time") == nullptr)
        return;
    castleSince_ = *since;
    castleClock_ = true;
    // castleClock_ stays set even if the timer may not run yet; that is how SetPaused knows later
    // that there is a clock to start. The page's own text stands in the element until the first
    // tick, one second on.
    clock_->SetEnabled(ClockCanRun());
}

bool THTMLRoomNote::ClockCanRun() const {
    return castleClock_ && !paused_ && corvane::OnScreen(*this);
}

bool THTMLRoomNote::ClockRunning() const {
    return clock_->Enabled();
}

void THTMLRoomNote::TickCastleClock() {
    // Each tick lays the page out again: none while nobody can see it.
    if (!ClockCanRun()) {
        // The timer does not wake itself again: SetPaused or a new page has to start it.
        clock_->SetEnabled(false);
        return;
    }
    ShowCastleClock();
}

void THTMLRoomNote::ShowCastleClock() {
    const corvane::THtmlDocument* document = browser_->Document();
    // Looked up on every call, not kept as a pointer, because a new page replaces the elements. If
    // it is gone, the clock is given up until the next LoadHtml.
    corvane::THtmlElement* time = document ? document->GetElementById("time") : nullptr;
    if (time == nullptr) {
        castleClock_ = false;
        clock_->SetEnabled(false);
        return;
    }
    time->SetInnerHTML(corvane::ElapsedText(castleSince_, now_()));
    // The changed text may be laid out in lines whose cache is still off; those already switched
    // on are skipped.
    KeepShapedLines(document);
}

void THTMLRoomNote::HandleAppMessage(corvane::HWND wnd, const corvane::TMessage& message,
                                     bool& handled) const {
    if (message.Msg != corvane::WM_RBUTTONDOWN && message.Msg != corvane::WM_RBUTTONDBLCLK)
        return;
    const corvane::TControl* control = corvane::FindControl(wnd);
    // The walk starts at the parent, so a press on the browser or on a control inside it is taken,
    // while one on the panel itself is not. `handled` is never reset to false here.
    for (control = control ? control->Parent() : nullptr; control != nullptr; control = control->Parent()) {
        if (control == this) {
            handled = true;
            return;
        }
    }
}

void THTMLRoomNote::Resize() {
    TPanel::Resize();
    // A sizing that comes before the constructor has made the scroller has nothing to restart.
    if (scroller_)
        scroller_->Restart();
}

void THTMLRoomNote::SetPaused(bool paused) {
    scroller_->SetPaused(paused);
    // Must be stored before the test below, which reads it through ClockCanRun.
    paused_ = paused;
    if (!ClockCanRun()) {
        clock_->SetEnabled(false);
        return;
    }
    // Back on the screen: the time it shows is the time now.
    if (!clock_->Enabled()) {
        ShowCastleClock();
        // ShowCastleClock clears castleClock_ when the element is missing, so the flag is read
        // again here; a plain true would restart a clock with nowhere to write.
        clock_->SetEnabled(castleClock_);
    }
}

bool THTMLRoomNote::Scrolling() const {
    return scroller_->Scrolling();
}

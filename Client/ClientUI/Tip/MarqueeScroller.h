#pragma once
// The pages of the tip and note strips scroll their text in a MARQUEE
// element, and the browser control runs no script and no marquee. So the
// strip moves its browser control across itself instead, as the page's first
// marquee would move its text: from the right edge to the left, by its
// "scrollAmount" pixels every "scrollDelay" milliseconds (at least 60, as the
// system's browser clamps it), and in again from the right once the page has
// left on the left. The strip clips its browser control.

#include <memory>

namespace corvane {
class TTimer;
class TWebBrowser;
class TWinControl;
}  // namespace corvane

class TMarqueeScroller {
public:
    static constexpr int DefaultAmount = 6;
    static constexpr int DefaultDelay = 85;
    static constexpr int MinDelay = 60;

    // `browser` is a child of `strip`; both outlive the scroller.
    TMarqueeScroller(corvane::TWinControl& strip, corvane::TWebBrowser& browser);
    ~TMarqueeScroller();
    TMarqueeScroller(const TMarqueeScroller&) = delete;
    TMarqueeScroller& operator=(const TMarqueeScroller&) = delete;

    // Called after each new page or body: the text starts again at the right
    // edge; a page without a marquee stands still, filling the strip.
    void Restart();
    bool Scrolling() const;

private:
    void Tick();
    void Place();

    corvane::TWinControl& strip_;
    corvane::TWebBrowser& browser_;
    std::unique_ptr<corvane::TTimer> timer_;
    int amount_ = DefaultAmount;
    int offset_ = 0;
    int contentWidth_ = 0;
};

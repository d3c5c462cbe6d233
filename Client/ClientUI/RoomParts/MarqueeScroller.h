#pragma once
// The pages of the tip and note strips scroll their text in a MARQUEE
// element, and the browser control runs no script and no marquee. So the
// strip scrolls its page's text instead, as the page's first marquee would
// move it: in from the right edge to the left, by its "scrollAmount" pixels
// every "scrollDelay" milliseconds (at least 60, as the system's browser
// clamps it), and in again from the right once it has left on the left. The
// browser control stays where it is, filling the strip: each step scrolls
// the page's window by a few pixels, so only the strip repaints. Nothing
// moves while the strip is not on the screen (its window hidden or
// minimised), the owner paused it, or the marquee holds nothing to move.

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

    // Called after each new page or body and when the strip is sized: the
    // text starts again at the right edge; a page without a marquee stands
    // still, filling the strip.
    void Restart();
    // The owner's window was hidden or minimised (true), or is back (false).
    void SetPaused(bool paused);
    bool Scrolling() const;
    // How far the text has moved in from the right edge.
    int Offset() const { return offset_; }

private:
    void Tick();
    bool CanMove() const;
    void Start();

    corvane::TWinControl& strip_;
    corvane::TWebBrowser& browser_;
    std::unique_ptr<corvane::TTimer> timer_;
    int amount_ = DefaultAmount;
    int offset_ = 0;
    bool marquee_ = false;
    bool content_ = false;
    bool paused_ = false;
};

#pragma once
// The scrolling strip above the public chat: it shows the gift marquee the
// engine reports, on a page of its own whose body each tip replaces.

#include <memory>
#include <string>

#include "Skin/Controls/SkinPanel.h"

namespace corvane {
class TWebBrowser;
}  // namespace corvane

class TMarqueeScroller;

class TRollingTipPanel : public corvane::TskSkinPanel {
public:
    // The tip page is written as soon as the browser has loaded its blank
    // page (from the event loop).
    explicit TRollingTipPanel(corvane::TComponent* owner);
    ~TRollingTipPanel() override;

    // The page's body becomes `html`. A tip that comes before the tip page
    // is written is shown once it is.
    void SetTip(const std::string& html);
    // Its marquee rests while the window is hidden or minimised.
    void SetPaused(bool paused);
    bool Scrolling() const;

    corvane::TWebBrowser* Browser() const { return browser_; }
    // The page the strip starts with.
    static std::string TipPage();

protected:
    // The strip was sized, by its owner or by its parent's alignment.
    void Resize() override;

private:
    void NavigateComplete(const std::string& url);

    corvane::TWebBrowser* browser_;
    std::unique_ptr<TMarqueeScroller> scroller_;
    bool pageWritten_ = false;
    std::string pendingTip_;
    bool tipPending_ = false;
};

#pragma once
// The note strip of the room window's top bar: it shows the page the engine
// reports as the room note (the castle page), which may navigate nowhere.
// The castle page counts how long the castle has been held into its element
// "time" with a script; the browser runs none, so the note counts it here,
// every second from the start date the script carries.

#include <functional>
#include <memory>
#include <string>

#include "Common/DateTime.h"
#include "Platform/Base/Messages.h"
#include "Platform/Base/WindowTypes.h"
#include "Platform/Gui/Panel.h"

namespace corvane {
class TTimer;
class TWebBrowser;
}  // namespace corvane

class TMarqueeScroller;

class THTMLRoomNote : public corvane::TPanel {
public:
    using TNow = std::function<TDateTime()>;

    // `now` gives the local date and time the castle clock counts to.
    explicit THTMLRoomNote(corvane::TComponent* owner, TNow now = &TDateTime::Now);
    ~THTMLRoomNote() override;

    // The blank page, the guard that cancels every later navigation, and the
    // style page: the background picture when `backgroundFile` is not
    // empty, else the colour (e.g. "#FEE9BC").
    void Init(int unused, const std::string& backgroundFile, const std::string& colour);
    // The page replaces the whole document.
    void SetNote(const std::string& html);
    // Its marquee and the castle clock rest while the window is hidden or
    // minimised; back on the screen, the clock shows the time at once.
    void SetPaused(bool paused);
    bool Scrolling() const;
    bool ClockRunning() const;
    // Nothing while the browser has no document.
    void LoadHtml(const std::string& html);
    // Right presses and right double clicks inside the note are handled here,
    // so no context menu opens.
    void HandleAppMessage(corvane::HWND wnd, const corvane::TMessage& message, bool& handled) const;

    corvane::TWebBrowser* Browser() const { return browser_; }
    static std::string StylePage(const std::string& backgroundFile, const std::string& colour);

protected:
    // The strip was sized, by its owner or by its parent's alignment.
    void Resize() override;

private:
    void StartCastleClock();
    void ShowCastleClock();
    void TickCastleClock();
    bool ClockCanRun() const;

    corvane::TWebBrowser* browser_;
    TNow now_;
    std::unique_ptr<TMarqueeScroller> scroller_;
    std::unique_ptr<corvane::TTimer> clock_;
    TDateTime castleSince_;
    bool castleClock_ = false;  // the page shows the castle clock
    bool paused_ = false;
};

// The page control's input: its messages, the keys and the wheel that move
// the selection, and the mouse over the tabs and their close buttons.

#include <algorithm>

#include "Platform/Base/ScrollInfo.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"

namespace corvane {

void TskSkinPageControl::WndProc(TMessage& m) {
    switch (m.Msg) {
        case WM_HSCROLL:
            if (LoWord(m.WParam) == SB_THUMBPOSITION) {
                // The high word is the first tab to show. With 5 visible tabs, 3 is kept and 9
                // becomes 4, so the row cannot scroll past its last tab. The inner max keeps the
                // upper bound at 0 when no tab is visible, as std::clamp needs bounds in order.
                firstShown_ =
                    std::clamp(static_cast<int>(HiWord(m.WParam)), 0, std::max(VisibleTabCount() - 1, 0));
                // The tabs moved under the cursor, so the old hot index no longer fits.
                hotTab_ = -1;
                Invalidate();
            }
            return;
        case WM_PARENT_BG_CHANGED:
            if (tabsBGTransparent_)
                Invalidate();
            return;
        case kSkinnedQuery:
            m.Result = kSkinnedAnswer;
            return;
        default:
            TCustomControl::WndProc(m);
    }
}

void TskSkinPageControl::WMSize(TMessage& m) {
    FetchSkinParams();
    TCustomControl::WMSize(m);
    // A row that fits whole again shows from its first tab, as the native row does.
    if (firstShown_ > 0) {
        // The hidden count depends on firstShown_, so the row is measured as if unscrolled. The
        // old offset returns if tabs would still be hidden; otherwise 0 stays.
        const int kept = firstShown_;
        firstShown_ = 0;
        if (GetHiddenTabCount() > 0)
            firstShown_ = kept;
    }
    if (!multiLine_)
        CheckScroller();
}

void TskSkinPageControl::WMEraseBkgnd(TMessage& m) {
    // A nonzero result tells Windows that the background is dealt with. Painting is left to Paint,
    // which avoids a flash of erased window.
    m.Result = 1;
}

void TskSkinPageControl::WMMouseWheel(TMessage& m) {
    TCustomControl::WMMouseWheel(m);
    if (!mouseWheelSupport_ || !Focused())
        return;
    // The wheel delta is signed, so the 16-bit cast is needed: -120 arrives as 65416 and would
    // otherwise count as positive. A negative delta selects the next tab.
    SelectNeighbour(static_cast<std::int16_t>(HiWord(m.WParam)) < 0 ? 1 : -1);
}

void TskSkinPageControl::SelectNeighbour(int step) {
    // Pages without a tab are stepped over, and at either end the selection stays put instead of
    // wrapping round.
    for (int i = activePage_ + step; i >= 0 && i < PageCount(); i += step)
        if (pages_[std::size_t(i)]->TabVisible()) {
            SelectPage(i);
            return;
        }
}

// The arrow keys move the selection along the tabs, as the platform's tab row does.
void TskSkinPageControl::KeyDown(std::uint16_t& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);
    if (key == VK_RIGHT || key == VK_DOWN)
        SelectNeighbour(1);
    else if (key == VK_LEFT || key == VK_UP)
        SelectNeighbour(-1);
}

// Mouse --------------------------------------------------------------------------

bool TskSkinPageControl::InCloseButton(int tab, int x, int y) const {
    const TskSkinCustomTabSheet* page = Pages(PageOfTab(tab));
    if (!page || page->CloseButtonRect.IsEmpty())
        return false;
    // The stored rectangle is relative to the tab's corner. For a tab whose Left is 100, a button
    // from 80 to 94 is tested at 180 to 194.
    TRect r = page->CloseButtonRect;
    const TRect item = GetItemRect(tab);
    r.Offset(item.Left, item.Top);
    return r.Contains({x, y});
}

void TskSkinPageControl::TrackHotTab(int x, int y) {
    const int previous = hotTab_;
    hotTab_ = IndexOfTabAt(x, y);
    if (hotTab_ != previous) {
        // The tab left behind loses its button state here. A previous index of -1 gives a null
        // page and is passed over.
        if (TskSkinCustomTabSheet* old = Pages(PageOfTab(previous))) {
            old->CloseButtonHot = false;
            old->CloseButtonPressed = false;
        }
        Invalidate();
    }
    if (hotTab_ < 0 || !showCloseButtons_)
        return;
    TskSkinCustomTabSheet* page = Pages(PageOfTab(hotTab_));
    const bool inside = InCloseButton(hotTab_, x, y);
    if (inside && !page->CloseButtonHot) {
        page->CloseButtonHot = true;
        Invalidate();
    } else if (!inside && page->CloseButtonHot) {
        page->CloseButtonHot = false;
        page->CloseButtonPressed = false;
        Invalidate();
    }
}

void TskSkinPageControl::MouseMove(TShiftState shift, int x, int y) {
    TCustomControl::MouseMove(shift, x, y);
    TrackHotTab(x, y);
}

void TskSkinPageControl::CMMouseLeave(TMessage& m) {
    TCustomControl::CMMouseLeave(m);
    TrackHotTab(-1, -1);
}

void TskSkinPageControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    TrackHotTab(x, y);
    if (hotTab_ < 0)
        return;
    if (showCloseButtons_ && InCloseButton(hotTab_, x, y)) {
        TskSkinCustomTabSheet* page = Pages(PageOfTab(hotTab_));
        page->CloseButtonHot = true;
        page->CloseButtonPressed = true;
        pressedCloseTab_ = hotTab_;
        Invalidate();
    }
    // A press on a close button gets here too, so it also asks to select that page.
    SelectPage(PageOfTab(hotTab_));
}

// A close button closes its own page, and only when the press began on it.
void TskSkinPageControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseUp(button, shift, x, y);
    if (button != mbLeft)
        return;
    // Read and cleared first, so one press serves one release. Without a press the index is -1,
    // the page below is null and the method ends.
    const int pressed = pressedCloseTab_;
    pressedCloseTab_ = -1;
    TrackHotTab(x, y);
    TskSkinCustomTabSheet* page = Pages(PageOfTab(pressed));
    if (!page || !showCloseButtons_)
        return;
    if (pressed == hotTab_ && InCloseButton(pressed, x, y)) {
        page->CloseButtonHot = true;
        page->CloseButtonPressed = false;
        Invalidate();
        ClosePage(page);
        return;
    }
    page->CloseButtonHot = false;
    page->CloseButtonPressed = false;
    Invalidate();
}

void TskSkinPageControl::ClosePage(TskSkinCustomTabSheet* page) {
    bool canClose = true;
    if (OnClose)
        OnClose(page, canClose);
    if (!canClose) {
        // After a refusal the button stays hot while the cursor is still over this control's
        // window.
        if (WindowFromPoint(GetCursorPos()) != Handle()) {
            page->CloseButtonHot = false;
            page->CloseButtonPressed = false;
            Invalidate();
        }
        return;
    }
    page->CloseButtonHot = false;
    page->CloseButtonPressed = false;
    // Closing hides the tab, and the page object remains unless freeOnClose_ is set. The flags are
    // reset beforehand because the page cannot be touched after the delete.
    page->SetTabVisible(false);
    if (freeOnClose_)
        delete page;
    hotTab_ = -1;
    if (OnAfterClose)
        OnAfterClose(this);
}

}  // namespace corvane

// The skinned edit's input: the hover look that follows the pointer, the
// edit button and the side images in the frame, and the messages that keep
// the frame up to date.

#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/SkinCustomEdit.h"

namespace corvane {

namespace {

// Hit codes of the frame's parts.
constexpr LRESULT kHitButton = 6, kHitFrame = 7, kHitLeftImage = 104, kHitRightImage = 105;

}  // namespace

// Runs from HitTest when the pointer is first seen. A focused edit already looks hot, so only the
// timer is started for it.
void TskSkinCustomEdit::DoMouseEnter() {
    mouseIn_ = true;
    if (!Focused() && Skinned()) {
        Font().SetColor(skin_.text.ActiveFontColor);
        CalcImageRects(true);
        RepaintFrame();
        Invalidate();
    }
    // The look follows the pointer by hit tests and a timer; OnMouseEnter
    // and OnMouseLeave come from the window's real enter and leave.
    SetTimer(Handle(), kHoverTimer, kHoverInterval);
    hoverTimer_ = true;
}

void TskSkinCustomEdit::DoMouseLeave() {
    mouseIn_ = false;
    if (!Focused() && Skinned()) {
        Font().SetColor(skin_.text.FontColor);
        CalcImageRects(true);
        RepaintFrame();
        Invalidate();
    }
    // Leaving gives up a press on the edit button: NcButtonUp needs buttonDown_, so a later
    // release raises no click.
    if (buttonDown_ || buttonActive_) {
        buttonDown_ = buttonActive_ = false;
        RepaintFrame();
        Invalidate();
    }
    for (TSideImage* side : {&leftImage_, &rightImage_})
        if (side->hot) {
            side->hot = false;
            Invalidate();
        }
}

void TskSkinCustomEdit::HoverTimer() {
    // Still over the edit, so the timer keeps running and asks again 100 ms later.
    if (WindowFromPoint(GetCursorPos()) == Handle())
        return;
    KillTimer(Handle(), kHoverTimer);
    hoverTimer_ = false;
    DoMouseLeave();
}

// Finds the part under a screen point and updates the hover state on the way, since hit tests come
// for frame and client area alike. 0 means no part of its own, and NonClientMessage then leaves
// the answer to the inherited handling.
LRESULT TskSkinCustomEdit::HitTest(TPoint screen) {
    if (!mouseIn_)
        DoMouseEnter();
    if (images_) {
        const TPoint p = ScreenToClient(screen);
        for (auto [side, code] :
             {std::pair{&leftImage_, kHitLeftImage}, std::pair{&rightImage_, kHitRightImage}}) {
            const bool inside = side->index >= 0 && PtInRect(side->rect, p);
            if (inside != side->hot) {
                side->hot = inside;
                Invalidate();
            }
            if (inside)
                return code;
        }
    }
    if (!buttonMode_)
        return 0;
    const TPoint client = ScreenToClient(screen);
    const TRect inWindow = ClientRectInWindow();
    // The layout counts from the window's corner, the point from the client's. With the client
    // area at (3, 3), client point (-1, 5) becomes (2, 8).
    const TPoint p{client.X + inWindow.Left, client.Y + inWindow.Top};
    // Size, skin or button mode may have changed since the last test, so the rectangles are
    // computed afresh.
    CalcLayout();
    if (PtInRect(buttonRect_, p))
        return kHitButton;
    if (!PtInRect(textRect_, p))
        return kHitFrame;
    return 0;
}

// Only marks the part as pressed; the click events come from NcButtonUp. An image takes the focus
// at the press, the edit button at the release.
void TskSkinCustomEdit::NcButtonDown(WPARAM code) {
    if (code == kHitLeftImage || code == kHitRightImage) {
        (code == kHitLeftImage ? leftImage_ : rightImage_).down = true;
        if (!Focused())
            SetFocus();
        Invalidate();
    } else if (code == kHitButton) {
        buttonDown_ = true;
        RepaintFrame();
    }
}

void TskSkinCustomEdit::NcButtonUp(WPARAM code) {
    if (code == kHitLeftImage || code == kHitRightImage) {
        TSideImage& side = code == kHitLeftImage ? leftImage_ : rightImage_;
        // A release counts only if the press began on the same image.
        if (!side.down)
            return;
        side.down = false;
        Invalidate();
        TNotifyEvent& event = code == kHitLeftImage ? OnLeftButtonClick : OnRightButtonClick;
        if (event)
            event(this);
    } else if (code == kHitButton && buttonDown_) {
        // The pressed state is cleared before the handler runs, so the handler finds the button
        // up.
        buttonDown_ = false;
        RepaintFrame();
        if (!Focused())
            SetFocus();
        if (OnButtonClick)
            OnButtonClick(this);
    }
}

void TskSkinCustomEdit::NcMouseMove(WPARAM code) {
    if (!buttonMode_)
        return;
    // Sees moves within the frame only; a move from the button into the client area is caught by
    // WM_MOUSEMOVE in StateMessage.
    const bool over = code == kHitButton;
    if (over != buttonActive_) {
        buttonActive_ = over;
        RepaintFrame();
        Invalidate();
    }
}

// --- messages --------------------------------------------------------------------------------

bool TskSkinCustomEdit::NonClientMessage(TMessage& m) {
    // True ends the message here; false lets it go on to painting and the inherited handling.
    switch (m.Msg) {
        case WM_NCCALCSIZE:
            // LParam points to a rectangle or to NCCALCSIZE_PARAMS, which begins with the proposed
            // window rectangle, so the one cast serves both forms.
            if (m.LParam)
                CalcInsets(*reinterpret_cast<TRect*>(m.LParam));
            return true;
        case WM_NCHITTEST:
            m.Result = HitTest(PointFromLParam(m.LParam));
            return m.Result != 0;
        case WM_NCLBUTTONDOWN:
        // In a fast series Windows sends this in place of the second press; treated as a press, it
        // lets both clicks count.
        case WM_NCLBUTTONDBLCLK:
            NcButtonDown(m.WParam);
            return m.WParam == kHitButton || m.WParam == kHitLeftImage || m.WParam == kHitRightImage;
        case WM_NCLBUTTONUP:
            NcButtonUp(m.WParam);
            return m.WParam == kHitButton || m.WParam == kHitLeftImage || m.WParam == kHitRightImage;
        case WM_NCMOUSEMOVE:
            NcMouseMove(m.WParam);
            return false;
        default:
            return false;
    }
}

// Runs after the inherited handling, so the edit has already dealt with the new size, focus or
// font.
void TskSkinCustomEdit::StateMessage(TMessage& m) {
    switch (m.Msg) {
        case WM_MOUSEMOVE:
            if (buttonMode_ && buttonActive_) {
                buttonActive_ = false;
                RepaintFrame();
            }
            break;
        case WM_SIZE:
            CalcImageRects(true);
            RepaintFrame();
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            RepaintFrame();
            Invalidate();
            // With the pointer inside, the active colour is already set and stays; DoMouseLeave
            // takes it back once the focus is gone too.
            if (!mouseIn_ && Skinned())
                Font().SetColor(m.Msg == WM_SETFOCUS ? skin_.text.ActiveFontColor : skin_.text.FontColor);
            CalcImageRects(true);
            break;
        case CM_ENABLEDCHANGED:
            RepaintFrame();
            Invalidate();
            break;
        case CM_FONTCHANGED:
            // Resizes only when the new font needs another height.
            if (!useSkinFont_ && Height() != CalcEditHeight())
                AdjustEditHeight();
            break;
        default:
            break;
    }
}

void TskSkinCustomEdit::WndProc(TMessage& m) {
    if (m.Msg == WM_TIMER && m.WParam == kHoverTimer) {
        HoverTimer();
        return;
    }
    // The timer belongs to this window handle. Clearing mouseIn_ as well lets the first hit test
    // on a recreated window enter again and start a new timer.
    if (m.Msg == WM_DESTROY && hoverTimer_) {
        KillTimer(Handle(), kHoverTimer);
        hoverTimer_ = false;
        mouseIn_ = false;
    }
    if (NonClientMessage(m) || PaintMessage(m))
        return;
    TskCustomEdit::WndProc(m);
    StateMessage(m);
}

}  // namespace corvane

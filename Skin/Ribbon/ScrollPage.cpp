/*
 * Scrolls by moving the child controls themselves, and handles the two arrow strips as non-client
 * area. CheckScroll measures the children and decides whether the strips show; ScrollStep then
 * changes position_ within the limits it recorded. The hit test gives each strip its own code,
 * which comes back in the non-client mouse messages and starts or stops a timer whose ticks call
 * ScrollStep. position_ is the wanted scroll and applied_ the one the children already stand at,
 * so the two must agree after every move. With scrolling switched off, messages go straight to the
 * base class.
 */
#include "Skin/Ribbon/ScrollPage.h"

#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {
namespace {

constexpr std::uintptr_t kScrollTimer = 1;
constexpr std::uintptr_t kLeaveTimer = 2;
constexpr std::uint32_t kLeaveInterval = 100;
// The plain arrows' colours (TColor, blue in the high byte).
constexpr TColor kPressedFrame = 0x800000;
constexpr TColor kPressedFill = 0xB59385;
constexpr TColor kHotFill = 0xD2BDB6;
// What the painting queries answer.
constexpr LRESULT kPaintedToDC = 12851;
constexpr LPARAM kFrameQueryKey = 16802;
// Glyph kinds of the arrows: left, right, up, down.
constexpr int kGlyphLeft = 1, kGlyphRight = 2, kGlyphUp = 3, kGlyphDown = 4;

}  // namespace

TskScrollPage::TskScrollPage(TComponent* owner, TskScrollAxis axis) : TCustomControl(owner), axis_(axis) {
    SetBounds(0, 0, 150, 30);
}

TskScrollPage::~TskScrollPage() {
    // The flags tell which timers are running, so the window handle is asked for only when there
    // is one to stop.
    if (scrollTimer_)
        KillTimer(Handle(), kScrollTimer);
    if (leaveTimer_)
        KillTimer(Handle(), kLeaveTimer);
}

void TskScrollPage::SetScrollOffset(int value) {
    // Zero is accepted and makes ScrollStep move by the whole client size.
    if (value >= 0)
        scrollOffset_ = value;
}

void TskScrollPage::SetScrollTimerInterval(int value) {
    if (value > 0)
        scrollTimerInterval_ = value;
}

int TskScrollPage::ClientExtent() const {
    const TRect r = ClientRect();
    return axis_ == skSideways ? r.Width() : r.Height();
}

void TskScrollPage::SetBounds(int left, int top, int width, int height) {
    // Unchanged bounds skip the base class but still measure the content, since the children may
    // have changed. Negative sizes are compared as 0.
    if (left == Left() && top == Top() && std::max(width, 0) == Width() && std::max(height, 0) == Height()) {
        growth_ = 0;
        if (canScroll_)
            CheckScroll();
        return;
    }
    TCustomControl::SetBounds(left, top, width, height);
}

void TskScrollPage::ChangeBounds(int left, int top, int width, int height) {
    // Every change of place runs the check, also the parent's anchor layout,
    // which moves the page without its SetBounds: a page narrowed or widened
    // through its form measures its content again.
    const int oldSize = axis_ == skSideways ? Width() : Height();
    TCustomControl::ChangeBounds(left, top, width, height);
    const int newSize = axis_ == skSideways ? Width() : Height();
    // Holds how far the page grew along its axis, for CheckScroll to use up. Shrinking, or a first
    // size given to a page of size 0, counts as no growth.
    growth_ = newSize > oldSize && oldSize != 0 ? newSize - oldSize : 0;
    if (canScroll_)
        CheckScroll();
}

// --- the scroll check --------------------------------------------------------------------------

void TskScrollPage::CheckScroll() {
    if (!canScroll_ || CheckHeld())
        return;
    // Becomes the far edge of the visible children where they stand now, already scrolled. Adding
    // the position gives the unscrolled length: an edge at 100 with a position of 40 means 140
    // pixels of content.
    int a = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        if (!c->Visible())
            continue;
        const int edge = axis_ == skSideways ? c->Left() + c->Width() : c->Top() + c->Height();
        a = std::max(a, edge);
    }
    if (a == 0) {
        ShowArrows(false);
        return;
    }
    const int p = position_;
    // Everything fits, so the children go back by the full scroll and the state returns to zero.
    // In a client area of 150, content of 140 scrolled by 40 is moved back by 40.
    if (a + p <= ClientExtent()) {
        if (p > 0)
            MoveChildren(p);
        growth_ = extent_ = position_ = clientAtCheck_ = applied_ = 0;
        ShowArrows(false);
        return;
    }
    ShowArrows(true);
    // Measured with the arrows in place, so the far end of the content can
    // be scrolled fully into the client area.
    const int cw = ClientExtent();
    // This is the index of the last content pixel, one less than the length: 300 pixels of content
    // give 299. ScrollStep adds the 1 back when it works out its limit.
    const int e = p + a - 1;
    // The page grew and left a gap after the content, so the content follows by the amount of
    // growth. Limiting that to p keeps the position from going below 0.
    if (p > 0 && a < cw && growth_ > 0) {
        growth_ = std::min(growth_, p);
        extent_ = e;
        // The position is set before the children move, because the Realign in MoveChildren places
        // aligned children from it.
        position_ = p - growth_;
        clientAtCheck_ = cw;
        MoveChildren(growth_);
    } else if (growth_ == 0 && e < extent_ && p > 0 && a < cw) {
        extent_ = e;
        position_ = p - (cw - a);
        clientAtCheck_ = cw;
        MoveChildren(cw - a);
    } else {
        extent_ = e;
        clientAtCheck_ = cw;
    }
    // Growth counts for one check only; left standing, it would shift the content again at the
    // next one.
    growth_ = 0;
    // The children already stand at this position, so the next step must move them only by what it
    // adds.
    applied_ = position_;
}

void TskScrollPage::ShowArrows(bool show) {
    // Both strips are shown and hidden together, which is why the first one's flag is tested for
    // both throughout.
    if (arrows_[0].Visible == show)
        return;
    arrows_[0].Visible = arrows_[1].Visible = show;
    // Makes the next hit test count as a new entry, so that the leave timer starts even if the
    // pointer was already over the page when the strips appeared.
    pointerInside_ = false;
    // The flags have to be set by now, because WM_NCCALCSIZE makes room for the strips only when
    // they are visible.
    FrameChanged();
    PlaceArrows();
}

void TskScrollPage::AdjustClientRect(TRect& rect) const {
    // Aligned children are laid out in the whole scrolled content, not just the part in view. With
    // a position of 30, an extent of 299 and a client width of 176, the area runs from -30 to 269.
    if (canScroll_) {
        const TRect c = ClientRect();
        if (axis_ == skSideways)
            rect = TRect(-position_, 0, -position_ + std::max(extent_, c.Width()), c.Height());
        else
            rect = TRect(0, -position_, c.Width(), -position_ + std::max(extent_, c.Height()));
    }
    TCustomControl::AdjustClientRect(rect);
}

// --- stepping ------------------------------------------------------------------------------------

void TskScrollPage::MoveChildren(int delta) {
    if (delta == 0)
        return;
    // Alignment is held so that the children move without a new layout after each one.
    DisableAlign();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        // Aligned children are not shifted here; the Realign below places them through
        // AdjustClientRect.
        if (c->Align() != alNone)
            continue;
        if (axis_ == skSideways)
            c->SetBounds(c->Left() + delta, c->Top(), c->Width(), c->Height());
        else
            c->SetBounds(c->Left(), c->Top() + delta, c->Width(), c->Height());
    }
    EnableAlign();
    Realign();
}

void TskScrollPage::ScrollStep(int direction) {
    // With a step of 50, an extent of 299 and a client size of 176, the furthest position is 299 -
    // 176 + 1 = 124. A step from 100 therefore stops at 124 and moves the children by -24.
    const int step = scrollOffset_ > 0 ? scrollOffset_ : ClientExtent();
    if (direction == kEnd)
        position_ = std::min(position_ + step, extent_ - clientAtCheck_ + 1);
    else if (direction == kStart)
        position_ = std::max(position_ - step, 0);
    // Nothing left to move in this direction, so the timer ends here instead of ticking on at the
    // limit.
    if (position_ == applied_) {
        StopScroll();
        return;
    }
    MoveChildren(applied_ - position_);
    applied_ = position_;
    Stepped();
}

void TskScrollPage::StartScroll(int direction) {
    // Only one scroll timer runs at a time, and a new direction replaces the old. No step is made
    // here: the first comes with the first tick or with the release of the button.
    if (scrollTimer_)
        KillTimer(Handle(), kScrollTimer);
    scrollDirection_ = direction;
    SetTimer(Handle(), kScrollTimer, static_cast<std::uint32_t>(scrollTimerInterval_));
    scrollTimer_ = true;
}

void TskScrollPage::StopScroll() {
    if (scrollTimer_)
        KillTimer(Handle(), kScrollTimer);
    scrollTimer_ = false;
    scrollDirection_ = kNone;
}

void TskScrollPage::StopScrollWithStep(int direction) {
    // The timer is stopped before the step, so a click shorter than one interval still moves
    // exactly once.
    StopScroll();
    ScrollStep(direction);
}

// --- the arrows ----------------------------------------------------------------------------------

void TskScrollPage::PlaceArrows() {
    if (!arrows_[0].Visible)
        return;
    // Sizes are those of the whole window, since the strips lie outside the client area.
    if (axis_ == skSideways) {
        arrows_[0].Rect = TRect(0, 0, kArrowSize, Height());
        arrows_[1].Rect = TRect(Width() - kArrowSize, 0, Width(), Height());
    } else {
        arrows_[0].Rect = TRect(0, 0, Width(), kArrowSize);
        arrows_[1].Rect = TRect(0, Height() - kArrowSize, Width(), Height());
    }
}

void TskScrollPage::RepaintArrows() {
    // The message comes back through ScrollMessage, which draws the strips on a window DC.
    if (arrows_[0].Visible)
        SendMessage(Handle(), WM_NCPAINT, 0, 0);
}

void TskScrollPage::DrawArrows(HDC dc) {
    TCanvas canvas;
    canvas.SetHandle(dc);
    for (int i = 0; i < 2; ++i)
        if (arrows_[i].Visible)
            DrawArrow(canvas, i);
    // The canvas lets go of the DC, which belongs to the caller.
    canvas.SetHandle(nullptr);
}

void TskScrollPage::DrawArrow(TCanvas& canvas, int index) {
    const TskScrollArrow& a = arrows_[index];
    const int w = a.Rect.Width(), h = a.Rect.Height();
    if (w <= 0 || h <= 0)
        return;
    // A held arrow looks pressed only while the pointer is on it. With HotScroll, hovering already
    // scrolls and so gets the same look.
    const bool pressed = (a.Down && a.MouseIn) || (a.MouseIn && HotScroll);
    // The arrow is put together in a bitmap and reaches the screen in one draw, so no half-painted
    // state shows.
    TBitmap b;
    b.SetSize(w, h);
    TCanvas& c = b.Canvas();
    TColor glyphColor = clBtnText;
    TRect glyphArea(0, 0, w, h);
    const TskSkinData* skin = ArrowSkin();
    const auto* e = dynamic_cast<const TskDataSkinButtonControl*>(
        SkinElementAt(skin, FindSkinElement(skin, "resizetoolbutton")));
    const TPixelImage* picture = e && skin ? skin->ActivePicture(e->PictureIndex) : nullptr;
    if (e && picture && !e->SkinRect.IsEmpty()) {
        TRect part = e->SkinRect;
        glyphColor = SkinColorToColor(e->FontColor);
        // The pressed part comes first, then the hover part, then the normal one. A skin without a
        // pressed part falls back to the hover part, because a pressed arrow also has the pointer
        // in it.
        if (!e->DownSkinRect.IsEmpty() && pressed) {
            part = e->DownSkinRect;
            glyphColor = SkinColorToColor(e->DownFontColor);
        } else if (a.MouseIn && !e->ActiveSkinRect.IsEmpty()) {
            part = e->ActiveSkinRect;
            glyphColor = SkinColorToColor(e->ActiveFontColor);
        }
        const TskElementGeometry g = ReadElementGeometry(*e);
        const TskElementKind kind = ElementKindOf(g);
        int cw = w, ch = h;
        TskElementLayout layout;
        CalcElementSize(g, kind, cw, ch, layout);
        TPixelImage face;
        ComposeElementImage(g, kind, layout, face, *picture, part, w, h);
        if (!face.Empty())
            c.DrawPixels(TRect(0, 0, w, h), face, TRect(0, 0, face.Width(), face.Height()));
    } else {
        c.Brush().SetColor(pressed ? kPressedFill : (a.MouseIn ? kHotFill : clBtnFace));
        c.FillRect(glyphArea);
        c.Brush().SetColor(pressed || a.MouseIn ? kPressedFrame : clBtnShadow);
        c.FrameRect(glyphArea);
        // Leaves the one-pixel frame clear of the glyph.
        glyphArea = TRect(1, 1, w - 1, h - 1);
    }
    const int glyph =
        axis_ == skSideways ? (index == 0 ? kGlyphLeft : kGlyphRight) : (index == 0 ? kGlyphUp : kGlyphDown);
    DrawArrowImage(c, glyphArea, glyphColor, glyph);
    canvas.Draw(a.Rect.Left, a.Rect.Top, b);
}

void TskScrollPage::ClearHotArrow() {
    for (TskScrollArrow& a : arrows_) {
        if (a.Visible && a.MouseIn) {
            // Leaving the strip ends the scrolling even when the button is still held.
            StopScroll();
            a.MouseIn = false;
            RepaintArrows();
            return;
        }
    }
}

void TskScrollPage::LeaveTick() {
    // The pointer can go from a strip straight out of the window without a WM_MOUSEMOVE here, so a
    // timer looks for it. A child window under the pointer counts as having left, too.
    if (WindowFromPoint(GetCursorPos()) == Handle())
        return;
    KillTimer(Handle(), kLeaveTimer);
    leaveTimer_ = false;
    pointerInside_ = false;
    ClearHotArrow();
}

int TskScrollPage::HitTestArrows(TPoint screen) const {
    if (!arrows_[0].Visible)
        return 0;
    const TPoint p = ScreenToClient(screen);
    // The client area lies between the strips, so a negative coordinate is on the first strip and
    // one at or past the client size is on the second. With a client width of 176, -5 hits the
    // start and 180 the end.
    const int along = axis_ == skSideways ? p.X : p.Y;
    if (along < 0)
        return kHitStart;
    if (along >= ClientExtent())
        return kHitEnd;
    return 0;
}

// --- messages ------------------------------------------------------------------------------------

bool TskScrollPage::ScrollMessage(TMessage& m) {
    // True means the message is finished and the base class won't see it; false passes it on, even
    // where some state was changed here.
    switch (m.Msg) {
        case WM_TIMER:
            if (m.WParam == kScrollTimer) {
                ScrollStep(scrollDirection_);
                return true;
            }
            if (m.WParam == kLeaveTimer) {
                LeaveTick();
                return true;
            }
            return false;
        case WM_NCHITTEST: {
            // The hit test serves as the sign that the pointer has entered. The flag keeps the
            // leave timer from being set again at each move.
            if (!pointerInside_) {
                pointerInside_ = true;
                if (arrows_[0].Visible) {
                    SetTimer(Handle(), kLeaveTimer, kLeaveInterval);
                    leaveTimer_ = true;
                }
            }
            const int hit = HitTestArrows(PointFromLParam(m.LParam));
            if (hit == 0)
                return false;
            m.Result = hit;
            return true;
        }
        case WM_NCMOUSEMOVE: {
            const int code = static_cast<int>(m.WParam);
            const int index = code == kHitStart ? 0 : code == kHitEnd ? 1 : -1;
            // Moves within an arrow that is already hot end here; otherwise each one would restart
            // the HotScroll timer and hold back its tick.
            if (index < 0 || arrows_[index].MouseIn)
                return false;
            arrows_[index].MouseIn = true;
            arrows_[1 - index].MouseIn = false;
            RepaintArrows();
            if (HotScroll)
                StartScroll(index == 0 ? kStart : kEnd);
            return true;
        }
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK: {
            const int code = static_cast<int>(m.WParam);
            if (code != kHitStart && code != kHitEnd)
                return false;
            TskScrollArrow& a = arrows_[code == kHitStart ? 0 : 1];
            // The press marks the pointer as inside as well, so the arrow looks pressed without a
            // move before it.
            a.Down = a.MouseIn = true;
            RepaintArrows();
            StartScroll(code == kHitStart ? kStart : kEnd);
            return true;
        }
        case WM_NCLBUTTONUP: {
            const int code = static_cast<int>(m.WParam);
            if (code != kHitStart && code != kHitEnd)
                return false;
            arrows_[code == kHitStart ? 0 : 1].Down = false;
            RepaintArrows();
            StopScrollWithStep(code == kHitStart ? kStart : kEnd);
            return true;
        }
        case WM_MOUSEMOVE:
            ClearHotArrow();
            return false;
        case WM_NCCALCSIZE:
            // The parameter points at the proposed window rectangle, which is narrowed to the
            // client area: a page 200 wide keeps 176 between its two strips.
            if (m.LParam && arrows_[0].Visible) {
                TRect& r = *reinterpret_cast<TRect*>(m.LParam);
                if (axis_ == skSideways) {
                    r.Left += kArrowSize;
                    r.Right -= kArrowSize;
                } else {
                    r.Top += kArrowSize;
                    r.Bottom -= kArrowSize;
                }
            }
            return true;
        case WM_NCPAINT:
            if (arrows_[0].Visible) {
                if (HDC dc = GetWindowDC(Handle())) {
                    DrawArrows(dc);
                    ReleaseDC(Handle(), dc);
                }
            }
            return true;
        case CM_BSF_PAINTTODC:
            // The answer stays 0 unless strips were really drawn on the given DC.
            m.Result = 0;
            if (m.WParam && arrows_[0].Visible) {
                DrawArrows(reinterpret_cast<HDC>(m.WParam));
                m.Result = kPaintedToDC;
            }
            return true;
        case CM_BSF_PAINTFRAMEDC:
            if (m.LParam != kFrameQueryKey)
                return false;
            if (m.WParam && arrows_[0].Visible)
                DrawArrows(reinterpret_cast<HDC>(m.WParam));
            // A query with the right key is answered even when no strip is visible.
            m.Result = kFrameQueryKey;
            return true;
        case WM_SETCURSOR:
            // The strips' codes are replaced by HTCLIENT before the message goes on, so the base
            // class chooses the cursor as it does over the client area.
            if (const int hit = LoWord(static_cast<WPARAM>(m.LParam)); hit == kHitStart || hit == kHitEnd)
                m.LParam = (m.LParam & ~LPARAM(0xFFFF)) | HTCLIENT;
            return false;
        case WM_DESTROY:
            // Timers are stopped while the window still exists, and the cleared flags keep the
            // destructor from asking for them again.
            StopScroll();
            if (leaveTimer_)
                KillTimer(Handle(), kLeaveTimer);
            leaveTimer_ = false;
            pointerInside_ = false;
            return false;
        default:
            return false;
    }
}

void TskScrollPage::WndProc(TMessage& m) {
    if (canScroll_ && ScrollMessage(m))
        return;
    TCustomControl::WndProc(m);
    // The strips are placed after the base class has handled the new size; the second one depends
    // on the window's far edge.
    if (canScroll_ && m.Msg == WM_SIZE) {
        PlaceArrows();
        RepaintArrows();
    }
}

}  // namespace corvane

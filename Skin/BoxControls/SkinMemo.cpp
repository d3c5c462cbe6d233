/*
 * Gives a native multi-line edit a skinned frame, background and colours, and keeps separate skin
 * scroll bars in step with its scroll state. FetchSkinParams copies the skin element into skin_,
 * ChangeSkinData turns that copy into font and colours, and AdjustTextRect insets the text so that
 * the frame stays visible around it. WndProc offers messages to Handled, which paints the
 * background and tracks the pointer, then passes the rest to TMemo and afterwards copies the new
 * scroll state to the bars. Hover and focus share one active look, so either of them alone keeps
 * it on.
 */
#include "Skin/BoxControls/SkinMemo.h"

#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Clipboard.h"
#include "Platform/Gui/ScrollBars.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/EditBehaviour.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane {

namespace {

constexpr UINT kPaintBackgroundQuery = 45513;
constexpr LRESULT kPaintBackgroundAnswer = 12851;
constexpr std::uintptr_t kHoverTimer = 1;
// Leaving is found by polling: every 100 ms the timer checks whether the window under the pointer
// is still this one, so the leave event can come that much late.
constexpr std::uint32_t kHoverInterval = 100;

void DrawImage(TCanvas& canvas, const TPixelImage& image, int x, int y) {
    if (!image.Empty())
        canvas.DrawPixels(Bounds(x, y, image.Width(), image.Height()), image,
                          Rect(0, 0, image.Width(), image.Height()));
}

}  // namespace

TskSkinMemo::TskSkinMemo(TComponent* owner) : TMemo(owner), defaultFont_(std::make_unique<TFont>()) {
    SetDefaultElementFont(Font());
    Font().SetColor(clBlack);
    defaultFont_->Assign(Font());
    // Attached after the Assign above, so that first copy does not trigger it. While a skin is on,
    // a changed default font waits for the next ChangeSkinData.
    defaultFont_->OnChange = [this](TObject*) {
        if (!Skinned())
            SetFont(*defaultFont_);
    };
    // The native border stays off; borderStyle_ decides whether a frame is drawn and the text
    // inset.
    TMemo::SetBorderStyle(bsNone);
    SetScrollBars(ssBoth);
}

TskSkinMemo::~TskSkinMemo() {
    contextMenu_.Close();
    if (mouseIn_)
        KillTimer(Handle(), kHoverTimer);
    SetVScrollBar(nullptr);
    SetHScrollBar(nullptr);
}

void TskSkinMemo::Destroying() {
    contextMenu_.Close();
    TMemo::Destroying();
}

// --- properties --------------------------------------------------------------------------

void TskSkinMemo::SetSkinData(TskSkinData* value) {
    skinData_ = value;
    if (value && !value->Empty())
        ChangeSkinData();
}

void TskSkinMemo::SetBitMapBG(bool value) {
    bitMapBG_ = value;
    AdjustTextRect();
    Invalidate();
}

void TskSkinMemo::SetBorderStyle(TBorderStyle value) {
    borderStyle_ = value;
    if (value == bsNone) {
        // No border, no inset: the formatting rectangle is the platform's again.
        textRect_ = Rect(0, 0, 0, 0);
        // AdjustTextRect returns at once without a border, so the reset has to happen here.
        // Clearing textRect_ also makes a later return to a border differ from the stored
        // rectangle, so it is sent again.
        Perform(EM_SETRECTNP, 0, 0);
    }
    AdjustTextRect();
    Invalidate();
}

void TskSkinMemo::SetDefaultFont(const TFont& value) {
    defaultFont_->Assign(value);
    if (!Skinned())
        SetFont(value);
}

void TskSkinMemo::SetVScrollBar(TskSkinScrollBar* bar) {
    if (vScrollBar_)
        vScrollBar_->RemoveFreeNotification(this);
    vScrollBar_ = bar;
    if (!bar)
        return;
    bar->FreeNotification(this);
    // The range is cleared before the handler is attached, so for a newly attached bar this reset
    // does not scroll the memo.
    bar->SetRange(0, 0, 0, 0);
    bar->OnChange = [this](TObject*) { BarChanged(WM_VSCROLL, vScrollBar_); };
    SyncScrollBars();
}

void TskSkinMemo::SetHScrollBar(TskSkinScrollBar* bar) {
    if (hScrollBar_)
        hScrollBar_->RemoveFreeNotification(this);
    hScrollBar_ = bar;
    if (!bar)
        return;
    bar->FreeNotification(this);
    bar->SetRange(0, 0, 0, 0);
    bar->OnChange = [this](TObject*) { BarChanged(WM_HSCROLL, hScrollBar_); };
    SyncScrollBars();
}

void TskSkinMemo::Notification(TComponent* component, TOperation operation) {
    TMemo::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == vScrollBar_)
        vScrollBar_ = nullptr;
    if (component == hScrollBar_)
        hScrollBar_ = nullptr;
}

// --- skin ---------------------------------------------------------------------------------

void TskSkinMemo::FetchSkinParams() {
    // Runs again at layout and before the background is painted, not just on a skin change, so the
    // copied picture pointer is renewed before it is drawn from.
    elementIndex_ = FindSkinElement(skinData_, skinDataName_);
    const auto* e = dynamic_cast<const TskDataSkinMemoControl*>(SkinElementAt(skinData_, elementIndex_));
    if (!e) {
        // Another sort of element: the copy made before stays. No element at
        // all: the picture may belong to a skin that was reloaded or freed.
        if (elementIndex_ == -1)
            skin_.picture = nullptr;
        return;
    }
    TMemoSkin& s = skin_;
    s.picture = skinData_->ActivePicture(e->PictureIndex);
    s.geometry = ReadElementGeometry(*e);
    // Without an active rectangle the normal one stands in, so painting can use activeSkinRect
    // without testing it.
    s.activeSkinRect =
        skin::IsNullRect(ToSkRect(e->ActiveSkinRect)) ? s.geometry.SkinRect : ToSkRect(e->ActiveSkinRect);
    s.text = ReadEditTextLook(*e);
    s.bgColor = SkinColorToColor(e->BGColor);
    s.activeBGColor = SkinColorToColor(e->ActiveBGColor);
}

void TskSkinMemo::SkinDataFreed() {
    // The pointer is cleared first, because ChangeSkinData searches skinData_ again and must not
    // reach the freed skin.
    skinData_ = nullptr;
    elementIndex_ = -1;
    ChangeSkinData();
}

void TskSkinMemo::ChangeSkinData() {
    FetchSkinParams();
    if (!Skinned()) {
        SetFont(*defaultFont_);
    } else {
        TFont f;
        f.Assign(useSkinFont_ ? Font() : *defaultFont_);
        if (useSkinFont_) {
            ApplyElementFontValues(f, skin_.text.Font);
        }
        SetFont(f);
        SetColor(skin_.bgColor);
    }
    Font().SetCharset(SkinCharset(skinData_, *defaultFont_));
    SyncScrollBars();
    // The colour comes after SetFont, which replaces it along with the rest of the font. Disabled
    // wins over the skin, and the skin's colour then depends on focus. A skinned memo with
    // useSkinFontColor_ off keeps the colour its font brought.
    if (!Enabled())
        Font().SetColor(clGrayText);
    else if (!Skinned())
        Font().SetColor(defaultFont_->Color());
    else if (useSkinFontColor_)
        Font().SetColor(Focused() ? skin_.text.ActiveFontColor : skin_.text.FontColor);
    AdjustTextRect();
    Invalidate();
}

// Switches the colours for hover or focus. With bitMapBG_ on, the background is a picture, so the
// control's own colour is left alone.
void TskSkinMemo::StateColors(bool active) {
    if (!Skinned())
        return;
    if (useSkinFontColor_)
        Font().SetColor(active ? skin_.text.ActiveFontColor : skin_.text.FontColor);
    if (!bitMapBG_)
        SetColor(active ? skin_.activeBGColor : skin_.bgColor);
}

// --- layout and painting ---------------------------------------------------------------------

void TskSkinMemo::AdjustTextRect() {
    if (borderStyle_ == bsNone)
        return;
    FetchSkinParams();
    TRect r = ClientRect();
    if (!Skinned()) {
        r.Left += bitMapBG_ ? 3 : 6;
        r.Top += 2;
        r.Right -= 4;
        r.Bottom -= 2;
    } else {
        // The margins of the skin picture are kept, plus a small gap. For a client area of 200 by
        // 100, a picture of 60 by 40 and a skin client area from 4,4 to 56,36, without bitMapBG_
        // the text gets 7,6 to 193,94.
        const skin::TRect& c = skin_.geometry.SkinClientRect;
        const skin::TRect& s = skin_.geometry.SkinRect;
        r.Left += c.Left + (bitMapBG_ ? 1 : 3);
        r.Top += c.Top + (bitMapBG_ ? 1 : 2);
        r.Right -= skin::RectWidth(s) - c.Right + 3;
        r.Bottom -= skin::RectHeight(s) - c.Bottom + 2;
    }
    // A memo smaller than its margins gets an empty rectangle instead of an inverted one.
    r.Right = std::max(r.Right, r.Left);
    r.Bottom = std::max(r.Bottom, r.Top);
    // This runs at the end of each full background painting, so an unchanged rectangle is not sent
    // to the native control again.
    if (r == textRect_)
        return;
    textRect_ = r;
    Perform(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
}

void TskSkinMemo::DrawMemoBorder(TCanvas& canvas) {
    if (!Skinned()) {
        canvas.Brush().SetColor(clBtnShadow);
        canvas.FrameRect(Rect(0, 0, Width(), Height()));
        canvas.Brush().SetColor(clBtnFace);
        canvas.FrameRect(Rect(1, 1, Width() - 1, Height() - 1));
        return;
    }
    const TskElementGeometry& g = skin_.geometry;
    int w = Width(), h = Height();
    TskElementLayout l;
    CalcElementSize(g, ekNinePart, w, h, l);
    const skin::TSkinGeometry sg{
        g.LeftTopPoint,    g.RightTopPoint,    g.LeftBottomPoint,    g.RightBottomPoint,    g.SkinClientRect,
        l.NewLeftTopPoint, l.NewRightTopPoint, l.NewLeftBottomPoint, l.NewRightBottomPoint, l.NewClientRect};
    const skin::TSkinStretch stretch{false,           g.LeftStretch,   g.TopStretch, g.RightStretch,
                                     g.BottomStretch, g.StretchEffect, g.StretchType};
    TPixelImage left, top, right, bottom;
    skin::CreateSkinBorderImages(sg, left, top, right, bottom, *skin_.picture,
                                 Hot() ? skin_.activeSkinRect : g.SkinRect, Width(), Height(), stretch);
    // Sizes are read before std::move hands the image over, as a moved-from image need not keep
    // them.
    const int topH = top.Height();
    DrawImage(canvas, ScreenImage(std::move(top)), 0, 0);
    DrawImage(canvas, ScreenImage(std::move(left)), 0, topH);
    const int rightW = right.Width();
    DrawImage(canvas, ScreenImage(std::move(right)), Width() - rightW, topH);
    const int bottomH = bottom.Height();
    DrawImage(canvas, ScreenImage(std::move(bottom)), 0, Height() - bottomH);
}

void TskSkinMemo::DrawMemoBackground(TCanvas& canvas) {
    const TRect client = ClientRect();
    if (client.Right < 1 || client.Bottom < 1)
        return;
    FetchSkinParams();
    const bool framed = borderStyle_ == bsSingle;
    if (!Skinned()) {
        canvas.Brush().SetColor(clWindow);
        canvas.FillRect(framed ? Rect(2, 2, Width() - 2, Height() - 2) : client);
    } else if (bitMapBG_) {
        TPixelImage background;
        const TskElementGeometry& g = skin_.geometry;
        skin::CreateSkinBGImage(g.SkinClientRect, skin::Rect(0, 0, client.Right, client.Bottom), background,
                                *skin_.picture, Hot() ? skin_.activeSkinRect : g.SkinRect, client.Right,
                                client.Bottom, g.StretchEffect, g.StretchType);
        DrawImage(canvas, ScreenImage(std::move(background)), 0, 0);
    } else {
        const skin::TRect& c = skin_.geometry.SkinClientRect;
        const skin::TRect& s = skin_.geometry.SkinRect;
        TRect r = Rect(client.Left + c.Left, client.Top + c.Top, client.Right + c.Right - skin::RectWidth(s),
                       client.Bottom + c.Bottom - skin::RectHeight(s));
        canvas.Brush().SetColor(Color());
        if (r.Right > r.Left && r.Bottom > r.Top)
            canvas.FillRect(r);
    }
    if (framed)
        DrawMemoBorder(canvas);
    // A resize reaches the text rectangle this way: WM_SIZE invalidates the memo, and the repaint
    // that follows measures the client area again.
    AdjustTextRect();
}

int TskSkinMemo::VisibleLineCount() const {
    TBitmap probe(1, 1, pf32bit);
    probe.Canvas().Font().Assign(Font());
    // Measured on a throwaway bitmap with the memo's font. Only whole lines count: a client height
    // of 100 with lines of 16 gives 6.
    const int h = probe.Canvas().TextHeight("Wq");
    return h > 0 ? ClientHeight() / h : 1;
}

TColor TskSkinMemo::DisabledFontColor() const {
    if (!Skinned())
        return clGrayText;
    // The disabled colour comes from the skin's "edit" element, not from the memo's own; without
    // one it is the system grey.
    const auto* edit = dynamic_cast<const TskDataSkinEditControl*>(
        SkinElementAt(skinData_, FindSkinElement(skinData_, "edit")));
    return edit ? SkinColorToColor(edit->DisabledFontColor) : clGrayText;
}

void TskSkinMemo::DrawDisabledLines(TCanvas& c) {
    SetDisabledTextFont(c.Font(), *defaultFont_, Skinned() && useSkinFont_ ? &skin_.text.Font : nullptr,
                        DisabledFontColor(), skinData_);
    c.Brush().SetStyle(bsClear);
    const UINT align = Alignment() == taRightJustify ? DT_RIGHT
                       : Alignment() == taCenter     ? DT_CENTER
                                                     : DT_LEFT;
    // At least 1, so that r.Top advances: at 0 the remaining lines would all be drawn on the same
    // spot.
    const int lineHeight = std::max(c.TextHeight("Wq"), 1);
    // textRect_ is empty for a memo without a border, which then uses the whole client area.
    TRect r = textRect_.Right > textRect_.Left ? textRect_ : ClientRect();
    // Every line that shows, the last one too.
    const int first = static_cast<int>(Perform(EM_GETFIRSTVISIBLELINE));
    TStrings& lines = Lines();
    for (int i = first; i < lines.Count() && r.Top < r.Bottom; ++i) {
        TRect line = r;
        c.DrawText(lines[i], line, align | DT_NOPREFIX);
        r.Top += lineHeight;
    }
}

// --- scroll bars ------------------------------------------------------------------------

void TskSkinMemo::SyncBar(TskSkinScrollBar* bar, int which) {
    if (!bar)
        return;
    if (!Enabled()) {
        bar->SetEnabled(false);
        return;
    }
    TScrollInfo info;
    info.fMask = SIF_ALL;
    GetScrollInfo(Handle(), which, info);
    // One rule for both bars: a page smaller than the whole range scrolls.
    if (static_cast<int>(info.nPage) < info.nMax + 1) {
        bar->SetRange(0, info.nMax, info.nPos, static_cast<int>(info.nPage));
        bar->SetEnabled(true);
    } else {
        bar->SetRange(0, 0, 0, 0);
        bar->SetEnabled(false);
    }
}

void TskSkinMemo::SyncScrollBars() {
    SyncBar(vScrollBar_, SB_VERT);
    SyncBar(hScrollBar_, SB_HORZ);
}

void TskSkinMemo::BarChanged(UINT message, TskSkinScrollBar* bar) {
    if (!bar)
        return;
    // WParam carries the scroll code in its low word and the position in its high word. The
    // message goes through WndProc, which then reads the native position back into the bars.
    SendMessage(Handle(), message, MakeLParam(SB_THUMBPOSITION, bar->Position()), 0);
    Invalidate();
}

// --- context menu ----------------------------------------------------------------------------

std::vector<TskEditMenuItem> TskSkinMemo::ContextMenuItems() const {
    TskEditMenuState s;
    s.CanUndo = CanUndo();
    s.HasSelection = SelLength() > 0;
    s.ReadOnly = readOnly_;
    s.ClipboardHasText = TClipboard().HasText();
    // An empty memo counts as fully selected, since both strings are empty.
    s.AllSelected = SelText() == Text();
    return BuildEditMenuItems(s, skinData_ ? skinData_->ResourceStrData() : nullptr);
}

void TskSkinMemo::PopupContextMenu(const std::vector<TskEditMenuItem>& items, TPoint screen) {
    contextMenu_.Popup(items, screen);
}

// --- messages ----------------------------------------------------------------------------------

void TskSkinMemo::Change() {
    TMemo::Change();
    SyncScrollBars();
    Invalidate();
}

// Returns true when the message is finished here and TMemo must not see it.
bool TskSkinMemo::Handled(TMessage& m) {
    switch (m.Msg) {
        case WM_NCHITTEST:
            // The whole window answers as client area, and the hit test doubles as the sign that
            // the pointer has come in.
            m.Result = HTCLIENT;
            SetMouseIn(true);
            return true;
        case WM_TIMER:
            if (m.WParam != kHoverTimer)
                return false;
            if (WindowFromPoint(GetCursorPos()) != Handle())
                SetMouseIn(false);
            return true;
        case WM_ERASEBKGND:
            PaintOnDC(reinterpret_cast<HDC>(m.WParam), [this](TCanvas& c) { DrawMemoBackground(c); });
            m.Result = 1;
            return true;
        case WM_PAINT:
            // Drawn here only when disabled and given a DC in WParam; otherwise the native control
            // paints its own text.
            if (Enabled() || !m.WParam)
                return false;
            PaintOnDC(reinterpret_cast<HDC>(m.WParam), [this](TCanvas& c) { DrawDisabledLines(c); });
            return true;
        case WM_MOUSEWHEEL: {
            // The wheel delta is the signed high word: 0xFF88 becomes -120 and scrolls down. One
            // message moves one line, whatever the size of the delta.
            const auto delta = static_cast<std::int16_t>(HiWord(static_cast<std::uintptr_t>(m.WParam)));
            Perform(WM_VSCROLL, delta <= 0 ? SB_LINEDOWN : SB_LINEUP, 0);
            Invalidate();
            m.Result = 1;
            return true;
        }
        case WM_SKINMENU_COMMAND:
            contextMenu_.CommandDone();
            return true;
        case WM_CONTEXTMENU:
            if (PopupMenu())
                return false;
            PopupContextMenu(ContextMenuItems(), ContextMenuPoint(*this, m.LParam));
            return true;
        case kPaintBackgroundQuery:
            // The sender supplies the DC to paint on; without one the message ends here with
            // m.Result unchanged.
            if (m.WParam) {
                PaintOnDC(reinterpret_cast<HDC>(m.WParam), [this](TCanvas& c) { DrawMemoBackground(c); });
                m.Result = kPaintBackgroundAnswer;
            }
            return true;
        default:
            return false;
    }
}

// Repeated hit tests return at once, so one visit starts one timer and raises one enter event. A
// focused memo already has the active colours, so they change here only without focus.
void TskSkinMemo::SetMouseIn(bool value) {
    if (value == mouseIn_)
        return;
    mouseIn_ = value;
    if (value)
        SetTimer(Handle(), kHoverTimer, kHoverInterval);
    else
        KillTimer(Handle(), kHoverTimer);
    if (!Focused()) {
        StateColors(value);
        Invalidate();
    }
    TNotifyEvent& event = value ? OnMouseEnter : OnMouseLeave;
    if (event)
        event(this);
}

void TskSkinMemo::WndProc(TMessage& m) {
    if (readOnly_ && RefusedWhileReadOnly(m))
        return;
    // Enter and leave come from the pointer's hit tests and a timer (the
    // text's own window sees the pointer first): one pair each time.
    if (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE) {
        SetMouseIn(m.Msg == CM_MOUSEENTER);
        return;
    }
    if (Handled(m))
        return;
    // DrawDisabledLines takes no account of a horizontal scroll, so the native position is brought
    // to 0 to match. This runs before TMemo handles the change.
    if (m.Msg == CM_ENABLEDCHANGED)
        Perform(WM_HSCROLL, SB_THUMBPOSITION, 0);  // back to the left edge
    TMemo::WndProc(m);
    // The bars are read after TMemo has acted, when the native scroll state is up to date.
    switch (m.Msg) {
        case WM_CHAR:
        case WM_KEYDOWN:
        case WM_CUT:
        case WM_PASTE:
        case WM_CLEAR:
        case WM_UNDO:
        case WM_SETTEXT:
        case WM_SIZE:
        case WM_VSCROLL:
        case WM_HSCROLL:
        case CM_ENABLEDCHANGED:
            SyncScrollBars();
            Invalidate();
            break;
        case WM_LBUTTONDOWN:
            // Dragging a selection past the edge can scroll the text, so the moves and the release
            // that follow also update the bars.
            leftButtonDown_ = true;
            break;
        case WM_LBUTTONUP:
            if (leftButtonDown_)
                SyncScrollBars();
            leftButtonDown_ = false;
            break;
        case WM_MOUSEMOVE:
            if (leftButtonDown_)
                SyncScrollBars();
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // With the pointer inside, the active colours are already on and must stay when focus
            // goes; SetMouseIn takes them off once the pointer leaves.
            if (!mouseIn_) {
                StateColors(m.Msg == WM_SETFOCUS);
                Invalidate();
            }
            break;
        default:
            break;
    }
}

}  // namespace corvane

/*
 * Gives a list view the fonts and colours of a skin element and lets outside scroll bars replace
 * its own. The link to the bars runs both ways: UpdateScrollBars copies the view's scroll range
 * and position to them, and a bar's OnChange scrolls the view by the difference from the last
 * known position. scrollingFromBar_ stops the first direction while the second is at work, and
 * updatingBars_ stops a realignment from starting another one. The range is read again after
 * events that may have changed it, such as sizing, keys, item changes and painting.
 */
#include "Skin/Controls/SkinCustomListView.h"

#include "Platform/Gui/ScrollBars.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "Skin/Engine/Data/SkinStdControls.h"

namespace corvane {
namespace {

// Posted from the paint: the bars repaint at once when their range changes,
// which must not happen inside the view's own paint.
constexpr UINT kUpdateBarsAfterPaint = WM_USER + 0x7A1;
// Asked by a painter that draws skinned controls into its own device
// context: the header into WParam's context, and whether the view is one of
// the skinned controls.
constexpr UINT kPaintHeaderToDC = 0xB1C8;
constexpr LRESULT kSkinnedAnswer = 12851;

}  // namespace

TskSkinCustomListView::TskSkinCustomListView(TComponent* owner)
    : TCustomListView(owner), defaultFont_(std::make_unique<TFont>()) {
    SetDefaultElementFont(*defaultFont_);
    Font().Assign(*defaultFont_);
    RecreateWnd();
}

TskSkinCustomListView::~TskSkinCustomListView() {
    ReleaseHeader();
}

void TskSkinCustomListView::CreateParams(TCreateParams& params) {
    TCustomListView::CreateParams(params);
    // The outside skinned bars stand in for the view's own.
    params.Style &= ~(WS_HSCROLL | WS_VSCROLL);
}

// --- skin ---------------------------------------------------------------------

void TskSkinCustomListView::SetSkinData(TskSkinData* value) {
    skinData_ = value;
    // Null or empty skin data is only stored; the current look stays until ChangeSkinData runs.
    if (value && !value->Empty())
        ChangeSkinData();
}

void TskSkinCustomListView::SetDefaultFont(const TFont& value) {
    defaultFont_->Assign(value);
    // An index of -1 means that no skin element is in use. Otherwise the new default waits for the
    // next ChangeSkinData.
    if (elementIndex_ == -1)
        Font().Assign(value);
}

void TskSkinCustomListView::SetDefaultColor(TColor value) {
    defaultColor_ = value;
    if (elementIndex_ == -1)
        SetColor(value);
}

void TskSkinCustomListView::SetDrawSkin(bool value) {
    drawSkin_ = value;
    // This replaces an OnCustomDrawItem handler assigned earlier.
    if (value)
        OnCustomDrawItem = [this](TCustomListView*, TListItem* item, TCustomDrawState state,
                                  bool& defaultDraw) { SkinDrawItem(item, state, defaultDraw); };
}

void TskSkinCustomListView::ChangeSkinData() {
    elementIndex_ = FindSkinElement(skinData_, skinDataName_);
    // If the index is valid but the element is of another type, the cast gives null and neither
    // branch below runs, so font and colours stay as they were.
    const auto* e = dynamic_cast<const TskDataSkinListView*>(SkinElementAt(skinData_, elementIndex_));
    if (elementIndex_ == -1) {
        SetColor(defaultColor_);
        Font().Assign(*defaultFont_);
    } else if (e) {
        // Both colours are kept in locals because the grid line colour is mixed from them: a
        // channel of 0 in the text and 240 in the background goes through 120 and 180 to 210.
        const TColor text = SkinColorToColor(e->FontColor);
        const TColor back = SkinColorToColor(e->BGColor);
        if (useSkinFont_) {
            Font().SetName(e->FontName);
            Font().SetStyle(e->FontStyle);
            Font().SetHeight(e->FontHeight);
        } else {
            Font().Assign(*defaultFont_);
        }
        Font().SetColor(text);
        SetColor(back);
        // The grid lines: the text colour three times halved towards the background.
        lineColor_ = skin::MiddleColor(skin::MiddleColor(skin::MiddleColor(text, back), back), back);
    }
    // Set after the branches, since assigning the default font would overwrite it.
    Font().SetCharset(SkinCharset(skinData_, *defaultFont_));
    UpdateScrollBars();
    for (TskSkinScrollBar* bar : {vScrollBar_, hScrollBar_})
        if (bar)
            bar->SetAlign(bar->Align());
    if (ViewStyle() == vsReport)
        InvalidateHeader();
}

// --- messages -----------------------------------------------------------------

void TskSkinCustomListView::WndProc(TMessage& m) {
    // Windows sends this notification when a child window is created, with the child's handle in
    // LParam. The class name tells the header from other children, such as the caption editor.
    if (m.Msg == WM_PARENTNOTIFY && LoWord(m.WParam) == WM_CREATE && ShowColumnHeaders()) {
        auto* child = FindControl(reinterpret_cast<HWND>(m.LParam));
        if (child && child->ClassName() == "SysHeader32")
            SubclassHeader(child->Handle());
    }
    // The view's private messages are answered here and do not reach the base class.
    if (m.Msg == kUpdateBarsAfterPaint) {
        UpdateScrollBars();
        return;
    }
    if (m.Msg == CM_BSF_PAINTTODC) {
        m.Result = kSkinnedAnswer;
        return;
    }
    if (m.Msg == kPaintHeaderToDC) {
        if (header_ && m.WParam)
            PaintHeader(reinterpret_cast<HDC>(m.WParam));
        return;
    }
    // The base class goes first, so that the scroll range already reflects the message when the
    // bars read it.
    TCustomListView::WndProc(m);
    switch (m.Msg) {
        case WM_SIZE:
            if (Items().Count() > 0)
                UpdateScrollBars();
            if (ViewStyle() == vsReport)
                InvalidateHeader();
            break;
        case WM_PAINT:
            PostMessage(Handle(), kUpdateBarsAfterPaint, 0, 0);
            break;
        // Keys and the end of a mouse action can scroll the view without an item changing, so
        // Change alone would miss them.
        case WM_KEYDOWN:
        case WM_LBUTTONUP:
            UpdateScrollBars();
            break;
        default:
            break;
    }
}

void TskSkinCustomListView::PaintWindow(HDC dc) {
    TCustomListView::PaintWindow(dc);
    // The grid lines and the skinned rows leave a line under the header that
    // belongs to neither; the view's colour covers it.
    if (ViewStyle() != vsReport || !header_ || !(GridLines() || drawSkin_))
        return;
    // The canvas borrows the device context being painted. With a header 17 pixels high the fill
    // covers just the line at Y 17, the first one below it.
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.Brush().SetColor(Color());
    const int y = header_->Height();
    canvas.FillRect(Rect(0, y, Width(), y + 1));
}

void TskSkinCustomListView::Change(TListItem* item, TItemChange change) {
    TCustomListView::Change(item, change);
    UpdateScrollBars();
}

void TskSkinCustomListView::Notification(TComponent* component, TOperation operation) {
    TCustomListView::Notification(component, operation);
    if (operation != opRemove)
        return;
    // The bars and the header are owned elsewhere or may go first, so their pointers are cleared
    // here before later calls can use them. The saved window procedure is dropped with the header
    // it belongs to.
    if (component == vScrollBar_)
        vScrollBar_ = nullptr;
    if (component == hScrollBar_)
        hScrollBar_ = nullptr;
    if (component == header_) {
        header_ = nullptr;
        headerOldProc_ = nullptr;
    }
}

void TskSkinCustomListView::CMVisibleChanged(TMessage& m) {
    TCustomListView::CMVisibleChanged(m);
    // Showing the view shows both bars at first; the next UpdateScrollBars decides from the range
    // whether each one stays.
    for (TskSkinScrollBar* bar : {vScrollBar_, hScrollBar_})
        if (bar)
            bar->SetVisible(Visible());
}

// --- outside bars -------------------------------------------------------------

void TskSkinCustomListView::SetVScrollBar(TskSkinScrollBar* bar) {
    // A bar that is replaced no longer needs to report its destruction to this view. The same bar
    // set again keeps its registration.
    if (vScrollBar_ && vScrollBar_ != bar)
        vScrollBar_->RemoveFreeNotification(this);
    vScrollBar_ = bar;
    if (bar) {
        bar->FreeNotification(this);
        bar->SetEnabled(true);
        // The bar starts hidden, and the UpdateScrollBars call at the end shows it if the range
        // needs it.
        bar->SetVisible(false);
        bar->OnChange = [this](TObject*) { VerticalBarChanged(); };
    }
    UpdateScrollBars();
}

void TskSkinCustomListView::SetHScrollBar(TskSkinScrollBar* bar) {
    if (hScrollBar_ && hScrollBar_ != bar)
        hScrollBar_->RemoveFreeNotification(this);
    hScrollBar_ = bar;
    if (bar) {
        bar->FreeNotification(this);
        bar->SetEnabled(true);
        bar->SetVisible(false);
        bar->OnChange = [this](TObject*) { HorizontalBarChanged(); };
    }
    UpdateScrollBars();
}

// The first item stands for all of them. An empty view gives 0, so callers that divide by a size
// or use it as a step must guard against it.
int TskSkinCustomListView::ItemZeroHeight() {
    if (Items().Count() == 0)
        return 0;
    const TRect r = Items()[0]->DisplayRect(drBounds);
    return r.Bottom - r.Top;
}

int TskSkinCustomListView::ItemZeroWidth() {
    if (Items().Count() == 0)
        return 0;
    const TRect r = Items()[0]->DisplayRect(drBounds);
    return r.Right - r.Left;
}

void TskSkinCustomListView::UpdateScrollBars() {
    // While a bar is scrolling the view, writing the range back would move that bar under the
    // user's hand. A view of 5 pixels or less in either direction is too small to measure.
    if (scrollingFromBar_ || Width() <= 5 || Height() <= 5)
        return;
    bool changed = false;
    if (vScrollBar_)
        UpdateVerticalBar(changed);
    if (hScrollBar_)
        UpdateHorizontalBar(changed);
    if (vScrollBar_ && hScrollBar_ && hScrollBar_->Both() != vScrollBar_->Visible())
        hScrollBar_->SetBoth(vScrollBar_->Visible());
    // An aligned view has to give up or regain the room of a bar that appeared or vanished.
    // Realigning can resize the view and so lead back here through WM_SIZE; the flag keeps that
    // inner call from realigning again.
    if (changed && Align() != alNone && Parent() && !updatingBars_) {
        updatingBars_ = true;
        Parent()->Realign();
        updatingBars_ = false;
    }
}

// Only ever sets changed and never clears it, so one flag can collect the result for both bars. A
// hidden view keeps its bars hidden whatever the range says.
void TskSkinCustomListView::SetBarShown(TskSkinScrollBar* bar, bool shown, bool& changed) {
    shown = shown && Visible();
    if (bar->Visible() == shown)
        return;
    changed = true;
    // The old value is restored instead of false, because this can run inside a realignment that
    // has already set the flag.
    const bool was = updatingBars_;
    updatingBars_ = true;
    bar->SetVisible(shown);
    updatingBars_ = was;
}

void TskSkinCustomListView::UpdateVerticalBar(bool& changed) {
    TScrollInfo info;
    info.fMask = SIF_ALL;
    GetScrollInfo(Handle(), SB_VERT, info);
    bool shown = false;
    int page = 0, small = 1, large = 1;
    switch (ViewStyle()) {
        case vsIcon:
        case vsSmallIcon:
            // In the icon styles the range is in pixels, so it is compared with the window's
            // height, and one step is half an item but at least 1.
            shown = Height() < info.nMax;
            page = Height();
            small = large = std::max(ItemZeroHeight() / 2, 1);
            break;
        // The list style scrolls sideways only, so the vertical bar stays hidden.
        case vsList:
            break;
        case vsReport: {
            // The report style counts in rows and nMax is the last row's index. With 25 rows nMax
            // is 24, and if 20 fit on a page, 20 < 25 shows the bar.
            const int perPage = int(Perform(LVM_GETCOUNTPERPAGE, 0, 0));
            shown = perPage < info.nMax + 1;
            page = perPage;
            large = std::max(perPage, 1);
            break;
        }
    }
    SetBarShown(vScrollBar_, shown, changed);
    if (vScrollBar_->Visible()) {
        vScrollBar_->SetRange(info.nMin, info.nMax, info.nPos, page);
        vScrollBar_->SetSmallChange(small);
        vScrollBar_->SetLargeChange(large);
    }
    // Read back from the bar rather than from info, so the next delta starts from the position the
    // bar really holds.
    lastVPos_ = vScrollBar_->Position();
}

void TskSkinCustomListView::UpdateHorizontalBar(bool& changed) {
    TScrollInfo info;
    info.fMask = SIF_ALL;
    GetScrollInfo(Handle(), SB_HORZ, info);
    bool shown = false;
    int page = 0, small = 1, large = 1;
    switch (ViewStyle()) {
        case vsIcon:
        case vsSmallIcon:
            shown = Width() < info.nMax;
            page = Width();
            small = large = std::max(ItemZeroHeight() / 2, 1);
            break;
        case vsList: {
            // The list style fills columns, so the bar is needed when not all items fit on a page.
            // Its page is the number of whole columns: a view 400 wide with items 120 wide gives
            // 3.
            const int perPage = int(Perform(LVM_GETCOUNTPERPAGE, 0, 0));
            shown = perPage < Items().Count();
            const int w = ItemZeroWidth();
            page = w > 0 ? Width() / w : 1;
            break;
        }
        case vsReport:
            shown = Width() < info.nMax;
            page = Width();
            break;
    }
    SetBarShown(hScrollBar_, shown, changed);
    if (hScrollBar_->Visible()) {
        hScrollBar_->SetRange(info.nMin, info.nMax, info.nPos, page);
        hScrollBar_->SetSmallChange(small);
        hScrollBar_->SetLargeChange(large);
    }
    lastHPos_ = hScrollBar_->Position();
}

void TskSkinCustomListView::VerticalBarChanged() {
    if (!vScrollBar_)
        return;
    scrollingFromBar_ = true;
    const int pos = vScrollBar_->Position();
    const int delta = pos - lastVPos_;
    const bool byRows = ViewStyle() == vsList || ViewStyle() == vsReport;
    // LVM_SCROLL expects pixels here, while the bar counts rows in the report style. Moving from
    // 10 to 13 with rows 18 high scrolls by 3 * 18 = 54; in the icon styles the delta is already
    // in pixels.
    Perform(LVM_SCROLL, 0, byRows ? delta * ItemZeroHeight() : delta);
    lastVPos_ = pos;
    scrollingFromBar_ = false;
}

void TskSkinCustomListView::HorizontalBarChanged() {
    if (!hScrollBar_)
        return;
    scrollingFromBar_ = true;
    const int pos = hScrollBar_->Position();
    const int delta = pos - lastHPos_;
    if (ViewStyle() == vsList) {
        // The list style moves one column per line message, so a move from 5 to 2 sends
        // SB_LINELEFT three times. The other styles pass the pixel delta in a single call.
        for (int i = 0; i < std::abs(delta); ++i)
            Perform(WM_HSCROLL, delta < 0 ? SB_LINELEFT : SB_LINERIGHT, 0);
    } else {
        Perform(LVM_SCROLL, delta, 0);
    }
    // Stored before the guard is lifted, so the next change is measured from the position just
    // reached.
    lastHPos_ = pos;
    scrollingFromBar_ = false;
}

}  // namespace corvane

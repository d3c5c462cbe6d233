/*
 * Wraps an inner list box in a skinned or plain frame and gives it scroll bars of its own. Changes
 * to items, columns, size or skin lead to UpdateScrollBars, which creates or frees the bars as
 * needed; showing or hiding one runs UpdateLayout, which fits the inner list into what is left.
 * vScrollBar_ is the main bar and lies along the bottom when the list has columns, while
 * hScrollBar_ scrolls wide text in a list without columns. The inner list's mouse and key events
 * are handed on to the OnListBox handlers.
 */
#include "Skin/BoxControls/SkinListBox.h"

#include <algorithm>
#include <utility>

#include "Platform/Gui/ScrollBars.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "Skin/Engine/Data/SkinBoxControls.h"

namespace corvane {

namespace {

// Plain bars are placed 20 pixels from the edge, so a thickness of 19 leaves one pixel for the
// frame.
constexpr int kPlainBarSize = 19;
constexpr int kPlainBothMarkerWidth = 19;

// Only a change repaints the bar.
void SyncBar(TskSkinScrollBar& bar, int min, int max, int position, int page) {
    if (bar.Min() != min || bar.Max() != max || bar.Position() != position || bar.PageSize() != page)
        bar.SetRange(min, max, position, page);
}

// Null when there is no element at the index or when it is of another kind. The control then uses
// its plain look even though a skin is set.
const TskDataSkinListBox* ListElement(const TskSkinData* skin, int index) {
    return dynamic_cast<const TskDataSkinListBox*>(SkinElementAt(skin, index));
}

}  // namespace

TskSkinCustomListBox::TskSkinCustomListBox(TComponent* owner)
    : TskSkinCustomControl(owner), defaultCaptionFont_(std::make_unique<TFont>()) {
    SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csOpaque | csDoubleClicks);
    // The inner list and the bars cover the client part: only the frame is the control's.
    SetPaintClientPart(false);
    SetDirectClientPaint(false);
    defaultCaptionFont_->SetName("Arial");
    defaultCaptionFont_->SetHeight(14);
    // The font matters to the picture just for the plain caption, so other cases need no repaint.
    defaultCaptionFont_->OnChange = [this](TObject*) {
        if (!Skinned() && captionMode_)
            Invalidate();
    };
    Font().SetName("Arial");
    Font().SetHeight(14);
    Font().SetColor(clWindowText);
    listBox_ = new TskListBox(this);
    listBox_->SetSkinListBox(this);
    listBox_->SetStyle(lbOwnerDrawFixed);
    listBox_->SetItemHeight(defaultItemHeight_);
    listBox_->SetParent(this);
    // Set after the inner list exists and has its parent, so that the layout run from SetBounds
    // reaches it.
    SetBounds(Left(), Top(), 120, 120);
    SetSkinDataName("listbox");
}

TskSkinCustomListBox::~TskSkinCustomListBox() {
    StopTimer();
    // The inner list may outlive this destructor body as an owned component, so its link back is
    // cut first. Notification may already have cleared the pointer.
    if (listBox_)
        listBox_->SetSkinListBox(nullptr);
}

bool TskSkinCustomListBox::ListSkinned() const {
    return Skinned() && ListElement(SkinData(), ElementIndex()) != nullptr;
}

// Gives no look when the element is missing and also when it has no item pictures, so callers need
// one test for both.
std::optional<TskItemLook> TskSkinCustomListBox::SkinItemLook() const {
    const TskDataSkinListBox* e = ListSkinned() ? ListElement(SkinData(), ElementIndex()) : nullptr;
    if (!e)
        return std::nullopt;
    TskItemLook look = ReadItemLook(*e, *SkinData());
    if (!look.HasPictures())
        return std::nullopt;
    return look;
}

void TskSkinCustomListBox::SetBounds(int left, int top, int width, int height) {
    TskSkinCustomControl::SetBounds(left, top, width, height);
    // The list is null until the constructor has made it and again once Notification has seen it
    // removed.
    if (!listBox_)
        return;
    // The layout comes first because the scroll bars are worked out from the inner list's new
    // size.
    UpdateLayout();
    UpdateScrollBars();
    if (!ListSkinned())
        Invalidate();
}

void TskSkinCustomListBox::SetItems(const TStrings& items) {
    listBox_->SetItems(items);
    UpdateScrollBars();
}

void TskSkinCustomListBox::SetColumns(int value) {
    // The main bar changes direction with the columns: it comes back of the right kind.
    if (vScrollBar_ && (value > 0) != (Columns() > 0))
        HideVScrollBar();
    listBox_->SetColumns(value);
    UpdateScrollBars();
}

void TskSkinCustomListBox::SetSorted(bool value) {
    // The re-sorted items come back through the add messages and bring the bar back when needed.
    if (vScrollBar_)
        HideVScrollBar();
    listBox_->SetSorted(value);
}

void TskSkinCustomListBox::SetTabWidths(const std::vector<std::string>& value) {
    tabWidths_ = value;
    if (!tabWidths_.empty())
        listBox_->Invalidate();
}

void TskSkinCustomListBox::SetHorizontalExtent(bool value) {
    horizontalExtent_ = value;
    UpdateScrollBars();
}

void TskSkinCustomListBox::SetRowCount(int value) {
    rowCount_ = value;
    // A row count sets the control's height to fit that many rows; 0 leaves the height as it is.
    if (rowCount_ != 0)
        SetBounds(Left(), Top(), Width(), CalcHeight(rowCount_));
    UpdateScrollBars();
}

void TskSkinCustomListBox::SetImages(TCustomImageList* value) {
    // The notification is moved from the old list to the new one, so that images_ is cleared when
    // the image list is destroyed first.
    if (images_)
        images_->RemoveFreeNotification(this);
    images_ = value;
    if (images_)
        images_->FreeNotification(this);
    listBox_->Invalidate();
}

void TskSkinCustomListBox::SetImageIndex(int value) {
    imageIndex_ = value;
    listBox_->Invalidate();
}

void TskSkinCustomListBox::Notification(TComponent* component, TOperation operation) {
    TskSkinCustomControl::Notification(component, operation);
    if (operation != opRemove)
        return;
    // Each pointer is dropped when its component goes, whoever destroyed it, since later calls
    // test these pointers for null.
    if (component == images_)
        images_ = nullptr;
    if (component == listBox_) {
        listBox_->SetSkinListBox(nullptr);
        listBox_ = nullptr;
    }
    if (component == vScrollBar_)
        vScrollBar_ = nullptr;
    if (component == hScrollBar_)
        hScrollBar_ = nullptr;
}

void TskSkinCustomListBox::SetCaptionMode(bool value) {
    captionMode_ = value;
    // The caption takes space in the plain layout alone; with a skin the list's place comes from
    // the element's client rectangle.
    if (!ListSkinned()) {
        UpdateLayout();
        Invalidate();
    }
}

void TskSkinCustomListBox::SetDefaultCaptionHeight(int value) {
    defaultCaptionHeight_ = value;
    if (!ListSkinned() && captionMode_) {
        UpdateLayout();
        Invalidate();
    }
}

void TskSkinCustomListBox::SetAlignment(TAlignment value) {
    if (alignment_ == value)
        return;
    alignment_ = value;
    if (captionMode_)
        Invalidate();
}

void TskSkinCustomListBox::SetShowCaptionButtons(bool value) {
    if (showCaptionButtons_ == value)
        return;
    showCaptionButtons_ = value;
    Invalidate();
}

void TskSkinCustomListBox::SetDefaultItemHeight(int value) {
    defaultItemHeight_ = value;
    // With a skin that sets the item height the value is just stored; ChangeSkinData applies it
    // when the skin's element is gone.
    if (!ListSkinned() || !useSkinItemHeight_)
        listBox_->SetItemHeight(value);
}

void TskSkinCustomListBox::CMTextChanged(TMessage& m) {
    TskSkinCustomControl::CMTextChanged(m);
    if (captionMode_)
        Invalidate();
}

void TskSkinCustomListBox::DefaultFontChanged() {
    if (!ListSkinned())
        Font().Assign(DefaultFont());
}

// --- layout ------------------------------------------------------------------------

int TskSkinCustomListBox::CalcHeight(int rows) const {
    // Rows plus everything around them. With a skin that is the element less its client part: 100
    // high with a client of 80 and five rows of 16 gives 100. The plain frame takes 4, so the same
    // rows without a caption need 84.
    int h;
    if (ListSkinned())
        h = geometry_.SkinRect.Height() + rows * listBox_->ItemHeight() - geometry_.SkinClientRect.Height();
    else
        h = rows * listBox_->ItemHeight() + 4 + (captionMode_ ? defaultCaptionHeight_ : 0);
    // The horizontal bar covers the bottom of the list, so its height is added to keep the
    // requested rows visible.
    if (hScrollBar_)
        h += hScrollBar_->Height();
    return h;
}

// Places the horizontal bar first, because its height shortens both the main bar and the list,
// then the main bar, and gives the inner list the rest.
void TskSkinCustomListBox::UpdateLayout() {
    const bool skinned = ListSkinned();
    int captionBottom = 1;
    if (skinned) {
        // Right and bottom keep their distance from the element's edges: with an element 100 wide
        // and a client right of 95, a control 200 wide gets 195.
        const skin::TRect& cl = geometry_.SkinClientRect;
        listRect_ = Rect(cl.Left, cl.Top, cl.Right + Width() - geometry_.SkinRect.Width(),
                         cl.Bottom + Height() - geometry_.SkinRect.Height());
    } else if (captionMode_) {
        captionBottom = defaultCaptionHeight_;
    }
    int hBarHeight = 0;
    // With columns the main bar takes the bottom edge, so this bar is placed just when there are
    // none.
    if (Columns() == 0 && hScrollBar_ && hScrollBar_->Visible()) {
        if (skinned) {
            hScrollBar_->SetBounds(listRect_.Left, listRect_.Bottom - hScrollBar_->Height(),
                                   listRect_.Width(), hScrollBar_->Height());
            hBarHeight = hScrollBar_->Height();
        } else {
            hScrollBar_->SetBounds(1, Height() - 20, Width() - 2, kPlainBarSize);
            // One less than the bar, to balance the 2 taken off for the list below. At a height of
            // 120 the bar starts at 100 and the list ends at 120 - 18 - 2 = 100.
            hBarHeight = hScrollBar_->Height() - 1;
        }
    }
    TskSkinScrollBar* v = vScrollBar_ && vScrollBar_->Visible() ? vScrollBar_ : nullptr;
    if (!skinned) {
        // No columns: the bar stands at the right edge, under the caption, and the list ends where
        // it begins.
        if (v && Columns() <= 0) {
            v->SetBounds(Width() - 20, captionBottom, kPlainBarSize,
                         Height() - captionBottom - hBarHeight - 1);
            listBoxRect_ = Rect(2, captionBottom + 1, v->Left(), Height() - hBarHeight - 2);
        } else if (v) {
            v->SetBounds(1, Height() - 20, Width() - 2, kPlainBarSize);
            listBoxRect_ = Rect(2, captionBottom + 1, Width() - 2, v->Top());
        } else {
            listBoxRect_ = Rect(2, captionBottom + 1, Width() - 2, Height() - 2 - hBarHeight);
        }
    } else if (v && Columns() <= 0) {
        // A skinned bar keeps its own thickness and is stretched along the edge alone.
        v->SetBounds(listRect_.Right - v->Width(), listRect_.Top, v->Width(),
                     listRect_.Height() - hBarHeight);
        listBoxRect_ =
            Rect(listRect_.Left, listRect_.Top, listRect_.Right - v->Width(), listRect_.Bottom - hBarHeight);
    } else if (v) {
        v->SetBounds(listRect_.Left, listRect_.Bottom - v->Height(), listRect_.Width(), v->Height());
        listBoxRect_ = Rect(listRect_.Left, listRect_.Top, listRect_.Right, listRect_.Bottom - v->Height());
    } else {
        listBoxRect_ = Rect(listRect_.Left, listRect_.Top, listRect_.Right, listRect_.Bottom - hBarHeight);
    }
    // A control smaller than its frame and bars would give negative sizes here.
    listBox_->SetBounds(listBoxRect_.Left, listBoxRect_.Top, std::max(0, listBoxRect_.Width()),
                        std::max(0, listBoxRect_.Height()));
}

// --- scroll bars -------------------------------------------------------------------

void TskSkinCustomListBox::UpdateScrollBars() {
    if (!listBox_)
        return;
    // The horizontal bar is settled first: showing or hiding it changes the inner list's height,
    // from which the main bar's rows are counted.
    if (Columns() < 1) {
        UpdateHScrollBar();
        // When the row count equals the number of items the control was sized to show them all, so
        // no main bar is wanted. The helpers return true when the bar is needed; otherwise control
        // falls through to hiding it.
        if ((rowCount_ < 1 || rowCount_ != listBox_->Count()) && UpdateSingleColumnVBar())
            return;
    } else if (UpdateColumnsVBar()) {
        return;
    }
    if (vScrollBar_ && vScrollBar_->Visible())
        HideVScrollBar();
}

void TskSkinCustomListBox::UpdateHScrollBar() {
    // A size change in the middle of ChangeSkinData takes the bar away. The closing
    // UpdateScrollBars brings it back if the text is still too wide.
    if (!horizontalExtent_ || skinChanging_) {
        if (hScrollBar_ && hScrollBar_->Visible())
            HideHScrollBar();
        return;
    }
    // Widths are measured with the inner list's font, over all items on each update, so the cost
    // grows with the list.
    TCanvas& c = listBox_->Canvas();
    c.Font().Assign(listBox_->Font());
    int maxWidth = 0;
    for (int i = 0; i < listBox_->Count(); ++i)
        maxWidth = std::max(maxWidth, GetItemTextWidth(i, c));
    const int available = AvailableTextWidth();
    if (available < maxWidth) {
        if (!hScrollBar_)
            ShowHScrollBar();
        // The old position is kept, so the text does not jump back when an item is added.
        SyncBar(*hScrollBar_, 0, maxWidth, hScrollBar_->Position(), available);
        // One step is the width of a digit.
        hScrollBar_->SetSmallChange(c.TextWidth("0"));
        hScrollBar_->SetLargeChange(c.TextWidth("0"));
    } else if (hScrollBar_ && hScrollBar_->Visible()) {
        HideHScrollBar();
    }
}

// With a skin, the margins between the item and its text rectangle are taken off: a list of 200
// with an item 100 wide and a text part of 90 leaves 190. Images take their width and 4 pixels
// more.
int TskSkinCustomListBox::AvailableTextWidth() const {
    int available = listBox_->Width() - 4;
    if (const TskDataSkinListBox* e = ListSkinned() ? ListElement(SkinData(), ElementIndex()) : nullptr)
        available = listBox_->Width() + (e->ItemTextRect.Right - e->ItemTextRect.Left) -
                    (e->ItemRect.Right - e->ItemRect.Left);
    if (images_)
        available -= images_->Width() + 4;
    return available;
}

// Mirrors the inner list's own vertical scroll state in the main bar. Returns false when no bar is
// needed, leaving any existing bar for the caller to hide.
bool TskSkinCustomListBox::UpdateSingleColumnVBar() {
    TScrollInfo info{SIF_ALL};
    if (!GetScrollInfo(listBox_->Handle(), SB_VERT, info))
        return false;
    // Counts whole rows; the lower limit of 1 avoids a division by zero. A height of 100 with
    // items of 16 gives 6 rows, so the seventh item calls for a bar.
    const int rows = listBox_->Height() / std::max(listBox_->ItemHeight(), 1);
    if (!(info.nMin < info.nMax && info.nMax >= info.nPos && rows < listBox_->Count()))
        return false;
    if (!vScrollBar_)
        ShowVScrollBar();
    SyncBar(*vScrollBar_, info.nMin, info.nMax, info.nPos, rows);
    vScrollBar_->SetLargeChange(rows);
    return true;
}

// With columns the inner list scrolls sideways, so the horizontal scroll state is read and the
// page is the number of columns. Four rows in three columns hold 12 items; the bar appears from
// the thirteenth.
bool TskSkinCustomListBox::UpdateColumnsVBar() {
    TScrollInfo info{SIF_ALL};
    if (!GetScrollInfo(listBox_->Handle(), SB_HORZ, info))
        return false;
    const int rows = listBox_->Height() / std::max(listBox_->ItemHeight(), 1);
    if (!(info.nMin < info.nMax && info.nMax >= info.nPos && info.nMax >= Columns() &&
          rows * Columns() < listBox_->Count()))
        return false;
    if (!vScrollBar_)
        ShowVScrollBar();
    SyncBar(*vScrollBar_, info.nMin, info.nMax, info.nPos, Columns());
    return true;
}

TskSkinScrollBar* TskSkinCustomListBox::NewBar(TScrollBarKind kind) {
    auto* bar = new TskSkinScrollBar(this);
    bar->SetKind(kind);
    // A provisional size: UpdateLayout puts the bar in place.
    bar->SetBounds(0, 0, 20, 100);
    bar->SetRange(0, bar->Max(), 0, 0);
    return bar;
}

void TskSkinCustomListBox::ShowVScrollBar() {
    const TskDataSkinListBox* e = ListSkinned() ? ListElement(SkinData(), ElementIndex()) : nullptr;
    vScrollBar_ = NewBar(Columns() <= 0 ? sbVertical : sbHorizontal);
    vScrollBar_->OnChange = [this](TObject*) {
        const UINT msg = Columns() <= 0 ? WM_VSCROLL : WM_HSCROLL;
        // Scroll messages carry the request in the low word of WParam and the position in the high
        // word, which is the packing made here.
        listBox_->Perform(msg, MakeLParam(SB_THUMBPOSITION, vScrollBar_->Position()), 0);
    };
    vScrollBar_->SetSkinDataName(!e ? "" : Columns() <= 0 ? e->VScrollBarName : e->HScrollBarName);
    vScrollBar_->SetSkinData(SkinData());
    // The horizontal bar now shares the control with a main bar, so its name and corner marker
    // have to be chosen again.
    if (hScrollBar_)
        NameHScrollBar();
    vScrollBar_->SetParent(this);
    UpdateLayout();
    vScrollBar_->Show();
    Invalidate();
}

void TskSkinCustomListBox::ShowHScrollBar() {
    hScrollBar_ = NewBar(sbHorizontal);
    // The offset acts on how the items are drawn, so the inner list needs a repaint after each
    // move.
    hScrollBar_->OnChange = [this](TObject*) {
        listBox_->SetHorizontalOffset(hScrollBar_->Position());
        listBox_->Invalidate();
    };
    NameHScrollBar();
    hScrollBar_->SetParent(this);
    hScrollBar_->Show();
    UpdateLayout();
    Invalidate();
}

// The horizontal-extent bar marks the corner under the main bar when both show.
void TskSkinCustomListBox::NameHScrollBar() {
    const TskDataSkinListBox* e = ListSkinned() ? ListElement(SkinData(), ElementIndex()) : nullptr;
    const bool both = vScrollBar_ != nullptr;
    const std::string name = !e ? "" : both ? e->BothHScrollBarName : e->HScrollBarName;
    hScrollBar_->SetSkinDataName(name);
    hScrollBar_->SetBothSkinDataName(name);
    hScrollBar_->SetBoth(both);
    if (!e && both)
        hScrollBar_->SetBothMarkerWidth(kPlainBothMarkerWidth);
    hScrollBar_->SetSkinData(SkinData());
}

void TskSkinCustomListBox::HideVScrollBar() {
    // The pointer is cleared before the bar is freed, so the layout below no longer counts it.
    // Callers must make sure that there is a bar.
    TskSkinScrollBar* bar = std::exchange(vScrollBar_, nullptr);
    bar->Hide();
    bar->Free();
    UpdateLayout();
}

void TskSkinCustomListBox::HideHScrollBar() {
    // Without this the text would stay shifted with no bar left to bring it back.
    listBox_->SetHorizontalOffset(0);
    TskSkinScrollBar* bar = std::exchange(hScrollBar_, nullptr);
    bar->Hide();
    bar->Free();
    UpdateLayout();
    listBox_->Invalidate();
}

// --- skin --------------------------------------------------------------------------

void TskSkinCustomListBox::ChangeSkinData() {
    TskSkinCustomControl::ChangeSkinData();
    // Holds back the horizontal bar until item height, names and layout all belong to the new
    // skin.
    skinChanging_ = true;
    if (const TskDataSkinListBox* e = ListSkinned() ? ListElement(SkinData(), ElementIndex()) : nullptr) {
        // Item height comes before the sizes below, since CalcHeight multiplies it by the row
        // count.
        if (useSkinItemHeight_)
            listBox_->SetItemHeight(e->ItemRect.Bottom - e->ItemRect.Top);
    } else {
        listBox_->SetItemHeight(defaultItemHeight_);
        Font().Assign(DefaultFont());
    }
    // An existing bar is kept and given the new skin's name for its direction, or an empty one for
    // the plain look.
    if (vScrollBar_) {
        const TskDataSkinListBox* e = ListSkinned() ? ListElement(SkinData(), ElementIndex()) : nullptr;
        vScrollBar_->SetSkinDataName(!e ? "" : Columns() < 1 ? e->VScrollBarName : e->HScrollBarName);
        vScrollBar_->SetSkinData(SkinData());
    }
    if (hScrollBar_)
        NameHScrollBar();
    if (rowCount_ != 0)
        SetBounds(Left(), Top(), Width(), CalcHeight(rowCount_));
    UpdateLayout();
    skinChanging_ = false;
    // Runs after the flag is cleared, so that both bars are judged by the new measures.
    UpdateScrollBars();
    listBox_->Invalidate();
}

// --- the inner list's events -------------------------------------------------------

int TskSkinCustomListBox::GetItemTextWidth(int index, TCanvas& canvas) {
    return canvas.TextWidth(Items().Get(index));
}

// This and the handlers below pass the outer control as sender, so users do not deal with the
// inner list.
void TskSkinCustomListBox::ListBoxMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnListBoxMouseDown)
        OnListBoxMouseDown(this, button, shift, x, y);
}

void TskSkinCustomListBox::ListBoxMouseMove(TShiftState shift, int x, int y) {
    if (OnListBoxMouseMove)
        OnListBoxMouseMove(this, shift, x, y);
}

void TskSkinCustomListBox::ListBoxMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnListBoxMouseUp)
        OnListBoxMouseUp(this, button, shift, x, y);
}

void TskSkinCustomListBox::ListBoxClick() {
    if (OnListBoxClick)
        OnListBoxClick(this);
}

void TskSkinCustomListBox::ListBoxDblClick() {
    if (OnListBoxDblClick)
        OnListBoxDblClick(this);
}

// The key goes on by reference, so what a handler writes to it reaches the caller.
void TskSkinCustomListBox::ListBoxKeyDown(std::uint16_t& key, TShiftState shift) {
    if (OnListBoxKeyDown)
        OnListBoxKeyDown(this, key, shift);
}

void TskSkinCustomListBox::ListBoxKeyUp(std::uint16_t& key, TShiftState shift) {
    if (OnListBoxKeyUp)
        OnListBoxKeyUp(this, key, shift);
}

void TskSkinCustomListBox::ListBoxKeyPress(char16_t& key) {
    if (OnListBoxKeyPress)
        OnListBoxKeyPress(this, key);
}

// Sets passOn for every message and leaves the message itself untouched.
void TskSkinCustomListBox::ListBoxWProc(TMessage& /*m*/, bool& passOn) {
    passOn = true;
}

}  // namespace corvane

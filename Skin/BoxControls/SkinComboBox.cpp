/*
 * Runs a combo box whose items and index live in a popup list box, while the text is its own or
 * that of an optional inner edit. With the list closed, keys and wheel commit at once through
 * Select; with it open, arrows, page keys, wheel and mouse only move the list's highlight, and
 * CloseUp then commits it or returns to oldItemIndex_. A press opens the list and starts tracking:
 * MouseMove feeds TrackListBox, which highlights items or starts a scroll timer, and the release
 * ends in FinishTracking. listEntered_ tells a drag into the list from a plain click.
 */
#include "Skin/BoxControls/SkinComboBox.h"

#include <algorithm>

#include "Platform/Base/Text.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/ListItemText.h"
#include "Skin/BoxControls/SkCustomEdit.h"
#include "Skin/BoxControls/SkinPopupListBox.h"
#include "Skin/BoxControls/TrackEditValue.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {

namespace {

constexpr std::uintptr_t kScrollTimer = 1;
constexpr int kScrollInterval = 25;
constexpr std::uint32_t kSearchPause = 500;

std::uint32_t Now() {
    return TWindowSystem::Instance().Clock().TickCount();
}

// A typed character (of the basic plane) as UTF-8; half a surrogate pair gives nothing.
std::string Utf8Char(char16_t c) {
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    // Two bytes carry 5 and 6 bits, so U+00E9 becomes C3 A9; the three-byte form below carries 4,
    // 6 and 6, so U+4E2D becomes E4 B8 AD.
    if (c < 0x800)
        return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    if (c >= 0xD800 && c < 0xE000)
        return {};
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

}  // namespace

TskSkinCustomComboBox::TskSkinCustomComboBox(TComponent* owner) : TskSkinCustomControl(owner) {
    SetTabStop(true);
    // csCaptureMouse keeps moves coming while the button is held outside the box, which dragging
    // from the box into the list depends on.
    SetControlStyle(csAcceptsControls | csCaptureMouse | csOpaque | csDoubleClicks);
    Font().SetName("Arial");
    Font().SetHeight(14);
    Font().SetColor(clWindowText);
    SetBounds(Left(), Top(), 120, 20);
    listBox_ = new TskPopupListBox(this);
    listBox_->SetListOwner(this);
    listBox_->SetParent(this);
    listBox_->ListBox().SetTabStop(false);
    listBox_->OnCheckButtonClick = [this](TObject*) { CloseUp(true); };
    CalcRects();
    SetSkinDataName("combobox");
}

TskSkinCustomComboBox::~TskSkinCustomComboBox() {
    StopTimer();
    RemoveEditCtrl();
    // The list can still exist after this body has run, so it is cut off from an owner that is
    // going away. The pointer is null if Notification saw the list removed first.
    if (listBox_)
        listBox_->SetListOwner(nullptr);
}

void TskSkinCustomComboBox::Notification(TComponent* component, TOperation operation) {
    TskSkinCustomControl::Notification(component, operation);
    if (operation == opRemove && component == listBox_)
        listBox_ = nullptr;
}

// The list box is the single store for the items, the index and the list settings. The accessors
// here pass straight through to it, so there is no second copy to keep in step.
TStrings& TskSkinCustomComboBox::Items() {
    return listBox_->Items();
}

void TskSkinCustomComboBox::SetItems(const TStrings& items) {
    listBox_->SetItems(items);
}

int TskSkinCustomComboBox::ItemIndex() const {
    return listBox_->ItemIndex();
}

void TskSkinCustomComboBox::SetItemIndex(int value) {
    Select(value, false);
}

// Chooses an item and commits it at once. OnClick and Change follow a choice made by code as well
// as one by the user, except while loading; byUser decides only whether the new text raises
// OnChange. An index of -1 leaves the text as it was.
void TskSkinCustomComboBox::Select(int value, bool byUser) {
    listBox_->SetItemIndex(value);
    // Read back rather than taken from value, so the text and oldItemIndex_ follow the index the
    // list box really holds.
    const int index = listBox_->ItemIndex();
    if (Items().Count() > 0 && index != -1) {
        // A choice made by code shows its text quietly; the user's raises OnChange.
        if (byUser)
            SetText(Items().Get(index));
        else
            SetTextQuietly(Items().Get(index));
    }
    oldItemIndex_ = index;
    if (!edit_)
        Invalidate();
    if (IsLoading())
        return;
    if (OnClick)
        OnClick(this);
    Change();
}

TCustomImageList* TskSkinCustomComboBox::Images() const {
    return listBox_->Images();
}

void TskSkinCustomComboBox::SetImages(TCustomImageList* value) {
    listBox_->SetImages(value);
    Invalidate();
}

int TskSkinCustomComboBox::ImageIndex() const {
    return listBox_->ImageIndex();
}

void TskSkinCustomComboBox::SetImageIndex(int value) {
    listBox_->SetImageIndex(value);
    Invalidate();
}

bool TskSkinCustomComboBox::Sorted() const {
    return listBox_->Sorted();
}

void TskSkinCustomComboBox::SetSorted(bool value) {
    listBox_->SetSorted(value);
}

bool TskSkinCustomComboBox::HorizontalExtent() const {
    return listBox_->HorizontalExtent();
}

void TskSkinCustomComboBox::SetHorizontalExtent(bool value) {
    listBox_->SetHorizontalExtent(value);
}

const std::vector<std::string>& TskSkinCustomComboBox::TabWidths() const {
    return listBox_->TabWidths();
}

void TskSkinCustomComboBox::SetTabWidths(const std::vector<std::string>& value) {
    listBox_->SetTabWidths(value);
    Invalidate();
}

std::string TskSkinCustomComboBox::ListBoxCaption() const {
    return listBox_->Text();
}

void TskSkinCustomComboBox::SetListBoxCaption(const std::string& value) {
    listBox_->SetText(value);
}

bool TskSkinCustomComboBox::ListBoxCaptionMode() const {
    return listBox_->CaptionMode();
}

void TskSkinCustomComboBox::SetListBoxCaptionMode(bool value) {
    listBox_->SetCaptionMode(value);
}

TAlignment TskSkinCustomComboBox::ListBoxCaptionAlignment() const {
    return listBox_->Alignment();
}

void TskSkinCustomComboBox::SetListBoxCaptionAlignment(TAlignment value) {
    listBox_->SetAlignment(value);
}

TFont& TskSkinCustomComboBox::ListBoxDefaultFont() {
    return listBox_->DefaultFont();
}

void TskSkinCustomComboBox::SetListBoxDefaultFont(const TFont& value) {
    listBox_->SetDefaultFont(value);
}

TFont& TskSkinCustomComboBox::ListBoxDefaultCaptionFont() {
    return listBox_->DefaultCaptionFont();
}

void TskSkinCustomComboBox::SetListBoxDefaultCaptionFont(const TFont& value) {
    listBox_->DefaultCaptionFont().Assign(value);
}

int TskSkinCustomComboBox::ListBoxDefaultItemHeight() const {
    return listBox_->DefaultItemHeight();
}

void TskSkinCustomComboBox::SetListBoxDefaultItemHeight(int value) {
    listBox_->SetDefaultItemHeight(value);
}

bool TskSkinCustomComboBox::ListBoxUseSkinFont() const {
    return listBox_->UseSkinFont();
}

void TskSkinCustomComboBox::SetListBoxUseSkinFont(bool value) {
    listBox_->SetUseSkinFont(value);
}

bool TskSkinCustomComboBox::ListBoxUseSkinItemHeight() const {
    return listBox_->UseSkinItemHeight();
}

void TskSkinCustomComboBox::SetListBoxUseSkinItemHeight(bool value) {
    listBox_->SetUseSkinItemHeight(value);
}

void TskSkinCustomComboBox::SetTextQuietly(const std::string& value) {
    // The flag silences only OnChange in CMTextChanged; an inner edit still receives the text.
    // This relies on the change notice arriving before SetText returns.
    quietText_ = true;
    SetText(value);
    quietText_ = false;
}

// The edit draws the text, so every change of the fonts it takes from reaches it.
void TskSkinCustomComboBox::CMFontChanged(TMessage& m) {
    TskSkinCustomControl::CMFontChanged(m);
    ApplyEditFont();
    PlaceEdit();
    Invalidate();
}

void TskSkinCustomComboBox::DefaultFontChanged() {
    ApplyEditFont();
    PlaceEdit();
}

void TskSkinCustomComboBox::SetDropDownCount(int value) {
    // Zero and negative counts are ignored, so the drop-down always has at least one row to show
    // and MovePage never steps backwards.
    if (value > 0)
        dropDownCount_ = value;
}

void TskSkinCustomComboBox::SetDefaultColor(TColor value) {
    defaultColor_ = value;
    ApplyEditFont();
    if (!Skinned())
        Invalidate();
}

void TskSkinCustomComboBox::CMTextChanged(TMessage& m) {
    TskSkinCustomControl::CMTextChanged(m);
    // While inEditChange_ is set the text came from the edit itself, so it is not written back
    // into it. Change is called below only for that case, because Select and CloseUp call it
    // themselves after setting the text.
    if (edit_ && !inEditChange_)
        edit_->SetText(Text());
    if (OnChange && !quietText_)
        OnChange(this);
    if (inEditChange_)
        Change();
}

bool TskSkinCustomComboBox::ListOpen() const {
    return listBox_ && listBox_->Visible();
}

// --- opening and closing -----------------------------------------------------------

void TskSkinCustomComboBox::DropDown() {
    if (Items().Count() == 0)
        return;
    // Until the pointer has been over the list, releasing the button does not close it. This is
    // what lets a plain click on the box leave the list open.
    listEntered_ = false;
    StopTimer();
    // Raised before the width, row count and position are worked out, so items a handler adds here
    // are counted. A list that is empty beforehand has already returned above and raises nothing.
    if (OnDropDown)
        OnDropDown(this);
    listBox_->SetBounds(listBox_->Left(), listBox_->Top(), listBoxWidth_ > 0 ? listBoxWidth_ : Width(),
                        listBox_->Height());
    // The rows are set before the placement below reads the list's height. With dropDownCount_ at
    // 8, 30 items give 8 rows and 3 items give 3.
    listBox_->SetRowCount(std::min(Items().Count(), dropDownCount_));
    const TPoint anchor = Parent() ? Parent()->ClientToScreen({Left(), Top()}) : TPoint{Left(), Top()};
    const TRect work = Screen ? Screen->MonitorFromPoint(anchor).WorkareaRect : Rect(0, 0, 0, 0);
    // Below the box, or above it when below does not fit; kept on the screen sideways.
    const TPoint at = PlaceTrackPopup(anchor, Height(), listBox_->Width(), listBox_->Height(), work);
    if (edit_ && edit_->CanFocus())
        edit_->SetFocus();
    // Remembered so that a cancel can undo the highlight moves made while the list is open.
    oldItemIndex_ = listBox_->ItemIndex();
    droppedDown_ = true;
    if (toolButtonStyle_)
        Invalidate();  // the button looks pressed while the list is open
    // Brings the current item to the top of the list; with no item chosen, -1 becomes 0.
    listBox_->SetTopIndex(std::max(listBox_->ItemIndex(), 0));
    listBox_->SetSkinData(SkinData());
    listBox_->ShowAt(at);
}

void TskSkinCustomComboBox::CloseUp(bool accept) {
    // May be called at any time: with the list closed it only stops the timer, so Enter, Escape
    // and loss of focus need no test of their own.
    StopTimer();
    if (!ListOpen())
        return;
    // Hidden before any text is set or event raised, so a nested CloseUp from a handler finds the
    // list closed and returns at the test above.
    listBox_->Hide();
    const int index = listBox_->ItemIndex();
    if (index >= 0 && index < Items().Count() && accept) {
        if (edit_) {
            edit_->SetText(Items().Get(index));
            edit_->SelectAll();
        } else {
            SetText(Items().Get(index));
        }
        oldItemIndex_ = index;
        Invalidate();
        if (OnClick)
            OnClick(this);
        Change();
    } else {
        // Also reached when accept is true but no valid item is highlighted. If the list opened on
        // item 2 and the arrows moved to 5, Escape puts the index back to 2; the text needs no
        // repair, since those moves never touched it.
        listBox_->SetItemIndex(oldItemIndex_);
    }
    droppedDown_ = false;
    trackingMouse_ = false;
    Invalidate();
    if (OnCloseUp)
        OnCloseUp(this);
}

// --- mouse -------------------------------------------------------------------------

void TskSkinCustomComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseDown(button, shift, x, y);
    // The edit is only as high as its text: a press on the box beside it
    // still means typing into it.
    if (edit_) {
        if (!edit_->Focused() && edit_->CanFocus())
            edit_->SetFocus();
    } else if (!Focused() && CanFocus()) {
        SetFocus();
    }
    if (button != mbLeft)
        return;
    // With an edit only the button drops the list; the item area is the edit's.
    const bool hit = button_.R.Contains({x, y}) || (!edit_ && itemRect_.Contains({x, y})) || toolButtonStyle_;
    if (!hit) {
        CloseUp(false);
        return;
    }
    button_.MouseIn = button_.R.Contains({x, y});
    button_.Down = true;
    Invalidate();
    // A second press on the box closes the open list as a cancel instead of dropping it again.
    if (ListOpen()) {
        CloseUp(false);
        return;
    }
    DropDown();
    // DropDown does nothing for an empty list, so tracking starts only if the list really opened.
    trackingMouse_ = ListOpen();
}

void TskSkinCustomComboBox::MouseMove(TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseMove(shift, x, y);
    if (trackingMouse_) {
        TrackListBox(x, y);
        return;
    }
    const bool in = button_.R.Contains({x, y});
    if (in != button_.MouseIn) {
        button_.MouseIn = in;
        Invalidate();
    }
}

void TskSkinCustomComboBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // After the pointer has entered the list, a release over it accepts the highlighted item and a
    // release elsewhere cancels. Without that entry only the tracking ends and the list stays open
    // for further clicks or keys.
    if (trackingMouse_ && listEntered_)
        FinishTracking(OverList(x, y));
    else
        trackingMouse_ = false;
    TskSkinCustomControl::MouseUp(button, shift, x, y);
    if (button_.Down) {
        button_.Down = false;
        Invalidate();
    }
}

void TskSkinCustomComboBox::CMMouseEnter(TMessage& m) {
    TskSkinCustomControl::CMMouseEnter(m);
    mouseIn_ = true;
    ApplyEditFont();
    Invalidate();
}

void TskSkinCustomComboBox::CMMouseLeave(TMessage& m) {
    TskSkinCustomControl::CMMouseLeave(m);
    mouseIn_ = false;
    button_.MouseIn = false;
    ApplyEditFont();
    Invalidate();
}

void TskSkinCustomComboBox::FinishTracking(bool overList) {
    trackingMouse_ = false;
    // Gives back the capture that ListMessage takes for a press inside the list.
    ReleaseCapture();
    CloseUp(overList);
}

// Whether a point of the combo box lies over the open list's inner list.
bool TskSkinCustomComboBox::OverList(int x, int y) const {
    TskListBox& inner = listBox_->ListBox();
    const TPoint p = inner.ScreenToClient(ClientToScreen({x, y}));
    return ListOpen() && Rect(0, 0, inner.Width(), inner.Height()).Contains(p);
}

void TskSkinCustomComboBox::TrackListBox(int x, int y) {
    if (!ListOpen())
        return;
    TskListBox& inner = listBox_->ListBox();
    const TPoint p = inner.ScreenToClient(ClientToScreen({x, y}));
    // A drag starts on the box, which usually lies above the list. Without the listEntered_
    // condition that position would count as above the first row and scroll at once.
    const bool canScroll = listBox_->VScrollBar() && listEntered_;
    // Mode 1 scrolls up, 2 scrolls down and 0 is no scrolling. For an inner height of 160, a Y of
    // -5 gives 1, 170 gives 2 and 50 gives 0.
    const int mode = p.Y < 0 && canScroll ? 1 : p.Y > inner.Height() && canScroll ? 2 : 0;
    if (mode != 0) {
        // The timer starts only when the direction changes; restarting it at every move would keep
        // pushing the next tick back while the mouse moves.
        if (mode != timerMode_) {
            timerMode_ = mode;
            StartTimer();
        }
        return;
    }
    if (p.Y < 0 || p.Y > inner.Height())
        return;
    StopTimer();
    // The fixed X of 1 means only the height matters: a pointer beside the list still highlights
    // the row level with it. OverList does test X, so releasing there cancels.
    ListMouseMove(1, p.Y);
    listEntered_ = true;
}

void TskSkinCustomComboBox::ListMouseMove(int x, int y) {
    // Moves only the list's highlight, never the text. Gaps below the last item give no valid
    // index, and an unchanged index is skipped so that small moves within a row cost nothing.
    const int index = listBox_->ItemAtPos({x, y}, true);
    if (index >= 0 && index < Items().Count() && index != listBox_->ItemIndex())
        listBox_->SetItemIndex(index);
}

// Handles mouse messages on behalf of the open list. The result is false for the messages dealt
// with here and true for the rest.
bool TskSkinCustomComboBox::ListMessage(TMessage& m) {
    switch (m.Msg) {
        case WM_MOUSEACTIVATE:
            // A click in the list must not activate its window: the box or its edit would lose the
            // focus, and that closes the list.
            m.Result = MA_NOACTIVATE;
            return false;
        case WM_LBUTTONDOWN:
            trackingMouse_ = true;
            listEntered_ = true;
            // With the capture on the combo box, moves that leave the list still reach MouseMove,
            // so a press begun inside the list scrolls and highlights just like a drag begun on
            // the box.
            SetCapture(Handle());
            return false;
        case WM_LBUTTONUP:
            // The release that ends a press inside the list chooses the item under it.
            if (trackingMouse_) {
                const TPoint p = PointFromLParam(m.LParam);
                ListMouseMove(p.X, p.Y);
                FinishTracking(true);
            }
            return false;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
            return false;
        default:
            return true;
    }
}

// --- keys, wheel, focus ------------------------------------------------------------

void TskSkinCustomComboBox::MoveTo(int index, bool change) {
    // Indexes out of range are ignored, so callers may pass the -1 that an empty list produces.
    // With change the item is committed; without it only the highlight moves.
    if (index < 0 || index >= Items().Count())
        return;
    if (change)
        Select(index, true);
    else
        listBox_->SetItemIndex(index);
}

// Both page keys move one item less than a page, the way they are named.
void TskSkinCustomComboBox::MovePage(bool down, bool change) {
    const int index = listBox_->ItemIndex();
    // With dropDownCount_ at 8 and 30 items, paging down from 10 gives 17 and from 27 stops at 29;
    // paging up from 10 gives 3. With nothing chosen, down gives 6 and up gives 0.
    MoveTo(down ? std::min(Items().Count() - 1, index + dropDownCount_ - 1)
                : std::max(0, index - dropDownCount_ + 1),
           change);
}

void TskSkinCustomComboBox::KeyDown(std::uint16_t& key, TShiftState shift) {
    TskSkinCustomControl::KeyDown(key, shift);
    const int index = listBox_->ItemIndex();
    const int last = Items().Count() - 1;
    const bool alt = (shift & ssAlt) != 0;
    // Keys commit at once while the list is closed; while it is open they only move the highlight,
    // which Enter accepts and Escape drops.
    const bool change = !ListOpen();
    switch (key) {
        case VK_RETURN:
            CloseUp(true);
            break;
        case VK_ESCAPE:
            CloseUp(false);
            break;
        case VK_PRIOR:
        case VK_NEXT:
            MovePage(key == VK_NEXT, change);
            break;
        case VK_UP:
        case VK_LEFT:
            // Alt with Up or Left closes without accepting, and Alt with Down or Right opens the
            // list.
            if (alt)
                CloseUp(false);
            else if (index > 0)
                MoveTo(index - 1, change);
            break;
        case VK_DOWN:
        case VK_RIGHT:
            if (alt) {
                if (!ListOpen())
                    DropDown();
            } else if (index < last) {
                MoveTo(index + 1, change);
            }
            break;
        default:
            break;
    }
}

void TskSkinCustomComboBox::KeyPress(char16_t& key) {
    TskSkinCustomControl::KeyPress(key);
    // Control characters and DEL are left out, as are halves of surrogate pairs, for which
    // Utf8Char gives an empty string.
    if (key >= 32 && key != 127 && !Utf8Char(key).empty())
        FindListItem(Utf8Char(key));
}

// Incremental search: keys typed within half a second of each other build up
// a prefix; a single letter searches on from the current item.
void TskSkinCustomComboBox::FindListItem(const std::string& s) {
    std::string text = s;
    if (autoComplete_) {
        const std::uint32_t now = Now();
        // A gap of 499 ms still extends the prefix and 500 ms starts a new one. The unsigned
        // difference stays right when the tick count wraps round to zero.
        if (now - lastTime_ > kSearchPause - 1)
            searchText_.clear();
        lastTime_ = now;
        searchText_ += s;
        text = searchText_;
    }
    const int found = FindPrefix(text);
    // Typing commits even while the list is open. Select also updates oldItemIndex_, so a later
    // Escape keeps the item found this way.
    if (found >= 0)
        Select(found, true);
}

int TskSkinCustomComboBox::FindPrefix(const std::string& text) const {
    // One character, also a Chinese one, searches on from the current item.
    const bool oneCharacter = !text.empty() && Utf8Prefix(text, 1).size() == text.size();
    // Starting at the current item lets the same letter, typed again after a pause, step through
    // the items that begin with it. A longer prefix starts at -1, the top, so that the current
    // item can go on matching as the prefix grows.
    return FindFrom(oneCharacter ? listBox_->ItemIndex() : -1, text);
}

int TskSkinCustomComboBox::FindFrom(int start, const std::string& text) const {
    // LB_FINDSTRING begins with the item after start, wraps round at the end and gives -1 when
    // nothing matches.
    return static_cast<int>(listBox_->ListBox().Perform(LB_FINDSTRING, static_cast<WPARAM>(start),
                                                        reinterpret_cast<LPARAM>(text.c_str())));
}

void TskSkinCustomComboBox::WMMouseWheel(TMessage& m) {
    if (edit_)
        return;  // the edit's own hook steps the items
    const bool up = static_cast<std::int16_t>(HiWord(m.WParam)) > 0;
    const int index = listBox_->ItemIndex();
    const bool change = !ListOpen();
    if (up && index > 0)
        MoveTo(index - 1, change);
    else if (!up && index < Items().Count() - 1)
        MoveTo(index + 1, change);
    // The wheel counts as handled even at either end of the list, where nothing moves.
    m.Result = 1;
}

void TskSkinCustomComboBox::WMSetFocus(TMessage& m) {
    if (edit_) {
        // The box never keeps the focus when it has an edit; it hands it on and skips its own
        // focus handling.
        if (edit_->CanFocus())
            edit_->SetFocus();
        return;
    }
    TskSkinCustomControl::WMSetFocus(m);
    Invalidate();
}

void TskSkinCustomComboBox::WMKillFocus(TMessage& m) {
    TskSkinCustomControl::WMKillFocus(m);
    // With an edit, its own losing of the focus closes the list.
    if (!edit_)
        CloseUp(false);
    Invalidate();
}

void TskSkinCustomComboBox::Dispatch(TMessage& m) {
    // Claims the arrow keys before the base class sees the query; otherwise the form would use
    // them to move the focus between controls and KeyDown would not get them.
    if (m.Msg == CM_WANTSPECIALKEY &&
        (m.WParam == VK_UP || m.WParam == VK_DOWN || m.WParam == VK_LEFT || m.WParam == VK_RIGHT)) {
        m.Result = 1;
        return;
    }
    TskSkinCustomControl::Dispatch(m);
    if (m.Msg == WM_TIMER && m.WParam == kScrollTimer)
        TimerTick();
    else if (m.Msg == CM_CANCELMODE)
        CloseUp(false);
    else if (m.Msg == WM_SIZE)
        CalcRects();
}

void TskSkinCustomComboBox::StartTimer() {
    KillTimer(Handle(), kScrollTimer);
    SetTimer(Handle(), kScrollTimer, kScrollInterval);
}

void TskSkinCustomComboBox::StopTimer() {
    // timerMode_ is non-zero exactly while the timer runs, so callers may stop it freely, and the
    // destructor asks for the window handle only if there is a timer to kill.
    if (timerMode_ == 0)
        return;
    KillTimer(Handle(), kScrollTimer);
    timerMode_ = 0;
}

void TskSkinCustomComboBox::TimerTick() {
    // Each tick moves the highlight one item, at most 40 a second with the 25 ms interval. At
    // either end the timer goes on without effect until the pointer returns to the list or the
    // list closes.
    const int index = listBox_->ItemIndex();
    if (timerMode_ == 1 && index >= 1)
        listBox_->SetItemIndex(index - 1);
    else if (timerMode_ == 2 && index < Items().Count() - 1)
        listBox_->SetItemIndex(index + 1);
}

}  // namespace corvane

/*
 * Runs the ribbon's strip: the tabs and the pages they bring up, the application button at the
 * left and two groups of small buttons at the right. The layout stores a rectangle in each item it
 * places, and the pointer code tests those rectangles, so hits are right only after a layout for
 * the current width and skin. Clicks, keys and the wheel change tabs through SetTabIndex, which
 * swaps the pages and raises OnChangePage. Menus, image lists, the hint and the frame are only
 * referenced here, and Notification drops each pointer when its component goes away.
 */
#include "Skin/Ribbon/SkinRibbon.h"

#include <algorithm>
#include <vector>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ImageList.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinHint.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "Skin/Ribbon/AppButton.h"
#include "Skin/Ribbon/RibbonLayout.h"
#include "Skin/Ribbon/RibbonPage.h"
#include "Skin/Ribbon/SkinAppMenu.h"

namespace corvane {
namespace {

constexpr int kDefaultHeight = 115;
constexpr int kMinAppButtonWidth = 35;
constexpr int kAppButtonLeft = 3, kAppButtonTop = 1, kAppButtonHeight = 24;
// Room between the application button and the first tab.
constexpr int kTabsGap = 6;
constexpr int kPlainTabsHeight = 24;
constexpr int kPlainMDIButtonSide = 22;
// Kept free at the right edge when neither group of buttons claims room there.
constexpr int kNoButtonsReserve = 5;

}  // namespace

TskRibbon::TskRibbon(TComponent* owner)
    : TskSkinControl(owner),
      tabs_(std::make_unique<TskRibbonTabs>(this)),
      buttons_(std::make_unique<TskRibbonButtonItems>(this)),
      mdiButtons_(std::make_unique<TskRibbonButtonItems>(this)) {
    CreateAppButton();
    SetHeight(kDefaultHeight);
    SetAlign(alTop);
    SetSkinDataName("officetab");
}

// Cuts the links that point back here, so that pages, menu and frame do not keep a pointer to a
// destroyed ribbon. Pages and the menu are released only if they still name this ribbon, since
// another one may have taken them over.
TskRibbon::~TskRibbon() {
    hook_.Reset();
    SetFrame(nullptr);
    for (int i = 0; i < tabs_->Count(); ++i)
        if (TskRibbonPage* page = tabs_->Items(i)->Page(); page && page->Ribbon() == this)
            page->SetRibbon(nullptr);
    if (appMenu_ && appMenu_->Ribbon() == this)
        appMenu_->SetRibbon(nullptr);
}

// The ribbon is the button's owner and parent. The button's settings are made here once; later
// changes of width, pictures or menu are passed on by the setters below.
void TskRibbon::CreateAppButton() {
    if (appButton_)
        delete appButton_;
    appButton_ = new TskAppButton(this);
    appButton_->SetCanFocused(true);
    appButton_->SetTabStop(false);
    appButton_->SetRibbon(this);
    appButton_->SetBounds(kAppButtonLeft, kAppButtonTop, appButtonWidth_, kAppButtonHeight);
    appButton_->SetParent(this);
    appButton_->SetSkinDataName("officemenubutton");
    // While closingMenu_ is set the event is held back, so OnMenuClose is not raised for a close
    // that runs under that flag.
    appButton_->OnHideTrackMenu = [this](TObject*) {
        if (!closingMenu_ && OnMenuClose)
            OnMenuClose(this);
    };
    // The gap is added to the width alone, without the button's left offset: a button 35 wide
    // covers 3 to 38 and the tabs start at 41.
    tabsLeft_ = appButtonWidth_ + kTabsGap;
}

// Ties each tab's page to this ribbon and leaves only the page of the current tab as it is; the
// other pages are hidden, because they share one area.
void TskRibbon::Loaded() {
    TskSkinControl::Loaded();
    for (int i = 0; i < tabs_->Count(); ++i) {
        TskRibbonPage* page = tabs_->Items(i)->Page();
        if (!page)
            continue;
        page->SetRibbon(this);
        if (i != tabIndex_)
            page->Hide();
    }
    if (appMenu_)
        appMenu_->SetRibbon(this);
}

// Every pointer is compared on its own, since one component may fill several roles. Those the
// application button also holds are cleared there too, or the button would go on using a freed
// object.
void TskRibbon::Notification(TComponent* component, TOperation operation) {
    TskSkinControl::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == appButton_)
        appButton_ = nullptr;
    if (component == appButtonPopupMenu_) {
        appButtonPopupMenu_ = nullptr;
        if (appButton_)
            appButton_->SetSkinPopupMenu(nullptr);
    }
    if (component == appButtonImageList_) {
        appButtonImageList_ = nullptr;
        if (appButton_)
            appButton_->SetImageList(nullptr);
    }
    if (component == buttonsImageList_)
        buttonsImageList_ = nullptr;
    if (component == skinHint_)
        skinHint_ = nullptr;
    // The hook is let go together with the menu, so it does not outlive it.
    if (component == appMenu_) {
        appMenu_ = nullptr;
        hook_.Reset();
    }
    if (component == frame_)
        frame_ = nullptr;
}

// --- skin ----------------------------------------------------------------------------------------

void TskRibbon::FetchSkinParams() {
    TskSkinControl::FetchSkinParams();
    description_ = dynamic_cast<const TskDataSkinTabControl*>(Element());
    picture_ = description_ && SkinData() ? SkinData()->ActivePicture(description_->PictureIndex) : nullptr;
    if (!picture_)
        description_ = nullptr;
}

void TskRibbon::SetSkinData(TskSkinData* value) {
    TskSkinControl::SetSkinData(value);
    if (appButton_)
        appButton_->SetSkinData(value);
}

// A new skin can change the page area, so the visible page is placed again. A hidden one can wait,
// because SetTabIndex places a page when it switches to it.
void TskRibbon::ChangeSkinData() {
    TskSkinControl::ChangeSkinData();
    if (TskRibbonPage* page = ActivePage(); page && page->Visible())
        page->Replace();
    if (appButton_)
        appButton_->SetBounds(kAppButtonLeft, kAppButtonTop, appButton_->Width(), appButton_->Height());
}

// --- geometry ------------------------------------------------------------------------------------

int TskRibbon::GetTabsHeight() const {
    return description_ ? description_->TabRect.Height() + 1 : kPlainTabsHeight;
}

// The area left for a page below the tabs. Unskinned, with a height of 115, it runs from y = 26 to
// y = 112.
TRect TskRibbon::GetPageRect() {
    FetchSkinParams();
    const int th = GetTabsHeight();
    if (!description_)
        return TRect(1, th + 2, Width() - 1, Height() - 3);
    const TRect& cr = description_->ClientRect;
    const TRect& sr = description_->SkinRect;
    const int left = cr.Left, top = th + cr.Top;
    // The margins around ClientRect within SkinRect stay fixed while the ribbon grows: with
    // SkinRect 100 wide and ClientRect 94, a ribbon 500 wide gives a page 494 wide. The height
    // works the same way, less the tabs.
    const int width = Width() + cr.Width() - sr.Width();
    const int height = Height() + cr.Height() - sr.Height() - th;
    return TRect(left, top, left + width, top + height);
}

TSize TskRibbon::MDIButtonSize() const {
    if (description_)
        return {description_->MDICloseRect.Width(), description_->MDICloseRect.Height()};
    return {kPlainMDIButtonSide, kPlainMDIButtonSide};
}

void TskRibbon::ApplyStripFont(TFont& font) const {
    if (UseSkinFont && description_)
        ApplyElementFont(font, description_->FontName, description_->FontHeight, description_->FontStyle,
                         SkinColorToColor(description_->FontColor), SkinData(), Font());
    else
        font.Assign(Font());
}

// Lays out the strip outside painting: a one-pixel bitmap supplies a canvas to measure captions
// on. Skin and font come first, because the widths depend on both.
void TskRibbon::LayoutStrip() {
    FetchSkinParams();
    TBitmap b;
    b.SetSize(1, 1);
    ApplyStripFont(b.Canvas().Font());
    LayoutStrip(b.Canvas());
}

// Places both button groups from the right edge inwards and leaves in tabsRightReserve_ the width
// the tabs must not enter.
void TskRibbon::LayoutButtons() {
    tabsRightReserve_ = kNoButtonsReserve;
    if (buttons_->Count() > 0 && buttonsImageList_) {
        const int w = buttonsImageList_->Width() + 6, h = GetTabsHeight() - 2;
        int x = Width() - 2;
        // Goes backwards so that the last button ends up rightmost. With pictures 16 wide and a
        // ribbon of 500, a button takes 22: the last covers 476 to 498, the one before it 454 to
        // 476, and the reserve becomes 48.
        for (int i = buttons_->Count() - 1; i >= 0; --i) {
            TskRibbonButtonItem* b = buttons_->Items(i);
            if (!b->Visible())
                continue;
            b->ItemRect = TRect(x - w, 1, x, h + 1);
            x -= w;
        }
        tabsRightReserve_ = Width() - x + 2;
    }
    if (mdiButtons_->Count() > 0) {
        const TSize size = MDIButtonSize();
        // Continues left of the room already reserved. Here the first item is the rightmost, the
        // reverse of the group above.
        int x = Width() - tabsRightReserve_;
        for (int i = 0; i < mdiButtons_->Count(); ++i) {
            mdiButtons_->Items(i)->ItemRect = TRect(x - size.cx, 1, x, size.cy + 1);
            x -= size.cx;
        }
        tabsRightReserve_ = Width() - x + 2;
    }
}

void TskRibbon::LayoutStrip(TCanvas& canvas) {
    // Must come first, as it sets the right reserve that the available width is worked out from.
    LayoutButtons();
    const int available = Width() - tabsLeft_ - tabsRightReserve_;
    std::vector<TskRibbonTab*> shown;
    std::vector<int> widths;
    for (int i = 0; i < tabs_->Count(); ++i) {
        TskRibbonTab* tab = tabs_->Items(i);
        if (!tab->Visible())
            continue;
        // With DT_CALCRECT the call draws nothing and only grows the rectangle to the caption's
        // size; the padding is added on top.
        TRect r(0, 0, 0, 0);
        canvas.DrawText(tab->Caption(), r, DT_CALCRECT | DT_SINGLELINE);
        shown.push_back(tab);
        widths.push_back(r.Width() + kRibbonTabPadding);
    }
    // Widths are fitted for the visible tabs together, so they are all collected before the first
    // rectangle is set. Hidden tabs keep their old rectangles, which is why TabAtPos tests Visible
    // as well.
    tabsSqueezed_ = FitRibbonTabWidths(widths, available);
    int x = tabsLeft_;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->Width = widths[i];
        shown[i]->ItemRect = TRect(x, 1, x + widths[i], GetTabsHeight());
        x += widths[i];
    }
}

// --- tabs ----------------------------------------------------------------------------------------

void TskRibbon::SetTabs(const TskRibbonTabs& value) {
    tabs_->Assign(value);
    Invalidate();
}

void TskRibbon::SetButtons(const TskRibbonButtonItems& value) {
    buttons_->Assign(value);
    Invalidate();
}

bool TskRibbon::HasVisibleTabs() const {
    for (int i = 0; i < tabs_->Count(); ++i)
        if (tabs_->Items(i)->Visible())
            return true;
    return false;
}

// Returns the first match. A null page would match a tab that has no page, so SetActivePage turns
// null away before asking.
int TskRibbon::TabIndexOfPage(const TskRibbonPage* page) const {
    for (int i = 0; i < tabs_->Count(); ++i)
        if (tabs_->Items(i)->Page() == page)
            return i;
    return -1;
}

int TskRibbon::TabAtPos(TPoint p) const {
    for (int i = 0; i < tabs_->Count(); ++i) {
        const TskRibbonTab* tab = tabs_->Items(i);
        if (tab->Visible() && tab->ItemRect.Contains(p))
            return i;
    }
    return -1;
}

// The index is checked because it is -1 without a selection and can lie past the end once tabs
// have been removed.
TskRibbonPage* TskRibbon::ActivePage() const {
    if (tabIndex_ < 0 || tabIndex_ >= tabs_->Count())
        return nullptr;
    return tabs_->Items(tabIndex_)->Page();
}

void TskRibbon::SetActivePage(TskRibbonPage* page) {
    if (!page || !HasVisibleTabs())
        return;
    const int index = TabIndexOfPage(page);
    if (index == -1)
        return;
    tabs_->Items(index)->ShowQuietly();
    SetTabIndex(index);
}

// The one place where the current tab changes. With no visible tab at all the selection is
// dropped, whatever the value; otherwise an index out of range is ignored and a hidden tab is made
// visible before it is selected.
void TskRibbon::SetTabIndex(int value) {
    if (!HasVisibleTabs()) {
        tabIndex_ = -1;
        Invalidate();
        return;
    }
    if (value < 0 || value >= tabs_->Count())
        return;
    TskRibbonTab* tab = tabs_->Items(value);
    if (!tab->Visible())
        tab->ShowQuietly();
    TskRibbonPage* page = tab->Page();
    if (value != tabIndex_) {
        const int old = tabIndex_;
        // Set before the page is touched, so code that runs from the calls below already finds the
        // new tab through ActivePage.
        tabIndex_ = value;
        if (page) {
            page->SetRibbon(this);
            page->SetParent(this);
            page->Show();
            page->BringToFront();
            page->Replace();
        }
        // The old page goes only after the new one is shown in front, so the area is not bare in
        // between. Two tabs may share a page, and then it must stay visible.
        if (old >= 0 && old < tabs_->Count())
            if (TskRibbonPage* oldPage = tabs_->Items(old)->Page(); oldPage && oldPage != page)
                oldPage->Hide();
        if (OnChangePage)
            OnChangePage(this);
    } else if (page && !page->Visible()) {
        // Choosing the current tab again brings back a page that was hidden meanwhile, without
        // raising OnChangePage.
        page->Show();
    }
    Invalidate();
}

// When the current tab is hidden, the selection moves to the nearest visible tab on its right, or
// failing that on its left: with tab 2 of 0 to 4 hidden, the order tried is 3, 4, 1, 0.
void TskRibbon::TabVisibilityChanged(TskRibbonTab* tab) {
    if (!tab->Visible()) {
        if (TskRibbonPage* page = tab->Page(); page && page->Visible())
            page->Hide();
        const int index = tab->Index();
        if (index == tabIndex_) {
            for (int i = index + 1; i < tabs_->Count(); ++i)
                if (tabs_->Items(i)->Visible()) {
                    SetTabIndex(i);
                    return;
                }
            for (int i = index - 1; i >= 0; --i)
                if (tabs_->Items(i)->Visible()) {
                    SetTabIndex(i);
                    return;
                }
        }
    }
    Invalidate();
}

// Goes through all tabs without stopping at the first match, as more than one may name the page.
void TskRibbon::PageGone(TskRibbonPage* page) {
    for (int i = 0; i < tabs_->Count(); ++i)
        if (tabs_->Items(i)->Page() == page)
            tabs_->Items(i)->SetPage(nullptr);
    Invalidate();
}

// Skips hidden tabs and stops at the end of the row instead of wrapping round.
void TskRibbon::SelectNextTab() {
    if (tabIndex_ == -1 || tabIndex_ >= tabs_->Count() - 1)
        return;
    for (int i = tabIndex_ + 1; i < tabs_->Count(); ++i)
        if (tabs_->Items(i)->Visible()) {
            SetTabIndex(i);
            return;
        }
}

// With toButton set, stepping back from the first tab moves the focus to the application button,
// so the arrow keys can reach it.
void TskRibbon::SelectPriorTab(bool toButton) {
    if (tabIndex_ == 0 && toButton && appButton_) {
        appButton_->SetFocus();
        return;
    }
    if (tabIndex_ <= 0)
        return;
    for (int i = tabIndex_ - 1; i >= 0; --i)
        if (tabs_->Items(i)->Visible()) {
            SetTabIndex(i);
            return;
        }
}

void TskRibbon::SelectFirstVisibleTab() {
    for (int i = 0; i < tabs_->Count(); ++i)
        if (tabs_->Items(i)->Visible()) {
            SetTabIndex(i);
            return;
        }
}

void TskRibbon::SelectLastVisibleTab() {
    for (int i = tabs_->Count() - 1; i >= 0; --i)
        if (tabs_->Items(i)->Visible()) {
            SetTabIndex(i);
            return;
        }
}

// --- the application button's settings ------------------------------------------------------------

void TskRibbon::SetAppButtonWidth(int value) {
    // A width below the minimum is ignored, not raised to it: 30 leaves the old width in place.
    if (value == appButtonWidth_ || value < kMinAppButtonWidth)
        return;
    appButtonWidth_ = value;
    if (appButton_)
        appButton_->SetWidth(value);
    tabsLeft_ = value + kTabsGap;
    Invalidate();
}

// The list is held both here and in the button; the free notification is what lets Notification
// clear the two together.
void TskRibbon::SetAppButtonImageList(TCustomImageList* value) {
    appButtonImageList_ = value;
    if (value)
        value->FreeNotification(this);
    if (appButton_)
        appButton_->SetImageList(value);
    Invalidate();
}

void TskRibbon::SetAppButtonImageIndex(int value) {
    // Negative values become 0, so the button is not given -1.
    appButtonImageIndex_ = std::max(value, 0);
    if (appButton_) {
        appButton_->SetImageIndex(appButtonImageIndex_);
        appButton_->Invalidate();
    }
}

void TskRibbon::SetAppButtonPopupMenu(TskSkinPopupMenu* value) {
    appButtonPopupMenu_ = value;
    if (value)
        value->FreeNotification(this);
    if (appButton_)
        appButton_->SetSkinPopupMenu(value);
}

// The former menu is released only if it still names this ribbon. The new one is hidden at once,
// because assigning a menu must not open it.
void TskRibbon::SetAppMenu(TskAppMenu* value) {
    if (appMenu_ && appMenu_ != value && appMenu_->Ribbon() == this)
        appMenu_->SetRibbon(nullptr);
    appMenu_ = value;
    if (!value)
        return;
    value->FreeNotification(this);
    value->SetRibbon(this);
    value->Hide();
}

void TskRibbon::SetButtonsImageList(TCustomImageList* value) {
    buttonsImageList_ = value;
    if (value)
        value->FreeNotification(this);
}

void TskRibbon::SetSkinHint(TskSkinHint* value) {
    skinHint_ = value;
    if (value)
        value->FreeNotification(this);
}

// Links both sides, the frame's pointer to the ribbon and the ribbon's to the frame, and undoes
// both for the former frame. The destructor passes null to use just that second half.
void TskRibbon::SetFrame(TskSkinFrame* value) {
    if (frame_ == value)
        return;
    if (frame_) {
        frame_->RemoveFreeNotification(this);
        if (frame_->SkinRibbon() == this)
            frame_->SetSkinRibbon(nullptr);
    }
    frame_ = value;
    if (value) {
        value->FreeNotification(this);
        value->SetSkinRibbon(this);
    }
}

// --- pointer -------------------------------------------------------------------------------------

bool TskRibbon::TrackButtons(TskRibbonButtonItems& list, int& hot, int& oldHot, int x, int y,
                             bool usableOnly) {
    // Finds the first button under the pointer and makes MouseIn agree with it for the whole list.
    // The result tells whether some flag changed, which can happen with the same hot index after
    // PressButtons has cleared flags.
    oldHot = hot;
    hot = -1;
    for (int i = 0; i < list.Count(); ++i) {
        const TskRibbonButtonItem* b = list.Items(i);
        if (usableOnly && !(b->Enabled() && b->Visible()))
            continue;
        if (b->ItemRect.Contains(Point(x, y))) {
            hot = i;
            break;
        }
    }
    bool changed = false;
    for (int i = 0; i < list.Count(); ++i) {
        TskRibbonButtonItem* b = list.Items(i);
        if (b->MouseIn != (i == hot)) {
            b->MouseIn = i == hot;
            changed = true;
        }
    }
    return changed;
}

void TskRibbon::UpdateHotState(int x, int y) {
    // A ribbon without tabs tracks nothing, its buttons included.
    if (tabs_->Count() == 0)
        return;
    oldHotTab_ = hotTab_;
    hotTab_ = TabAtPos(Point(x, y));
    if (hotTab_ != oldHotTab_) {
        // Tabs may have been removed since the last move, so the old index is checked before use.
        if (oldHotTab_ >= 0 && oldHotTab_ < tabs_->Count())
            tabs_->Items(oldHotTab_)->MouseIn = false;
        if (hotTab_ >= 0)
            tabs_->Items(hotTab_)->MouseIn = true;
        Invalidate();
    }
    if (mdiButtons_->Count() > 0) {
        // MDI buttons are tracked whether or not they are enabled or visible; the ordinary buttons
        // below must be both.
        const bool changed = TrackButtons(*mdiButtons_, hotMDIButton_, oldHotMDIButton_, x, y, false);
        if (changed || hotMDIButton_ != oldHotMDIButton_)
            Invalidate();
    }
    if (buttons_->Count() > 0) {
        const bool changed = TrackButtons(*buttons_, hotButton_, oldHotButton_, x, y, true);
        if (changed || hotButton_ != oldHotButton_)
            Invalidate();
        // The delayed hint starts only on entering a button that has a text, so moving about
        // within it does not restart the delay.
        if (hotButton_ != oldHotButton_ && hotButton_ != -1 && skinHint_ && ButtonsShowHint &&
            !buttons_->Items(hotButton_)->Hint.empty())
            skinHint_->ShowDelayedHint(buttons_->Items(hotButton_)->Hint);
        if (changed && ButtonsShowHint && skinHint_ && hotButton_ == -1)
            skinHint_->HideHint();
    }
}

// Leaves exactly the hot button down and removes the hover mark from the others.
void TskRibbon::PressButtons(TskRibbonButtonItems& list, int hot) {
    for (int i = 0; i < list.Count(); ++i) {
        TskRibbonButtonItem* b = list.Items(i);
        b->Down = i == hot;
        if (i != hot)
            b->MouseIn = false;
    }
    Invalidate();
}

void TskRibbon::ReleaseButtons(TskRibbonButtonItems& list, int hot) {
    for (int i = 0; i < list.Count(); ++i)
        list.Items(i)->Down = false;
    Invalidate();
    // The click goes to the button under the pointer at release.
    if (hot >= 0 && hot < list.Count())
        if (TNotifyEvent click = list.Items(hot)->OnClick)
            click(this);
}

void TskRibbon::MouseMove(TShiftState shift, int x, int y) {
    TskSkinControl::MouseMove(shift, x, y);
    UpdateHotState(x, y);
}

void TskRibbon::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    // A press can arrive without a move before it, so the hot items are worked out again for this
    // point.
    UpdateHotState(x, y);
    // While the application menu is open a press does not switch tabs or take the focus, but the
    // buttons below still react.
    if (!AppMenuShown()) {
        if (hotTab_ != tabIndex_)
            SetTabIndex(hotTab_);
        if (hotTab_ != -1 && !Focused())
            SetFocus();
    }
    if (hotMDIButton_ != -1)
        PressButtons(*mdiButtons_, hotMDIButton_);
    if (hotButton_ != -1)
        PressButtons(*buttons_, hotButton_);
    if (ButtonsShowHint && skinHint_)
        skinHint_->HideHint();
}

void TskRibbon::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinControl::MouseUp(button, shift, x, y);
    if (button != mbLeft)
        return;
    UpdateHotState(x, y);
    if (mdiButtons_->Count() > 0)
        ReleaseButtons(*mdiButtons_, hotMDIButton_);
    if (buttons_->Count() > 0)
        ReleaseButtons(*buttons_, hotButton_);
}

void TskRibbon::CMMouseLeave(TMessage& m) {
    TskSkinControl::CMMouseLeave(m);
    // Laid-out rectangles start at y = 1, so this point lies in none of them and the hover marks
    // are cleared.
    UpdateHotState(-1, -1);
}

// --- keys and focus ------------------------------------------------------------------------------

void TskRibbon::KeyDown(std::uint16_t& key, TShiftState shift) {
    TskSkinControl::KeyDown(key, shift);
    // Page Down goes to the last visible tab and Page Up to the first; the arrows move one visible
    // tab at a time.
    switch (key) {
        case VK_NEXT:
            SelectLastVisibleTab();
            break;
        case VK_PRIOR:
            SelectFirstVisibleTab();
            break;
        case VK_LEFT:
        case VK_UP:
            SelectPriorTab(true);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            SelectNextTab();
            break;
        default:
            break;
    }
}

void TskRibbon::WMMouseWheel(TMessage& m) {
    TskSkinControl::WMMouseWheel(m);
    if (!Focused())
        return;
    // The high word is a signed wheel distance, hence the cast: 0xFF88 reads as -120 and selects
    // the next tab. Each message moves one step, and passing false keeps the wheel from sending
    // the focus to the application button.
    if (static_cast<std::int16_t>(HiWord(m.WParam)) < 0)
        SelectNextTab();
    else
        SelectPriorTab(false);
}

void TskRibbon::WMSetFocus(TMessage& m) {
    TskSkinControl::WMSetFocus(m);
    Invalidate();
}

void TskRibbon::WMKillFocus(TMessage& m) {
    TskSkinControl::WMKillFocus(m);
    Invalidate();
}

void TskRibbon::WMSize(TMessage& m) {
    TskSkinControl::WMSize(m);
    Invalidate();
}

}  // namespace corvane

/*
 * Keeps one tab record per MDI child and turns pointer input into showing, closing and reordering.
 * The hit tests read the rectangles CalcTabRects writes, so the pointer handlers lay the row out
 * before they look for a tab. A press records the drag state, moves shift the dragged tab by
 * dragOffset_, and the release asks GetDropIndex for the new place before that state is cleared.
 * Two notions of active live side by side: activeTab_ is the index of the tab under the pointer,
 * while a tab's Active flag marks the active child.
 */
#include "Skin/MenuBar/SkinMDITabsBar.h"

#include <algorithm>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/MDIClient.h"
#include "Platform/Gui/Menus.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Frame/MDIFrames.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuSpeedButton.h"
#include "Skin/Menus/SkinPopupMenu.h"

namespace corvane {
namespace {

// Room at each end of the row for the two menu buttons.
constexpr int kEndRoom = 15;
// Side of the close button when there is no skin or the skin gives no rectangle for it.
constexpr int kPlainCloseSide = 14;
// Added to a child's name to name its menu item, with a separate suffix for each of the two menus.
const char* const kChildSuffix = "_BSFCHILDITEMBAR";
const char* const kHiddenSuffix = "_BSFCHILDITEMBARHIDE";

// Gives null for an index out of range, so callers can pass -1, the value for no tab, without a
// check of their own.
TskMDITab* TabAt(const std::vector<std::unique_ptr<TskMDITab>>& tabs, int index) {
    return index >= 0 && index < static_cast<int>(tabs.size()) ? tabs[std::size_t(index)].get() : nullptr;
}

TPoint CentreOf(const TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

}  // namespace

// The two menus have no owner component; the bar's unique pointers hold them. The element name set
// here is the one FetchSkinParams expects to find as a tab control.
TskSkinMDITabsBar::TskSkinMDITabsBar(TComponent* owner)
    : TskSkinControl(owner),
      childrenMenu_(std::make_unique<TskSkinPopupMenu>(nullptr)),
      hiddenMenu_(std::make_unique<TskSkinPopupMenu>(nullptr)) {
    SetBounds(0, 0, 150, defaultHeight_);
    SetSkinDataName("tab");
    defaultFont_.SetName("Arial");
    defaultFont_.SetHeight(14);
}

TskSkinMDITabsBar::~TskSkinMDITabsBar() {
    // The frame may have been given another bar since, and that link must stay.
    if (skinFrame_ && skinFrame_->MDITabsBar() == this)
        skinFrame_->SetMDITabsBar(nullptr);
}

TskMDITab* TskSkinMDITabsBar::Tabs(int index) const {
    return TabAt(tabs_, index);
}

int TskSkinMDITabsBar::IndexOfChild(const TCustomForm* child) const {
    for (int i = 0; i < TabCount(); ++i)
        if (tabs_[std::size_t(i)]->Child == child)
            return i;
    return -1;
}

// Links bar and frame both ways. The old frame is released first, and its link is cleared only if
// it still points here. The free notification lets Notification drop skinFrame_ when the frame is
// destroyed, so the pointer does not dangle.
void TskSkinMDITabsBar::SetSkinFrame(TskSkinFrame* value) {
    if (skinFrame_) {
        skinFrame_->RemoveFreeNotification(this);
        if (skinFrame_->MDITabsBar() == this)
            skinFrame_->SetMDITabsBar(nullptr);
    }
    skinFrame_ = value;
    if (value) {
        value->FreeNotification(this);
        value->SetMDITabsBar(this);
    }
}

void TskSkinMDITabsBar::Notification(TComponent* component, TOperation operation) {
    TskSkinControl::Notification(component, operation);
    if (operation != opRemove)
        return;
    // These are plain pointers to components that can be destroyed elsewhere; each is cleared here
    // so that later null tests hold.
    if (component == skinFrame_)
        skinFrame_ = nullptr;
    if (component == childrenButton_)
        childrenButton_ = nullptr;
    if (component == hiddenButton_)
        hiddenButton_ = nullptr;
}

void TskSkinMDITabsBar::SetTabKind(TskSkinMDITabKind value) {
    tabKind_ = value;
    if (skinned_)
        Repaint();
}

void TskSkinMDITabsBar::SetDefaultHeight(int value) {
    defaultHeight_ = value;
    // A skinned bar only stores the value, which ChangeSkinData uses when the skin's size is not
    // wanted. Zero or less leaves the present height alone.
    if (!skinned_ && value > 0)
        SetHeight(value);
}

// --- skin ----------------------------------------------------------------------------------------

void TskSkinMDITabsBar::FetchSkinParams() {
    // Copies the element's values into the bar. The bar counts as skinned only if the element is a
    // tab control and its picture exists. Otherwise only the strip height is reset, and the other
    // fields keep their old values, so skinned_ must be tested before they are used.
    TskSkinControl::FetchSkinParams();
    const auto* e = dynamic_cast<const TskDataSkinTabControl*>(Element());
    picture_ = e ? SkinData()->ActivePicture(e->PictureIndex) : nullptr;
    skinned_ = e && picture_;
    if (!skinned_) {
        stripHeight_ = 0;
        return;
    }
    tabRect_ = ToSkRect(e->TabRect);
    // A look the skin leaves empty borrows the normal tab's rectangle.
    activeTabRect_ = e->ActiveTabRect.IsEmpty() ? tabRect_ : ToSkRect(e->ActiveTabRect);
    mouseInTabRect_ = e->MouseInTabRect.IsEmpty() ? tabRect_ : ToSkRect(e->MouseInTabRect);
    tabsBGRect_ = ToSkRect(e->TabsBGRect);
    skinRect_ = ToSkRect(e->SkinRect);
    tabLeftOffset_ = e->TabLeftOffset;
    tabRightOffset_ = e->TabRightOffset;
    fontName_ = e->FontName;
    fontStyle_ = e->FontStyle;
    fontHeight_ = e->FontHeight;
    fontColor_ = SkinColorToColor(e->FontColor);
    focusFontColor_ = SkinColorToColor(e->FocusFontColor);
    mouseInFontColor_ = SkinColorToColor(e->MouseInFontColor);
    tabStretchEffect_ = e->TabStretchEffect;
    closeButtonRect_ = ToSkRect(e->CloseButtonRect);
    // The fallbacks chain: an empty down look takes the hot one, which may itself have come from
    // the normal one. This order of assignment is therefore needed.
    closeButtonActiveRect_ =
        e->CloseButtonActiveRect.IsEmpty() ? closeButtonRect_ : ToSkRect(e->CloseButtonActiveRect);
    closeButtonDownRect_ =
        e->CloseButtonDownRect.IsEmpty() ? closeButtonActiveRect_ : ToSkRect(e->CloseButtonDownRect);
    buttonTransparent_ = e->ButtonTransparent;
    buttonTransparentColor_ = SkinColorToColor(e->ButtonTransparentColor);
    leftTopX_ = e->LeftTopPoint.X;
    rightTopX_ = e->RightTopPoint.X;
    // The strip is as high as the space above the element's client area. TabHeight and
    // AdjustClientRect both subtract it.
    stripHeight_ = e->ClientRect.Top;
    topStretch_ = e->TopStretch;
}

int TskSkinMDITabsBar::GetCloseButtonWidth() const {
    return skinned_ && !closeButtonRect_.IsEmpty() ? closeButtonRect_.Width() : kPlainCloseSide;
}

void TskSkinMDITabsBar::ChangeSkinData() {
    // Must come first: the close button width and the height below depend on skinned_ and the
    // rectangles it fetches.
    FetchSkinParams();
    closeButtonWidth_ = GetCloseButtonWidth();
    // The height is the tab plus the strip for the tab kind. With a tab 22 high and a strip of 5
    // the bar becomes 27, and TabHeight takes the 5 off again to give 22.
    if (skinned_ && UseSkinSize)
        SetHeight(tabRect_.Height() + (tabKind_ == sktkTab ? stripHeight_ : 0));
    else if (defaultHeight_ > 0)
        SetHeight(defaultHeight_);
    for (TskSkinMenuSpeedButton* button : {childrenButton_, hiddenButton_}) {
        if (!button)
            continue;
        button->SetNewStyle(HasToolButtonElement());
        button->SetSkinData(SkinData());
    }
    Repaint();
    Realign();
}

void TskSkinMDITabsBar::AdjustClientRect(TRect& rect) const {
    TskSkinControl::AdjustClientRect(rect);
    // Keeps the strip at the bottom out of the client area, so the aligned menu buttons end where
    // the tabs do.
    if (tabKind_ == sktkTab && skinned_)
        rect.Bottom -= stripHeight_;
}

// --- tabs ----------------------------------------------------------------------------------------

void TskSkinMDITabsBar::AddTab(TCustomForm* child) {
    // A null child or one that already has a tab is ignored, which keeps IndexOfChild unambiguous.
    if (!child || IndexOfChild(child) != -1)
        return;
    tabs_.push_back(std::make_unique<TskMDITab>(this, child));
    UpdateActiveTab();
    // The button comes with the first tab, and DeleteTab frees it with the last.
    if (!childrenButton_)
        ShowChildrenButton();
    Repaint();
}

void TskSkinMDITabsBar::DeleteTab(TCustomForm* child) {
    const int index = IndexOfChild(child);
    if (index == -1)
        return;
    // The leave event is sent before the erase, while the tab it passes still exists. Both hot
    // indexes are then cleared so that TestActive does not report the same leave again.
    if (activeTab_ == index) {
        if (OnTabMouseLeave)
            OnTabMouseLeave(Tabs(index));
        activeTab_ = oldActiveTab_ = -1;
    }
    tabs_.erase(tabs_.begin() + index);
    // The hot tab and the dragged one keep pointing at the tabs they were.
    auto rebase = [index](int& i) {
        // An index past the removed tab moves down by one: with tab 1 gone, 3 becomes 2. The
        // removed index itself becomes -1.
        if (i == index)
            i = -1;
        else if (i > index)
            --i;
    };
    rebase(activeTab_);
    rebase(oldActiveTab_);
    rebase(dragIndex_);
    // If the dragged tab is the one removed, the drag ends here; otherwise later moves would go on
    // with no tab to shift.
    if (dragIndex_ == -1) {
        dragging_ = tabMouseDown_ = false;
        dragOffset_ = 0;
    }
    if (tabs_.empty() && childrenButton_) {
        childrenButton_->Free();
        childrenButton_ = nullptr;
    }
    Repaint();
}

void TskSkinMDITabsBar::DrawChildTab(TCustomForm* child) {
    if (IndexOfChild(child) != -1)
        Invalidate();
}

void TskSkinMDITabsBar::UpdateActiveTab() {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    TCustomForm* active = main ? main->ActiveMDIChild() : nullptr;
    // With no active child the flags stay as they were, so the last active tab remains marked.
    if (!active)
        return;
    for (auto& tab : tabs_)
        tab->Active = tab->Child == active;
    Invalidate();
}

void TskSkinMDITabsBar::CloseTab(TskMDITab* tab) {
    // Only asks the child to close. The record stays until DeleteTab is called, so a child that
    // remains open keeps its tab.
    if (tab && tab->Child)
        tab->Child->Close();
}

// --- menu buttons --------------------------------------------------------------------------------

bool TskSkinMDITabsBar::HasToolButtonElement() const {
    // Without the skin's tool button the plain button stands in.
    return FindSkinElement(SkinData(), "resizetoolbutton") >= 0;
}

TskSkinMenuSpeedButton* TskSkinMDITabsBar::NewMenuButton(TAlign align, TskSkinPopupMenu* menu, int arrow,
                                                         std::function<void()> onShow) {
    // Owned by the bar as a component, so the handler's captured bar pointer does not outlive the
    // bar. The handler fills the menu each time it is about to be shown, which keeps the list in
    // step with the tabs.
    auto* button = new TskSkinMenuSpeedButton(this);
    button->SetNewStyle(HasToolButtonElement());
    button->SetSkinData(SkinData());
    button->SetWidth(kEndRoom);
    button->SetAlign(align);
    button->SetParent(this);
    button->SetSkinPopupMenu(menu);
    button->UseArrowImage = true;
    button->ArrowImageKind = arrow;
    button->OnShowTrackMenu = [onShow = std::move(onShow)](TObject*) { onShow(); };
    return button;
}

void TskSkinMDITabsBar::ShowChildrenButton() {
    childrenButton_ = NewMenuButton(alLeft, childrenMenu_.get(), akArrowDown, [this] { FillChildrenMenu(); });
}

void TskSkinMDITabsBar::ShowHiddenButton() {
    hiddenButton_ = NewMenuButton(alRight, hiddenMenu_.get(), akArrowRight, [this] { FillHiddenMenu(); });
    // Made during the bar's own paint: it is painted next, not inside it.
    hiddenButton_->Invalidate();
}

void TskSkinMDITabsBar::ShowThroughFrame(TskSkinPopupMenu& menu) const {
    // The bar's menus have no owner form: they show through the bar's frame,
    // or the frame of the form the bar sits on.
    menu.MenuFrame = skinFrame_;
    menu.MenuForm = GetParentForm(this);
}

void TskSkinMDITabsBar::FillChildrenMenu() {
    ShowThroughFrame(*childrenMenu_);
    TMenuItem* root = childrenMenu_->Items();
    // The list is rebuilt from nothing on each call, so closed children and old captions do not
    // linger.
    root->Clear();
    for (auto& tab : tabs_) {
        auto* item = new TMenuItem(nullptr);
        item->SetName(tab->Child->Name() + kChildSuffix);
        item->SetCaption(tab->Child->Caption());
        item->SetRadioItem(true);
        item->SetGroupIndex(0);
        item->SetChecked(tab->Active);
        // Linked to its child: children of one name keep apart.
        TCustomForm* child = tab->Child;
        item->OnClick = [this, child](TObject*) { ChildItemClick(child); };
        root->Add(item);
    }
}

void TskSkinMDITabsBar::FillHiddenMenu() {
    ShowThroughFrame(*hiddenMenu_);
    TMenuItem* root = hiddenMenu_->Items();
    root->Clear();
    for (auto& tab : tabs_) {
        // Relies on the last layout. A tab starts with Visible false, so one added since then is
        // listed here until CalcTabRects has placed it.
        if (tab->Visible)
            continue;
        auto* item = new TMenuItem(nullptr);
        item->SetName(tab->Child->Name() + kHiddenSuffix);
        item->SetCaption(tab->Child->Caption());
        item->SetRadioItem(true);
        item->SetGroupIndex(0);
        item->SetChecked(tab->Active);
        TCustomForm* child = tab->Child;
        item->OnClick = [this, child](TObject*) { ChildItemClick(child); };
        root->Add(item);
    }
}

void TskSkinMDITabsBar::ChildItemClick(TCustomForm* child) {
    // The child may have closed while the menu was open. IndexOfChild only compares pointers, so a
    // stale one is dropped here before ShowChild would use it.
    if (skinFrame_ && IndexOfChild(child) != -1)
        ShowChild(child);
}

void TskSkinMDITabsBar::ShowChild(TCustomForm* child) {
    // A minimised child is restored before it is activated. A child without a skin frame skips
    // this step.
    if (TskSkinFrame* frame = FindSkinFrame(child); frame && frame->WindowState() == wsMinimized)
        frame->SetWindowState(wsNormal);
    // A child whose parent is not an MDI client cannot be activated through one and is shown as an
    // ordinary form.
    if (auto* client = dynamic_cast<TMDIClient*>(child->Parent()))
        client->ActivateChild(child);
    else
        child->Show();
}

// --- layout --------------------------------------------------------------------------------------

int TskSkinMDITabsBar::TabHeight() const {
    return tabKind_ == sktkTab ? Height() - stripHeight_ : Height();
}

// Shares the row between the tabs, starting after the room for the left button. A width of 315
// with 4 tabs gives min(300 / 4, 100) = 75 each. The result depends on the bar's current size, so
// it is worked out again before use.
void TskSkinMDITabsBar::CalcTabRects() {
    hiddenCount_ = 0;
    rightLimit_ = Width();
    if (tabs_.empty())
        return;
    const int n = TabCount();
    const int h = TabHeight();
    const int w = std::min((Width() - kEndRoom) / n, DefaultTabWidth);
    if (w < MinTabWidth && MinTabWidth != 0) {
        // Too narrow for all: tabs get the minimum width, and room for the second button is taken
        // as well. At width 315 with a minimum of 80, 285 / 80 shows 3 tabs, the last ending at
        // 255. The fourth gets an empty rectangle and is counted as hidden.
        const int shown = (Width() - 2 * kEndRoom) / MinTabWidth;
        for (int i = 0; i < n; ++i) {
            TskMDITab& tab = *tabs_[std::size_t(i)];
            tab.Visible = i < shown;
            tab.ObjectRect = tab.Visible
                                 ? TRect(kEndRoom + i * MinTabWidth, 0, kEndRoom + (i + 1) * MinTabWidth, h)
                                 : TRect();
            if (!tab.Visible)
                ++hiddenCount_;
        }
        rightLimit_ = Width() - kEndRoom;
    } else {
        for (int i = 0; i < n; ++i) {
            TskMDITab& tab = *tabs_[std::size_t(i)];
            tab.Visible = true;
            tab.ObjectRect = TRect(kEndRoom + i * w, 0, kEndRoom + (i + 1) * w, h);
        }
        // The division drops a remainder, and the last tab takes it up: at width 318, 4 tabs of 75
        // end at 315 and the last is stretched to 318. Tabs at their full default width are not
        // stretched.
        if (w < DefaultTabWidth)
            tabs_.back()->ObjectRect.Right = Width();
    }
    // The dragged tab is moved off its slot while the others stay in theirs. It is held between
    // the bar's left edge and rightLimit_, with the right limit applied last.
    if (dragging_) {
        if (TskMDITab* tab = Tabs(dragIndex_)) {
            TRect& r = tab->ObjectRect;
            r.Offset(dragOffset_, 0);
            if (r.Left < 0)
                r.Offset(-r.Left, 0);
            if (r.Right > rightLimit_)
                r.Offset(rightLimit_ - r.Right, 0);
        }
    }
}

int TskSkinMDITabsBar::TabIndexAtPos(int x, int y) const {
    for (int i = 0; i < TabCount(); ++i) {
        const TskMDITab& tab = *tabs_[std::size_t(i)];
        const TRect& r = tab.ObjectRect;
        // Both edges count as inside, so on the border two tabs share the lower index wins.
        if (tab.Visible && x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom)
            return i;
    }
    return -1;
}

// Finds the furthest tab whose centre the dragged tab's leading edge has passed. With tabs of 100
// starting at 15, dragging tab 0 right by 60 puts its right edge at 175, past tab 1's centre at
// 165 but not tab 2's at 265, so the result is 1. Expects CalcTabRects to have run with the drag
// still on.
int TskSkinMDITabsBar::GetDropIndex() const {
    const TskMDITab* dragged = Tabs(dragIndex_);
    if (!dragging_ || !dragged)
        return -1;
    const TRect& d = dragged->ObjectRect;
    int result = -1;
    if (dragOffset_ > 0) {
        for (int i = dragIndex_ + 1; i < TabCount(); ++i)
            if (tabs_[std::size_t(i)]->Visible && CentreOf(tabs_[std::size_t(i)]->ObjectRect).X < d.Right)
                result = i;
    } else if (dragOffset_ < 0) {
        // Going left, the first match from the start is already the furthest, so the search stops
        // there; going right it must run on to the last match.
        for (int i = 0; i < dragIndex_; ++i)
            if (tabs_[std::size_t(i)]->Visible && CentreOf(tabs_[std::size_t(i)]->ObjectRect).X > d.Left)
                return i;
    }
    return result;
}

// --- pointer -------------------------------------------------------------------------------------

void TskSkinMDITabsBar::TestActive(int x, int y) {
    // Updates the hot tab for a pointer position, sending leave for the old tab before enter for
    // the new one. It repaints only if something changed, since it runs on every plain mouse move.
    CalcTabRects();
    activeTab_ = TabIndexAtPos(x, y);
    bool repaint = false;
    if (activeTab_ != oldActiveTab_) {
        if (TskMDITab* old = Tabs(oldActiveTab_)) {
            old->MouseIn = false;
            repaint = true;
            if (OnTabMouseLeave)
                OnTabMouseLeave(old);
        }
        if (TskMDITab* now = Tabs(activeTab_)) {
            now->MouseIn = true;
            repaint = true;
            if (OnTabMouseEnter)
                OnTabMouseEnter(now);
        }
        // Only the hot tab may show a hot or pressed close button, so the others are reset when
        // the pointer changes tabs.
        for (int i = 0; i < TabCount(); ++i) {
            TskMDITab& t = *tabs_[std::size_t(i)];
            if (i != activeTab_ && (t.CloseMouseIn || t.CloseDown)) {
                t.CloseMouseIn = t.CloseDown = false;
                repaint = true;
            }
        }
        oldActiveTab_ = activeTab_;
    }
    // Checked even when the hot tab is the same, as the pointer can cross the button inside one
    // tab. The button is stored relative to its tab: left 80 in a tab at 115 lies at 195 on the
    // bar.
    if (TskMDITab* hot = Tabs(activeTab_); hot && ShowCloseButtons) {
        TRect button = hot->ButtonRect;
        button.Offset(hot->ObjectRect.Left, hot->ObjectRect.Top);
        const bool in = button.Contains({x, y});
        if (in != hot->CloseMouseIn) {
            hot->CloseMouseIn = in;
            if (!in)
                hot->CloseDown = false;
            repaint = true;
        }
    }
    if (repaint)
        Invalidate();
}

void TskSkinMDITabsBar::WndProc(TMessage& m) {
    TskSkinControl::WndProc(m);
    if (m.Msg == CM_MOUSELEAVE)
        TestActive(-1, -1);
    // What shows through has moved or changed.
    if (BackgroundTransparent() && (m.Msg == WM_PARENT_BG_CHANGED || (m.Msg == WM_MOVE && Align() == alNone)))
        Invalidate();
}

void TskSkinMDITabsBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinControl::MouseDown(button, shift, x, y);
    CalcTabRects();
    const int index = TabIndexAtPos(x, y);
    TskMDITab* tab = Tabs(index);
    if (!tab)
        return;
    if (button == mbLeft) {
        // The child is shown on the press, not on the release, so a drag also activates the child
        // it moves.
        ShowChild(tab->Child);
        tabMouseDown_ = true;
        // With MoveTabs off the index stays -1, which keeps MouseMove from starting a drag.
        dragIndex_ = MoveTabs ? index : -1;
        downX_ = x;
        dragOffset_ = 0;
        if (OnTabMouseDown)
            OnTabMouseDown(button, shift, tab);
        if (ShowCloseButtons) {
            TRect b = tab->ButtonRect;
            b.Offset(tab->ObjectRect.Left, tab->ObjectRect.Top);
            const bool in = b.Contains({x, y});
            tab->CloseMouseIn = tab->CloseDown = in;
            // A press on the close button must not turn into a drag.
            if (in)
                tabMouseDown_ = false;
            Invalidate();
        }
        return;
    }
    if (button == mbRight) {
        TskSkinFrame* childFrame = FindSkinFrame(tab->Child);
        // The child's system menu opens through the bar's own frame, so both frames are needed.
        // The rectangle has no size and lies at the pointer in screen coordinates.
        if (SupportChildMenus && childFrame && skinFrame_ && skinFrame_->SkinMenu()) {
            const TPoint p = ClientToScreen({x, y});
            skinFrame_->SkinMenuOpen();
            TskSkinData* skin =
                skinFrame_->MenusSkinData() ? skinFrame_->MenusSkinData() : skinFrame_->SkinData();
            skinFrame_->SkinMenu()->Popup(Parent(), skin, 0, TRect(p.X, p.Y, p.X, p.Y),
                                          childFrame->GetSystemMenu(), false);
        }
        if (OnTabMouseDown)
            OnTabMouseDown(button, shift, tab);
    }
}

void TskSkinMDITabsBar::MouseMove(TShiftState shift, int x, int y) {
    TskSkinControl::MouseMove(shift, x, y);
    // The first sideways movement starts the drag. After that, coming back to the starting point
    // keeps it going with an offset of 0. The hot tab is not updated meanwhile.
    if (tabMouseDown_ && dragIndex_ != -1 && (dragging_ || x != downX_)) {
        dragging_ = true;
        dragOffset_ = x - downX_;
        CalcTabRects();
        Invalidate();
        return;
    }
    TestActive(x, y);
}

void TskSkinMDITabsBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinControl::MouseUp(button, shift, x, y);
    tabMouseDown_ = false;
    if (dragging_) {
        // The drop place must be found before dragging_ is cleared, because both the shifted
        // rectangle and GetDropIndex depend on it.
        CalcTabRects();
        const int drop = GetDropIndex();
        dragging_ = false;
        if (drop != -1 && drop != dragIndex_) {
            // After the erase, inserting at the drop index leaves the tab at exactly that index in
            // either direction. For A, B, C with A dropped at 2, the erase gives B, C and the
            // insert gives B, C, A.
            std::unique_ptr<TskMDITab> moved = std::move(tabs_[std::size_t(dragIndex_)]);
            tabs_.erase(tabs_.begin() + dragIndex_);
            tabs_.insert(tabs_.begin() + drop, std::move(moved));
        }
        dragIndex_ = -1;
        downX_ = dragOffset_ = 0;
        Invalidate();
    } else if (TskMDITab* tab = Tabs(TabIndexAtPos(x, y)); tab && OnTabMouseUp) {
        OnTabMouseUp(button, shift, tab);
    }
    if (!ShowCloseButtons || button != mbLeft)
        return;
    // The order may just have changed and the drag offset is gone, so the row is laid out again
    // before the close button is tested.
    CalcTabRects();
    TskMDITab* tab = Tabs(TabIndexAtPos(x, y));
    if (!tab)
        return;
    TRect b = tab->ButtonRect;
    b.Offset(tab->ObjectRect.Left, tab->ObjectRect.Top);
    if (b.Contains({x, y})) {
        tab->CloseMouseIn = true;
        tab->CloseDown = false;
        Invalidate();
        // Last: closing the child takes its tab away.
        CloseTab(tab);
    } else {
        tab->CloseMouseIn = tab->CloseDown = false;
    }
}

}  // namespace corvane

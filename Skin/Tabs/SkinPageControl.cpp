/*
 * Holds a list of pages with one active index, lays out a tab for each page whose tab is visible,
 * and shows the active page alone. Two numberings run side by side: page indices into pages_, and
 * tab indices that count visible tabs; PageOfTab and TabOfPage convert between them. Geometry is
 * not stored but worked out on request, with RowInput gathering the settings for layout, painting
 * and hit testing alike. While a single row hides tabs, a scroller sends its position to the
 * control as WM_HSCROLL, which sets firstShown_ and so moves the row.
 */
#include "Skin/Tabs/SkinPageControl.h"

#include <algorithm>

#include "Platform/Base/ScrollInfo.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Tabs/SkinTabSheet.h"

namespace corvane {
namespace {

void SetTabFont(TFont& font) {
    font.SetName("Arial");
    font.SetHeight(14);
    font.SetStyle(0);
    font.SetColor(clBtnText);
}

}  // namespace

TskSkinPageControl::TskSkinPageControl(TComponent* owner)
    : TCustomControl(owner), defaultFont_(std::make_unique<TFont>()) {
    SetTabFont(*defaultFont_);
    SetTabFont(Font());
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
}

// Pages are not deleted here. Clearing their back pointer keeps a page that outlives the control
// from reaching into a destroyed object.
TskSkinPageControl::~TskSkinPageControl() {
    for (TskSkinCustomTabSheet* page : pages_)
        page->pageControl_ = nullptr;
}

// Pages --------------------------------------------------------------------

TskSkinCustomTabSheet* TskSkinPageControl::Pages(int index) const {
    return index >= 0 && index < PageCount() ? pages_[std::size_t(index)] : nullptr;
}

TskSkinCustomTabSheet* TskSkinPageControl::ActivePage() const {
    return Pages(activePage_);
}

// A page that is not in the list, null included, sets the selection to -1 and hides every page.
// OnChanging and OnChange do not run on this path; SelectPage raises them.
void TskSkinPageControl::SetActivePage(TskSkinCustomTabSheet* page) {
    const auto it = std::find(pages_.begin(), pages_.end(), page);
    activePage_ = it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
    ShowActivePage();
}

int TskSkinPageControl::TabIndex() const {
    return TabOfPage(activePage_);
}

void TskSkinPageControl::SetTabIndex(int index) {
    const int page = PageOfTab(index);
    if (page < 0)
        return;
    activePage_ = page;
    ShowActivePage();
}

// Counts visible tabs up to tabIndex. The order around && matters, since tab++ must run for
// visible pages alone. With pages visible, hidden, visible and tabIndex 1, page 0 raises tab to 1,
// page 1 is skipped and page 2 matches. A negative or too large index gives -1.
int TskSkinPageControl::PageOfTab(int tabIndex) const {
    int tab = 0;
    for (int i = 0; i < PageCount(); ++i)
        if (pages_[std::size_t(i)]->TabVisible() && tab++ == tabIndex)
            return i;
    return -1;
}

int TskSkinPageControl::TabOfPage(int pageIndex) const {
    if (pageIndex < 0 || pageIndex >= PageCount() || !pages_[std::size_t(pageIndex)]->TabVisible())
        return -1;
    int tab = 0;
    for (int i = 0; i < pageIndex; ++i)
        tab += pages_[std::size_t(i)]->TabVisible() ? 1 : 0;
    return tab;
}

int TskSkinPageControl::VisibleTabCount() const {
    return static_cast<int>(
        std::count_if(pages_.begin(), pages_.end(), [](auto* p) { return p->TabVisible(); }));
}

void TskSkinPageControl::InsertPage(TskSkinCustomTabSheet* page) {
    pages_.push_back(page);
    page->SetParent(this);
    if (activePage_ < 0 && page->TabVisible())
        activePage_ = PageCount() - 1;
    ShowActivePage();
}

void TskSkinPageControl::RemovePage(TskSkinCustomTabSheet* page) {
    const auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end())
        return;
    const int index = static_cast<int>(it - pages_.begin());
    const bool wasActive = index == activePage_;
    pages_.erase(it);
    // Pages behind the removed one moved down, so an active index of 3 becomes 2 when page 1 goes
    // and still names the same page.
    if (index < activePage_)
        --activePage_;
    if (pressedCloseTab_ >= VisibleTabCount())
        pressedCloseTab_ = -1;
    hotTab_ = -1;
    // The old index now names another page or none. Resetting it to -1 makes PageTabChanged search
    // from page 0, so the first page with a tab takes over.
    if (wasActive) {
        activePage_ = -1;
        PageTabChanged();
    }
    if (!IsDestroying()) {
        ShowActivePage();
        Invalidate();
    }
}

// A page whose tab went away gives the selection to the next page with a
// tab, else the previous one.
void TskSkinPageControl::PageTabChanged() {
    if (ActivePage() && ActivePage()->TabVisible()) {
        ShowActivePage();
        return;
    }
    // Both scans begin at the page that lost its tab and stop once next is set. With four pages
    // and page 2 losing its tab, the order is 3, then 1, then 0. If none has a tab, next stays -1
    // and no page shows.
    int next = -1;
    for (int i = std::max(activePage_, 0); i < PageCount() && next < 0; ++i)
        if (pages_[std::size_t(i)]->TabVisible())
            next = i;
    for (int i = std::min(activePage_, PageCount() - 1); i >= 0 && next < 0; --i)
        if (pages_[std::size_t(i)]->TabVisible())
            next = i;
    activePage_ = next;
    ShowActivePage();
}

void TskSkinPageControl::ShowActivePage() {
    for (int i = 0; i < PageCount(); ++i)
        pages_[std::size_t(i)]->SetVisible(i == activePage_);
    Realign();
    Invalidate();
}

// Mouse, keys and wheel all select through here. It refuses -1 and the current page, lets
// OnChanging veto before anything is altered, and calls Change after the new page is in place, so
// OnChange handlers see the final selection.
bool TskSkinPageControl::SelectPage(int pageIndex) {
    if (pageIndex < 0 || pageIndex == activePage_)
        return false;
    bool allow = true;
    if (OnChanging)
        OnChanging(this, allow);
    if (!allow)
        return false;
    activePage_ = pageIndex;
    ShowActivePage();
    Change();
    return true;
}

void TskSkinPageControl::Change() {
    UpdateScroller();
    if (OnChange)
        OnChange(this);
    Invalidate();
    if (ActivePage())
        ActivePage()->Invalidate();
}

// Skin -----------------------------------------------------------------------

void TskSkinPageControl::SetSkinData(TskSkinData* value) {
    skinData_ = value;
    if (value && !value->Empty())
        ChangeSkinData();
}

void TskSkinPageControl::FetchSkinParams() {
    skinned_ = ReadTabSkin(skinData_, skinDataName_, tabSkin_);
}

void TskSkinPageControl::ChangeSkinData() {
    FetchSkinParams();
    closeButtonSize_ = TabCloseButtonSize(TabSkin());
    if (skinned_ && useSkinFont_) {
        Font().SetName(tabSkin_.FontName);
        Font().SetHeight(tabSkin_.FontHeight);
        Font().SetStyle(tabSkin_.FontStyle);
    } else {
        Font().Assign(*defaultFont_);
    }
    // Comes after the block above because Assign replaces the whole font. The skin's color is then
    // applied even when useSkinFont_ is off.
    Font().SetCharset(SkinCharset(skinData_, *defaultFont_));
    if (skinned_)
        Font().SetColor(tabSkin_.FontColor);
    // The scroller takes its skin name when it is created, so it is dropped here and CheckScroller
    // builds a new one if tabs are still hidden.
    FreeScroller();
    CheckScroller();
    UpdateScroller();
    Realign();
    if (ActivePage())
        ActivePage()->Repaint();
    Invalidate();
}

void TskSkinPageControl::SetDefaultItemHeight(int v) {
    defaultItemHeight_ = v;
    if (!skinned_)
        Redraw();
}

// Properties -------------------------------------------------------------------

void TskSkinPageControl::Redraw() {
    Realign();
    Invalidate();
}

void TskSkinPageControl::SetTabPosition(TTabPosition v) {
    tabPosition_ = v;
    Redraw();
}
void TskSkinPageControl::SetStyle(TTabStyle v) {
    style_ = v;
    Redraw();
}
void TskSkinPageControl::SetMultiLine(bool v) {
    multiLine_ = v;
    // Several rows do not scroll. Without the reset, a later return to a single row would start
    // partway along.
    if (v)
        firstShown_ = 0;
    CheckScroller();
    Redraw();
}
void TskSkinPageControl::SetRaggedRight(bool v) {
    raggedRight_ = v;
    Redraw();
}
void TskSkinPageControl::SetScrollOpposite(bool v) {
    scrollOpposite_ = v;
    if (v && !multiLine_)
        SetMultiLine(true);
    else
        Redraw();
}
void TskSkinPageControl::SetTabWidth(int v) {
    tabWidth_ = std::max(v, 0);
    Redraw();
}
void TskSkinPageControl::SetTabHeight(int v) {
    tabHeight_ = std::max(v, 0);
    Redraw();
}
void TskSkinPageControl::SetTabMargin(int v) {
    if (v < -1 || v == tabMargin_)
        return;
    tabMargin_ = v;
    Invalidate();
}
void TskSkinPageControl::SetTabSpacing(int v) {
    tabSpacing_ = v;
    Invalidate();
}
void TskSkinPageControl::SetTabLayout(int v) {
    tabLayout_ = v;
    Invalidate();
}
void TskSkinPageControl::SetTabExtededDraw(bool v) {
    tabExtendedDraw_ = v;
    Invalidate();
}
void TskSkinPageControl::SetTextInHorizontal(bool v) {
    textInHorizontal_ = v;
    Invalidate();
}
void TskSkinPageControl::SetTabsBGTransparent(bool v) {
    tabsBGTransparent_ = v;
    Invalidate();
}
void TskSkinPageControl::SetShowCloseButtons(bool v) {
    showCloseButtons_ = v;
    Redraw();
}
void TskSkinPageControl::SetImages(const TCustomImageList* v) {
    images_ = v;
    Redraw();
}

// A shifted row is a single row on top with the parent behind it.
void TskSkinPageControl::SetTabsOffset(int v) {
    tabsOffset_ = v;
    if (v > 0) {
        tabPosition_ = tpTop;
        multiLine_ = false;
        tabsBGTransparent_ = true;
    }
    Redraw();
}

void TskSkinPageControl::SetTabsInCenter(bool v) {
    // Centering needs a fixed tab width, so a width of 0 turns the request down and clears the
    // flag.
    if (tabWidth_ == 0) {
        tabsInCenter_ = false;
        return;
    }
    tabsInCenter_ = v;
    if (v) {
        tabPosition_ = tpTop;
        multiLine_ = false;
        tabsBGTransparent_ = true;
    }
    Redraw();
}

// Geometry ---------------------------------------------------------------------

// The native row leaves room in each tab for one image of its image list: a
// pixel at least, plus the close button and the Images' picture.
int TskSkinPageControl::ImageRoom() const {
    return 1 + (showCloseButtons_ ? closeButtonSize_ : 0) + (images_ ? images_->Width() : 0);
}

int TskSkinPageControl::TabContentWidth(const TskSkinCustomTabSheet& page) const {
    // A one-pixel bitmap supplies a canvas for measuring outside of painting. The font has to be
    // copied in first, since the width depends on it.
    TBitmap scratch(1, 1);
    scratch.Canvas().Font().Assign(const_cast<TskSkinPageControl*>(this)->Font());
    return scratch.Canvas().TextWidth(page.Caption()) + ImageRoom();
}

TskTabRowInput TskSkinPageControl::RowInput() const {
    TskTabRowInput in;
    in.Position = tabPosition_;
    in.MultiLine = multiLine_;
    in.ClientWidth = Width();
    in.ClientHeight = Height();
    in.ItemHeight = tabHeight_ > 0 ? tabHeight_ : skinned_ ? tabSkin_.TabRect.Height() : defaultItemHeight_;
    in.FixedWidth = tabWidth_;
    // Hidden pages add no entry, so a position in ContentWidths is a tab index. Fixed-width tabs
    // push 0, which spares measuring the caption.
    for (const TskSkinCustomTabSheet* page : pages_)
        if (page->TabVisible())
            in.ContentWidths.push_back(tabWidth_ > 0 ? 0 : TabContentWidth(*page));
    in.FirstShown = multiLine_ ? 0 : firstShown_;
    in.Selected = TabIndex();
    in.RaggedRight = raggedRight_;
    in.ScrollOpposite = scrollOpposite_;
    return in;
}

int TskSkinPageControl::GetTabsShift() const {
    if (tabsOffset_ <= 0 && !tabsInCenter_)
        return 0;
    return TabsShift(tabsOffset_, tabsInCenter_, tabWidth_, Width(), VisibleTabCount());
}

// Rectangles by tab index, with the shift of offset or centered rows included. DrawTabs builds its
// list from the same arguments, so hit testing agrees with what is painted.
std::vector<TRect> TskSkinPageControl::ItemRects() const {
    return PaintedItemRects(NativeTabRow(RowInput()), tabPosition_, multiLine_, style_, GetTabsShift());
}

TRect TskSkinPageControl::GetItemRect(int index) const {
    const std::vector<TRect> items = ItemRects();
    return index >= 0 && index < static_cast<int>(items.size()) ? items[std::size_t(index)] : TRect();
}

TRect TskSkinPageControl::DisplayRect() const {
    const TskTabRowInput in = RowInput();
    const TskTabBorders borders = skinned_ ? tabSkin_.Borders() : TskTabBorders{};
    const TskTabRow row = NativeTabRow(in);
    return AdjustDisplayRect(tabPosition_, row.Display, Width(), Height(), borders, row.OppositeDepth);
}

void TskSkinPageControl::AdjustClientRect(TRect& rect) const {
    rect = DisplayRect();
}

// The selected tab's rectangle, extended toward the page by the skin's growth. In the tsTabs style
// the painters clip it out, so the frame does not run across the tab.
TRect TskSkinPageControl::GetActiveTabRect() const {
    const int tab = TabIndex();
    if (tab < 0 || !ActivePage())
        return {};
    return GrowTowardPage(tabPosition_, GetItemRect(tab), skinned_ ? tabSkin_.ActiveGrowth() : 0);
}

int TskSkinPageControl::GetHiddenTabCount() const {
    return HiddenTabCount(ItemRects(), Width());
}

int TskSkinPageControl::GetScrolledOutCount() const {
    return ScrolledOutCount(ItemRects());
}

int TskSkinPageControl::IndexOfTabAt(int x, int y) const {
    const std::vector<TRect> items = ItemRects();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Contains({x, y}))
            return static_cast<int>(i);
    return -1;
}

// Scroller ---------------------------------------------------------------------

void TskSkinPageControl::CheckScroller() {
    const int hidden = GetHiddenTabCount();
    if (hidden == 0 || multiLine_) {
        FreeScroller();
        return;
    }
    if (!scroller_)
        CreateScroller(hidden);
    scroller_->SetMax(hidden);
    // Keeps the scroller at the right end, on top for tpTop and at the bottom otherwise. In a
    // control 289 wide, a scroller 40 wide starts at 249.
    scroller_->SetBounds(Width() - scroller_->Width(),
                         tabPosition_ == tpTop ? 0 : Height() - scroller_->Height(), scroller_->Width(),
                         scroller_->Height());
}

void TskSkinPageControl::CreateScroller(int hidden) {
    const int h = defaultItemHeight_;
    scroller_ = new TskSkinUpDown(this);
    scroller_->SetParent(this);
    scroller_->SetBounds(Width() - 2 * h, 0, 2 * h, h);
    scroller_->SetMin(0);
    scroller_->SetMax(hidden);
    // Set before OnChange is attached, so the starting position does not come back as a scroll
    // message.
    scroller_->SetPosition(GetScrolledOutCount());
    scroller_->SetIncrement(1);
    scroller_->OnChange = [this](TObject*) { ScrollerChange(); };
    if (skinned_ && !tabSkin_.UpDown.empty())
        scroller_->SetSkinDataName(tabSkin_.UpDown);
    scroller_->SetSkinData(skinData_);
    scroller_->SetVisible(true);
}

void TskSkinPageControl::FreeScroller() {
    if (!scroller_)
        return;
    // The member is cleared before the delete, so code that tests scroller_ during the destruction
    // finds null.
    TskSkinUpDown* scroller = scroller_;
    scroller_ = nullptr;
    delete scroller;
}

void TskSkinPageControl::UpdateScroller() {
    if (scroller_)
        scroller_->SetPosition(GetScrolledOutCount());
    Invalidate();
}

// The up-down moved: the row scrolls to its position.
void TskSkinPageControl::ScrollerChange() {
    // The maximum is refreshed before the position is read. The message packs the scroll code into
    // the low word and the position into the high word, which is how WndProc takes them apart.
    scroller_->SetMax(GetHiddenTabCount());
    Perform(WM_HSCROLL, static_cast<WPARAM>(MakeLParam(SB_THUMBPOSITION, scroller_->Position())), 0);
}

}  // namespace corvane

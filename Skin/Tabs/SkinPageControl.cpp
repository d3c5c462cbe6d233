#include "Skin/Tabs/SkinPageControl.h"

#include <algorithm>

#include "Platform/Base/ScrollInfo.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/ParentImage.h"
#include "Skin/Tabs/SkinTabSheet.h"
#include "Skin/Tabs/TabBackground.h"

namespace corvane {
namespace {

void SetTabFont(TFont& font) {
    font.SetName("Arial");
    font.SetHeight(14);
    font.SetStyle(0);
    font.SetColor(clBtnText);
}

// Runs `paint` with `excluded` left out of the canvas's clipping.
template <class Paint>
void PaintExcluding(TCanvas& c, const TRect& excluded, Paint paint) {
    const int saved = SaveDC(c.Handle());
    if (!excluded.IsEmpty())
        ExcludeClipRect(c.Handle(), excluded);
    paint();
    RestoreDC(c.Handle(), saved);
}

}  // namespace

TskSkinPageControl::TskSkinPageControl(TComponent* owner)
    : TCustomControl(owner), defaultFont_(std::make_unique<TFont>()) {
    SetTabFont(*defaultFont_);
    SetTabFont(Font());
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
}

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
    if (index < activePage_)
        --activePage_;
    if (pressedCloseTab_ >= VisibleTabCount())
        pressedCloseTab_ = -1;
    hotTab_ = -1;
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
    Font().SetCharset(SkinCharset(skinData_, *defaultFont_));
    if (skinned_)
        Font().SetColor(tabSkin_.FontColor);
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

std::vector<TRect> TskSkinPageControl::ItemRects() const {
    const TskTabRow row = NativeTabRow(RowInput());
    const int shift = GetTabsShift();
    std::vector<TRect> items;
    for (std::size_t i = 0; i < row.Items.size(); ++i)
        items.push_back(
            PaintedItemRect(int(i), multiLine_,
                            AdjustItemRect(row.Opposite[i] ? OppositeSide(tabPosition_) : tabPosition_,
                                           multiLine_, style_, row.Items[i], shift)));
    return items;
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
    scroller_->SetMax(GetHiddenTabCount());
    Perform(WM_HSCROLL, static_cast<WPARAM>(MakeLParam(SB_THUMBPOSITION, scroller_->Position())), 0);
}

// Messages ---------------------------------------------------------------------

void TskSkinPageControl::WndProc(TMessage& m) {
    switch (m.Msg) {
        case WM_HSCROLL:
            if (LoWord(m.WParam) == SB_THUMBPOSITION) {
                firstShown_ =
                    std::clamp(static_cast<int>(HiWord(m.WParam)), 0, std::max(VisibleTabCount() - 1, 0));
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
        const int kept = firstShown_;
        firstShown_ = 0;
        if (GetHiddenTabCount() > 0)
            firstShown_ = kept;
    }
    if (!multiLine_)
        CheckScroller();
}

void TskSkinPageControl::WMEraseBkgnd(TMessage& m) {
    m.Result = 1;
}

void TskSkinPageControl::WMMouseWheel(TMessage& m) {
    TCustomControl::WMMouseWheel(m);
    if (!mouseWheelSupport_ || !Focused())
        return;
    SelectNeighbour(static_cast<std::int16_t>(HiWord(m.WParam)) < 0 ? 1 : -1);
}

void TskSkinPageControl::SelectNeighbour(int step) {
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
    TRect r = page->CloseButtonRect;
    const TRect item = GetItemRect(tab);
    r.Offset(item.Left, item.Top);
    return r.Contains({x, y});
}

void TskSkinPageControl::TrackHotTab(int x, int y) {
    const int previous = hotTab_;
    hotTab_ = IndexOfTabAt(x, y);
    if (hotTab_ != previous) {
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
    SelectPage(PageOfTab(hotTab_));
}

// A close button closes its own page, and only when the press began on it.
void TskSkinPageControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseUp(button, shift, x, y);
    if (button != mbLeft)
        return;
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
        if (WindowFromPoint(GetCursorPos()) != Handle()) {
            page->CloseButtonHot = false;
            page->CloseButtonPressed = false;
            Invalidate();
        }
        return;
    }
    page->CloseButtonHot = false;
    page->CloseButtonPressed = false;
    page->SetTabVisible(false);
    if (freeOnClose_)
        delete page;
    hotTab_ = -1;
    if (OnAfterClose)
        OnAfterClose(this);
}

// Painting -------------------------------------------------------------------------

void TskSkinPageControl::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    FetchSkinParams();
    TCanvas& c = Canvas();
    if (!HasVisibleTabs()) {
        if (skinned_) {
            PaintSkinBackground(c);
        } else {
            c.Brush().SetColor(clBtnFace);
            c.FillRect(ClientRect());
        }
    }
    if (skinned_)
        PaintSkinFrame(c);
    else
        PaintPlainFrame(c);
    DrawTabs(c);
}

void TskSkinPageControl::PaintPlainFrame(TCanvas& c) {
    if (HasVisibleTabs()) {
        c.Brush().SetColor(clBtnFace);
        c.FillRect(ClientRect());
    }
    TRect frame = DisplayRect();
    frame.Inflate(1, 1);
    c.Brush().SetColor(clBtnShadow);
    c.FrameRect(frame);
}

//   +----------- top (corners included) -----------+
//   | left |        pages (not painted)     | right |
//   +---------- bottom (corners included) ----------+
void TskSkinPageControl::PaintSkinFrame(TCanvas& c) {
    const TskTabSkin& s = tabSkin_;
    const TRect f = FrameRect(DisplayRect(), s.Borders());
    const int dw = f.Width() - s.SkinRect.Width();
    const int dh = f.Height() - s.SkinRect.Height();
    skin::TSkinGeometry g;
    g.LTPt = s.LeftTopPoint;
    g.RTPt = s.RightTopPoint;
    g.LBPt = s.LeftBottomPoint;
    g.RBPt = s.RightBottomPoint;
    g.ClRect = s.ClientRect;
    g.NewLTPt = s.LeftTopPoint;
    g.NewRTPt = {s.RightTopPoint.X + dw, s.RightTopPoint.Y};
    g.NewLBPt = {s.LeftBottomPoint.X, s.LeftBottomPoint.Y + dh};
    g.NewRBPt = {s.RightBottomPoint.X + dw, s.RightBottomPoint.Y + dh};
    g.NewClRect =
        TRect(s.ClientRect.Left, s.ClientRect.Top, s.ClientRect.Right + dw, s.ClientRect.Bottom + dh);
    skin::TSkinStretch stretch;
    stretch.LeftStretch = s.LeftStretch;
    stretch.TopStretch = s.TopStretch;
    stretch.RightStretch = s.RightStretch;
    stretch.BottomStretch = s.BottomStretch;
    TPixelImage left, top, right, bottom;
    skin::CreateSkinBorderImages(g, left, top, right, bottom, *s.Picture, s.SkinRect, f.Width(), f.Height(),
                                 stretch);
    const TRect excluded = style_ == tsTabs ? GetActiveTabRect() : TRect();
    PaintExcluding(c, excluded, [&] {
        auto put = [&](const TPixelImage& image, int x, int y) {
            if (!image.Empty())
                c.DrawPixels(Bounds(x, y, image.Width(), image.Height()), image,
                             Bounds(0, 0, image.Width(), image.Height()));
        };
        put(top, f.Left, f.Top);
        put(left, f.Left, f.Top + top.Height());
        put(right, f.Left + f.Width() - right.Width(), f.Top + top.Height());
        put(bottom, f.Left, f.Top + f.Height() - bottom.Height());
    });
}

void TskSkinPageControl::PaintSkinBackground(TCanvas& c) {
    const TskTabSkin& s = tabSkin_;
    const TPixelImage* bg =
        s.BGPictureIndex >= 0 && skinData_ ? skinData_->ActivePicture(s.BGPictureIndex) : nullptr;
    if (bg) {
        LayBackground(c, *bg, Bounds(0, 0, bg->Width(), bg->Height()), Width(), Height(), s.StretchEffect,
                      s.StretchType);
        return;
    }
    TRect part = s.ClientRect;
    part.Offset(s.SkinRect.Left, s.SkinRect.Top);
    LayBackground(c, *s.Picture, part, Width(), Height(), s.StretchEffect, s.StretchType);
}

void TskSkinPageControl::DrawTabInto(TCanvas& c, int tab, const TRect& at) {
    TskSkinCustomTabSheet* page = Pages(PageOfTab(tab));
    if (!page)
        return;
    TskTabFace face;
    face.PageIndex = page->PageIndex();
    face.Position = tabPosition_;
    face.Style = style_;
    face.Active = tab == TabIndex();
    face.MouseIn = tab == hotTab_;
    face.Focused = Focused();
    face.Caption = page->Caption();
    face.Enabled = page->Enabled();
    face.Images = images_;
    face.ImageIndex = page->ImageIndex();
    face.TextInHorizontal = textInHorizontal_;
    face.TabHeight = tabHeight_;
    face.ExtendedDraw = tabExtendedDraw_;
    face.TabMargin = tabMargin_;
    face.TabSpacing = tabSpacing_;
    face.TabLayout = tabLayout_;
    face.ShowCloseButtons = showCloseButtons_;
    face.CloseButtonSize = closeButtonSize_;
    if (!face.MouseIn)
        page->CloseButtonHot = false;
    face.CloseHot = page->CloseButtonHot;
    face.ClosePressed = page->CloseButtonPressed;
    face.Font = &Font();
    face.UseSkinFont = useSkinFont_;
    face.SkinData = skinData_;
    face.ButtonTabSkinDataName = buttonTabSkinDataName_;
    face.OnDrawSkinTab = OnDrawSkinTab;
    const TRect close = DrawTab(c, at, face, TabSkin());
    if (!close.IsEmpty())
        page->CloseButtonRect = close;
}

void TskSkinPageControl::DrawTabs(TCanvas& c) {
    if (pages_.empty())
        return;
    const std::vector<TRect> items = ItemRects();
    const int active = TabIndex();
    if (!skinned_) {
        for (std::size_t i = 0; i < items.size(); ++i)
            DrawTabInto(c, int(i), items[i]);
        return;
    }
    const TskTabSkin& s = tabSkin_;
    const TRect f = FrameRect(DisplayRect(), s.Borders());
    TRect area;
    switch (tabPosition_) {
        case tpTop:
            area = TRect(0, 0, Width(), f.Top);
            break;
        case tpBottom:
            area = TRect(0, f.Bottom, Width(), Height());
            break;
        case tpLeft:
            area = TRect(0, 0, f.Left, Height());
            break;
        case tpRight:
            area = TRect(f.Right, 0, Width(), Height());
            break;
    }
    if (area.Width() > 0 && area.Height() > 0) {
        TBitmap row(area.Width(), area.Height(), pf32bit);
        if (tabsBGTransparent_) {
            DrawParentImageOffset(this, area, row.Canvas());
        } else {
            TRect bg = s.TabsBGRect;
            if (bg.IsEmpty()) {
                bg = s.ClientRect;
                bg.Offset(s.SkinRect.Left, s.SkinRect.Top);
            }
            LayBackground(row.Canvas(), *s.Picture, bg, row.Width(), row.Height(), false, 0);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (int(i) == active)
                continue;
            TRect at = items[i];
            at.Offset(-area.Left, -area.Top);
            DrawTabInto(row.Canvas(), int(i), at);
        }
        PaintExcluding(c, style_ == tsTabs ? GetActiveTabRect() : TRect(),
                       [&] { c.DrawPixels(area, row.Image(), Bounds(0, 0, row.Width(), row.Height())); });
    }
    if (active < 0 || active >= static_cast<int>(items.size()))
        return;
    TRect at = items[std::size_t(active)];
    if (style_ == tsTabs && s.ActiveGrowth() != 0) {
        if (tabPosition_ == tpBottom)
            at.Offset(0, -s.ActiveGrowth());
        else if (tabPosition_ == tpRight)
            at.Offset(-s.ActiveGrowth(), 0);
    }
    DrawTabInto(c, active, at);
}

}  // namespace corvane

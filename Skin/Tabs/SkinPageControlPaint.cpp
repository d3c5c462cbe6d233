// The page control's painting: the page frame, the tab row's background
// and the tabs, from the "tab" element or in the plain look.

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/ParentImage.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"
#include "Skin/Tabs/TabBackground.h"

namespace corvane {
namespace {

// Runs `paint` with `excluded` left out of the canvas's clipping.
template <class Paint>
void PaintExcluding(TCanvas& c, const TRect& excluded, Paint paint) {
    // Restoring the saved state brings the old clipping back, so later drawing is not cut. An
    // empty rectangle excludes nothing.
    const int saved = SaveDC(c.Handle());
    if (!excluded.IsEmpty())
        ExcludeClipRect(c.Handle(), excluded);
    paint();
    RestoreDC(c.Handle(), saved);
}

}  // namespace

void TskSkinPageControl::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    FetchSkinParams();
    TCanvas& c = Canvas();
    // Without tabs the whole client area is filled here, and PaintPlainFrame skips its own fill.
    // With tabs and a skin, the frame and the row strips are drawn with no fill beneath them.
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
    // Grown by one pixel so the line surrounds the page area instead of lying inside it: a page
    // area from 4 to 285 gets a frame from 3 to 286.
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
    TPixelImage left, top, right, bottom;
    skin::CreateSkinBorderImages(s.FrameGeometry(f.Width(), f.Height()), left, top, right, bottom, *s.Picture,
                                 s.SkinRect, f.Width(), f.Height(), s.FrameStretch());
    // In the tsTabs style the active tab joins the page, so its rectangle is kept free of the
    // border. Other styles pass an empty rectangle and get the whole frame.
    const TRect excluded = style_ == tsTabs ? GetActiveTabRect() : TRect();
    PaintExcluding(c, excluded, [&] {
        auto put = [&](const TPixelImage& image, int x, int y) {
            if (!image.Empty())
                c.DrawPixels(Bounds(x, y, image.Width(), image.Height()), image,
                             Bounds(0, 0, image.Width(), image.Height()));
        };
        put(top, f.Left, f.Top);
        put(left, f.Left, f.Top + top.Height());
        // The side pieces start below the top strip, and this one is placed from the far edge: in
        // a frame at 0 that is 289 wide, a piece 5 wide goes to x 284.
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
    // ClientRect is measured from the corner of SkinRect and has to be moved into picture
    // coordinates: a Left of 6 with SkinRect.Left at 100 reads from 106.
    TRect part = s.ClientRect;
    part.Offset(s.SkinRect.Left, s.SkinRect.Top);
    LayBackground(c, *s.Picture, part, Width(), Height(), s.StretchEffect, s.StretchType);
}

void TskSkinPageControl::DrawTabInto(TCanvas& c, int tab, const TRect& at, TTabPosition side) {
    TskSkinCustomTabSheet* page = Pages(PageOfTab(tab));
    if (!page)
        return;
    TskTabFace face;
    face.PageIndex = page->PageIndex();
    face.Position = side;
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
    // A tab that is not under the mouse drops its hot flag before the face copies it, so no stale
    // highlight is painted.
    if (!face.MouseIn)
        page->CloseButtonHot = false;
    face.CloseHot = page->CloseButtonHot;
    face.ClosePressed = page->CloseButtonPressed;
    face.Font = &Font();
    face.UseSkinFont = useSkinFont_;
    face.SkinData = skinData_;
    face.ButtonTabSkinDataName = buttonTabSkinDataName_;
    face.OnDrawSkinTab = OnDrawSkinTab;
    // TabSkin() is null without a skin, which selects the plain look. The returned rectangle is
    // kept on the page because InCloseButton tests the mouse against it; an empty one leaves the
    // earlier value in place.
    const TRect close = DrawTab(c, at, face, TabSkin());
    if (!close.IsEmpty())
        page->CloseButtonRect = close;
}

// A row of tabs lying on `side` of the page: its strip's background, then
// every tab of that side but the active one, facing that side.
void TskSkinPageControl::DrawTabRow(TCanvas& c, TTabPosition side, const std::vector<TRect>& items,
                                    const std::vector<TTabPosition>& sides) {
    const TskTabSkin& s = tabSkin_;
    const TRect f = FrameRect(DisplayRect(), s.Borders());
    const TRect area = TabRowArea(side, f, Width(), Height());
    if (area.Width() <= 0 || area.Height() <= 0)
        return;
    // The strip is put together off screen and copied in one step, so the background does not
    // flicker through the tabs.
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
    const int active = TabIndex();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The active tab is left out here because DrawTabs paints it last.
        if (int(i) == active || sides[i] != side)
            continue;
        TRect at = items[i];
        // Items are in control coordinates, while the bitmap begins at the strip's corner: a Top
        // of 172 in a strip that starts at 170 becomes 2.
        at.Offset(-area.Left, -area.Top);
        DrawTabInto(row.Canvas(), int(i), at, side);
    }
    PaintExcluding(c, style_ == tsTabs ? GetActiveTabRect() : TRect(),
                   [&] { c.DrawPixels(area, row.Image(), Bounds(0, 0, row.Width(), row.Height())); });
}

// Rows that ScrollOpposite moved across the page face the page from there.
void TskSkinPageControl::DrawTabs(TCanvas& c) {
    if (pages_.empty())
        return;
    const TskTabRow layout = NativeTabRow(RowInput());
    const std::vector<TRect> items =
        PaintedItemRects(layout, tabPosition_, multiLine_, style_, GetTabsShift());
    const TTabPosition far = OppositeSide(tabPosition_);
    // Each tab starts on the configured side, and those flagged in Opposite switch to the far one.
    // A tab without an entry in Opposite keeps the configured side.
    std::vector<TTabPosition> sides(items.size(), tabPosition_);
    bool anyFar = false;
    for (std::size_t i = 0; i < sides.size() && i < layout.Opposite.size(); ++i)
        if (layout.Opposite[i]) {
            sides[i] = far;
            anyFar = true;
        }
    const int active = TabIndex();
    if (!skinned_) {
        for (std::size_t i = 0; i < items.size(); ++i)
            DrawTabInto(c, int(i), items[i], sides[i]);
        return;
    }
    DrawTabRow(c, tabPosition_, items, sides);
    if (anyFar)
        DrawTabRow(c, far, items, sides);
    // With no selected tab there is nothing left to draw on top of the row.
    if (active < 0 || active >= static_cast<int>(items.size()))
        return;
    // Drawn after both strips and straight onto the control, so the enlarged active tab lies over
    // its neighbours. For tsTabs it fills the area that the frame and the strips left out of their
    // clipping.
    DrawTabInto(c, active,
                ActiveTabDrawnAt(tabPosition_, style_, items[std::size_t(active)], tabSkin_.ActiveGrowth()),
                tabPosition_);
}

}  // namespace corvane

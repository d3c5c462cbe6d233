// Painting of the MDI tabs bar: the row's background, the strip, the tabs,
// their close buttons and the insertion mark of a drag.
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
#include "Skin/MenuBar/SkinMDITabsBar.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuSpeedButton.h"
#include "Skin/Menus/SkinPopupMenu.h"

namespace corvane {
namespace {

// The plain look's colours.
constexpr TColor kHotFill = 0xD2BDB6;     // RGB(182, 189, 210)
constexpr TColor kActiveFill = 0xB59385;  // RGB(133, 147, 181)
constexpr int kPlainCloseSide = 14;

}  // namespace

// --- painting ------------------------------------------------------------------------------------

void TskSkinMDITabsBar::Paint() {
    TskSkinControl::Paint();
    if (hiddenCount_ > 0 && !hiddenButton_)
        ShowHiddenButton();
    else if (hiddenCount_ == 0 && hiddenButton_) {
        hiddenButton_->Free();
        hiddenButton_ = nullptr;
    }
}

void TskSkinMDITabsBar::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clBtnFace);
    c.FillRect(TRect(0, 0, Width(), Height()));
    DrawTabs(c);
}

void TskSkinMDITabsBar::DrawSkinImage(TBitmap& bitmap) {
    if (!skinned_) {
        DrawDefaultImage(bitmap);
        return;
    }
    TCanvas& c = bitmap.Canvas();
    const int h = TabHeight();
    if (tabsBGRect_.IsEmpty()) {
        // No background part: the skin's face colour fills the row.
        c.Brush().SetColor(ButtonColors(SkinData()).Face);
        c.FillRect(TRect(0, 0, Width(), Height()));
    } else {
        TBitmap part;
        part.SetSize(tabsBGRect_.Width(), tabsBGRect_.Height());
        DrawPicturePart(part.Canvas(), 0, 0, *picture_, tabsBGRect_);
        const int columnWidth = tabsBGRect_.Width();
        for (int i = 0; i <= Width() / columnWidth; ++i)
            c.StretchDraw(TRect(i * columnWidth, 0, (i + 1) * columnWidth, h), part);
    }
    if (tabKind_ == sktkTab && !skinRect_.IsEmpty() && stripHeight_ > 0) {
        const int rightOffset = skinRect_.Width() - rightTopX_;
        const TRect source(skinRect_.Left + leftTopX_, skinRect_.Top, skinRect_.Right - rightOffset,
                           skinRect_.Top + stripHeight_);
        TPixelImage strip;
        skin::CreateHSkinImage(leftTopX_, rightOffset, strip, *picture_, source, Width(), stripHeight_,
                               topStretch_);
        TBitmap image;
        image.SetImage(ScreenImage(std::move(strip)));
        c.Draw(0, Height() - stripHeight_, image);
    }
    DrawTabs(c);
}

void TskSkinMDITabsBar::DrawTabs(TCanvas& canvas) {
    CalcTabRects();
    for (int i = 0; i < TabCount(); ++i)
        if (tabs_[std::size_t(i)]->Visible && !(dragging_ && i == dragIndex_))
            DrawTab(*tabs_[std::size_t(i)], canvas);
    if (TskMDITab* dragged = dragging_ ? Tabs(dragIndex_) : nullptr)
        DrawTab(*dragged, canvas);
    DrawInsertionMark(canvas);
}

void TskSkinMDITabsBar::DrawInsertionMark(TCanvas& canvas) {
    const TskMDITab* target = Tabs(GetDropIndex());
    if (!target)
        return;
    const int x = dragOffset_ < 1 ? target->ObjectRect.Left : target->ObjectRect.Right;
    const int h = Height(), mid = h / 2;
    canvas.Pen().SetMode(pmNot);
    for (int dx = -1; dx <= 1; ++dx) {
        canvas.MoveTo(x + dx, 0);
        canvas.LineTo(x + dx, h);
    }
    canvas.Polygon({{x + 2, mid}, {x + 5, mid - 3}, {x + 5, mid + 3}, {x + 2, mid}});
    canvas.Polygon({{x - 2, mid}, {x - 5, mid - 3}, {x - 5, mid + 3}, {x - 2, mid}});
    canvas.Pen().SetMode(pmCopy);
}

void TskSkinMDITabsBar::ApplyTabFont(TFont& font, TColor color) const {
    if (skinned_ && UseSkinFont)
        ApplyElementFont(font, fontName_, fontHeight_, static_cast<TskFontStyles>(fontStyle_), color,
                         SkinData(), defaultFont_);
    else
        font.Assign(defaultFont_);
}

void TskSkinMDITabsBar::DrawTab(TskMDITab& tab, TCanvas& canvas) {
    const TRect& r = tab.ObjectRect;
    if (r.IsEmpty())
        return;
    const int w = r.Width(), h = r.Height();
    TBitmap image;
    image.SetSize(w, h);
    TCanvas& c = image.Canvas();
    TRect text(2, 0, w - 2, h);
    TColor color = clBtnText;
    const bool skinnedLook = skinned_ && tabKind_ == sktkTab;
    if (skinnedLook) {
        const TRect state = tab.Active ? activeTabRect_ : (tab.MouseIn ? mouseInTabRect_ : tabRect_);
        TPixelImage composed;
        skin::CreateHSkinImage(tabLeftOffset_, tabRightOffset_, composed, *picture_, state, w, h,
                               tabStretchEffect_);
        TBitmap face;
        face.SetImage(ScreenImage(std::move(composed)));
        c.Draw(0, 0, face);
        color = tab.Active ? focusFontColor_ : (tab.MouseIn ? mouseInFontColor_ : fontColor_);
        text = TRect(tabLeftOffset_, 0, w - tabRightOffset_, h);
    } else {
        c.Brush().SetColor(tab.Active ? kActiveFill : (tab.MouseIn ? kHotFill : clBtnFace));
        c.FillRect(TRect(0, 0, w, h));
    }
    if (ShowCloseButtons) {
        text = TRect(2, 0, w - closeButtonWidth_ - 5, h);
        DrawCloseButton(tab, c, TRect(text.Right, 0, w, h));
    }
    ApplyTabFont(c.Font(), color);
    if (!skinnedLook || !UseSkinFont)
        c.Font().SetColor(color);
    if (OnTabGetDrawParamsEvent && !skinnedLook)
        OnTabGetDrawParamsEvent(&tab, c);
    c.Brush().SetStyle(bsClear);
    c.DrawText(tab.Child->Caption(), text, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS);
    canvas.Draw(r.Left, r.Top, image);
}

void TskSkinMDITabsBar::DrawCloseButton(TskMDITab& tab, TCanvas& canvas, const TRect& area) {
    if (skinned_ && !closeButtonRect_.IsEmpty()) {
        const TRect part = tab.CloseDown && tab.CloseMouseIn ? closeButtonDownRect_
                           : tab.CloseMouseIn                ? closeButtonActiveRect_
                                                             : closeButtonRect_;
        const int top = area.Top + area.Height() / 2 - part.Height() / 2;
        tab.ButtonRect = TRect(area.Left, top, area.Left + part.Width(), top + part.Height());
        if (buttonTransparent_)
            DrawPicturePartKeyed(canvas, area.Left, top, *picture_, part, buttonTransparentColor_);
        else
            DrawPicturePart(canvas, area.Left, top, *picture_, part);
        return;
    }
    const int top = area.Top + area.Height() / 2 - kPlainCloseSide / 2;
    tab.ButtonRect = TRect(area.Left, top, area.Left + kPlainCloseSide, top + kPlainCloseSide);
    DrawCloseImage(canvas, area.Left + 2, top + 2, tab.CloseMouseIn ? clWhite : clBlack);
}

}  // namespace corvane

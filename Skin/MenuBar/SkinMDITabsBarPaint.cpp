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
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Graphics/TextUtils.h"
#include "Skin/Engine/Window/ParentImage.h"
#include "Skin/Engine/Window/SkCanvasTextRenderer.h"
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
// A TColor holds its bytes as blue, green, red from high to low, so the constant reads backwards
// from the RGB note: B5 is blue 181, 93 is green 147 and 85 is red 133.
constexpr TColor kActiveFill = 0xB59385;  // RGB(133, 147, 181)

}  // namespace

// --- painting ------------------------------------------------------------------------------------

void TskSkinMDITabsBar::Paint() {
    TskSkinControl::Paint();
    // The hidden-tabs button is matched to hiddenCount_ once the base class has painted. It is
    // created only when missing and freed only when the count is back to zero, so repeated paints
    // leave an existing button alone.
    if (hiddenCount_ > 0 && !hiddenButton_)
        ShowHiddenButton();
    else if (hiddenCount_ == 0 && hiddenButton_) {
        hiddenButton_->Free();
        // Cleared at once, because both conditions above test this pointer and a stale one would
        // block a new button and be freed twice.
        hiddenButton_ = nullptr;
    }
}

void TskSkinMDITabsBar::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clBtnFace);
    c.FillRect(TRect(0, 0, Width(), Height()));
    DrawTabs(c);
}

// Layers go down from back to front: the row's background, then the strip along the bottom edge,
// then the tabs. The plain look takes over completely when no skin is in use.
void TskSkinMDITabsBar::DrawSkinImage(TBitmap& bitmap) {
    if (!skinned_) {
        DrawDefaultImage(bitmap);
        return;
    }
    TCanvas& c = bitmap.Canvas();
    const int h = TabHeight();
    if (BackgroundTransparent()) {
        DrawParentImage(this, c);
    } else if (tabsBGRect_.IsEmpty()) {
        // No background part: the skin's face colour fills the row.
        c.Brush().SetColor(ButtonColors(SkinData()).Face);
        c.FillRect(TRect(0, 0, Width(), Height()));
    } else {
        // The background part is copied to its own bitmap first, so that each column can be
        // stretched from it to the row's height.
        TBitmap part;
        part.SetSize(tabsBGRect_.Width(), tabsBGRect_.Height());
        DrawPicturePart(part.Canvas(), 0, 0, *picture_, tabsBGRect_);
        const int columnWidth = tabsBGRect_.Width();
        // The inclusive bound covers a remainder: a 250 pixel bar with 100 pixel columns gets
        // columns 0 to 2, and the last runs past the right edge. The division is sound because an
        // empty part was handled above.
        for (int i = 0; i <= Width() / columnWidth; ++i)
            c.StretchDraw(TRect(i * columnWidth, 0, (i + 1) * columnWidth, h), part);
    }
    if (tabKind_ == sktkTab && !skinRect_.IsEmpty() && stripHeight_ > 0) {
        // The source keeps only the columns between leftTopX_ and rightTopX_. With a skin
        // rectangle 100 wide and edges at 10 and 90, rightOffset is 10 and the source runs from
        // column 10 to 90.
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

bool TskSkinMDITabsBar::BackgroundTransparent() const {
    return skinned_ && SkinData() && SkinData()->FormInfo().MDITabsTransparent;
}

void TskSkinMDITabsBar::DrawTabs(TCanvas& canvas) {
    // The rectangles are recalculated on every draw, since DrawTab and the insertion mark both
    // read ObjectRect.
    CalcTabRects();
    for (int i = 0; i < TabCount(); ++i)
        if (tabs_[std::size_t(i)]->Visible && !(dragging_ && i == dragIndex_))
            DrawTab(*tabs_[std::size_t(i)], canvas);
    // The dragged tab was left out of the loop and comes last, so it lies over its neighbours. The
    // insertion mark then goes on top of everything.
    if (TskMDITab* dragged = dragging_ ? Tabs(dragIndex_) : nullptr)
        DrawTab(*dragged, canvas);
    DrawInsertionMark(canvas);
}

void TskSkinMDITabsBar::DrawInsertionMark(TCanvas& canvas) {
    const TskMDITab* target = Tabs(GetDropIndex());
    if (!target)
        return;
    // An offset below 1 marks the target's left edge, any other its right edge.
    const int x = dragOffset_ < 1 ? target->ObjectRect.Left : target->ObjectRect.Right;
    const int h = Height(), mid = h / 2;
    // The pen inverts what is under it, which keeps the mark visible on any skin. Inverting a
    // pixel twice would restore it, so the bar takes columns x - 1 to x + 1 and the arrowheads
    // start at x + 2 and x - 2.
    canvas.Pen().SetMode(pmNot);
    for (int dx = -1; dx <= 1; ++dx) {
        canvas.MoveTo(x + dx, 0);
        canvas.LineTo(x + dx, h);
    }
    canvas.Polygon({{x + 2, mid}, {x + 5, mid - 3}, {x + 5, mid + 3}, {x + 2, mid}});
    canvas.Polygon({{x - 2, mid}, {x - 5, mid - 3}, {x - 5, mid + 3}, {x - 2, mid}});
    // The pen mode belongs to the canvas and would otherwise invert whatever is drawn next.
    canvas.Pen().SetMode(pmCopy);
}

// The colour is used only with the skin's font. In the other branch it is ignored, which is why
// DrawTab sets the font colour itself afterwards.
void TskSkinMDITabsBar::ApplyTabFont(TFont& font, TColor color) const {
    if (skinned_ && UseSkinFont)
        ApplyElementFont(font, fontName_, fontHeight_, static_cast<TskFontStyles>(fontStyle_), color,
                         SkinData(), defaultFont_);
    else
        font.Assign(defaultFont_);
}

// Returns null for a plain bar, a missing element, an element of another type or one whose picture
// is absent. A non-null result therefore lets DrawButtonFace dereference the picture without a
// check.
const TskDataSkinButtonControl* TskSkinMDITabsBar::ButtonElement(const char* name) const {
    if (!skinned_)
        return nullptr;
    const auto* e = dynamic_cast<const TskDataSkinButtonControl*>(
        SkinElementAt(SkinData(), FindSkinElement(SkinData(), name)));
    return e && SkinData()->ActivePicture(e->PictureIndex) ? e : nullptr;
}

// Draws the face for the given state and hands back the text colour through color. The returned
// client rectangle is the layout's own, without area's offset, so it fits the canvas directly only
// when area starts at 0, 0.
TRect TskSkinMDITabsBar::DrawButtonFace(const TskDataSkinButtonControl& e, TCanvas& canvas, const TRect& area,
                                        bool down, bool in, TColor& color) const {
    TRect part = ToSkRect(e.SkinRect);
    color = SkinColorToColor(e.FontColor);
    const TRect active = ToSkRect(e.ActiveSkinRect);
    const TRect pressed = ToSkRect(e.DownSkinRect);
    if (down && in) {
        // A skin may leave out state pictures: pressed falls back to active, and active to the
        // normal part. The font colour still follows the state even when the picture falls back.
        part = !pressed.IsEmpty() ? pressed : !active.IsEmpty() ? active : part;
        color = SkinColorToColor(e.DownFontColor);
    } else if (in) {
        part = !active.IsEmpty() ? active : part;
        color = SkinColorToColor(e.ActiveFontColor);
    }
    const TskElementGeometry g = ReadElementGeometry(e);
    int w = area.Width(), h = area.Height();
    TskElementLayout layout;
    CalcElementSize(g, ekNinePart, w, h, layout);
    TPixelImage face;
    ComposeElementImage(g, ekNinePart, layout, face, *SkinData()->ActivePicture(e.PictureIndex), part, w, h);
    canvas.DrawPixels(TRect(area.Left, area.Top, area.Left + w, area.Top + h), ScreenImage(std::move(face)),
                      TRect(0, 0, w, h));
    return TRect(layout.NewClientRect.Left, layout.NewClientRect.Top, layout.NewClientRect.Right,
                 layout.NewClientRect.Bottom);
}

// Paints one tab's face at the origin of its own bitmap and reports where the caption goes and in
// which colour. False means that there is nothing to show, and DrawTab then drops the tab.
bool TskSkinMDITabsBar::DrawTabFace(TskMDITab& tab, TCanvas& c, int w, int h, TRect& text, TColor& color) {
    const bool closing = ShowCloseButtons;
    if (!skinned_) {
        c.Brush().SetColor(tab.Active ? kActiveFill : (tab.MouseIn ? kHotFill : clBtnFace));
        c.FillRect(TRect(0, 0, w, h));
        color = clBtnText;
        // With a tab 100 wide and a close button of 15, the caption ends at 80 and the button's
        // area runs from 80 to 100.
        text = closing ? TRect(2, 0, w - closeButtonWidth_ - 5, h) : TRect(2, 0, w - 2, h);
        if (closing)
            DrawCloseButton(tab, c, TRect(text.Right, 0, w, h));
        return true;
    }
    if (tabKind_ == sktkButton) {
        // The tab is a skinned button: pressed while its child is active.
        const TskDataSkinButtonControl* e = ButtonElement("resizebutton");
        if (!e)
            return false;
        // DrawButtonFace shows the pressed part only when both flags are set, so an active tab
        // passes true for the pointer as well.
        text = DrawButtonFace(*e, c, TRect(0, 0, w, h), tab.Active, tab.Active || tab.MouseIn, color);
        if (closing) {
            text.Right -= closeButtonWidth_ + 3;
            DrawCloseButton(tab, c, TRect(text.Right, 0, text.Right + closeButtonWidth_ + 3, h));
        }
        const int textHeight = c.TextHeight(tab.Child->Caption());
        // A client area lower than the caption is replaced by a band centred in the whole tab:
        // with h 20 and text 14 it runs from 3 to 17.
        if (text.Height() < textHeight) {
            text.Top = (h - textHeight) / 2;
            text.Bottom = text.Top + textHeight;
        }
        return true;
    }
    // Being active wins over being under the pointer, for the picture and for the font colour
    // alike.
    const TRect state = tab.Active ? activeTabRect_ : (tab.MouseIn ? mouseInTabRect_ : tabRect_);
    color = tab.Active ? focusFontColor_ : (tab.MouseIn ? mouseInFontColor_ : fontColor_);
    TPixelImage composed;
    if (UseSkinSize) {
        skin::CreateHSkinImage(tabLeftOffset_, tabRightOffset_, composed, *picture_, state, w, h,
                               tabStretchEffect_);
        text = closing ? TRect(2, 0, w - closeButtonWidth_ - 5, h)
                       : TRect(tabLeftOffset_, 0, w - tabRightOffset_, h);
    } else {
        // Stretched to the tab; the active one reaches further down.
        const int q = tabRect_.Height() / 4;
        composed = TPixelImage(w, h + (tab.Active ? ActiveTabExtra() : 0), 32);
        skin::CreateStretchSkinImage(
            composed, *picture_, state,
            TRect(tabLeftOffset_, q, state.Width() - tabRightOffset_, state.Height() - q), true);
        text = closing ? TRect(2, 2, w - closeButtonWidth_ - 5, h) : TRect(2, 0, w - 2, h);
    }
    // The height is read before the image is moved from, as it is needed twice in the same call.
    const int faceHeight = composed.Height();
    c.DrawPixels(TRect(0, 0, w, faceHeight), ScreenImage(std::move(composed)), TRect(0, 0, w, faceHeight));
    if (closing)
        DrawCloseButton(tab, c, TRect(text.Right, 0, w, h));
    return true;
}

// Can be negative when the skin's active part is the lower one; DrawTab clamps it before sizing
// its bitmap.
int TskSkinMDITabsBar::ActiveTabExtra() const {
    return activeTabRect_.Height() - tabRect_.Height();
}

// The tab is composed in a bitmap with its own origin and copied to the bar at the end, so a
// failed face leaves the bar untouched.
void TskSkinMDITabsBar::DrawTab(TskMDITab& tab, TCanvas& canvas) {
    const TRect& r = tab.ObjectRect;
    if (r.IsEmpty())
        return;
    const int w = r.Width(), h = r.Height();
    const bool stretchedTab = skinned_ && tabKind_ == sktkTab && !UseSkinSize;
    TBitmap image;
    image.SetSize(w, h + (stretchedTab && tab.Active ? std::max(0, ActiveTabExtra()) : 0));
    TCanvas& c = image.Canvas();
    TRect text;
    TColor color = clBtnText;
    // The font is needed before the face, because DrawTabFace may measure the caption. It is
    // applied again below once the state's colour is known.
    ApplyTabFont(c.Font(), color);
    if (!DrawTabFace(tab, c, w, h, text, color))
        return;
    ApplyTabFont(c.Font(), color);
    c.Font().SetColor(color);
    // The skin's own tab look leaves the owner no say.
    const bool skinSizedTab = skinned_ && tabKind_ == sktkTab && UseSkinSize;
    // The handler runs before the caption is shortened, so a font it changes is the one measured
    // and drawn.
    if (OnTabGetDrawParamsEvent && !skinSizedTab)
        OnTabGetDrawParamsEvent(&tab, c);
    std::string caption = tab.Child->Caption();
    skin::CorrectTextByWidth(TskCanvasTextRenderer(c.Font()), caption, text.Width());
    c.Brush().SetStyle(bsClear);
    // DT_NOPREFIX keeps an ampersand in a window title as a plain character.
    c.DrawText(caption, text, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    canvas.Draw(r.Left, r.Top, image);
}

// Besides painting, this records ButtonRect, in the coordinates of the tab's bitmap rather than
// those of the bar.
void TskSkinMDITabsBar::DrawCloseButton(TskMDITab& tab, TCanvas& canvas, const TRect& area) {
    if (skinned_ && !closeButtonRect_.IsEmpty()) {
        const TRect part = tab.CloseDown && tab.CloseMouseIn ? closeButtonDownRect_
                           : tab.CloseMouseIn                ? closeButtonActiveRect_
                                                             : closeButtonRect_;
        // Centres the part vertically: in an area 21 high, a part 12 high starts at 10 - 6 = 4.
        const int top = area.Top + area.Height() / 2 - part.Height() / 2;
        tab.ButtonRect = TRect(area.Left, top, area.Left + part.Width(), top + part.Height());
        if (buttonTransparent_)
            DrawPicturePartKeyed(canvas, area.Left, top, *picture_, part, buttonTransparentColor_);
        else
            DrawPicturePart(canvas, area.Left, top, *picture_, part);
        return;
    }
    const int side = closeButtonWidth_;
    const int top = area.Top + area.Height() / 2 - side / 2;
    tab.ButtonRect = TRect(area.Left, top, area.Left + side, top + side);
    if (!skinned_) {
        DrawCloseImage(canvas, area.Left + 2, top + 2, tab.CloseMouseIn ? clWhite : clBlack);
        return;
    }
    // The skin's tool button carries the cross.
    const TskDataSkinButtonControl* e = ButtonElement("resizetoolbutton");
    if (!e)
        return;
    TColor color = 0;
    DrawButtonFace(*e, canvas, tab.ButtonRect, tab.CloseDown, tab.CloseMouseIn, color);
    // The cross takes the font colour that DrawButtonFace chose for the state. With a side of 16
    // it starts 3 pixels in from the left and the top.
    DrawCloseImage(canvas, tab.ButtonRect.Left + side / 2 - 5, tab.ButtonRect.Top + side / 2 - 5, color);
}

}  // namespace corvane

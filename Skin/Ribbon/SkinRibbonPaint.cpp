// How the ribbon draws itself: the nine-part frame around the page area, the
// strip with its background, the tabs in their states, the MDI and
// quick-access buttons, and the page area while no tab is visible.
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ImageList.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Ribbon/RibbonPictures.h"
#include "Skin/Ribbon/SkinRibbon.h"

namespace corvane {
namespace {

// Room left of and right of a tab's caption.
constexpr int kTextInset = 3;
// Offsets of the plain MDI glyphs from the button's centre.
constexpr int kGlyphHalfWidth = 5, kGlyphHalfHeight = 4;
// The plain look's selected tab reaches this far into the page area.
constexpr int kPlainTabOverlap = 2;

// A caption wider than the tab's room starts at the left; else it is centred.
void DrawTabCaption(TCanvas& canvas, const std::string& text, TRect r, int tabWidth) {
    // The canvas must already carry the font the caption will be drawn in. DT_CALCRECT draws
    // nothing and only grows the empty rectangle to the size of the text.
    TRect measure(0, 0, 0, 0);
    canvas.DrawText(text, measure, DT_CALCRECT | DT_SINGLELINE);
    // With a tab 60 wide the room is 54: a caption of 54 is still centred, one of 55 starts at the
    // left. Centring a caption that is too wide would cut off its beginning as well as its end.
    const UINT align = measure.Width() > tabWidth - 2 * kTextInset ? DT_LEFT : DT_CENTER;
    // A clear brush keeps the text from painting a box over the tab's face. The style stays clear
    // afterwards, so a later fill on the same canvas has to set it back to solid, as
    // DrawQuickButton does.
    canvas.Brush().SetStyle(bsClear);
    canvas.DrawText(text, r, align | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

void TskRibbon::Paint() {
    // The erase step of this paint already drew everything.
    if (erasePainted_) {
        // The flag stands for one paint only. Left set, it would make the next paint skip its
        // drawing too.
        erasePainted_ = false;
        return;
    }
    PaintRibbon(Canvas());
}

void TskRibbon::WMEraseBkgnd(TMessage& m) {
    // A non-zero result tells Windows the background is done, so it won't be filled again and
    // flicker before the ribbon is drawn.
    m.Result = 1;
    // WParam carries the device context. Without one nothing is drawn and the flag stays as it
    // was, which leaves the drawing to Paint.
    if (!m.WParam)
        return;
    TCanvas canvas;
    canvas.SetHandle(reinterpret_cast<HDC>(m.WParam));
    PaintRibbon(canvas);
    // The device context belongs to the sender of the message. The local canvas only borrows it
    // and lets go before it is destroyed.
    canvas.SetHandle(nullptr);
    erasePainted_ = true;
}

// Shared by the erase step and Paint. The skin parameters are fetched before the look is chosen,
// because the choice and all the drawing below it depend on description_. A ribbon without area
// stops first, so no bitmap of zero width is made.
void TskRibbon::PaintRibbon(TCanvas& canvas) {
    if (Width() < 1 || Height() < 1)
        return;
    FetchSkinParams();
    if (description_)
        PaintSkinned(canvas);
    else
        PaintPlain(canvas);
}

// Composes the tab strip and the frame's top part in one bitmap, draws the other frame parts
// straight onto the canvas, and then copies the bitmap over in a single step, so that the tabs
// don't flicker.
void TskRibbon::PaintSkinned(TCanvas& canvas) {
    const TskDataSkinTabControl& d = *description_;
    const TRect p = GetPageRect();
    TskPageFrame frame = PageFrameAround(FrameElementOf(d), *picture_, p);
    const TRect& f = frame.Bounds;
    // Taken now because the top image is moved away below, after which its size can't be relied
    // on. The same goes for the right and bottom sizes further down.
    const int topHeight = frame.Top.Height();

    const int th = GetTabsHeight();
    TBitmap strip;
    // The strip fills the upper rows and the frame's top part the rows below it: with th 25 and
    // topHeight 8 the bitmap has 33 rows and the top part starts at row 25. Tabs are drawn later,
    // so a tab picture taller than the strip runs over the frame's edge.
    strip.SetSize(Width(), topHeight + th);
    TCanvas& sc = strip.Canvas();
    DrawPixelImage(sc, 0, strip.Height() - topHeight, std::move(frame.Top));
    const TRect stripArea(0, 0, Width(), th);
    if (d.TabsBGRect.IsEmpty()) {
        sc.Brush().SetColor(ButtonColors(SkinData()).Shadow);
        sc.FillRect(stripArea);
    } else {
        sc.DrawPixels(stripArea, *picture_, d.TabsBGRect);
    }
    // Font first, then layout, then tabs: the tabs are drawn in this font and placed by their item
    // rectangles.
    ApplyStripFont(sc.Font());
    LayoutStrip(sc);
    for (int i = 0; i < tabs_->Count(); ++i)
        if (tabs_->Items(i)->Visible())
            DrawSkinTab(sc, i);
    DrawButtons(sc);

    const int rightWidth = frame.Right.Width(), bottomHeight = frame.Bottom.Height();
    // The sides begin below the top part, which arrives with the strip bitmap.
    DrawPixelImage(canvas, f.Left, f.Top + topHeight, std::move(frame.Left));
    DrawPixelImage(canvas, f.Left + f.Width() - rightWidth, f.Top + topHeight, std::move(frame.Right));
    DrawPixelImage(canvas, f.Left, f.Top + f.Height() - bottomHeight, std::move(frame.Bottom));
    canvas.Draw(0, 0, strip);
    // Only with no tab to show a page does the ribbon fill the page area itself.
    if (!HasVisibleTabs())
        PaintEmptyPageArea(canvas, p);
}

void TskRibbon::PaintPlain(TCanvas& canvas) {
    const int th = GetTabsHeight();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clBtnShadow);
    canvas.FillRect(TRect(0, th + 2, Width(), Height()));
    TBitmap strip;
    // The two extra rows give the selected tab space to reach down into the page area
    // (kPlainTabOverlap).
    strip.SetSize(Width(), th + 2);
    TCanvas& sc = strip.Canvas();
    sc.Brush().SetColor(clBtnShadow);
    sc.FillRect(TRect(0, 0, Width(), th + 2));
    if (tabs_->Count() == 0) {
        canvas.Brush().SetColor(clBtnFace);
        canvas.FillRect(GetPageRect());
    }
    sc.Font().Assign(Font());
    LayoutStrip(sc);
    for (int i = 0; i < tabs_->Count(); ++i)
        if (tabs_->Items(i)->Visible())
            DrawDefaultTab(sc, i);
    DrawButtons(sc);
    canvas.Draw(0, 0, strip);
}

// Picks one of four looks, in this order: focused, caption only, hot, active. An open application
// menu rules out the focused and active looks, so the selected tab then looks like the others.
void TskRibbon::DrawSkinTab(TCanvas& canvas, int index) {
    const TskDataSkinTabControl& d = *description_;
    const TskRibbonTab& tab = *tabs_->Items(index);
    const TRect& r = tab.ItemRect;
    const bool selected = index == tabIndex_;
    const bool menuShown = AppMenuShown();
    const bool unselectedLook = !selected || d.ActiveTabRect.IsEmpty() || menuShown;
    TRect state;
    TColor color;
    int textBottomInset = 1;
    if (selected && Focused() && !d.FocusTabRect.IsEmpty() && !menuShown) {
        state = d.FocusTabRect;
        color = SkinColorToColor(d.FocusFontColor);
    } else if (unselectedLook && (!tab.MouseIn || d.MouseInTabRect.IsEmpty())) {
        // No picture is drawn here, so the strip's background shows through. A hot tab whose skin
        // has no hot picture still gets the hot font colour.
        canvas.Font().SetColor(SkinColorToColor(tab.MouseIn ? d.MouseInFontColor : d.FontColor));
        DrawTabCaption(canvas, tab.Caption(),
                       TRect(r.Left + kTextInset, r.Top, r.Right - kTextInset, r.Bottom), r.Width());
        if (tabsSqueezed_)
            DrawDivider(canvas, r, true);
        return;
    } else if (unselectedLook) {
        state = d.MouseInTabRect;
        color = SkinColorToColor(d.MouseInFontColor);
        textBottomInset = 0;
    } else {
        state = d.ActiveTabRect;
        color = SkinColorToColor(d.ActiveFontColor);
    }
    TPixelImage face;
    // The face takes the tab's width but keeps the height of its picture in the skin, whatever the
    // height of the tab's rectangle.
    skin::CreateHSkinImage(d.TabLeftOffset, d.TabRightOffset, face, *picture_, state, r.Width(),
                           state.Height(), d.TabStretchEffect);
    if (face.Empty())
        return;
    TBitmap image;
    image.SetImage(ScreenImage(std::move(face)));
    TCanvas& ic = image.Canvas();
    // The new bitmap has a font of its own, so the strip's font is copied before the colour is
    // set. The strip canvas keeps its own colour.
    ic.Font().Assign(canvas.Font());
    ic.Font().SetColor(color);
    DrawTabCaption(ic, tab.Caption(),
                   TRect(kTextInset, 0, image.Width() - kTextInset, image.Height() - textBottomInset),
                   r.Width());
    canvas.Draw(r.Left, r.Top, image);
}

void TskRibbon::DrawDivider(TCanvas& canvas, const TRect& r, bool skinned) {
    if (!skinned) {
        canvas.Pen().SetColor(cl3DDkShadow);
        // LineTo leaves out its end point, so the extra 1 makes the line include row r.Bottom.
        canvas.MoveTo(r.Right, r.Top);
        canvas.LineTo(r.Right, r.Bottom + 1);
        return;
    }
    const TskDataSkinTabControl& d = *description_;
    if (d.DividerRect.IsEmpty()) {
        canvas.Pen().SetColor(ButtonColors(SkinData()).Shadow);
        canvas.MoveTo(r.Right, r.Top);
        canvas.LineTo(r.Right, r.Bottom);
        return;
    }
    // The picture sits inside the tab's lower right corner: for a tab ending at 120, 25 and a
    // divider of 2 by 20 it is drawn at 118, 5.
    const int x = r.Right - d.DividerRect.Width(), y = r.Bottom - d.DividerRect.Height();
    if (d.DividerTransparent)
        DrawPicturePartKeyed(canvas, x, y, *picture_, d.DividerRect,
                             SkinColorToColor(d.DividerTransparentColor));
    else
        DrawPicturePart(canvas, x, y, *picture_, d.DividerRect);
}

void TskRibbon::DrawDefaultTab(TCanvas& canvas, int index) {
    const TskRibbonTab& tab = *tabs_->Items(index);
    const TRect& r = tab.ItemRect;
    if (index == tabIndex_) {
        TBitmap block;
        // Taller than the tab by the overlap, so the selected tab's face covers the shadow rows
        // beneath it and joins the page area.
        block.SetSize(r.Width(), r.Height() + kPlainTabOverlap);
        TCanvas& bc = block.Canvas();
        bc.Brush().SetColor(clBtnFace);
        bc.FillRect(TRect(0, 0, block.Width(), block.Height()));
        bc.Font().Assign(canvas.Font());
        bc.Font().SetColor(clBtnText);
        DrawTabCaption(bc, tab.Caption(),
                       TRect(kTextInset, 0, block.Width() - kTextInset, block.Height() - 1), r.Width());
        canvas.Draw(r.Left, r.Top, block);
        return;
    }
    canvas.Font().SetColor(clBtnHighlight);
    DrawTabCaption(canvas, tab.Caption(), TRect(r.Left + kTextInset, r.Top, r.Right - kTextInset, r.Bottom),
                   r.Width());
    if (tabsSqueezed_)
        DrawDivider(canvas, r, false);
}

void TskRibbon::DrawButtons(TCanvas& canvas) {
    if (buttons_->Count() > 0 && buttonsImageList_)
        for (int i = 0; i < buttons_->Count(); ++i)
            if (buttons_->Items(i)->Visible())
                DrawQuickButton(canvas, i);
    for (int i = 0; i < mdiButtons_->Count(); ++i)
        DrawMDIButton(canvas, i);
}

void TskRibbon::DrawMDIButton(TCanvas& canvas, int index) {
    const TskRibbonButtonItem& b = *mdiButtons_->Items(index);
    const TRect& r = b.ItemRect;
    if (!description_) {
        const TColor color = b.MouseIn || b.Down ? clBtnHighlight : clBtnText;
        // Centres the glyph: a button of 20 by 20 at 0, 0 puts it at 5, 6.
        const int x = r.Left + r.Width() / 2 - kGlyphHalfWidth, y = r.Top + r.Height() / 2 - kGlyphHalfHeight;
        if (b.Kind == mbkClose)
            DrawCloseImage(canvas, x, y, color);
        else if (b.Kind == mbkRestore)
            DrawRestoreImage(canvas, x, y, color);
        else if (b.Kind == mbkMinimize)
            DrawMinimizeImage(canvas, x, y, color);
        return;
    }
    const TskDataSkinTabControl& d = *description_;
    // Starts from the close button's pictures; the other two kinds replace all three.
    TRect normal = d.MDICloseRect, active = d.MDICloseActiveRect, down = d.MDICloseDownRect;
    if (b.Kind == mbkRestore) {
        normal = d.MDIRestoreRect;
        active = d.MDIRestoreActiveRect;
        down = d.MDIRestoreDownRect;
    } else if (b.Kind == mbkMinimize) {
        normal = d.MDIMinRect;
        active = d.MDIMinActiveRect;
        down = d.MDIMinDownRect;
    }
    // The order matters: active falls back to normal first, then down to active. A skin with only
    // a normal picture thus uses it for all three states.
    if (active.IsEmpty())
        active = normal;
    if (down.IsEmpty())
        down = active;
    // A button held down while the pointer is off it shows its normal picture.
    const TRect part = b.MouseIn && b.Down ? down : b.MouseIn ? active : normal;
    if (part.IsEmpty())
        return;
    if (d.MDIButtonsTransparent)
        DrawPicturePartKeyed(canvas, r.Left, r.Top, *picture_, part,
                             SkinColorToColor(d.MDIButtonsTransparentColor));
    else
        DrawPicturePart(canvas, r.Left, r.Top, *picture_, part);
}

void TskRibbon::DrawQuickButton(TCanvas& canvas, int index) {
    const TskRibbonButtonItem& b = *buttons_->Items(index);
    const TRect& r = b.ItemRect;
    const bool pressed = b.MouseIn && b.Down, hover = b.MouseIn;
    if ((pressed || hover) && !r.IsEmpty()) {
        if (description_) {
            int element = FindSkinElement(SkinData(), "officeribbonbutton");
            if (element < 0)
                element = FindSkinElement(SkinData(), "resizetoolbutton");
            // The cast gives null for an element of another type. The button then has no face, and
            // just its image is drawn.
            const auto* e = dynamic_cast<const TskDataSkinButtonControl*>(SkinElementAt(SkinData(), element));
            const TPixelImage* picture = e ? SkinData()->ActivePicture(e->PictureIndex) : nullptr;
            const TRect part = e ? (pressed ? e->DownSkinRect : e->ActiveSkinRect) : TRect();
            if (picture && !part.IsEmpty()) {
                TPixelImage face(r.Width(), r.Height(), picture->BitsPerPixel());
                skin::CreateStretchSkinImage(face, *picture, part, e->ClientRect, true);
                DrawPixelImage(canvas, r.Left, r.Top, std::move(face));
            }
        } else {
            canvas.Brush().SetStyle(bsSolid);
            canvas.Brush().SetColor(pressed ? cl3DDkShadow : clBtnFace);
            canvas.FillRect(r);
        }
    }
    const TCustomImageList* images = buttonsImageList_;
    // Checked after the face is drawn, so a button without a valid image still shows its hot or
    // pressed face.
    if (!images || b.ImageIndex() < 0 || b.ImageIndex() >= images->Count())
        return;
    const int x = r.Left + r.Width() / 2 - images->Width() / 2;
    // One pixel below the centre: a button 22 high at top 0 with an image 16 high gives 11 - 8 + 1
    // = 4.
    const int y = r.Top + r.Height() / 2 - images->Height() / 2 + 1;
    images->Draw(canvas, x, y, b.ImageIndex(), b.Enabled());
}

void TskRibbon::PaintEmptyPageArea(TCanvas& canvas, const TRect& r) {
    if (Width() < 1 || Height() < 1 || r.IsEmpty() || !description_)
        return;
    const TskDataSkinTabControl& d = *description_;
    const TPixelImage source =
        PageBackgroundSource(*SkinData(), d.BGPictureIndex, picture_, d.SkinRect, d.ClientRect);
    // Drawn through a bitmap of the area's size: nothing spills outside it.
    TBitmap area;
    area.SetSize(r.Width(), r.Height());
    // When no background could be drawn, the bitmap is dropped and the canvas keeps what it had.
    if (!DrawBackgroundPicture(area.Canvas(), TRect(0, 0, r.Width(), r.Height()), source, d.StretchEffect,
                               static_cast<int>(d.StretchType)))
        return;
    canvas.Draw(r.Left, r.Top, area);
}

}  // namespace corvane

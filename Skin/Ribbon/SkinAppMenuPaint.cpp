// How the application menu draws itself: the background, the frame around
// the active page, the items in their states, the top line and the size grip.
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ImageList.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/ImageAndText.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Ribbon/AppMenuPage.h"
#include "Skin/Ribbon/RibbonPictures.h"
#include "Skin/Ribbon/SkinAppMenu.h"

namespace corvane {
namespace {

// Pixels kept free on both sides of a caption that has no picture; with a picture,
// DrawImageAndText places the text and kGlyphSpacing applies instead.
constexpr int kTextInset = 3;
constexpr int kGlyphSpacing = 5;
// A highlighted plain item is painted this much taller than its rectangle: an item 24 high gets a
// block 26 high.
constexpr int kPlainOverhang = 2;
constexpr int kArrowRoom = 5;
// Page items this close to the top are drawn plain (under the top line).
constexpr int kPlainAbove = 30;

}  // namespace

// Decides which items both looks paint raised: the one under the pointer, the owner of the active
// page and the selected one. A selected but disabled item counts only in the plain look, where
// there is no skin description.
bool TskAppMenu::Highlighted(int index) const {
    const TskAppMenuItem* item = ItemAt(index);
    if (!item)
        return false;
    const bool ownsActive = activePage_ && item->Page() == activePage_;
    return item->MouseIn || ownsActive || (index == itemIndex_ && (item->Enabled() || !description_));
}

// Uses whatever font the canvas carries, so both item painters set font and colour before calling
// it. Page owners and commands take their pictures from different lists.
void TskAppMenu::DrawItemText(TCanvas& canvas, const TskAppMenuItem& item, const TRect& r) {
    const TCustomImageList* images = item.Page() ? itemPageImageList_ : itemImageList_;
    canvas.Brush().SetStyle(bsClear);
    // Without a list, or with an index outside it such as -1, the caption is drawn alone and
    // centred on one line.
    if (images && item.ImageIndex() >= 0 && item.ImageIndex() < images->Count()) {
        DrawImageAndText(canvas, r, -1, kGlyphSpacing, 0, item.Caption(), item.ImageIndex(), images, false,
                         item.Enabled());
        return;
    }
    TRect text(r.Left + kTextInset, r.Top, r.Right - kTextInset, r.Bottom);
    canvas.DrawText(item.Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TskAppMenu::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clBtnShadow);
    c.FillRect(TRect(0, 0, bitmap.Width(), bitmap.Height()));
    c.Font().Assign(Font());
    // DrawPlainItem reads ItemRect, which follows the scroll position, so the layout has to run
    // before the loop.
    LayoutItems();
    for (int i = 0; i < items_->Count(); ++i)
        if (items_->Items(i)->Visible())
            DrawPlainItem(c, i);
}

// An idle item writes its caption straight onto the menu. A highlighted one is composed in a
// bitmap of its own, which then covers the item and the rows just below it.
void TskAppMenu::DrawPlainItem(TCanvas& canvas, int index) {
    const TskAppMenuItem& item = *items_->Items(index);
    const TRect& r = item.ItemRect;
    if (!Highlighted(index)) {
        canvas.Font().SetColor(item.Enabled() ? clBtnHighlight : cl3DDkShadow);
        DrawItemText(canvas, item, r);
        return;
    }
    TBitmap block;
    block.SetSize(r.Width(), r.Height() + kPlainOverhang);
    TCanvas& bc = block.Canvas();
    const TRect all(0, 0, block.Width(), block.Height());
    bc.Brush().SetColor(clBtnFace);
    bc.FillRect(all);
    // Only commands get a border; the block of a page owner stays unframed and gains an arrow at
    // its right edge while its page is the active one.
    if (!item.Page())
        DrawFrame3D(bc, all, cl3DDkShadow, cl3DDkShadow);
    bc.Font().Assign(canvas.Font());
    bc.Font().SetColor(clBtnText);
    DrawItemText(bc, item, all);
    if (activePage_ && item.Page() == activePage_)
        DrawBigArrowImage(bc, TRect(block.Width() - kArrowRoom, 0, block.Width(), block.Height()), clWindow,
                          1);
    canvas.Draw(r.Left, r.Top, block);
}

// Paints from back to front: face colour, background picture, page frame, items, top line, grip.
// Where these overlap the later one wins, so the order matters.
void TskAppMenu::DrawSkinImage(TBitmap& bitmap) {
    if (!description_) {
        DrawDefaultImage(bitmap);
        return;
    }
    const TskDataSkinAppMenu& d = *description_;
    TCanvas& c = bitmap.Canvas();
    const TRect all(0, 0, bitmap.Width(), bitmap.Height());
    // Where no picture reaches, the skin's face colour.
    c.Brush().SetColor(ButtonColors(SkinData()).Face);
    c.FillRect(all);
    if (background_)
        DrawBackgroundPicture(c, all, *background_, d.BGStretchEffect, 0);
    if (activePage_) {
        TskPageFrame frame = PageFrameAround(FrameElementOf(d), *picture_, activePage_->BoundsRect());
        const TRect& f = frame.Bounds;
        // The four strips are moved into the drawing calls below, so the sizes that place the
        // later ones are read first.
        const int topHeight = frame.Top.Height(), rightWidth = frame.Right.Width();
        const int bottomHeight = frame.Bottom.Height();
        DrawPixelImage(c, f.Left, f.Top, std::move(frame.Top));
        DrawPixelImage(c, f.Left, f.Top + topHeight, std::move(frame.Left));
        // Placed back from the far edge: with bounds 300 wide and a right strip of 8, it starts at
        // Left + 292.
        DrawPixelImage(c, f.Left + f.Width() - rightWidth, f.Top + topHeight, std::move(frame.Right));
        DrawPixelImage(c, f.Left, f.Top + f.Height() - bottomHeight, std::move(frame.Bottom));
    }
    LayoutItems();
    for (int i = 0; i < items_->Count(); ++i)
        if (items_->Items(i)->Visible())
            DrawSkinItem(c, i);
    // Drawn after the items, so the line lies over an item that reaches up into it.
    if (!d.TopLineRect.IsEmpty())
        DrawHStrip(c, 0, 0, *picture_, d.TopLineRect, d.TopLineOffset1, d.TopLineOffset2, bitmap.Width(),
                   true);
    if (GripShown() && !d.GripperRect.IsEmpty())
        DrawPicturePartKeyed(c, bitmap.Width() - d.GripperRect.Width(),
                             bitmap.Height() - d.GripperRect.Height(), *picture_, d.GripperRect,
                             SkinColorToColor(d.GripperTransparentColor));
}

// An idle item is only its caption. A highlighted one gets a face cut from the skin picture and
// fitted to the item's width, and the caption is drawn into that face before it is copied to the
// menu.
void TskAppMenu::DrawSkinItem(TCanvas& canvas, int index) {
    const TskDataSkinAppMenu& d = *description_;
    const TskAppMenuItem& item = *items_->Items(index);
    const TRect& r = item.ItemRect;
    const bool ownsPage = item.Page() != nullptr;
    if (UseSkinFont)
        ApplyElementFont(canvas.Font(), d.FontName, ownsPage ? d.FontPageHeight : d.FontHeight, d.FontStyle,
                         SkinColorToColor(d.FontColor), SkinData(), Font());
    else
        canvas.Font().Assign(Font());
    // A page owner near the top stays without a face even when highlighted: at r.Top 29 only the
    // caption is drawn, at 30 the face appears. Commands have no such limit.
    const bool plain = !Highlighted(index) || (ownsPage && r.Top < kPlainAbove);
    if (plain) {
        // Disabled is tested first, so a disabled page owner takes the disabled colour and not the
        // page colour.
        const TskColor color = !item.Enabled() ? d.DisabledFontColor
                               : ownsPage      ? d.FontPageColor
                                               : d.FontColor;
        canvas.Font().SetColor(SkinColorToColor(color));
        DrawItemText(canvas, item, r);
        return;
    }
    TRect state = d.ItemRect;
    int left = d.ItemOffset1, right = d.ItemOffset2;
    int height = r.Height();
    TskColor color = d.ActiveFontColor;
    // The face of the active page's item keeps the height of its source rectangle and may differ
    // from ItemRect; the other page faces are fitted to the item's height.
    if (ownsPage) {
        const bool active = activePage_ && item.Page() == activePage_;
        state = active ? d.PageItemActiveRect : d.PageItemRect;
        left = d.PageItemOffset1;
        right = d.PageItemOffset2;
        height = active ? d.PageItemActiveRect.Height() : r.Height();
        color = d.ActiveFontPageColor;
    }
    if (state.IsEmpty() || r.Width() <= 0)
        return;
    TPixelImage face;
    skin::CreateHSkinImage(left, right, face, *picture_, state, r.Width(), height, true);
    if (face.Empty())
        return;
    TBitmap image;
    image.SetImage(ScreenImage(std::move(face)));
    TCanvas& ic = image.Canvas();
    // The new bitmap has its own canvas, so the font chosen above is carried over and only its
    // colour is replaced.
    ic.Font().Assign(canvas.Font());
    ic.Font().SetColor(SkinColorToColor(color));
    // On a taller active face the caption still centres in the height of PageItemRect: with 24
    // against 30, the text keeps to the upper 24 rows.
    const int textHeight = ownsPage ? d.PageItemRect.Height() : image.Height();
    DrawItemText(ic, item, TRect(0, 0, image.Width(), textHeight));
    canvas.Draw(r.Left, r.Top, image);
}

}  // namespace corvane

// The skinned list view's item painter (DrawSkin): selections from a
// "listbox" element, check marks from a "checkbox" element, sub-items and
// the skinned grid lines.

#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinCustomListView.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane {
namespace {

// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a
// caption from turning into an underline.
constexpr UINT kLineText = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

TRect Moved(TRect r, int dx, int dy) {
    return Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy);
}

}  // namespace

// Looks the element up by name at each call. The cast gives null when the name leads to an element
// of another type, and SkinDrawItem then leaves the item to the platform.
const TskDataSkinListBox* TskSkinCustomListView::ItemElement() const {
    return dynamic_cast<const TskDataSkinListBox*>(
        SkinElementAt(skinData_, FindSkinElement(skinData_, itemSkinDataName_)));
}

// Paints in layers: selection or background with the texts, then the image, the check mark and
// last the grid lines. defaultDraw is cleared only once an element is found, so without one the
// caller's value stands.
void TskSkinCustomListView::SkinDrawItem(TListItem* item, TCustomDrawState state, bool& defaultDraw) {
    const TskDataSkinListBox* e = ItemElement();
    if (!e || !item)
        return;  // no item element: the platform draws the item
    defaultDraw = false;
    TCanvas& c = Canvas();
    const TViewStyle view = ViewStyle();
    TRect label = item->DisplayRect(drLabel);
    // In list view the label is cut to the caption's width plus 2, so a caption of 40 pixels gives
    // a label of 42 and the selection hugs the text.
    if (view == vsList)
        label.Right = label.Left + c.TextWidth(item->Caption()) + 2;
    if (view == vsIcon)
        label = Moved(label, 2, 0);
    const TRect icon = item->DisplayRect(drIcon);
    const TRect bounds = item->DisplayRect(drBounds);
    TRect select = item->DisplayRect(drSelectBounds);
    select.Left = label.Left;
    if (view == vsList) {
        select = label;
        // A caption of 40 pixels gets a selection of 42 + 4 = 46. An empty one has a label of only
        // 2, and the 20 added keep a selection of 22 visible.
        select.Right += item->Caption().empty() ? 20 : 4;
    } else if (view == vsIcon) {
        select = label;
    }
    select.Bottom -= 1;
    if (item->Selected() && select.Right > select.Left) {
        DrawSelectedItem(item, *e, select, label);
        // With RowSelect, DrawSelectedItem has already put the sub-items on the selection bitmap;
        // without it they are drawn here on the view.
        if (view == vsReport && !RowSelect())
            DrawSubItems(c, item, state, 0, 0, true);
    } else {
        c.FillRect(bounds);
        DrawItemText(c, item, label, 0, 0);
        if (view == vsReport)
            DrawSubItems(c, item, state, 0, 0, true);
    }
    DrawItemImage(item, icon);
    DrawCheckMark(item, icon, bounds);
    if (drawSkinLines_ && view == vsReport)
        DrawSkinLines(item, bounds);
}

// Composes the selection in a bitmap of the size of select, then copies it to the view in one
// step. The texts have view coordinates, so they are shifted by minus select's corner: with
// select.Left at 20, a label at 20 lands on column 0 of the bitmap.
void TskSkinCustomListView::DrawSelectedItem(TListItem* item, const TskDataSkinListBox& e,
                                             const TRect& select, const TRect& label) {
    const TPixelImage* picture = skinData_->ActivePicture(e.PictureIndex);
    const bool focused = Focused();
    const skin::TRect part = ToSkRect(focused ? e.FocusItemRect : e.ActiveItemRect);
    TPixelImage face(select.Right - select.Left, select.Bottom - select.Top, 32);
    if (picture && !skin::IsNullRect(part))
        skin::CreateStretchSkinImage(face, *picture, part, ToSkRect(e.ItemTextRect), true);
    TBitmap bitmap;
    bitmap.SetImage(ScreenImage(std::move(face)));
    TCanvas& bc = bitmap.Canvas();
    bc.Font().Assign(Font());
    bc.Font().SetColor(SkinColorToColor(focused ? e.FocusFontColor : e.ActiveFontColor));
    DrawItemText(bc, item, label, -select.Left, -select.Top);
    if (ViewStyle() == vsReport && RowSelect())
        DrawSubItems(bc, item, cdsSelected, -select.Left, -select.Top, false);
    Canvas().Draw(select.Left, select.Top, bitmap);
}

void TskSkinCustomListView::DrawItemText(TCanvas& canvas, TListItem* item, const TRect& label, int dx,
                                         int dy) {
    canvas.Brush().SetStyle(bsClear);
    TRect r = Moved(label, dx, dy);
    if (ViewStyle() == vsIcon) {
        r.Left += 2;
        r.Right -= 2;
        canvas.DrawText(item->Caption(), r, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        return;
    }
    // List view trims only the left: a label of 42 less 2 leaves the 40 pixels the caption needs,
    // and a second trim would bring on the ellipsis.
    const int inset = ViewStyle() == vsReport ? 3 : 2;
    r.Left += inset;
    if (ViewStyle() != vsList)
        r.Right -= inset;
    canvas.DrawText(item->Caption(), r, kLineText);
}

void TskSkinCustomListView::DrawItemImage(TListItem* item, const TRect& icon) {
    TCustomImageList* images = ViewStyle() == vsIcon ? LargeImages() : SmallImages();
    const int index = item->ImageIndex();
    if (!images || index < 0 || index >= images->Count())
        return;
    int x = icon.Left, y = icon.Top;
    if (ViewStyle() == vsIcon) {
        x = icon.Left + (icon.Right - icon.Left - images->Width()) / 2;
        y = icon.Top + 2;
    }
    images->Draw(Canvas(), x, y, index);
}

void TskSkinCustomListView::DrawCheckMark(TListItem* item, const TRect& icon, const TRect& bounds) {
    if (!Checkboxes())
        return;
    const auto* e = dynamic_cast<const TskDataSkinCheckRadioControl*>(
        SkinElementAt(skinData_, FindSkinElement(skinData_, checkSkinDataName_)));
    const TPixelImage* picture = e ? skinData_->ActivePicture(e->PictureIndex) : nullptr;
    if (!picture)
        return;
    const skin::TRect src = ToSkRect(item->Checked() ? e->CheckImageRect : e->UnCheckImageRect);
    const int w = skin::RectWidth(src), h = skin::RectHeight(src);
    if (w <= 0 || h <= 0)
        return;
    int imageLeft = icon.Left;
    // Centred on the icon's height and raised by one. For an icon and a mark both 16 high this
    // gives bounds.Top - 1, which the std::max below brings back to bounds.Top.
    int y = bounds.Top + (icon.Bottom - icon.Top - h) / 2 - 1;
    if (ViewStyle() == vsIcon) {
        if (TCustomImageList* large = LargeImages())
            imageLeft = icon.Left + (icon.Right - icon.Left - large->Width()) / 2;
        y = icon.Bottom - h - 1;
    }
    // Leaves one free column before the image: with imageLeft 20 and a mark 13 wide, the mark
    // covers columns 6 to 18.
    DrawPicturePartTransparent(Canvas(), imageLeft - 1 - w, std::max(y, bounds.Top), *picture, src);
}

// Column 0 is the caption, so the loop starts at 1 and column i shows sub-item i - 1. dx and dy
// move the cells from view coordinates to the canvas in use; they are 0 for the view itself.
void TskSkinCustomListView::DrawSubItems(TCanvas& canvas, TListItem* item, TCustomDrawState state, int dx,
                                         int dy, bool fill) {
    const TListViewLayout layout = Layout();
    for (int i = 1; i < Columns().Count(); ++i) {
        TRect cell = Moved(layout.SubItemRect(item->Index(), i, LVIR_BOUNDS), dx, dy);
        if (fill)
            canvas.FillRect(cell);
        cell.Left += 3;
        cell.Right -= 3;
        // The handler takes over the cell's image and text; it gets the cell already narrowed by 3
        // on both sides and the zero-based sub-item number.
        if (OnDrawSkinSubItem) {
            OnDrawSkinSubItem(this, item, i - 1, state, canvas, cell);
            continue;
        }
        TCustomImageList* images = SmallImages();
        const int image = item->SubItemImages(i - 1);
        if (images && image >= 0 && image < images->Count()) {
            images->Draw(canvas, cell.Left, cell.Top + (cell.Bottom - cell.Top - images->Height()) / 2,
                         image);
            cell.Left += images->Width() + 3;
        }
        // There may be more columns than texts. The test stands after the image, so a cell without
        // text can still show one.
        if (i - 1 >= item->SubItems().Count())
            continue;
        canvas.Brush().SetStyle(bsClear);
        canvas.DrawText(item->SubItems()[i - 1], cell,
                        kLineText | AlignmentTextFlag(Columns()[i]->Alignment()));
    }
}

void TskSkinCustomListView::DrawSkinLines(TListItem* item, const TRect& bounds) {
    TCanvas& c = Canvas();
    c.Pen().SetColor(lineColor_);
    const TListViewLayout layout = Layout();
    for (int i = 0; i < Columns().Count(); ++i) {
        const int x = layout.ColumnLeft(i + 1) - 1;
        c.MoveTo(x, bounds.Top);
        c.LineTo(x, bounds.Bottom);
    }
    c.MoveTo(0, bounds.Bottom - 1);
    c.LineTo(Width(), bounds.Bottom - 1);
    // An item's bottom line serves as the top line of the next item; the first has none above it
    // and draws its own.
    if (item->Index() == 0) {
        c.MoveTo(0, bounds.Top);
        c.LineTo(Width(), bounds.Top);
    }
}

}  // namespace corvane

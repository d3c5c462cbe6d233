/*
 * Paints one user row straight onto the list view's canvas, back to front, since later drawing
 * covers earlier. DrawUserRow fills the background, then lays down the three icon columns, the
 * badge, the seal and last the two texts. Positions come from the view's layout, and pictures from
 * the caller's TUserRowPictures, where a null list leaves out its picture. Nothing is kept between
 * calls.
 */
#include "Client/ClientUI/UserList/UserListRowPainter.h"

#include "Platform/Base/ListMessages.h"
#include "Platform/Base/TextFlags.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/ListView.h"
#include "Skin/Tabs/PngImageList.h"
#include "Skin/Tabs/PngImageStorage.h"

using namespace corvane;

namespace {

constexpr int kRankIconShift = 21;
constexpr int kIconInsetX = 2;
constexpr int kIconTop = 4;
constexpr int kBadgeSize = 12;
constexpr int kBadgeTop = 8;
constexpr UINT kCellText = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

void DrawIcon(TCanvas& canvas, const TCustomImageList* icons, int x, int y, int index) {
    if (icons && index >= 0 && index < icons->Count()) {
        icons->Draw(canvas, x, y, index);
    }
}

void DrawBadge(TCanvas& canvas, const TskPngImageStorage* badges, const TRect& cell) {
    if (!badges || badges->PngImages().Count() == 0) {
        return;
    }
    const int top = cell.Top + kBadgeTop;
    badges->PngImages().Items(0)->PngImage().Draw(
        canvas, Rect(cell.Left, top, cell.Left + kBadgeSize, top + kBadgeSize));
}

// Flush with the cell's right edge and centred in height: a seal 16 high in a cell 20 high starts
// 2 below its top.
void DrawSeal(TCanvas& canvas, const TskPngImageList* seals, const TRect& cell, int index) {
    if (!seals || index < 0 || index >= seals->Count()) {
        return;
    }
    seals->Draw(canvas, cell.Right - seals->Width(), cell.Top + (cell.Height() - seals->Height()) / 2, index);
}

void DrawCellText(TCanvas& canvas, const std::string& text, TRect cell) {
    canvas.DrawText(text, cell, kCellText);
}

}  // namespace

TColor UserTextColor(const TUserListEntry& entry) {
    if (entry.Hidden) {
        return kUserTextHidden;
    }
    // Only the low byte of the role counts: 0x011D gives 29, a member's colour, and 0x011E gives
    // 30, a manager's.
    return (entry.Role & 0xFF) < 30 ? kUserTextMember : kUserTextManager;
}

void DrawUserRow(TCustomListView& view, const TListItem& item, const TUserListEntry& entry, bool selected,
                 const TUserRowPictures& pictures) {
    const int index = item.Index();
    const TListViewLayout layout = view.Layout();
    const TRect bounds = layout.ItemRect(index, LVIR_BOUNDS);
    const TRect icon = layout.ItemRect(index, LVIR_ICON);
    TCanvas& canvas = view.Canvas();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(selected ? kUserRowSelected : (index % 2 == 1 ? kUserRowOdd : kUserRowEven));
    canvas.FillRect(bounds);

    DrawIcon(canvas, pictures.icons, icon.Left - kRankIconShift, bounds.Top + kIconTop, item.ImageIndex());
    for (int sub = 1; sub <= 2; ++sub) {
        const TRect cell = layout.SubItemRect(index, sub, LVIR_BOUNDS);
        // Sub-item images count from 0 but columns from 1, so column 1 takes image 0.
        DrawIcon(canvas, pictures.icons, cell.Left + kIconInsetX, bounds.Top + kIconTop,
                 item.SubItemImages(sub - 1));
    }
    if (entry.Badge == 1) {
        DrawBadge(canvas, pictures.badges, layout.SubItemRect(index, 2, LVIR_BOUNDS));
    }
    const TRect nameCell = layout.SubItemRect(index, 3, LVIR_BOUNDS);
    DrawSeal(canvas, pictures.seals, nameCell, entry.SealPicture);

    // A solid brush would let the text paint its own background over the stripe and the seal.
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetColor(UserTextColor(entry));
    const TStrings& texts = item.SubItems();
    // A row with fewer than four texts keeps its background and pictures.
    if (texts.Count() >= 4) {
        DrawCellText(canvas, texts[2], nameCell);
        DrawCellText(canvas, texts[3], layout.SubItemRect(index, 4, LVIR_BOUNDS));
    }
}

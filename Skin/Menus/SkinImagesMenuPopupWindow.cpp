/*
 * Lays the menu's items out as a grid, shows it as a captured, non-activating pop-up and turns
 * mouse and key input into a hot cell and finally a choice. Show computes the cell rectangles that
 * hit testing, key stepping and painting all read, so it comes before any of them. Keys and
 * cancelling messages arrive through the application hook, while presses arrive through the
 * capture. Every close runs through Hide, which gives back the hook and the mouse and then calls
 * the menu's GridClosed.
 */
#include "Skin/Menus/SkinImagesMenuPopupWindow.h"

#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Data/SkinDataObject.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Graphics/SkinBindings.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Menus/MenuButtonParts.h"
#include "Skin/Menus/PopupFrame.h"
#include "Skin/Menus/SkinHint.h"
#include "Skin/Menus/SkinImagesMenu.h"
#include "Skin/Menus/SkinMenu.h"

namespace corvane {

namespace {

const TPixelImage* WindowPicture(const TskSkinData* skin) {
    // Null selects the plain look: the constructor takes a skin as skin_ only when its pop-up
    // picture exists, so code behind skinned_ dereferences the picture without a test.
    if (!skin || skin->Empty())
        return nullptr;
    return SkinPicture(skin, skin->PopupWindow().WindowPictureIndex);
}

// The menus' closing messages (but a left press, which the capture brings
// here and the window judges itself) and the system keys.
bool IsCancelMessage(UINT msg) {
    return (IsMenuCloseMessage(msg) && msg != WM_LBUTTONDOWN) || msg == WM_SYSKEYDOWN || msg == WM_SYSCHAR;
}

}  // namespace

TskSkinImagesMenuPopupWindow::TskSkinImagesMenuPopupWindow(TskSkinImagesMenu* menu)
    : TCustomControl(nullptr), menu_(menu), fade_(this) {
    SetVisible(false);
    // The skin of this opening: a later change of the menu's skin waits for the next.
    skin_ = WindowPicture(menu->SkinData) ? menu->SkinData : nullptr;
    skinned_ = skin_ != nullptr;
    labelSkin_ = (menu->SkinData && !menu->SkinData->Empty()) ? menu->SkinData : nullptr;
}

TskSkinImagesMenuPopupWindow::~TskSkinImagesMenuPopupWindow() {
    // The hook's callback holds this window's pointer, so it must not outlive the window.
    hook_.Reset();
    if (GetCapture() == Handle())
        ReleaseCapture();
}

void TskSkinImagesMenuPopupWindow::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    params.Style = WS_POPUP;
    params.ExStyle |= WS_EX_TOOLWINDOW;
    params.WindowClass.style |= CS_SAVEBITS | CS_DROPSHADOW;
}

void TskSkinImagesMenuPopupWindow::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_MOUSEACTIVATE:
            // A click in the grid must not take the activation from the form that dropped it.
            message.Result = MA_NOACTIVATE;
            return;
        case WM_ERASEBKGND:
            // Paint covers the whole client area from a bitmap, so erasing first would just add
            // flicker.
            message.Result = 1;
            return;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // The capture brings presses outside the grid here: they cancel.
            if (shown_ && WindowFromPoint(GetCursorPos()) != Handle()) {
                Hide(false);
                return;
            }
            break;
        case CM_MOUSELEAVE:
            HideHint();
            // Clearing hintIndex_ as well makes a return to the same cell count as a new one, so
            // MouseMoveAt repaints it and asks for its hint again.
            hotIndex_ = hintIndex_ = -1;
            Invalidate();
            break;
        default:
            break;
    }
    TCustomControl::WndProc(message);
}

// Walks the items with a running position (x, y) and stores a rectangle in each, then sizes the
// window around them. Needs an image list and at least one item, which PopupFromRect checks before
// it creates the window. Image cells are the image size plus 5 pixels on each side: 16-pixel
// images in 3 columns give cw = 26 and rw = 78.
void TskSkinImagesMenuPopupWindow::LayoutCells() {
    const TCustomImageList& images = *menu_->Images();
    const int cw = images.Width() + 10;
    const int ch = images.Height() + 10;
    const int rw = menu_->ColumnsCount() * cw;
    const int left = skinned_ ? skin_->PopupWindow().ItemsRect.Left : 5;
    int y = skinned_ ? skin_->PopupWindow().ItemsRect.Top : 5;
    int x = left;
    const TskSkinData* skin = labelSkin_;
    const int label = skin ? skin->IndexOfControl("label") : -1;
    // Ends a partly filled row before a full-width one. When x is back at left the row has already
    // been closed, and moving y again would leave an empty row.
    auto closeRow = [&] {
        if (x != left) {
            y += ch + 1;
            x = left;
        }
    };
    TskImagesMenuItems& items = menu_->ImagesItems();
    for (int i = 0; i < items.Count(); ++i) {
        TskImagesMenuItem& item = *items.Items(i);
        if (item.Header) {
            closeRow();
            const int h =
                label >= 0 ? skin->CtrlList()[static_cast<std::size_t>(label)]->SkinRect.Height() : ch;
            item.CellRect = Rect(left, y, left + rw, y + h);
            y += h + 1;
        } else if (item.Button) {
            closeRow();
            item.CellRect = Rect(left, y, left + rw, y + ch);
            y += ch + 1;
        } else {
            item.CellRect = Rect(x, y, x + cw, y + ch);
            const int oldX = x;
            x += cw;
            // Wraps when another whole cell would pass the right edge. With left = 5, rw = 78 and
            // cw = 26 the limit is 83: the cell at 31 needs 31 + 52 = 83 and the row goes on, the
            // cell at 57 needs 109 and the row ends, giving three cells.
            if (left + rw < oldX + 2 * cw) {
                x = left;
                y += ch + 1;
            }
        }
    }
    // The first item has the highest top and the last the lowest bottom, because items are placed
    // in order and the cells of one row have equal heights.
    const int itemsHeight = items.Items(items.Count() - 1)->CellRect.Bottom - items.Items(0)->CellRect.Top;
    if (skinned_) {
        const TPixelImage& picture = *WindowPicture(skin);
        const TRect& ir = skin->PopupWindow().ItemsRect;
        // The window is the picture with its items area stretched or shrunk to the grid, so the
        // frame margins keep their size. A picture 100 wide with an items area 80 wide and rw = 78
        // gives a window 98 wide.
        SetBounds(Left(), Top(), picture.Width() + rw - ir.Width(),
                  picture.Height() + itemsHeight - ir.Height());
        // The right and bottom margins are carried over from the picture: with a width of 100, an
        // ItemsRect.Right of 90 and a window of 98, the area ends at 88.
        itemsArea_ = Rect(ir.Left, ir.Top, Width() + ir.Right - picture.Width(),
                          Height() + ir.Bottom - picture.Height());
    } else {
        SetBounds(Left(), Top(), rw + 10, itemsHeight + 10);
        itemsArea_ = Rect(5, 5, Width() - 5, Height() - 5);
    }
}

// Picks the monitor from the active form, else the visible main form, else the form owning the
// menu; without any of them the screen's work area stands. Width and Height must already be final,
// so LayoutCells runs first.
void TskSkinImagesMenuPopupWindow::Position(const TRect& r) {
    TRect area = Screen ? Screen->WorkAreaRect() : TRect{};
    TCustomForm* form = Screen && Screen->ActiveForm() ? Screen->ActiveForm() : nullptr;
    if (!form && Application && Application->MainForm() && Application->MainForm()->Visible())
        form = Application->MainForm();
    if (!form)
        form = dynamic_cast<TCustomForm*>(menu_->Owner());
    if (form)
        skin::GetMonitorRect(form->Handle(), true, area);
    int x = r.Left;
    int y = r.Bottom;
    // Too low for the work area, the grid goes above the control instead. With a bottom limit of
    // 1000, a control from 930 to 950 and a height of 100, 1050 is too far and y becomes 830.
    if (y + Height() > area.Bottom)
        y = r.Top - Height();
    if (x + Width() > area.Right)
        x = area.Right - Width();
    // Left and top are clamped last, so a grid larger than the work area keeps its top-left corner
    // visible and runs over at the right or bottom.
    x = std::max(x, area.Left);
    y = std::max(y, area.Top);
    SetBounds(x, y, Width(), Height());
}

void TskSkinImagesMenuPopupWindow::Show(const TRect& r) {
    LayoutCells();
    Position(r);
    const bool fadeIn = menu_->AlphaBlend && menu_->AlphaBlendAnimation;
    // The opacity is set before the window appears; otherwise a fade would begin with a flash of
    // the opaque grid.
    if (menu_->AlphaBlend)
        SetOpacity(fadeIn ? std::uint8_t{0} : menu_->AlphaBlendValue);
    SetTopmost(true);
    ShowWindow(true, false);
    if (fadeIn)
        fade_.Start(menu_->AlphaBlendValue, 10);
    shown_ = true;
    hook_ = Application->AddMessageHook([this](HWND, TMessage& m) { return FilterMessage(m); });
    // With the capture, presses outside the grid also reach WndProc, which treats them as a
    // cancel.
    SetCapture(Handle());
}

// Gives true for key presses, whether or not MenuKeyDown has a use for the key. A cancelling
// message closes the grid but gives false, as it still concerns the window it was meant for.
bool TskSkinImagesMenuPopupWindow::FilterMessage(TMessage& message) {
    if (!shown_)
        return false;
    if (message.Msg == WM_KEYDOWN) {
        MenuKeyDown(static_cast<int>(message.WParam));
        return true;
    }
    if (IsCancelMessage(message.Msg)) {
        Hide(false);
        return false;
    }
    return false;
}

void TskSkinImagesMenuPopupWindow::Hide(bool chosen) {
    if (!shown_)
        return;
    // Cleared first, so that messages raised by hiding the window or releasing the capture find
    // the grid closed and cannot run this a second time.
    shown_ = false;
    HideHint();
    ShowWindow(false, false);
    hook_.Reset();
    if (GetCapture() == Handle())
        ReleaseCapture();
    // Comes last because the menu's event handlers run inside it; by then the hook and the mouse
    // are already given back.
    menu_->GridClosed(chosen);
}

void TskSkinImagesMenuPopupWindow::HideHint() {
    if (menu_->ShowHints && menu_->SkinHint)
        menu_->SkinHint->HideHint();
}

bool TskSkinImagesMenuPopupWindow::Selectable(int index) const {
    return !menu_->ImagesItems().Items(index)->Header;
}

// Steps over a header at index 0, so Right from the last item wraps to index 1 when the grid
// starts with a header. A lone item gives 0 whatever it is.
int TskSkinImagesMenuPopupWindow::FirstItem() const {
    const int count = menu_->ImagesItems().Count();
    return (count > 1 && !Selectable(0)) ? 1 : 0;
}

// The nearest item from `from` in `direction` that is not a header; with
// `vertical`, only one lying higher or lower in the same column or a button row.
int TskSkinImagesMenuPopupWindow::Step(int from, int direction, bool vertical) const {
    TskImagesMenuItems& items = menu_->ImagesItems();
    const TRect& cell = items.Items(from)->CellRect;
    for (int i = from + direction; i >= 0 && i < items.Count(); i += direction) {
        const TskImagesMenuItem& item = *items.Items(i);
        if (item.Header)
            continue;
        if (!vertical)
            return i;
        // Cells of one row share their Top, so the strict comparison passes over the rest of the
        // current row.
        const bool beyond = direction < 0 ? item.CellRect.Top < cell.Top : item.CellRect.Top > cell.Top;
        // Cells in one column have equal Left values. A button row starts at the grid's left edge,
        // so stepping up or down from it lands in the first column or on another button.
        if (beyond && (item.Button || item.CellRect.Left == cell.Left))
            return i;
    }
    return -1;
}

// Ignores -1, the answer of Step when nothing lies in that direction, so the hot cell stays where
// it was.
void TskSkinImagesMenuPopupWindow::SetHot(int index) {
    if (index < 0)
        return;
    hotIndex_ = index;
    Invalidate();
}

void TskSkinImagesMenuPopupWindow::MenuKeyDown(int key) {
    const int last = menu_->ImagesItems().Count() - 1;
    switch (key) {
        case VK_RETURN:
        case VK_SPACE:
            // With no hot cell ItemIndex keeps its value and the close still counts as chosen, so
            // the menu reports a click on the item selected before, if there is one.
            if (hotIndex_ != -1)
                menu_->ItemIndex = hotIndex_;
            Hide(true);
            break;
        case VK_ESCAPE:
            Hide(false);
            break;
        case VK_LEFT:
            // Left and Right wrap around at the ends of the list, while Up and Down stop there.
            SetHot((hotIndex_ == -1 || hotIndex_ == FirstItem()) ? last : Step(hotIndex_, -1, false));
            break;
        case VK_UP:
            SetHot(hotIndex_ == -1 ? last : Step(hotIndex_, -1, true));
            break;
        case VK_RIGHT:
            SetHot((hotIndex_ == -1 || hotIndex_ == last) ? FirstItem() : Step(hotIndex_, 1, false));
            break;
        case VK_DOWN:
            SetHot(hotIndex_ == -1 ? FirstItem() : Step(hotIndex_, 1, true));
            break;
        default:
            break;
    }
}

int TskSkinImagesMenuPopupWindow::CellAtPos(TPoint p) const {
    TskImagesMenuItems& items = menu_->ImagesItems();
    for (int i = 0; i < items.Count(); ++i) {
        const TRect& r = items.Items(i)->CellRect;
        // Both edges count as inside. Neighbours in a row share an edge, where the lower index
        // wins, and the inclusive bottom covers the one-pixel gap between rows: a cell from 5 to
        // 31 also takes y = 31, and the next row starts at 32.
        if (!items.Items(i)->Header && p.X >= r.Left && p.X <= r.Right && p.Y >= r.Top && p.Y <= r.Bottom)
            return i;
    }
    return -1;
}

void TskSkinImagesMenuPopupWindow::MouseMoveAt(int x, int y) {
    hotIndex_ = CellAtPos(Point(x, y));
    if (menu_->SkinHint && hotIndex_ == -1)
        menu_->SkinHint->HideHint();
    // hintIndex_ is the cell the mouse last settled on, so movement within one cell neither
    // repaints nor restarts the hint's delay.
    if (hotIndex_ == hintIndex_)
        return;
    hintIndex_ = hotIndex_;
    Invalidate();
    if (menu_->ShowHints && menu_->SkinHint && hotIndex_ != -1) {
        menu_->SkinHint->HideHint();
        const std::string& hint = menu_->ImagesItems().Items(hotIndex_)->Hint;
        if (!hint.empty())
            menu_->SkinHint->ShowDelayedHint(hint);
    }
}

void TskSkinImagesMenuPopupWindow::MouseMove(TShiftState shift, int x, int y) {
    TCustomControl::MouseMove(shift, x, y);
    MouseMoveAt(x, y);
}

void TskSkinImagesMenuPopupWindow::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    HideHint();
    // Lets MouseUp tell a real click from the release of the press that dropped the grid, which
    // may end over a cell. A new window is built for each opening, so the flag starts out false.
    mouseDownInside_ = true;
    pressed_ = CellAtPos(Point(x, y)) != -1;
    Invalidate();
    TCustomControl::MouseDown(button, shift, x, y);
}

void TskSkinImagesMenuPopupWindow::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const int cell = CellAtPos(Point(x, y));
    if (mouseDownInside_ && cell != -1) {
        menu_->ItemIndex = cell;
        Hide(true);
        return;
    }
    TCustomControl::MouseUp(button, shift, x, y);
    // A release outside the cells leaves the grid open. The capture is taken again after the base
    // class has handled the release, since without it outside presses would no longer arrive.
    if (shown_)
        SetCapture(Handle());
}

// The skin's cell button ("menuitembutton", else "resizebutton"), null when
// the grid is plain or the skin has neither.
const TskDataSkinButtonControl* TskSkinImagesMenuPopupWindow::CellButton() const {
    if (!skinned_)
        return nullptr;
    const TskSkinData* skin = skin_;
    int index = skin->IndexOfControl("menuitembutton");
    if (index < 0)
        index = skin->IndexOfControl("resizebutton");
    if (index < 0)
        return nullptr;
    // An element of another kind under the same name fails the cast and counts as missing. The
    // picture is checked here too, so callers can dereference it.
    auto* button = dynamic_cast<const TskDataSkinButtonControl*>(
        skin->CtrlList()[static_cast<std::size_t>(index)].get());
    return button && SkinPicture(skin, button->PictureIndex) ? button : nullptr;
}

void TskSkinImagesMenuPopupWindow::PaintCellBackground(TCanvas& canvas, const TRect& cell, bool down) const {
    const TskDataSkinButtonControl* b = CellButton();
    if (!b) {
        PaintButtonPart(canvas, cell, down ? TskPartLook::Pressed : TskPartLook::Hot);
        return;
    }
    // Falls back from the pressed look to the active one, and from that to the normal one, when
    // the skin leaves a rectangle empty.
    TRect source = (down && !b->DownSkinRect.IsEmpty()) ? b->DownSkinRect : b->ActiveSkinRect;
    if (source.IsEmpty())
        source = b->SkinRect;
    // How much larger the cell is than the button in the skin. Right-hand points move by dx and
    // lower ones by dy, so the corners keep their size and the middle takes up the difference: a
    // 40-wide button on a 78-wide cell has dx = 38, and a right corner point at 35 moves to 73.
    const int dx = cell.Width() - b->SkinRect.Width();
    const int dy = cell.Height() - b->SkinRect.Height();
    skin::TSkinGeometry g{
        b->LeftTopPoint,
        b->RightTopPoint,
        b->LeftBottomPoint,
        b->RightBottomPoint,
        b->ClientRect,
        b->LeftTopPoint,
        Point(b->RightTopPoint.X + dx, b->RightTopPoint.Y),
        Point(b->LeftBottomPoint.X, b->LeftBottomPoint.Y + dy),
        Point(b->RightBottomPoint.X + dx, b->RightBottomPoint.Y + dy),
        Rect(b->ClientRect.Left, b->ClientRect.Top, b->ClientRect.Right + dx, b->ClientRect.Bottom + dy)};
    TPixelImage image;
    skin::CreateSkinImage(g, image, *SkinPicture(skin_, b->PictureIndex), source, cell.Width(), cell.Height(),
                          PopupStretch(*b, true));
    canvas.DrawPixels(cell, ScreenImage(std::move(image)), Rect(0, 0, cell.Width(), cell.Height()));
}

// The caption font and colour: the skin's cell button with a menu item object, else DefaultFont.
void TskSkinImagesMenuPopupWindow::ApplyCaptionFont(TFont& font, bool down, bool hot) const {
    const TskSkinData* skin = skin_;
    const TskDataSkinButtonControl* b = CellButton();
    // skin_ may be null, but a button from CellButton proves it is set, so b is tested before each
    // lookup.
    int item = b ? skin->IndexOfObject("menuitem") : -1;
    if (b && item < 0)
        item = skin->IndexOfObject("MENUITEM");
    auto* object = item >= 0 ? dynamic_cast<const TskDataSkinMenuItem*>(
                                   skin->ObjectList()[static_cast<std::size_t>(item)].get())
                             : nullptr;
    if (!object) {
        font.Assign(menu_->DefaultFont());
        font.SetColor(clWindowText);
        return;
    }
    // Pressed wins over hot, and hot over the normal colour. UseSkinFont decides the typeface
    // alone; the skin's colour applies either way.
    const TColor color = SkinColorToColor(down  ? b->DownFontColor
                                          : hot ? b->ActiveFontColor
                                                : object->FontColor);
    if (menu_->UseSkinFont)
        ApplyElementFont(font, b->FontName, b->FontHeight, b->FontStyle, color, skin, menu_->DefaultFont());
    else {
        font.Assign(menu_->DefaultFont());
        font.SetCharset(SkinCharset(skin, menu_->DefaultFont()));
        font.SetColor(color);
    }
}

void TskSkinImagesMenuPopupWindow::PaintCell(TCanvas& canvas, int index) const {
    const TskImagesMenuItem& item = *menu_->ImagesItems().Items(index);
    // While a cell press is on, the selected cell gives up its pressed look, so the cell under the
    // mouse is the one drawn down.
    const bool selected = menu_->ShowSelectedItem && index == menu_->ItemIndex && !pressed_;
    const bool hot = index == hotIndex_;
    const bool down = selected || (hot && pressed_);
    if (selected || hot)
        PaintCellBackground(canvas, item.CellRect, down);
    const TCustomImageList& images = *menu_->Images();
    const bool image = item.ImageIndex >= 0 && item.ImageIndex < images.Count();
    if (image)
        images.Draw(canvas, item.CellRect.Left + 5, item.CellRect.Top + 5, item.ImageIndex, true);
    if (!item.Button || item.Caption.empty())
        return;
    TRect r = item.CellRect;
    // The image starts 5 pixels in, so the caption area starts at the image's right edge: 21
    // pixels from the cell's left for a 16-pixel image.
    if (image)
        r.Left += images.Width() + 5;
    ApplyCaptionFont(canvas.Font(), down, hot);
    canvas.Brush().SetStyle(bsClear);
    // A caption wider than its area is left-aligned, so its beginning stays readable instead of
    // being cut at both ends.
    const UINT align = canvas.TextWidth(item.Caption) <= r.Width() ? DT_CENTER : DT_LEFT;
    canvas.DrawText(item.Caption, r, align | DT_VCENTER | DT_SINGLELINE);
    canvas.Brush().SetStyle(bsSolid);
}

void TskSkinImagesMenuPopupWindow::PaintHeader(TCanvas& canvas, int index) const {
    const TskImagesMenuItem& item = *menu_->ImagesItems().Items(index);
    const int label = labelSkin_ ? labelSkin_->IndexOfControl("label") : -1;
    // The plain centred caption below is drawn when this returns false.
    if (DrawLabelHeader(canvas, labelSkin_, label, item.CellRect, item.Caption, false))
        return;
    TRect r = item.CellRect;
    canvas.Font().Assign(menu_->DefaultFont());
    canvas.Brush().SetStyle(bsClear);
    canvas.DrawText(item.Caption, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas.Brush().SetStyle(bsSolid);
}

// Composes frame and cells in an off-screen bitmap and copies it in one step, so no half-drawn
// grid shows.
void TskSkinImagesMenuPopupWindow::Paint() {
    TBitmap work(Width(), Height(), pf32bit);
    TCanvas& canvas = work.Canvas();
    if (skinned_) {
        const TskSkinData* skin = skin_;
        const TskDataSkinPopupWindow& d = skin->PopupWindow();
        const TPixelImage& picture = *WindowPicture(skin);
        const int pw = picture.Width();
        const int ph = picture.Height();
        // First the frame's points in the picture, then the same points in the window. Right and
        // bottom points keep their distance from the far edge: a point at 95 in a 100-wide picture
        // lands at 93 in a window 98 wide.
        skin::TSkinGeometry g{
            d.LeftTopPoint,
            d.RightTopPoint,
            d.LeftBottomPoint,
            d.RightBottomPoint,
            d.ItemsRect,
            d.LeftTopPoint,
            Point(Width() + d.RightTopPoint.X - pw, d.RightTopPoint.Y),
            Point(d.LeftBottomPoint.X, Height() + d.LeftBottomPoint.Y - ph),
            Point(Width() + d.RightBottomPoint.X - pw, Height() + d.RightBottomPoint.Y - ph),
            itemsArea_};
        DrawPopupFrame(canvas, picture, g, PopupStretch(d, true), Width(), Height());
    } else {
        canvas.Pen().SetColor(clBtnShadow);
        canvas.Brush().SetColor(clWindow);
        canvas.Rectangle(0, 0, Width(), Height());
    }
    for (int i = 0; i < menu_->ImagesItems().Count(); ++i) {
        if (menu_->ImagesItems().Items(i)->Header)
            PaintHeader(canvas, i);
        else
            PaintCell(canvas, i);
    }
    Canvas().Draw(0, 0, work);
}

}  // namespace corvane

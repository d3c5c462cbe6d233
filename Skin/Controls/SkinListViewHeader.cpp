// The skinned list view's column header: the header window's messages run
// through the list view, which paints its sections from a skin button
// element and follows presses and divider drags.

#include "Platform/Gui/HeaderWindow.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinCustomListView.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane {
namespace {

// The header window grows past the list's right edge by this much, so that
// its band covers the place the view's own vertical bar used to take.
constexpr int kHeaderOverhang = 25;

// Colours in the platform's 0x00BBGGRR form.
constexpr TColor kPressedFrame = 0x800000, kPressedFill = 0xB59385, kHotFill = 0xD2BDB6;

}  // namespace

// Takes over the header by swapping its window procedure for one that calls HeaderWndProc. An
// earlier header gets its own procedure back first. If the handle belongs to no known control,
// nothing is hooked and header_ stays null, which the painting and mouse methods check.
void TskSkinCustomListView::SubclassHeader(HWND header) {
    ReleaseHeader();
    header_ = FindControl(header);
    if (!header_)
        return;
    headerOldProc_ = header_->WindowProc;
    header_->WindowProc = [this](TMessage& m) { HeaderWndProc(m); };
    header_->FreeNotification(this);
}

// Clearing both members makes a second call harmless and stops the other methods from using a
// header that is gone.
void TskSkinCustomListView::ReleaseHeader() {
    if (header_ && headerOldProc_)
        header_->WindowProc = headerOldProc_;
    header_ = nullptr;
    headerOldProc_ = nullptr;
}

void TskSkinCustomListView::InvalidateHeader() {
    if (header_)
        header_->Invalidate();
}

// Sizing, painting and erasing are answered here and do not reach the header's own procedure.
// Everything else goes there first and then to HeaderMouse.
void TskSkinCustomListView::HeaderWndProc(TMessage& m) {
    switch (m.Msg) {
        case WM_WINDOWPOSCHANGING: {
            auto* pos = reinterpret_cast<TWindowPos*>(m.LParam);
            // Applies only when the size really changes: a header asked to be 300 wide becomes
            // 325. A pure move must not add the overhang.
            if (pos && !(pos->flags & SWP_NOSIZE))
                pos->cx += kHeaderOverhang;
            return;
        }
        case WM_PAINT:
            if (m.WParam) {
                PaintHeader(reinterpret_cast<HDC>(m.WParam));  // the owner's context, left to it
            } else {
                TPaintStruct ps;
                if (HDC dc = corvane::BeginPaint(header_->Handle(), ps))
                    PaintHeader(dc);
                corvane::EndPaint(header_->Handle(), ps);
            }
            return;
        case WM_ERASEBKGND:
            // Reported as erased without drawing, because PaintHeader covers the sections and the
            // band after them.
            m.Result = 1;
            return;
        case WM_NCDESTROY:
        case WM_DESTROY: {
            // Copied first, since ReleaseHeader clears the member and the old procedure must still
            // see the message.
            TWndMethod old = headerOldProc_;
            ReleaseHeader();
            old(m);
            return;
        }
        default:
            break;
    }
    headerOldProc_(m);
    // Runs after the header's own handling, so a repaint during a divider drag finds the new
    // section widths. That handling may also have released the header, hence the null test at the
    // start of HeaderMouse.
    HeaderMouse(m);
}

void TskSkinCustomListView::HeaderMouse(const TMessage& m) {
    if (!header_)
        return;
    switch (m.Msg) {
        case WM_LBUTTONDOWN: {
            const TPoint p = PointFromLParam(m.LParam);
            pressedSection_ = -1;
            const int count = int(SendMessage(header_->Handle(), HDM_GETITEMCOUNT, 0, 0));
            // Stops at the first section that holds the point. A press beyond the last one leaves
            // -1, which matches no section when painting.
            for (int i = 0; i < count && pressedSection_ == -1; ++i) {
                TRect r;
                SendMessage(header_->Handle(), HDM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
                if (PtInRect(r, p))
                    pressedSection_ = i;
            }
            THDHitTestInfo hit;
            hit.pt = p;
            SendMessage(header_->Handle(), HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
            // A press on a divider starts a resize and not a click, so no section is then drawn as
            // pressed.
            dividerDragging_ = hit.flags == HHT_ONDIVIDER;
            headerPressed_ = !dividerDragging_;
            InvalidateHeader();
            break;
        }
        case WM_MOUSEMOVE:
            // Section widths change only during a divider drag, so other moves need no repaint.
            if (dividerDragging_)
                InvalidateHeader();
            break;
        case WM_LBUTTONUP:
            headerPressed_ = false;
            dividerDragging_ = false;
            pressedSection_ = -1;
            InvalidateHeader();
            break;
        default:
            break;
    }
}

// Runs for each section and for the band, so a new skin takes effect at the next paint. False,
// also when only the picture is absent, selects the plain look.
bool TskSkinCustomListView::FetchHeaderElement() {
    headerIndex_ = FindSkinElement(skinData_, headerSkinDataName_);
    const auto* e = dynamic_cast<const TskDataSkinButtonControl*>(SkinElementAt(skinData_, headerIndex_));
    if (!e) {
        headerIndex_ = -1;
        return false;
    }
    headerGeometry_ = ReadElementGeometry(*e);
    headerPicture_ = skinData_->ActivePicture(e->PictureIndex);
    const skin::TRect active = skin::IsNullRect(ToSkRect(e->ActiveSkinRect)) ? headerGeometry_.SkinRect
                                                                             : ToSkRect(e->ActiveSkinRect);
    // Falls back in steps: the down picture, else the active one, else the normal one.
    headerDownRect_ = skin::IsNullRect(ToSkRect(e->DownSkinRect)) ? active : ToSkRect(e->DownSkinRect);
    headerFontColor_ = SkinColorToColor(e->FontColor);
    headerDownFontColor_ = SkinColorToColor(e->DownFontColor);
    return headerPicture_ != nullptr;
}

void TskSkinCustomListView::PaintHeader(HDC dc) {
    if (!header_)
        return;
    TCanvas canvas;
    canvas.SetHandle(dc);
    const int count = int(SendMessage(header_->Handle(), HDM_GETITEMCOUNT, 0, 0));
    int right = 0;
    for (int i = 0; i < count; ++i) {
        TRect r;
        SendMessage(header_->Handle(), HDM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
        // The header may have more sections than there are columns; an extra one gets a face but
        // no caption from here.
        TListColumn* column = i < Columns().Count() ? Columns()[i] : nullptr;
        DrawHeaderSection(canvas, column, r, i == pressedSection_ && headerPressed_, false);
        // Takes the largest right edge and not the last one read, because sections can be shown in
        // another order than their indexes.
        right = std::max(right, r.Right);
    }
    // Reaches one pixel past the window, so the right line of the plain frame falls outside it.
    FillHeaderRest(canvas, Rect(right, 0, header_->Width() + 1, header_->Height()));
    // The context belongs to the caller, so the canvas lets go of it before it is destroyed.
    canvas.SetHandle(nullptr);
}

// A section's face at `width` x `height`: nine-part elements at that size,
// others at their own height stretched to it. Open to the right: the
// element's right edge is left out (the band after the last section).
void TskSkinCustomListView::DrawHeaderFace(TBitmap& bitmap, const skin::TRect& picturePart, int width,
                                           int height, bool openRight) {
    const TskElementKind kind = ElementKindOf(headerGeometry_);
    // The face is made wider by the element's right edge, which the copy then cuts off. An element
    // 60 wide with its right part starting at 50 adds 10: a band of 80 composes 90 and shows the
    // first 80.
    const int rightEdge =
        openRight ? skin::RectWidth(headerGeometry_.SkinRect) - headerGeometry_.RightTopPoint.X : 0;
    const int w = width + std::max(rightEdge, 0);
    TPixelImage face;
    if (kind == ekNinePart) {
        int cw = w, ch = height;
        TskElementLayout layout;
        // Called for the layout that the composing needs; the adjusted size is dropped and the
        // face is made at `w` by `height`.
        CalcElementSize(headerGeometry_, kind, cw, ch, layout);
        ComposeElementImage(headerGeometry_, kind, layout, face, *headerPicture_, picturePart, w, height);
        bitmap.Canvas().DrawPixels(Rect(0, 0, width, height), face, Rect(0, 0, width, height));
        return;
    }
    skin::CreateHSkinImage(headerGeometry_.LeftTopPoint.X,
                           skin::RectWidth(headerGeometry_.SkinRect) - headerGeometry_.RightTopPoint.X, face,
                           *headerPicture_, picturePart, w, skin::RectHeight(picturePart),
                           headerGeometry_.StretchEffect);
    bitmap.Canvas().DrawPixels(Rect(0, 0, width, height), face, Rect(0, 0, width, face.Height()));
}

void TskSkinCustomListView::FillHeaderRest(TCanvas& canvas, const TRect& r) {
    // Nothing is left to fill when the sections reach the window's edge, and an empty bitmap is
    // not created.
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    TBitmap bitmap(r.Right - r.Left, r.Bottom - r.Top);
    TCanvas& c = bitmap.Canvas();
    if (FetchHeaderElement()) {
        DrawHeaderFace(bitmap, headerGeometry_.SkinRect, bitmap.Width(), bitmap.Height(), true);
    } else {
        c.Brush().SetColor(clBtnFace);
        c.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
        c.Brush().SetColor(clBtnShadow);
        c.FrameRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
    }
    canvas.Draw(r.Left, r.Top, bitmap);
}

void TskSkinCustomListView::DrawHeaderSection(TCanvas& canvas, TListColumn* column, const TRect& r,
                                              bool pressed, bool hot) {
    if (r.Right - r.Left < 1 || r.Bottom - r.Top < 1)
        return;
    TBitmap bitmap(r.Right - r.Left, r.Bottom - r.Top);
    TCanvas& c = bitmap.Canvas();
    const TRect whole = Rect(0, 0, bitmap.Width(), bitmap.Height());
    // Assigned before the colour is chosen, as it copies the list's font colour too.
    c.Font().Assign(Font());
    if (FetchHeaderElement()) {
        DrawHeaderFace(bitmap, pressed ? headerDownRect_ : headerGeometry_.SkinRect, whole.Right,
                       whole.Bottom, false);
        c.Font().SetColor(pressed ? headerDownFontColor_ : headerFontColor_);
    } else {
        c.Brush().SetColor(pressed ? kPressedFill : hot ? kHotFill : clBtnFace);
        c.FillRect(whole);
        c.Brush().SetColor(pressed || hot ? kPressedFrame : clBtnShadow);
        c.FrameRect(whole);
        c.Font().SetColor(clBtnText);
    }
    // A handler replaces the caption only; the face is already in the bitmap. It can be given a
    // null column.
    if (OnDrawHeaderSection)
        OnDrawHeaderSection(c, column, pressed, whole);
    else if (column)
        DrawHeaderCaption(c, column, whole);
    canvas.Draw(r.Left, r.Top, bitmap);
}

void TskSkinCustomListView::DrawHeaderCaption(TCanvas& c, TListColumn* column, const TRect& r) {
    TRect t = Rect(r.Left + 5, r.Top, r.Right - 5, r.Bottom);
    c.Brush().SetStyle(bsClear);
    TCustomImageList* images = SmallImages();
    // An index outside the image list counts as no image, and the text then uses the full width.
    const bool image = images && column->ImageIndex() >= 0 && column->ImageIndex() < images->Count();
    const UINT flags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
    if (!image) {
        c.DrawText(column->Caption(), t, flags | AlignmentTextFlag(column->Alignment()));
        return;
    }
    // Image, 10 pixels, text: placed together by the column's alignment
    // unless the text has to be cut.
    const int textRoom = std::max(t.Right - t.Left - images->Width() - 10, 0);
    const int textWidth = std::min(c.TextWidth(column->Caption()), textRoom);
    const int block = images->Width() + 10 + textWidth;
    int x = t.Left;
    if (c.TextWidth(column->Caption()) <= textRoom) {
        if (column->Alignment() == taRightJustify)
            x = t.Right - block;
        else if (column->Alignment() == taCenter)
            x = t.Left + (t.Right - t.Left - block) / 2;
    }
    images->Draw(c, x, t.Top + (t.Bottom - t.Top - images->Height()) / 2, column->ImageIndex());
    // The text is drawn from the left, since `x` already carries the alignment. The rectangle may
    // pass the right margin when the block is shifted, but the text then fits before it.
    TRect text = Rect(x + images->Width() + 10, t.Top, x + images->Width() + 10 + textRoom, t.Bottom);
    c.DrawText(column->Caption(), text, flags);
}

}  // namespace corvane

/*
 * Shows the avatars of an image list as a paged grid and reports the one clicked. Mouse movement
 * keeps hovered_ up to date; painting frames that cell, and a click takes it as the choice.
 * ShowPage ties the page number, buttons and repaint together. The form hides on closing, so its
 * owner can pop it up again and read the choice after OnSelect.
 */
#include "Client/ClientUI/RoomDialogs/frmSelectFace.h"

#include <algorithm>

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Base/Format.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/ImageList.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"

using namespace corvane;

namespace {

constexpr int kGridLeft = 6;
constexpr int kGridTop = 6;
constexpr int kButtonTop = 219;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 22;

TskSkinButton* MakeButton(TForm* form, int left, const char* caption, TskSkinData* skin) {
    auto* button = new TskSkinButton(form);
    button->SetParent(form);
    button->SetBounds(left, kButtonTop, kButtonWidth, kButtonHeight);
    button->SetSkinDataName("button");
    button->SetSkinData(skin);
    button->SetCaption(caption);
    return button;
}

}  // namespace

TfrmSelectFace::TfrmSelectFace(TComponent* owner, TskSkinData* skin, TCustomImageList* faces)
    : TForm(owner), faces_(faces) {
    // A list passed in wins over the shared one. Without either, faces_ stays null and FaceCount
    // gives 0, which leaves an empty grid.
    if (faces_ == nullptr && gKestrine != nullptr)
        faces_ = gKestrine->FaceList;
    SetCaption("选择头像");
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    SetClientSize(422, 249);
    pbImgs = new TPaintBox(this);
    pbImgs->SetParent(this);
    // One pixel more each way, for the closing grid lines on the right and at the bottom.
    pbImgs->SetBounds(kGridLeft, kGridTop, GridWidth + 1, GridHeight + 1);
    pbImgs->OnPaint = [this](TObject*) { GridPaint(); };
    pbImgs->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { GridMouseMove(x, y); };
    pbImgs->OnClick = [this](TObject*) { GridClick(); };
    lblPages = new TskSkinStdLabel(this);
    lblPages->SetParent(this);
    lblPages->SetBounds(kGridLeft, kButtonTop + 4, 60, 16);
    lblPages->SetSkinData(skin);
    // The buttons are placed back from the grid's right edge, with gaps of 4 pixels.
    const int right = kGridLeft + GridWidth;
    btnPrior = MakeButton(this, right - 3 * kButtonWidth - 8, "上页", skin);
    btnNext = MakeButton(this, right - 2 * kButtonWidth - 4, "下页", skin);
    btnClose = MakeButton(this, right - kButtonWidth, "关闭", skin);
    btnPrior->OnClick = [this](TObject*) { ShowPage(page_ - 1); };
    btnNext->OnClick = [this](TObject*) { ShowPage(page_ + 1); };
    btnClose->OnClick = [this](TObject*) { Close(); };
    OnDeactivate = [this](TObject*) { Close(); };
    OnClose = [](TObject*, TCloseAction& action) { action = caHide; };
    // Rounds up, so one face more than a full page makes a second page, and an empty list still
    // has one. It must be set before ShowPage, whose clamp needs at least one page, and it is not
    // worked out again later.
    pages_ = std::max(1, (FaceCount() + PerPage - 1) / PerPage);
    ShowPage(0);
}

int TfrmSelectFace::FaceCount() const {
    return faces_ != nullptr ? faces_->Count() : 0;
}

// Clears the hover left from the last time, but keeps the page, so the picker reopens where the
// user left it.
void TfrmSelectFace::PopupAt(int x, int y) {
    SetBounds(x, y, Width(), Height());
    hovered_ = -1;
    Show();
}

void TfrmSelectFace::ShowPage(int page) {
    // Clamping lets the buttons simply ask for page_ - 1 or page_ + 1.
    page_ = std::clamp(page, 0, pages_ - 1);
    // The old index belongs to the page being left, and GridPaint would place its frame wrongly on
    // the new one.
    hovered_ = -1;
    lblPages->SetCaption(Format("%d/%d", {page_ + 1, pages_}));
    btnPrior->SetEnabled(page_ > 0);
    btnNext->SetEnabled(page_ + 1 < pages_);
    pbImgs->Invalidate();
}

// Takes paint box coordinates and gives an index into the whole list, or -1 outside the grid or on
// an unused cell of the last page. On the second page, the third cell of the second row is PerPage
// + Columns + 2.
int TfrmSelectFace::IndexAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= GridWidth || y >= GridHeight)
        return -1;
    const int index = page_ * PerPage + (y / CellSize) * Columns + x / CellSize;
    return index < FaceCount() ? index : -1;
}

void TfrmSelectFace::GridPaint() {
    TCanvas& canvas = pbImgs->Canvas();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect({0, 0, GridWidth + 1, GridHeight + 1});
    const int first = page_ * PerPage;
    const int last = std::min(FaceCount(), first + PerPage);
    for (int i = first; i < last; ++i) {
        const int cell = i - first;
        // The offset of 1 keeps the picture clear of the cell's left and top grid lines.
        faces_->Draw(canvas, (cell % Columns) * CellSize + 1, (cell / Columns) * CellSize + 1, i);
    }
    canvas.Pen().SetColor(GridColor);
    // Includes GridWidth itself, to draw the closing line. LineTo leaves out its end point, hence
    // the extra pixel in the length.
    for (int x = 0; x <= GridWidth; x += CellSize) {
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, GridHeight + 1);
    }
    for (int y = 0; y <= GridHeight; y += CellSize) {
        canvas.MoveTo(0, y);
        canvas.LineTo(GridWidth + 1, y);
    }
    if (hovered_ < 0)
        return;
    // hovered_ counts through the whole list, so the page's first index is taken off to get the
    // cell.
    const int cell = hovered_ - first;
    const int left = (cell % Columns) * CellSize;
    const int top = (cell / Columns) * CellSize;
    canvas.Pen().SetColor(HoverColor);
    // With a solid brush, Rectangle would fill the cell and cover the face.
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(left, top, left + CellSize + 1, top + CellSize + 1);
}

void TfrmSelectFace::GridMouseMove(int x, int y) {
    const int index = IndexAt(x, y);
    // Movement within one cell changes nothing, so the grid is repainted only when the cell
    // changes.
    if (index == hovered_)
        return;
    hovered_ = index;
    pbImgs->Invalidate();
}

void TfrmSelectFace::GridClick() {
    // The click brings no position, so the last hovered cell decides. It is copied before Close,
    // so that nothing done while closing can change the pick.
    const int picked = hovered_;
    Close();
    if (picked < 0)
        return;
    // Stored before OnSelect, which has no arguments: the handler reads the choice back from the
    // form. A click on an empty cell closes the picker and keeps the earlier choice.
    chosen_ = picked;
    if (OnSelect)
        OnSelect();
}

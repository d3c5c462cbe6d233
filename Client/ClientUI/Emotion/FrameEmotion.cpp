/*
 * Draws and runs one paged grid of emotions. faces_ and thumbnails_ share one index, which
 * TEmotionGrid turns into pages and cells; hovered_ is the cell under the mouse and previewed_ the
 * emotion the preview was last set up for. A mouse move sets the first and then the second, and a
 * click counts when both agree. LayOut has to run after emotions are added, since it recounts the
 * pages.
 */
#include "Client/ClientUI/Emotion/FrameEmotion.h"

#include <algorithm>

#include "Client/ClientUI/Emotion/EmotionGrid.h"
#include "Client/ClientUI/ShellGui/ZorvHintWindow.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Paths.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Picture.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinStdLabel.h"

using namespace corvane;

namespace {

constexpr int kGridLeft = 1;
constexpr int kGridTop = 2;
constexpr int kButtonTop = kGridTop + TEmotionGrid::GridHeight + 4;
constexpr int kButtonWidth = 48;
constexpr int kButtonHeight = 22;

// The frame is passed as owner and `parent` decides where the control sits, so the preview image
// can lie in the panel and still have the frame as its owner.
template <class T>
T* Place(TFrame* frame, TWinControl* parent, int left, int top, int width, int height) {
    auto* control = new T(frame);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

TskSkinButton* MakeButton(TFrame* frame, int left, const char* caption, TskSkinData* skin) {
    auto* button = Place<TskSkinButton>(frame, frame, left, kButtonTop, kButtonWidth, kButtonHeight);
    button->SetCaption(caption);
    button->SetSkinData(skin);
    return button;
}

}  // namespace

TframeEmotion::TframeEmotion(TComponent* owner, const std::string& folder, TskSkinData* skin)
    : TFrame(owner), folder_(folder) {
    SetBounds(0, 0, TEmotionGrid::GridWidth + 2 * kGridLeft, kButtonTop + kButtonHeight + 4);

    pbImgs =
        Place<TPaintBox>(this, this, kGridLeft, kGridTop, TEmotionGrid::GridWidth, TEmotionGrid::GridHeight);
    pbImgs->OnPaint = [this](TObject*) { GridPaint(); };
    pbImgs->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { GridMouseMove(x, y); };
    pbImgs->OnMouseLeave = [this](TObject*) { GridMouseLeave(); };
    pbImgs->OnClick = [this](TObject*) { GridClick(); };

    lblPages = Place<TskSkinStdLabel>(this, this, kGridLeft, kButtonTop + 4, 60, 16);
    lblPages->SetSkinData(skin);
    const int right = kGridLeft + TEmotionGrid::GridWidth;
    // Counted back from the grid's right edge at 452: the buttons start at 300, 352 and 404, each
    // 48 wide with 4 pixels between them.
    btnPrior = MakeButton(this, right - 3 * kButtonWidth - 8, "上页", skin);
    btnNext = MakeButton(this, right - 2 * kButtonWidth - 4, "下页", skin);
    btnClose = MakeButton(this, right - kButtonWidth, "关闭", skin);
    btnPrior->OnClick = [this](TObject*) { ShowPage(page_ - 1); };
    btnNext->OnClick = [this](TObject*) { ShowPage(page_ + 1); };
    btnClose->OnClick = [this](TObject* sender) {
        if (OnCloseClick)
            OnCloseClick(sender);
    };

    // Starts in the grid's top right corner. This matters when the first hovered cell is a middle
    // one, because UpdatePreview then leaves the panel where it is.
    pnlPreview = Place<TskSkinPanel>(this, this, right - PreviewSize, kGridTop, PreviewSize, PreviewSize);
    pnlPreview->SetSkinData(skin);
    pnlPreview->SetVisible(false);
    imgPreview = Place<TImage>(this, pnlPreview, 2, 2, PreviewSize - 4, PreviewSize - 4);
    imgPreview->SetCenter(true);

    ilLstEmotion = new TImageList(this);
    ilLstEmotion->SetSize(ThumbnailSize, ThumbnailSize);

    hint_ = new TZorv_HintWindow(this);
    hint_->UseProgramFont();
    // Comes last because it runs ShowPage and HidePreview, which use the label, the buttons, the
    // preview and the hint made above.
    LayOut();
}

void TframeEmotion::AddEmotion(const TFaceInfo& face) {
    faces_.push_back(face);
    // A failed load adds -1 instead of nothing, which keeps both vectors the same length and their
    // indexes matched.
    thumbnails_.push_back(LoadThumbnail(folder_ + face.File));
}

// The first frame scaled into 23 x 23 of a 24 x 24 cell; what stays of the
// cell's background is left out by its colour.
int TframeEmotion::LoadThumbnail(const std::string& path) {
    TPicture picture;
    if (!picture.LoadFromFile(FindExistingPath(path)) || picture.Empty())
        return -1;
    const TBitmap& source = picture.Bitmap();
    TBitmap cell(ThumbnailSize, ThumbnailSize, pf24bit);
    cell.Canvas().Brush().SetColor(clWhite);
    cell.Canvas().FillRect({0, 0, ThumbnailSize, ThumbnailSize});
    // Blending is used for 32-bit sources, so their transparent parts let the white cell show
    // through; other depths are copied opaque.
    const bool alpha = source.Image().BitsPerPixel() == 32;
    cell.Canvas().DrawPixels({0, 0, ThumbnailSize - 1, ThumbnailSize - 1}, source.Image(),
                             {0, 0, source.Width(), source.Height()},
                             alpha ? TCanvas::TPixelBlend::Alpha : TCanvas::TPixelBlend::Opaque);
    // The colour to leave out is read from the top left pixel after drawing: white where the
    // picture is transparent there, else the picture's own corner colour. The mask keeps the three
    // colour bytes.
    const TColor transparent = static_cast<TColor>(cell.Image().Pixel(0, 0) & 0xFFFFFF);
    return ilLstEmotion->AddMasked(cell, transparent);
}

void TframeEmotion::LayOut() {
    pages_ = TEmotionGrid::PageCount(EmotionCount());
    pbImgs->SetBounds(kGridLeft, kGridTop, TEmotionGrid::GridWidth, TEmotionGrid::GridHeight);
    ShowPage(0);
}

void TframeEmotion::ShowPage(int page) {
    // With no pages the upper limit is not tested, so LayOut can reset an empty group too. The
    // paging buttons are then both disabled, as 0 > 0 and 0 < -1 are false.
    if (page < 0 || (pages_ > 0 && page >= pages_))
        return;
    page_ = page;
    // The old index belongs to the page being left; kept, it would frame a cell of the new page at
    // the same place.
    hovered_ = -1;
    HidePreview();
    lblPages->SetCaption(Format("%d/%d", {page_ + 1, pages_}));
    btnPrior->SetEnabled(page_ > 0);
    btnNext->SetEnabled(page_ < pages_ - 1);
    pbImgs->Invalidate();
}

void TframeEmotion::HidePreview() {
    // With previewed_ at -1 a click does nothing until a mouse move sets up a preview again;
    // hovered_ is left as it is.
    previewed_ = -1;
    pnlPreview->SetVisible(false);
    imgPreview->Picture().SetGraphic(nullptr);
    hint_->ShowWindow(false, false);
}

void TframeEmotion::GridPaint() {
    TCanvas& canvas = pbImgs->Canvas();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect({0, 0, TEmotionGrid::GridWidth, TEmotionGrid::GridHeight});
    const int first = page_ * TEmotionGrid::PerPage;
    // The last page may be partly filled: with 100 emotions, page 1 draws 90 to 99.
    const int last = std::min(EmotionCount(), first + TEmotionGrid::PerPage);
    for (int i = first; i < last; ++i) {
        if (ThumbnailOf(i) < 0)
            continue;
        const TRect cell = TEmotionGrid::CellRect(i);
        ilLstEmotion->Draw(canvas, cell.Left + TEmotionGrid::ThumbnailInset,
                           cell.Top + TEmotionGrid::ThumbnailInset, ThumbnailOf(i));
    }
    canvas.Pen().SetColor(GridColor);
    const int bottom = TEmotionGrid::Rows * TEmotionGrid::CellSize;
    // The end value is included, which gives 16 vertical lines for 15 columns; the loop below
    // draws 7 lines for 6 rows.
    for (int x = 0; x <= TEmotionGrid::PageWidth; x += TEmotionGrid::CellSize) {
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, bottom + 1);
    }
    for (int y = 0; y <= bottom; y += TEmotionGrid::CellSize) {
        canvas.MoveTo(0, y);
        canvas.LineTo(TEmotionGrid::PageWidth + 1, y);
    }
    // Drawn last so that the frame lies over the grid lines, and with a clear brush so that the
    // thumbnail inside it stays visible.
    if (hovered_ >= 0) {
        canvas.Pen().SetColor(HoverColor);
        canvas.Brush().SetStyle(bsClear);
        canvas.Rectangle(TEmotionGrid::CellRect(hovered_));
    }
}

void TframeEmotion::GridMouseMove(int x, int y) {
    const int index = TEmotionGrid::IndexAt(x, y, page_);
    // The grid is repainted when the cell changes, not on each mouse move. The index may lie past
    // the last emotion; such a cell gets the frame but neither preview nor tip.
    if (index != hovered_) {
        hovered_ = index;
        pbImgs->Invalidate();
    }
    UpdatePreview();
    UpdateToolTip();
}

void TframeEmotion::UpdatePreview() {
    if (hovered_ < 0 || hovered_ >= EmotionCount()) {
        HidePreview();
        return;
    }
    // Moving within the previewed cell keeps the preview as it is.
    if (hovered_ == previewed_)
        return;
    // Columns 0 to 3 send the panel to the right edge and columns 11 to 14 to the left. The middle
    // columns span x 120 to 330, which neither position (0 to 72, or 379 to 451) covers, so the
    // panel can stay on the side it had.
    switch (TEmotionGrid::PreviewSide(hovered_)) {
        case TEmotionGrid::TPreviewSide::TopRight:
            pnlPreview->SetBounds(pbImgs->Left() + pbImgs->Width() - PreviewSize, pbImgs->Top(), PreviewSize,
                                  PreviewSize);
            break;
        case TEmotionGrid::TPreviewSide::TopLeft:
            pnlPreview->SetBounds(pbImgs->Left(), pbImgs->Top(), PreviewSize, PreviewSize);
            break;
        case TEmotionGrid::TPreviewSide::Keep:
            break;
    }
    // Set before loading, so a picture that fails is not tried again while the mouse stays in its
    // cell, and the emotion can still be chosen by a click.
    previewed_ = hovered_;
    const std::string path = folder_ + Emotion(previewed_).File;
    // An emotion without a thumbnail failed to load before, so its file is not opened again here.
    const bool loaded =
        ThumbnailOf(previewed_) >= 0 && imgPreview->Picture().LoadFromFile(FindExistingPath(path));
    if (!loaded)
        imgPreview->Picture().SetGraphic(nullptr);
    pnlPreview->SetVisible(loaded);
    if (loaded)
        pnlPreview->BringToFront();
}

void TframeEmotion::UpdateToolTip() {
    if (hovered_ < 0 || hovered_ >= EmotionCount() || Emotion(hovered_).Name.empty()) {
        hint_->ShowWindow(false, false);
        return;
    }
    hint_->ShowBelowCursor(Emotion(hovered_).Name);
}

void TframeEmotion::GridMouseLeave() {
    // Just the tip goes away; the hover frame and the preview stay until the next move, page
    // change or HidePreview.
    hint_->ShowWindow(false, false);
}

void TframeEmotion::GridClick() {
    if (previewed_ < 0 || previewed_ != hovered_)
        return;
    // A copy, so the handler gets a steady record even if it changes this frame's emotions.
    const TFaceInfo face = Emotion(previewed_);
    chosenFile_ = face.File;
    if (OnSelect)
        OnSelect(face);
}

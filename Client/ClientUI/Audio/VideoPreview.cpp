/*
 * Keeps its own copy of the newest valid picture in a 32-bit bitmap and stretches it over the
 * control when painting. ShowPicture() copies and Clear() only drops the flag that Paint() tests,
 * so the bitmap stays allocated for the next picture.
 */
#include "Client/ClientUI/Audio/VideoPreview.h"

#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"

using namespace corvane;

TVideoPreview::TVideoPreview(TComponent* owner)
    : TCustomControl(owner), bitmap_(std::make_unique<TBitmap>(1, 1, pf32bit)) {
    SetControlStyle(ControlStyle() | csOpaque);
}

TVideoPreview::~TVideoPreview() = default;

void TVideoPreview::ShowPicture(const std::shared_ptr<const media::TAVPicture>& picture) {
    // Four bytes a pixel: 320 x 240 needs at least 307200 bytes. A picture that fails the test is
    // ignored and the previous one stays.
    if (!picture || picture->Width <= 0 || picture->Height <= 0 ||
        picture->Bgra.size() < static_cast<std::size_t>(picture->Width) * picture->Height * 4) {
        return;
    }
    if (bitmap_->Width() != picture->Width || bitmap_->Height() != picture->Height) {
        bitmap_->SetSize(picture->Width, picture->Height);
    }
    const std::size_t row = static_cast<std::size_t>(picture->Width) * 4;
    for (int y = 0; y < picture->Height; ++y) {
        // Copied through ScanLine, so the bitmap's rows need not adjoin in memory.
        std::copy_n(picture->Bgra.data() + y * row, row, bitmap_->ScanLine(y));
    }
    hasPicture_ = true;
    Invalidate();
}

void TVideoPreview::Clear() {
    hasPicture_ = false;
    Invalidate();
}

void TVideoPreview::Paint() {
    TCanvas& canvas = Canvas();
    const TRect client = ClientRect();
    if (!hasPicture_) {
        canvas.Brush().SetColor(clBlack);
        canvas.FillRect(client);
        return;
    }
    canvas.StretchDraw(client, *bitmap_);
}

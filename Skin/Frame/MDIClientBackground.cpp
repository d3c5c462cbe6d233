// The backgrounds the frame paints under a form's controls and in an MDI
// main form's client window: the skin's piece laid out over the area (or
// the plain colour), and the logo in the middle.
#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/MDIClient.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/BackgroundPiece.h"
#include "Skin/Frame/SkinFrame.h"

namespace corvane {

void TskSkinFrame::PaintMDIClientBackground(TCanvas& canvas) {
    const TMDIClient* client = form_.MDIClient();
    const int w = client ? client->ClientWidth() : form_.ClientWidth();
    const int h = client ? client->ClientHeight() : form_.ClientHeight();
    const TPixelImage* mdiPiece =
        skinUsed_ ? skinData_->ActivePicture(skinData_->FormInfo().MDIBGPictureIndex) : nullptr;
    PaintBackground(canvas, w, h, clAppWorkSpace, mdiPiece);
}

void TskSkinFrame::PaintBackground(TCanvas& canvas, int width, int height, TColor plain,
                                   const TPixelImage* mdiPiece) {
    const TRect all = Rect(0, 0, width, height);
    auto fill = [&] {
        canvas.Brush().SetColor(plain);
        canvas.FillRect(all);
    };
    if (!skinUsed_) {
        fill();
        DrawLogo(canvas, width, height);
        return;
    }
    const TskFormInfo& info = skinData_->FormInfo();
    if (mdiPiece) {
        fill();
        LayOutBackgroundPiece(canvas, *mdiPiece, width, height, info.MDIBGStretchEffect,
                              info.MDIBGStretchType, frameWidth_, frameHeight_);
        DrawLogo(canvas, width, height);
        return;
    }
    TPixelImage piece;
    if (info.BGPictureIndex == -1) {
        // A skin without a client part shows the plain colour and no logo.
        if (info.ClientRect.IsEmpty()) {
            fill();
            return;
        }
        TBitmap part(info.ClientRect.Width(), info.ClientRect.Height(), pf32bit);
        part.Canvas().DrawPixels(Rect(0, 0, part.Width(), part.Height()), skinData_->Picture(),
                                 info.ClientRect);
        piece = part.Image();
    } else if (const TPixelImage* p = skinData_->ActivePicture(info.BGPictureIndex)) {
        piece = *p;
    }
    // A piece of no size cannot be tiled: the plain colour instead.
    if (piece.Width() <= 0 || piece.Height() <= 0)
        fill();
    else
        LayOutBackgroundPiece(canvas, piece, width, height, info.StretchEffect, info.StretchType, frameWidth_,
                              frameHeight_);
    DrawLogo(canvas, width, height);
}

void TskSkinFrame::DrawLogo(TCanvas& canvas, int width, int height) {
    if (logo_.Image().Empty())
        return;
    const int x = std::max(0, width / 2 - logo_.Width() / 2);
    const int y = std::max(0, height / 2 - logo_.Height() / 2);
    logo_.SetTransparent(LogoBitMapTransparent);
    canvas.Draw(x, y, logo_);
}

}  // namespace corvane

#include "Skin/Frame/BackgroundPiece.h"

namespace corvane {

void LayOutBackgroundPiece(TCanvas& canvas, const TPixelImage& piece, int width, int height, bool stretch,
                           TskStretchType type, int stripWidth, int stripHeight) {
    const int pw = piece.Width(), ph = piece.Height();
    if (pw <= 0 || ph <= 0 || width <= 0 || height <= 0)
        return;
    const TRect src = Rect(0, 0, pw, ph);
    if (!stretch) {
        for (int col = 0; col <= width / pw; ++col)
            for (int row = 0; row <= height / ph; ++row)
                canvas.DrawPixels(Bounds(col * pw, row * ph, pw, ph), piece, src);
    } else if (type == TskStretchType::Full) {
        canvas.DrawPixels(Rect(0, 0, width, height), piece, src);
    } else if (type == TskStretchType::Horz) {
        for (int i = 0; i <= stripWidth / pw; ++i)
            canvas.DrawPixels(Bounds(i * pw, 0, pw, stripHeight), piece, src);
    } else {
        for (int i = 0; i <= stripHeight / ph; ++i)
            canvas.DrawPixels(Bounds(0, i * ph, stripWidth, ph), piece, src);
    }
}

}  // namespace corvane

/*
 * Fills an area with part of a picture, tiled or stretched; the shorter overload passes the whole
 * piece as the source.
 */
#include "Skin/Frame/BackgroundPiece.h"

namespace corvane {

void LayOutBackgroundPiece(TCanvas& canvas, const TPixelImage& piece, int width, int height, bool stretch,
                           TskStretchType type, int stripWidth, int stripHeight) {
    LayOutBackgroundPiece(canvas, piece, Rect(0, 0, piece.Width(), piece.Height()), width, height, stretch,
                          type, stripWidth, stripHeight);
}

void LayOutBackgroundPiece(TCanvas& canvas, const TPixelImage& picture, const TRect& src, int width,
                           int height, bool stretch, TskStretchType type, int stripWidth, int stripHeight) {
    const int pw = src.Width(), ph = src.Height();
    // Also keeps the divisions below from dividing by zero.
    if (pw <= 0 || ph <= 0 || width <= 0 || height <= 0)
        return;
    if (!stretch) {
        // The inclusive bounds cover the remainder: a width of 250 with a piece of 100 gives
        // columns 0 to 2, reaching 300. Whatever passes the edge is left to the canvas to clip.
        for (int col = 0; col <= width / pw; ++col)
            for (int row = 0; row <= height / ph; ++row)
                canvas.DrawPixels(Bounds(col * pw, row * ph, pw, ph), picture, src);
    } else if (type == TskStretchType::Full) {
        canvas.DrawPixels(Rect(0, 0, width, height), picture, src);
    } else if (type == TskStretchType::Horz) {
        // The strip's size counts here, not width and height.
        for (int i = 0; i <= stripWidth / pw; ++i)
            canvas.DrawPixels(Bounds(i * pw, 0, pw, stripHeight), picture, src);
    } else {
        for (int i = 0; i <= stripHeight / ph; ++i)
            canvas.DrawPixels(Bounds(0, i * ph, stripWidth, ph), picture, src);
    }
}

}  // namespace corvane

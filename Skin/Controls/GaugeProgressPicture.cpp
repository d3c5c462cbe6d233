/*
 * Builds the bar's image at its current size from a start cap, an end cap and a middle that fills
 * the gap. GaugeProgressCover first limits the thickness to what the source has, and
 * BuildGaugeProgressPicture then hands that limit to the across or the upwards builder. Both
 * builders lay the middle first and the caps after it.
 */
#include "Skin/Controls/GaugeProgressPicture.h"

#include <algorithm>

#include "Skin/Engine/Graphics/ImagePieces.h"

namespace corvane {
namespace {

// Tiles `src` up `dest`'s columns left..right from `bottom` to `top`, each
// tile's foot on the one below it; the topmost tile keeps its lower part.
void TileUp(TPixelImage& dest, int top, int bottom, int left, int right, const TPixelImage& src,
            const skin::TRect& srcRect) {
    const int tile = skin::RectHeight(srcRect);
    if (tile <= 0)
        return;
    // `y` is the foot of the current tile. From 50 up to 0 with tiles of 20, the pieces are
    // 30..50, 10..30 and 0..10, the last taken from the source's bottom 10 rows.
    for (int y = bottom; y > top; y -= tile) {
        const int pieceTop = std::max(top, y - tile);
        skin::CopyPiece(
            dest, skin::Rect(left, pieceTop, right, y), src,
            skin::Rect(srcRect.Left, srcRect.Bottom - (y - pieceTop), srcRect.Right, srcRect.Bottom));
    }
}

void BuildAcross(TPixelImage& bar, const TPixelImage& sb, const TGaugeProgressPicture& p, int width,
                 int rows) {
    const skin::TRect& r = p.source;
    const int b = p.beginOffset, e = p.endOffset;
    // A bar no longer than its two caps has no middle. With caps of 10 and a width of 15, the end
    // cap goes to 5..15, over half of the start cap.
    if (width - b - e > 0)
        skin::FillBand(bar, skin::Rect(b, 0, width - e, rows), sb,
                       skin::Rect(r.Left + b, r.Top, r.Right - e, r.Top + rows), p.stretch, true);
    if (b > 0)
        skin::CopyPiece(bar, skin::Rect(0, 0, b, rows), sb,
                        skin::Rect(r.Left, r.Top, r.Left + b, r.Top + rows));
    if (e > 0)
        skin::CopyPiece(bar, skin::Rect(width - e, 0, width, rows), sb,
                        skin::Rect(r.Right - e, r.Top, r.Right, r.Top + rows));
}

void BuildUpwards(TPixelImage& bar, const TPixelImage& sb, const TGaugeProgressPicture& p, int columns,
                  int height) {
    const skin::TRect& r = p.source;
    const int b = p.beginOffset, e = p.endOffset;
    if (height - b - e > 0) {
        // The source is cut to `columns` as well, so the picture is never scaled across the bar,
        // only along it when stretched.
        const skin::TRect middle = skin::Rect(r.Left, r.Top + b, r.Left + columns, r.Bottom - e);
        if (p.stretch)
            skin::CopyPiece(bar, skin::Rect(0, b, columns, height - e), sb, middle);
        else
            TileUp(bar, b, height - e, 0, columns, sb, middle);
    }
    if (b > 0)
        skin::CopyPiece(bar, skin::Rect(0, 0, columns, b), sb,
                        skin::Rect(r.Left, r.Top, r.Left + columns, r.Top + b));
    if (e > 0)
        skin::CopyPiece(bar, skin::Rect(0, height - e, columns, height), sb,
                        skin::Rect(r.Left, r.Bottom - e, r.Left + columns, r.Bottom));
}

}  // namespace

// Only the thickness is limited by the source; the length is the full bar, since the middle can
// fill any length.
skin::TRect GaugeProgressCover(const TGaugeProgressPicture& p, int width, int height) {
    if (p.vertical)
        return skin::Rect(0, 0, std::min(width, skin::RectWidth(p.source)), height);
    return skin::Rect(0, 0, width, std::min(height, skin::RectHeight(p.source)));
}

TPixelImage BuildGaugeProgressPicture(const TPixelImage& picture, const TGaugeProgressPicture& p, int width,
                                      int height) {
    // Negative sizes become 0, so a caller may pass a progress length that fell below zero.
    TPixelImage bar(std::max(width, 0), std::max(height, 0), skin::BuiltImageBits(picture));
    const skin::TRect cover = GaugeProgressCover(p, width, height);
    // With nothing to copy, the bar is still returned at the requested size, without any piece
    // drawn.
    if (picture.Empty() || skin::IsNullRect(p.source) || cover.Right <= 0 || cover.Bottom <= 0)
        return bar;
    if (p.vertical)
        BuildUpwards(bar, picture, p, cover.Right, height);
    else
        BuildAcross(bar, picture, p, width, cover.Bottom);
    return bar;
}

}  // namespace corvane

#include "Skin/Engine/Graphics/MaskRegion.h"

#include <cstring>

#include "Platform/Base/ByteWriter.h"
#include "Skin/Engine/Graphics/ImagePieces.h"

namespace corvane::skin {

namespace {

// A mask pixel is black when its blue, green and red bytes are all zero (the
// alpha byte of a 32-bit mask does not count).
template <int Bytes>
bool IsBlackPixel(const std::uint8_t* p) {
    return (p[0] | p[1] | p[2]) == 0;
}

// Four pixels at once: the common case of a window mask is long black runs.
template <int Bytes>
bool AreFourBlack(const std::uint8_t* p) {
    std::uint64_t a;
    std::memcpy(&a, p, 8);
    if constexpr (Bytes == 3) {
        std::uint32_t b;
        std::memcpy(&b, p + 8, 4);
        return (a | b) == 0;
    } else {
        std::uint64_t b;
        std::memcpy(&b, p + 8, 8);
        return ((a | b) & 0x00FFFFFF00FFFFFFull) == 0;
    }
}

// The black runs of one mask row, read in place.
template <int Bytes>
void RowRuns(const std::uint8_t* row, int width, int x, int y, std::vector<TRect>& runs) {
    int col = 0;
    while (col < width) {
        if (!IsBlackPixel<Bytes>(row + col * Bytes)) {
            ++col;
            continue;
        }
        const int start = col;
        while (col + 4 <= width && AreFourBlack<Bytes>(row + col * Bytes))
            col += 4;
        while (col < width && IsBlackPixel<Bytes>(row + col * Bytes))
            ++col;
        runs.push_back(Rect(start + x, y, col + x, y + 1));
    }
}

}  // namespace

std::vector<TRect> MaskRuns(const TPixelImage& mask, int x, int y) {
    std::vector<TRect> runs;
    if (mask.Empty())
        return runs;
    for (int row = 0; row < mask.Height(); ++row) {
        if (mask.BitsPerPixel() == 32)
            RowRuns<4>(mask.ScanLine(row), mask.Width(), x, row + y, runs);
        else
            RowRuns<3>(mask.ScanLine(row), mask.Width(), x, row + y, runs);
    }
    return runs;
}

std::vector<std::uint8_t> BuildMaskRgnData(const TPixelImage& mask, int x, int y) {
    if (mask.Empty())
        return {};
    const std::vector<TRect> runs = MaskRuns(mask, x, y);
    corvane::ByteWriter out;
    auto putRect = [&out](const TRect& r) {
        out.I32(r.Left);
        out.I32(r.Top);
        out.I32(r.Right);
        out.I32(r.Bottom);
    };
    out.U32(32);
    out.U32(1);  // RDH_RECTANGLES
    out.U32(static_cast<std::uint32_t>(runs.size()));
    out.U32(0);
    putRect(Rect(x, y, x + mask.Width(), y + mask.Height()));
    for (const TRect& r : runs)
        putRect(r);
    return out.Take();
}

TskRegion CreateRegionFromMask(const TPixelImage& mask) {
    return TskRegion(MaskRuns(mask, 0, 0));
}

namespace {

// A vertical mask strip W x H from the mask's columns Left..Right: the band
// rows StripTop..StripBottom tiled, the end pieces from ClTop and to ClBottom.
void BuildVerticalMask(TPixelImage& out, const TPixelImage& mask, int left, int right, int h, int clTop,
                       int clBottom, int stripTop, int stripBottom) {
    const int w = right - left;
    SetImageSize(out, w, h, mask.BitsPerPixel());
    if (stripBottom != stripTop)
        TileDown(out, 0, h, 0, w, mask, Rect(left, stripTop, right, stripBottom));
    if (stripTop - clTop > 0)
        CopyPiece(out, Rect(0, 0, w, stripTop - clTop), mask, Rect(left, clTop, right, stripTop));
    if (clBottom - stripBottom > 0)
        CopyPiece(out, Rect(0, h - (clBottom - stripBottom), w, h), mask,
                  Rect(left, stripBottom, right, clBottom));
}

// A horizontal mask strip AW x H from the mask's rows Top..Top + H.
void BuildHorizontalMask(TPixelImage& out, const TPixelImage& mask, int top, int aw, int h, int stripLeft,
                         int stripRight, int newLeft, int newRight) {
    SetImageSize(out, aw, h, mask.BitsPerPixel());
    if (stripRight != stripLeft)
        TileAcross(out, newLeft, newRight, 0, h, mask, Rect(stripLeft, top, stripRight, top + h));
    CopyPiece(out, Rect(0, 0, stripLeft, h), mask, Rect(0, top, stripLeft, top + h));
    CopyPiece(out, Rect(newRight, 0, aw, h), mask, Rect(stripRight, top, mask.Width(), top + h));
}

}  // namespace

void CreateSkinBorderMasks(const TSkinGeometry& g, const TPixelImage& mask, TPixelImage& topMask,
                           TPixelImage& leftMask, TPixelImage& rightMask, TPixelImage& bottomMask, int aw,
                           int ah) {
    (void)ah;
    const TRect& cl = g.ClRect;
    const int clientH = RectHeight(g.NewClRect);
    if (cl.Left > 0 && clientH > 0)
        BuildVerticalMask(leftMask, mask, 0, cl.Left, clientH, cl.Top, cl.Bottom, g.LTPt.Y, g.LBPt.Y);
    if (mask.Width() - cl.Right > 0 && clientH > 0)
        BuildVerticalMask(rightMask, mask, cl.Right, mask.Width(), clientH, cl.Top, cl.Bottom, g.RTPt.Y,
                          g.RBPt.Y);
    if (aw > 0 && cl.Top > 0)
        BuildHorizontalMask(topMask, mask, 0, aw, cl.Top, g.LTPt.X, g.RTPt.X, g.NewLTPt.X, g.NewRTPt.X);
    const int bottomH = mask.Height() - cl.Bottom;
    if (aw >= 1 && bottomH >= 1)
        BuildHorizontalMask(bottomMask, mask, cl.Bottom, aw, bottomH, g.LBPt.X, g.RBPt.X, g.NewLBPt.X,
                            g.NewRBPt.X);
}

TskRegion CreateSkinRegion(const TSkinGeometry& g, const TPixelImage& mask, int aw, int ah) {
    if (g.NewRTPt.X < g.NewLTPt.X || g.NewLBPt.Y < g.NewLTPt.Y || mask.Empty() || IsNullRect(g.NewClRect))
        return {};
    TPixelImage top;
    TPixelImage left;
    TPixelImage right;
    TPixelImage bottom;
    CreateSkinBorderMasks(g, mask, top, left, right, bottom, aw, ah);
    TskRegion region = TskRegion::FromRect(g.NewClRect);
    const TRect& ncl = g.NewClRect;
    region.Union(TskRegion(MaskRuns(top, 0, 0)));
    region.Union(TskRegion(MaskRuns(bottom, 0, ncl.Bottom)));
    region.Union(TskRegion(MaskRuns(left, 0, ncl.Top)));
    region.Union(TskRegion(MaskRuns(right, ncl.Right, ncl.Top)));
    return region;
}

}  // namespace corvane::skin

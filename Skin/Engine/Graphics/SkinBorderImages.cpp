// CreateSkinBorderImages: the four border pictures of a framed window.
#include "Skin/Engine/Graphics/ImagePieces.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane::skin {

namespace {

// A horizontal border of height H taken from R's rows SrcTop..SrcTop + H.
void BuildHorizontalBorder(TPixelImage& out, const TPixelImage& sb, const TRect& r, int srcTop, int aw, int h,
                           int stripLeft, int stripRight, int newLeft, int newRight, bool stretch) {
    SetImageSize(out, aw, h, BuiltImageBits(sb));
    const int top = r.Top + srcTop;
    TRect strip = Rect(r.Left + stripLeft, top, r.Left + stripRight, top + h);
    // Stretching fills only newLeft to newRight, while tiling covers the whole width from 0. The
    // end pieces therefore have to be copied afterwards, over the tiles at both ends.
    if (stretch)
        CopyPiece(out, Rect(newLeft, 0, newRight, h), sb, strip);
    else
        TileAcross(out, 0, aw, 0, h, sb, strip);
    CopyPiece(out, Rect(0, 0, newLeft, h), sb, Rect(r.Left, top, r.Left + stripLeft, top + h));
    CopyPiece(out, Rect(newRight, 0, aw, h), sb, Rect(r.Left + stripRight, top, r.Right, top + h));
}

// A vertical border of W x H from R's columns SrcLeft..SrcRight: the strip of
// rows StripTop..StripBottom, with the fixed pieces ClTop..StripTop above and
// StripBottom..ClBottom below.
void BuildVerticalBorder(TPixelImage& out, const TPixelImage& sb, const TRect& r, int srcLeft, int srcRight,
                         int w, int h, int clTop, int clBottom, int stripTop, int stripBottom, bool stretch) {
    SetImageSize(out, w, h, BuiltImageBits(sb));
    const int left = r.Left + srcLeft;
    const int right = r.Left + srcRight;
    TRect strip = Rect(left, r.Top + stripTop, right, r.Top + stripBottom);
    // The fixed pieces keep their source height and the strip takes what is left. With clTop 20,
    // stripTop 30, stripBottom 110, clBottom 120 and h 200, the strip fills rows 10 to 190.
    if (stretch)
        CopyPiece(out, Rect(0, stripTop - clTop, w, h - (clBottom - stripBottom)), sb, strip);
    else
        TileDown(out, 0, h, 0, w, sb, strip);
    if (stripTop - clTop > 0)
        CopyPiece(out, Rect(0, 0, w, stripTop - clTop), sb,
                  Rect(left, r.Top + clTop, right, r.Top + stripTop));
    if (clBottom - stripBottom > 0)
        CopyPiece(out, Rect(0, h - (clBottom - stripBottom), w, h), sb,
                  Rect(left, r.Top + stripBottom, right, r.Top + clBottom));
}

}  // namespace

void CreateSkinBorderImages(const TSkinGeometry& g, TPixelImage& leftB, TPixelImage& topB,
                            TPixelImage& rightB, TPixelImage& bottomB, const TPixelImage& sb, const TRect& r,
                            int aw, int ah, const TSkinStretch& s) {
    const TRect& cl = g.ClRect;
    const TRect& ncl = g.NewClRect;
    // A border is built only if it has a size and its source strip lies between the corner points
    // in the right order; otherwise its image is left untouched.
    if (aw > 0 && ncl.Top > 0 && g.RTPt.X > g.LTPt.X)
        BuildHorizontalBorder(topB, sb, r, 0, aw, ncl.Top, g.LTPt.X, g.RTPt.X, g.NewLTPt.X, g.NewRTPt.X,
                              s.TopStretch);
    const int bottomH = ah - ncl.Bottom;
    // The source is the last bottomH rows of r: a picture 120 high with bottomH 10 gives rows 110
    // to 120.
    if (aw > 0 && bottomH > 0 && g.RBPt.X > g.LBPt.X)
        BuildHorizontalBorder(bottomB, sb, r, RectHeight(r) - bottomH, aw, bottomH, g.LBPt.X, g.RBPt.X,
                              g.NewLBPt.X, g.NewRBPt.X, s.BottomStretch);
    // Top and bottom must be built first, because their real heights decide what remains for the
    // sides: 300 less 30 and 10 leaves 260. A skipped border still counts with the height its
    // image came in with.
    const int middle = ah - topB.Height() - bottomB.Height();
    if (ncl.Left > 0 && middle > 0 && g.LBPt.Y > g.LTPt.Y)
        BuildVerticalBorder(leftB, sb, r, 0, ncl.Left, ncl.Left, middle, cl.Top, cl.Bottom, g.LTPt.Y,
                            g.LBPt.Y, s.LeftStretch);
    const int rightW = aw - ncl.Right;
    if (rightW >= 1 && middle >= 1 && g.RBPt.Y > g.RTPt.Y)
        BuildVerticalBorder(rightB, sb, r, cl.Right, RectWidth(r), rightW, middle, cl.Top, cl.Bottom,
                            g.RTPt.Y, g.RBPt.Y, s.RightStretch);
}

}  // namespace corvane::skin

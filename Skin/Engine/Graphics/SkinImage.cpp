/*
 * Composes a picture of a new size from one rectangle of a skin picture by cutting it into
 * corners, edge bands and a client area and placing each separately. The CreateSkinImage family
 * goes through ComposeSkinImage, which sizes the target and then draws edges, corners and client
 * in that order. The horizontal and vertical builders work with two end pieces and one middle
 * band, and CreateSkinBGImage draws a client area alone. Geometry values are relative to R and are
 * shifted by its corner before pixels are read, while target coordinates start at the target's own
 * top-left corner.
 */
#include "Skin/Engine/Graphics/SkinImage.h"

#include "Skin/Engine/Graphics/ImagePieces.h"

namespace corvane::skin {

namespace {

// A rectangle given relative to R, in the picture's coordinates.
TRect InPicture(const TRect& r, int left, int top, int right, int bottom) {
    return Rect(r.Left + left, r.Top + top, r.Left + right, r.Top + bottom);
}

// Stretches Src into a new picture of W x H.
TPixelImage StretchedCopy(const TPixelImage& sb, const TRect& src, int w, int h) {
    TPixelImage copy(w, h, sb.BitsPerPixel());
    CopyPiece(copy, Rect(0, 0, w, h), sb, src);
    return copy;
}

// Copy drawn 1:1 at At, only where it falls inside Clip.
void DrawClipped(TPixelImage& b, TPoint at, const TPixelImage& copy, const TRect& clip) {
    TRect placed = Rect(at.X, at.Y, at.X + copy.Width(), at.Y + copy.Height());
    TRect shown = IntersectRects(placed, clip);
    if (IsNullRect(shown))
        return;
    // Shown is in B's coordinates, so moving it back by At gives the matching part of Copy. A copy
    // 20 wide placed at X = 90 with Clip ending at 100 shows columns 90..100, read from its
    // columns 0..10.
    CopyPiece(b, shown, copy, OffsetRect(shown, -at.X, -at.Y));
}

// The top and bottom edges, with the right one when ToRight is false.
void DrawEdges(const TSkinGeometry& g, TPixelImage& b, const TPixelImage& sb, const TRect& r, int aw, int ah,
               const TSkinStretch& s, bool openRight) {
    const TRect& cl = g.ClRect;
    const TRect& ncl = g.NewClRect;
    const int h = RectHeight(r);
    const int w = RectWidth(r);
    // Without a right edge the bands also take the columns of the right corners. With LTPt.X = 10,
    // RTPt.X = 20 and a width growing from 30 to 100, source columns 10..20 fill 10..90, or
    // 10..100 when OpenRight is set.
    int topEnd = openRight ? aw : g.NewRTPt.X;
    int bottomEnd = openRight ? aw : g.NewRBPt.X;
    FillBand(b, Rect(g.NewLTPt.X, 0, topEnd, ncl.Top), sb, InPicture(r, g.LTPt.X, 0, g.RTPt.X, cl.Top),
             s.TopStretch, true);
    FillBand(b, Rect(g.NewLBPt.X, ncl.Bottom, bottomEnd, ah), sb,
             InPicture(r, g.LBPt.X, cl.Bottom, g.RBPt.X, h), s.BottomStretch, true);
    FillBand(b, Rect(0, g.NewLTPt.Y, ncl.Left, g.NewLBPt.Y), sb, InPicture(r, 0, g.LTPt.Y, cl.Left, g.LBPt.Y),
             s.LeftStretch, false);
    if (!openRight) {
        FillBand(b, Rect(ncl.Right, g.NewRTPt.Y, aw, g.NewRBPt.Y), sb,
                 InPicture(r, cl.Right, g.RTPt.Y, w, g.RBPt.Y), s.RightStretch, false);
    }
}

// A corner is L-shaped and needs two copies: a block beside the top or bottom band, and a narrower
// one beside the client, down or up to where the side band starts. With ClRect.Left = 4,
// ClRect.Top = 20 and LTPt = (10, 30), the top-left corner is 10 x 20 plus 4 x 10 below it. Source
// and target blocks match in size only if the New values were moved by exactly the size
// difference.
void DrawCorners(const TSkinGeometry& g, TPixelImage& b, const TPixelImage& sb, const TRect& r, int aw,
                 int ah, bool openRight) {
    const TRect& cl = g.ClRect;
    const TRect& ncl = g.NewClRect;
    const int w = RectWidth(r);
    const int h = RectHeight(r);
    CopyPiece(b, Rect(0, 0, g.NewLTPt.X, ncl.Top), sb, InPicture(r, 0, 0, g.LTPt.X, cl.Top));
    CopyPiece(b, Rect(0, ncl.Top, ncl.Left, g.NewLTPt.Y), sb, InPicture(r, 0, cl.Top, cl.Left, g.LTPt.Y));
    CopyPiece(b, Rect(0, g.NewLBPt.Y, ncl.Left, ah), sb, InPicture(r, 0, g.LBPt.Y, cl.Left, h));
    CopyPiece(b, Rect(ncl.Left, ncl.Bottom, g.NewLBPt.X, ah), sb,
              InPicture(r, cl.Left, cl.Bottom, g.LBPt.X, h));
    if (openRight)
        return;
    CopyPiece(b, Rect(g.NewRTPt.X, 0, aw, ncl.Top), sb, InPicture(r, g.RTPt.X, 0, w, cl.Top));
    CopyPiece(b, Rect(ncl.Right, ncl.Top, aw, g.NewRTPt.Y), sb, InPicture(r, cl.Right, cl.Top, w, g.RTPt.Y));
    CopyPiece(b, Rect(g.NewRBPt.X, ncl.Bottom, aw, ah), sb, InPicture(r, g.RBPt.X, cl.Bottom, w, h));
    CopyPiece(b, Rect(ncl.Right, g.NewRBPt.Y, aw, ncl.Bottom), sb,
              InPicture(r, cl.Right, g.RBPt.Y, w, cl.Bottom));
}

void ComposeSkinImage(const TSkinGeometry& g, TPixelImage& b, const TPixelImage& sb, const TRect& r, int aw,
                      int ah, const TSkinStretch& s, bool openRight) {
    SetImageSize(b, aw, ah, BuiltImageBits(sb));
    // B already has its new size here, so a geometry whose opposite points share a column or row,
    // or an empty picture, still gives AW x AH, just with nothing drawn.
    if (g.RBPt.X == g.LTPt.X || g.RBPt.Y == g.LTPt.Y || sb.Empty())
        return;
    DrawEdges(g, b, sb, r, aw, ah, s, openRight);
    DrawCorners(g, b, sb, r, aw, ah, openRight);
    if (!s.DrawClient)
        return;
    TRect src = InPicture(r, g.ClRect.Left, g.ClRect.Top, g.ClRect.Right, g.ClRect.Bottom);
    TRect client = g.NewClRect;
    TRect clip = g.NewClRect;
    if (openRight) {
        client.Right = aw;
        if (!(s.StretchEffect && s.StretchType == 2))
            clip.Right = aw;
    }
    DrawClientPart(b, sb, src, client, clip, s.StretchEffect, s.StretchType);
}

}  // namespace

void DrawClientPart(TPixelImage& b, const TPixelImage& sb, TRect src, const TRect& newCl, const TRect& clip,
                    bool stretchEffect, int stretchType) {
    // Src is cut to the picture first, so the tile sizes below come from the part that really
    // exists. The null check must stay ahead of the divisions by sw and sh.
    src = IntersectRects(src, ImageBounds(sb));
    if (IsNullRect(src) || IsNullRect(newCl))
        return;
    const int sw = RectWidth(src);
    const int sh = RectHeight(src);
    if (!stretchEffect) {
        TileArea(b, newCl, clip, sb, src);
        return;
    }
    switch (stretchType) {
        case 0:
            CopyPiece(b, newCl, sb, src);
            break;
        case 1: {
            // The stretch to the client's height is done once and the result is then repeated 1:1
            // across.
            TPixelImage column = StretchedCopy(sb, src, sw, RectHeight(newCl));
            // The <= adds a copy for the remainder: a client 100 wide with sw = 30 gives k = 0..3,
            // at offsets 0, 30, 60 and 90. Copies are cut at Clip and not at NewCl, so Clip
            // decides where the last one ends.
            for (int k = 0; k <= RectWidth(newCl) / sw; ++k)
                DrawClipped(b, Point(newCl.Left + k * sw, newCl.Top), column, clip);
            break;
        }
        case 2: {
            TPixelImage row = StretchedCopy(sb, src, RectWidth(newCl), sh);
            // Same scheme downwards: a height of 50 with sh = 20 places rows at 0, 20 and 40, the
            // last one cut by Clip.
            for (int k = 0; k <= RectHeight(newCl) / sh; ++k)
                DrawClipped(b, Point(newCl.Left, newCl.Top + k * sh), row, clip);
            break;
        }
        default:
            break;
    }
}

void CreateSkinImage(const TSkinGeometry& g, TPixelImage& b, const TPixelImage& sb, const TRect& r, int aw,
                     int ah, const TSkinStretch& s) {
    ComposeSkinImage(g, b, sb, r, aw, ah, s, false);
}

void CreatePopupSkinImage(const TSkinGeometry& g, TPixelImage& b, const TPixelImage& sb, const TRect& r,
                          int aw, int ah, const TSkinStretch& s) {
    ComposeSkinImage(g, b, sb, r, aw, ah, s, false);
}

// NewRTPt and NewRBPt are not read on this path, but RTPt.X and RBPt.X still bound the source of
// the top and bottom bands.
void CreateSkinImageOpenRight(const TSkinGeometry& g, TPixelImage& b, const TPixelImage& sb, const TRect& r,
                              int aw, int ah, const TSkinStretch& s) {
    ComposeSkinImage(g, b, sb, r, aw, ah, s, true);
}

// B must have its final size before the call, as AW and AH are taken from it. All four points sit
// on the corners of ClRect, which turns the L-shaped corners into plain rectangles.
void CreateStretchSkinImage(TPixelImage& b, const TPixelImage& sb, const TRect& r, const TRect& clRect,
                            bool drawClient) {
    TSkinGeometry g;
    g.ClRect = clRect;
    g.LTPt = clRect.TopLeft();
    g.RTPt = Point(clRect.Right, clRect.Top);
    g.LBPt = Point(clRect.Left, clRect.Bottom);
    g.RBPt = clRect.BottomRight();
    const int aw = b.Width();
    const int ah = b.Height();
    // The left and top borders stay and the other two sides move by the growth: with R 30 wide,
    // ClRect 10..20 and B 100 wide, the new client is 10..90 and both borders keep 10 columns.
    g.NewClRect =
        Rect(clRect.Left, clRect.Top, clRect.Right + aw - RectWidth(r), clRect.Bottom + ah - RectHeight(r));
    g.NewLTPt = g.NewClRect.TopLeft();
    g.NewRTPt = Point(g.NewClRect.Right, g.NewClRect.Top);
    g.NewLBPt = Point(g.NewClRect.Left, g.NewClRect.Bottom);
    g.NewRBPt = g.NewClRect.BottomRight();
    TSkinStretch s;
    s.DrawClient = drawClient;
    s.LeftStretch = s.TopStretch = s.RightStretch = s.BottomStretch = true;
    s.StretchEffect = true;
    s.StretchType = 0;
    CreateSkinImage(g, b, sb, r, aw, ah, s);
}

namespace {

void ComposeHSkinImage(int lOffset, int rOffset, TPixelImage& b, const TPixelImage& sb, const TRect& r,
                       int aw, bool stretch, bool openRight) {
    const int h = RectHeight(r);
    SetImageSize(b, aw, h, BuiltImageBits(sb));
    if (sb.Empty() || IsNullRect(r))
        return;
    if (lOffset != 0)
        CopyPiece(b, Rect(0, 0, lOffset, h), sb, Rect(r.Left, r.Top, r.Left + lOffset, r.Bottom));
    if (rOffset != 0 && !openRight)
        CopyPiece(b, Rect(aw - rOffset, 0, aw, h), sb, Rect(r.Right - rOffset, r.Top, r.Right, r.Bottom));
    // With R 30 wide, offsets 8 and 6 and AW = 100, source columns 8..24 fill 8..94. OpenRight
    // lets them run to 100, and the source still leaves out the last 6 columns.
    const int middleEnd = openRight ? aw : aw - rOffset;
    FillBand(b, Rect(lOffset, 0, middleEnd, h), sb,
             Rect(r.Left + lOffset, r.Top, r.Right - rOffset, r.Bottom), stretch, true);
}

}  // namespace

void CreateHSkinImage(int lOffset, int rOffset, TPixelImage& b, const TPixelImage& sb, const TRect& r, int aw,
                      int /*ah*/, bool stretch) {
    ComposeHSkinImage(lOffset, rOffset, b, sb, r, aw, stretch, false);
}

void CreateHSkinImageOpenRight(int lOffset, int rOffset, TPixelImage& b, const TPixelImage& sb,
                               const TRect& r, int aw, int /*ah*/, bool stretch) {
    ComposeHSkinImage(lOffset, rOffset, b, sb, r, aw, stretch, true);
}

void CreateVSkinImage(int tOffset, int bOffset, TPixelImage& b, const TPixelImage& sb, const TRect& r,
                      int /*aw*/, int ah, bool stretch) {
    const int w = RectWidth(r);
    SetImageSize(b, w, ah, BuiltImageBits(sb));
    if (sb.Empty() || IsNullRect(r))
        return;
    if (tOffset != 0)
        CopyPiece(b, Rect(0, 0, w, tOffset), sb, Rect(r.Left, r.Top, r.Right, r.Top + tOffset));
    if (bOffset != 0)
        CopyPiece(b, Rect(0, ah - bOffset, w, ah), sb, Rect(r.Left, r.Bottom - bOffset, r.Right, r.Bottom));
    // The last argument is false for bands that run down and true for those that run across. With
    // R 40 high, offsets 5 and 7 and AH = 60, source rows 5..33 fill rows 5..53.
    FillBand(b, Rect(0, tOffset, w, ah - bOffset), sb,
             Rect(r.Left, r.Top + tOffset, r.Right, r.Bottom - bOffset), stretch, false);
}

void CreateSkinBGImage(const TRect& clRect, const TRect& newClRect, TPixelImage& b, const TPixelImage& sb,
                       const TRect& r, int aw, int ah, bool stretchEffect, int stretchType) {
    SetImageSize(b, aw, ah, BuiltImageBits(sb));
    if (IsNullRect(newClRect) || sb.Empty())
        return;
    TRect src = InPicture(r, clRect.Left, clRect.Top, clRect.Right, clRect.Bottom);
    if (stretchEffect) {
        DrawClientPart(b, sb, src, newClRect, ImageBounds(b), true, stretchType);
        return;
    }
    // Tiles start at B's top-left corner and use only the size of NewClRect, whereas the stretched
    // branch above draws at its position. The final 0 is not looked at, because tiling returns
    // before the stretch type is read.
    TRect area = Rect(0, 0, RectWidth(newClRect), RectHeight(newClRect));
    DrawClientPart(b, sb, src, area, area, false, 0);
}

}  // namespace corvane::skin

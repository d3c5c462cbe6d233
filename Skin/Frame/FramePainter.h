#pragma once
// The frame's painting: the skinned frame (the skin's form picture laid out
// around the client, the caption objects drawn into its strips, washed by
// the inactive effect), the plain three-pixel frame with its caption and
// buttons, the client and MDI client backgrounds with the logo, and one
// object or the whole frame drawn again at once. Where the full layered
// border draws the frame, redrawing updates the border instead.

#include "Platform/Base/Colors.h"
#include "Platform/Base/WindowTypes.h"

namespace corvane {

class TCanvas;
class TPixelImage;
class TskActiveSkinObject;
class TskSkinFrame;

class TskFramePainter {
public:
    explicit TskFramePainter(TskSkinFrame& frame) : f_(frame) {}

    void PaintInto(HDC dc);
    // On the form's non-client band, its pictures made once and drawn on
    // each rectangle of the band in turn.
    void PaintWindow();
    void PaintSkin(TCanvas& canvas);
    void PaintPlain(TCanvas& canvas);
    void PaintClientBackground(TCanvas& canvas);
    void PaintMDIClientBackground(TCanvas& canvas);
    void DrawFormIcon(TCanvas& canvas, int x, int y);
    bool IconHasAlphaChannel() const;
    void DrawObject(TskActiveSkinObject& object);
    void Redraw();

private:
    // The frame's pictures at their places in the window, made once for a
    // paint and drawn on each rectangle of the band.
    struct TFramePictures;
    // False when there is nothing to draw.
    bool SkinPictures(TFramePictures& out);
    bool PlainPictures(TFramePictures& out);
    void DrawPictures(TCanvas& canvas, const TFramePictures& pictures) const;

    // A client background over `width` x `height`: `plain` without a skin,
    // else the skin's piece (`mdiPiece` when given, with the MDI stretch),
    // then the logo centred.
    void PaintBackground(TCanvas& canvas, int width, int height, TColor plain, const TPixelImage* mdiPiece);
    void DrawLogo(TCanvas& canvas, int width, int height);

    TskSkinFrame& f_;
};

}  // namespace corvane

#pragma once
// The colour dialog's palette picture, 195 x 195: a hue ring (red at the
// top, hue falling clockwise) around a square of saturation (left to right)
// and lightness (top to bottom) at the current hue, with a marker on each
// for the current colour. The markers are inverted pixels, so drawing them
// twice takes them away again.

#include <cstdint>

#include "Platform/Base/Geometry.h"
#include "Platform/Base/PixelImage.h"
#include "Skin/BoxControls/PSPColor.h"

namespace corvane {

enum class TPaletteDrag { None, Ring, Square };

class TColorPalette {
public:
    static constexpr int Size = 195;
    static constexpr int SquareFirst = 44;
    static constexpr int SquareLast = 150;

    // `background` fills what neither ring nor square covers.
    explicit TColorPalette(TColor background);

    const TPixelImage& Image() const { return image_; }
    TPSPColor& Color() { return color_; }
    // The whole picture at the current colour, markers included.
    void Draw();
    // The square at the current hue, then the markers.
    void RedrawSquare();
    void ToggleMarkers();

    // Where a press at (x, y) starts a drag.
    static TPaletteDrag KindAt(int x, int y);
    // The drag's action at (x, y); true when the colour changed.
    bool RingAction(int x, int y);
    bool SquareAction(int x, int y);

    TPoint SquareMarker() const;
    TPoint RingMarker() const;

private:
    void DrawRing();
    void InvertCircle(TPoint centre);

    TPixelImage image_;
    TPSPColor color_;
    TColor background_;
};

}  // namespace corvane

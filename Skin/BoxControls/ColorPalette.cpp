/*
 * Keeps an image of a hue ring around a square, with saturation running across and lightness down,
 * and turns points on it into a colour. Draw comes first, as it paints everything and sets the two
 * markers. The markers are inverted pixels placed from color_, so the actions lift them before
 * changing the colour and set them again afterwards.
 */
#include "Skin/BoxControls/ColorPalette.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "Skin/Controls/ValueRange.h"

namespace corvane {

namespace {

constexpr int kSquareSpan = TColorPalette::SquareLast - TColorPalette::SquareFirst;
constexpr double kLightness = 0.47;
constexpr int kMarkerRadius = 5;
constexpr int kRingMarkerRadius = 87;

// Whether (x, y) lies inside the ellipse of the box (l, t, r, b), as a filled ellipse covers pixels.
bool InEllipse(int x, int y, int l, int t, int r, int b) {
    // Pixels are tested at their centres, hence the 0.5 below.
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0, rx = (r - l) / 2.0, ry = (b - t) / 2.0;
    const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// The clockwise angle of (x, y) around (c, c) from straight up, in whole degrees 0..359.
int ClockwiseDegrees(int x, int y, int c) {
    // The swapped arguments measure from straight up, and y is negated because it grows downwards:
    // a point to the right gives 90, one to the left -90, which becomes 270.
    double a = std::atan2(x - c, -(y - c)) * 180 / std::numbers::pi;
    if (a < 0)
        a += 360;
    const int v = RoundHalfEven(a);
    // 359.6 rounds to 360, which is the same direction as 0.
    return v == 360 ? 0 : v;
}

}  // namespace

TColorPalette::TColorPalette(TColor background) : image_(Size, Size, 24), background_(background) {
    color_.SetRGB(clBlack);
}

void TColorPalette::Draw() {
    const auto bg = static_cast<std::uint32_t>(ColorToRGB(background_));
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            image_.SetPixel(x, y, bg);
    DrawRing();
    RedrawSquare();
}

void TColorPalette::DrawRing() {
    TPSPColor hue;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            if (!InEllipse(x, y, 0, 0, Size, Size) || InEllipse(x, y, 20, 20, 175, 175))
                continue;
            // Hue falls clockwise: 0 degrees gives 1.0, 90 gives 269 / 359, about 0.75, and 359
            // gives 0.
            hue.SetHSL((359 - ClockwiseDegrees(x, y, 98)) / 359.0, 1.0, kLightness);
            image_.SetPixel(x, y, static_cast<std::uint32_t>(hue.Color()));
        }
}

void TColorPalette::RedrawSquare() {
    const double h = color_.Hsl().h;
    for (int y = SquareFirst; y <= SquareLast; ++y)
        for (int x = SquareFirst; x <= SquareLast; ++x) {
            const TRgbBytes c = TPSPColor::HSLToRGB(
                {h, double(x - SquareFirst) / kSquareSpan, double(y - SquareFirst) / kSquareSpan});
            image_.SetPixel(x, y, static_cast<std::uint32_t>(RGB(c.r, c.g, c.b)));
        }
    // This sets both markers, so they must be off on entry; a ring marker still showing would be
    // erased instead.
    ToggleMarkers();
}

TPoint TColorPalette::SquareMarker() const {
    const THslValues v = color_.Hsl();
    return {RoundHalfEven(kSquareSpan * v.s + SquareFirst), RoundHalfEven(kSquareSpan * v.l + SquareFirst)};
}

TPoint TColorPalette::RingMarker() const {
    // Hue 0 gives 270 degrees, the top point (97, 10); hue 0.25 gives 180, the left point (10,
    // 97).
    const double t = (270 - RoundHalfEven(color_.Hsl().h * 360)) * std::numbers::pi / 180;
    return {RoundHalfEven(97 + kRingMarkerRadius * std::cos(t)),
            RoundHalfEven(97 + kRingMarkerRadius * std::sin(t))};
}

void TColorPalette::ToggleMarkers() {
    InvertCircle(SquareMarker());
    InvertCircle(RingMarker());
}

// Each pixel of the circle's outline exactly once, so a second call restores it.
void TColorPalette::InvertCircle(TPoint c) {
    // Many of the 180 steps round to the same pixel; the set drops repeats, which would invert a
    // pixel back.
    std::set<std::pair<int, int>> points;
    for (int step = 0; step < 360; step += 2) {
        const double t = step * std::numbers::pi / 180;
        points.insert({c.X + RoundHalfEven(kMarkerRadius * std::cos(t)),
                       c.Y + RoundHalfEven(kMarkerRadius * std::sin(t))});
    }
    for (const auto& [x, y] : points)
        if (x >= 0 && y >= 0 && x < Size && y < Size)
            image_.SetPixel(x, y, image_.Pixel(x, y) ^ 0xFFFFFFu);
}

TPaletteDrag TColorPalette::KindAt(int x, int y) {
    if (x >= SquareFirst && x < SquareLast && y >= SquareFirst && y < SquareLast)
        return TPaletteDrag::Square;
    if (InEllipse(x, y, 0, 0, Size, Size) && !InEllipse(x, y, 20, 20, 174, 174))
        return TPaletteDrag::Ring;
    return TPaletteDrag::None;
}

bool TColorPalette::RingAction(int x, int y) {
    const int v = ClockwiseDegrees(x, y, 97);
    // Only the angle counts, not the distance: straight right is 90 degrees, so 269 / 359 * 255
    // gives 191.
    const int hue = RoundHalfEven((359 - v) / 359.0 * 255);
    // Leaves before the markers are lifted, so the image stays as it is.
    if (hue == color_.HByte())
        return false;
    ToggleMarkers();
    color_.SetHSLBytes(static_cast<std::uint32_t>(hue) | (static_cast<std::uint32_t>(color_.SByte()) << 8) |
                       (static_cast<std::uint32_t>(color_.LByte()) << 16));
    // A new hue changes the square's colours, so it is painted anew, which also sets the markers
    // again.
    RedrawSquare();
    return true;
}

bool TColorPalette::SquareAction(int x, int y) {
    // A point outside counts as the nearest edge: far to the right gives saturation 255.
    x = std::clamp(x, SquareFirst, SquareLast);
    y = std::clamp(y, SquareFirst, SquareLast);
    ToggleMarkers();
    const int s = RoundHalfEven(double(x - SquareFirst) / kSquareSpan * 255);
    const int l = RoundHalfEven(double(y - SquareFirst) / kSquareSpan * 255);
    color_.SetHSLBytes(static_cast<std::uint32_t>(color_.HByte()) | (static_cast<std::uint32_t>(s) << 8) |
                       (static_cast<std::uint32_t>(l) << 16));
    // The square's pixels depend on the hue alone, which is kept, so moving the markers is enough.
    ToggleMarkers();
    return true;
}

}  // namespace corvane

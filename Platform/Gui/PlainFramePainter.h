#pragma once
// The plain frame of a top-level window, as a function of what it shows:
// its bands, its hit codes and its pixels come from the look alone, so the
// skinned frame can stand in its place and both are tested on images.
//
//   +---------------------------------------------+  <- 1-pixel window frame
//   | +-----------------------------------------+ |
//   | | caption text...                      [x]| |  <- caption, 20 high,
//   | +-----------------------------------------+ |     3 from every edge
//   | |                                         | |
//   | |               client                    | |  <- 3-pixel band around
//   | |                                         | |
//   | +-----------------------------------------+ |
//   +---------------------------------------------+
//
// A sizeable border answers the sizing codes on its 3-pixel band, with the
// corner codes within 7 pixels of a corner; [x] (biSystemMenu) answers
// HTCLOSE; bsNone has no band and is all client.

#include <string>

#include "Platform/Gui/Form.h"

namespace corvane {

class TCanvas;
class TFont;

struct TPlainFrameLook {
    int Width = 0;
    int Height = 0;
    TFormBorderStyle BorderStyle = bsSizeable;
    TBorderIcons BorderIcons = biSystemMenu;
    bool Active = false;
    std::string Caption;
    // Where the client area lies in window coordinates (after WM_NCCALCSIZE).
    TRect ClientRect;
};

class TPlainFramePainter {
public:
    static constexpr int kBorder = 3;
    static constexpr int kCaptionHeight = 20;

    // The band widths around the client area; the caption is in the top band.
    static TRect Insets(TFormBorderStyle style);
    // The hit-test code of a window point.
    static int HitTest(const TPlainFrameLook& look, TPoint windowPoint);
    // Draws the band (the client area included; the client covers it) with
    // `font` for the caption.
    static void Paint(TCanvas& canvas, const TPlainFrameLook& look, const TFont& font);

private:
    static int SizingHitTest(const TPlainFrameLook& look, TPoint p);
};

}  // namespace corvane

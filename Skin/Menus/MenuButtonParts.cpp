#include "Skin/Menus/MenuButtonParts.h"

namespace corvane {

void PaintButtonPart(TCanvas& canvas, const TRect& r, TskPartLook look) {
    TColor fill = clBtnFace;
    TColor frame = look == TskPartLook::Flat ? clBtnFace : clBtnShadow;
    if (look == TskPartLook::Pressed || look == TskPartLook::Hot) {
        fill = look == TskPartLook::Pressed ? TColor(0xB59385) : TColor(0xD2BDB6);
        frame = 0x800000;
    }
    canvas.Brush().SetColor(fill);
    canvas.FillRect(r);
    canvas.Brush().SetColor(frame);
    canvas.FrameRect(r);
}

bool IsToolButtonElement(const std::string& name) {
    return name == "resizebutton" || name == "resizetoolbutton" || name == "toolbutton" ||
           name == "bigtoolbutton";
}

TRect TrackRectAtSize(const TRect& trackRect, TskElementKind kind, const TRect& skinRect, int width,
                      int height) {
    TRect r = trackRect;
    if (kind == ekHorzThreePart)
        r.Offset(width - skinRect.Width(), 0);
    else if (kind == ekVertThreePart)
        r.Offset(0, height - skinRect.Height());
    return r;
}

}  // namespace corvane

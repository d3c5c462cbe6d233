#include "Skin/Frame/FrameRegion.h"

#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/MaskRegion.h"
#include "Skin/Engine/Window/WindowRegion.h"
#include "Skin/Frame/SkinFrame.h"

namespace corvane {

namespace {

void SetRegion(TCustomForm& form, const skin::TskRegion& region) {
    SetWindowRgn(form.Handle(), CreateWindowRegion(region), true);
}

}  // namespace

void TskFrameRegion::SetPlain() {
    if (!frame_.Skinnable()) {
        SetWindowRgn(frame_.Form().Handle(), nullptr, true);
        return;
    }
    maskStrips_ = {};
    SetRegion(frame_.Form(),
              skin::TskRegion::FromRect(Rect(0, 0, frame_.FrameWidth(), frame_.FrameHeight())));
}

void TskFrameRegion::SetSkin() {
    const TPixelImage& mask = frame_.SkinData()->Mask();
    if (frame_.Form().BorderStyle() == bsNone) {
        SetWindowRgn(frame_.Form().Handle(), nullptr, true);
        return;
    }
    if (mask.Empty() || frame_.LayeredFullBorder()) {
        SetRegion(frame_.Form(),
                  skin::TskRegion::FromRect(Rect(0, 0, frame_.FrameWidth(), frame_.FrameHeight())));
        return;
    }
    const TskFormInfo& info = frame_.SkinData()->FormInfo();
    const TskFrameGeometry& laid = frame_.Geometry();
    const skin::TSkinGeometry g = SkinBorderGeometry(info, laid, info.MaskRectArea, laid.NewMaskRectArea);
    maskStrips_ = {};
    skin::CreateSkinBorderMasks(g, mask, maskStrips_.Top, maskStrips_.Left, maskStrips_.Right,
                                maskStrips_.Bottom, frame_.FrameWidth(), frame_.FrameHeight());
    const TRect& area = frame_.Geometry().NewMaskRectArea;
    skin::TskRegion region = skin::TskRegion::FromRect(area);
    region.Union(skin::TskRegion(skin::MaskRuns(maskStrips_.Top, 0, 0)));
    region.Union(skin::TskRegion(skin::MaskRuns(maskStrips_.Bottom, 0, area.Bottom)));
    region.Union(skin::TskRegion(skin::MaskRuns(maskStrips_.Left, 0, area.Top)));
    region.Union(skin::TskRegion(skin::MaskRuns(maskStrips_.Right, area.Right, area.Top)));
    SetRegion(frame_.Form(), region);
}

TskFrameRegion::TskFrameRegion(TskSkinFrame& frame) : frame_(frame) {}

bool TskFrameRegion::InMask(TPoint p) const {
    return PointInMask(p, frame_.Geometry().NewMaskRectArea, maskStrips_);
}

}  // namespace corvane

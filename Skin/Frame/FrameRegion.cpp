/*
 * Gives the form its window region and keeps the mask strips that InMask tests against. SetSkin
 * compares the current inputs with those recorded by Made and returns early when they are equal;
 * SetPlain and Forget drop the record, so the next SetSkin builds again.
 */
#include "Skin/Frame/FrameRegion.h"

#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/MaskRegion.h"
#include "Skin/Engine/Window/WindowRegion.h"
#include "Skin/Frame/SkinFrame.h"

namespace corvane {

namespace {

void SetRegion(TCustomForm& form, const skin::TskRegion& region) {
    // Once SetWindowRgn succeeds the system owns the region handle, so it must not be deleted or
    // reused here.
    SetWindowRgn(form.Handle(), CreateWindowRegion(region), true);
}

}  // namespace

void TskFrameRegion::SetPlain() {
    made_.reset();
    if (!frame_.Skinnable()) {
        SetWindowRgn(frame_.Form().Handle(), nullptr, true);
        return;
    }
    maskStrips_ = {};
    SetRegion(frame_.Form(),
              skin::TskRegion::FromRect(Rect(0, 0, frame_.FrameWidth(), frame_.FrameHeight())));
}

// The form's current region is among the inputs, so a region replaced elsewhere also makes SetSkin
// build anew.
TskFrameRegion::TMadeFrom TskFrameRegion::Inputs() const {
    const TCustomForm& form = frame_.Form();
    return {form.Handle(),
            form.WindowRegion(),
            frame_.SkinData(),
            frame_.FrameWidth(),
            frame_.FrameHeight(),
            static_cast<int>(form.BorderStyle()),
            frame_.LayeredFullBorder()};
}

void TskFrameRegion::Made() {
    // Must follow the SetWindowRgn call, so that the record holds the new region and not the one
    // it replaced.
    made_ = Inputs();
}

void TskFrameRegion::SetSkin() {
    if (made_ && *made_ == Inputs())
        return;
    ++builds_;
    const TPixelImage& mask = frame_.SkinData()->Mask();
    if (frame_.Form().BorderStyle() == bsNone) {
        SetWindowRgn(frame_.Form().Handle(), nullptr, true);
        Made();
        return;
    }
    if (mask.Empty() || frame_.LayeredFullBorder()) {
        SetRegion(frame_.Form(),
                  skin::TskRegion::FromRect(Rect(0, 0, frame_.FrameWidth(), frame_.FrameHeight())));
        Made();
        return;
    }
    const TskFormInfo& info = frame_.SkinData()->FormInfo();
    const TskFrameGeometry& laid = frame_.Geometry();
    const skin::TSkinGeometry g = SkinBorderGeometry(info, laid, info.MaskRectArea, laid.NewMaskRectArea);
    maskStrips_ = {};
    skin::CreateSkinBorderMasks(g, mask, maskStrips_.Top, maskStrips_.Left, maskStrips_.Right,
                                maskStrips_.Bottom, frame_.FrameWidth(), frame_.FrameHeight());
    const TRect& area = frame_.Geometry().NewMaskRectArea;
    // Starts from the solid inner area and adds each strip at its place in the frame. For an area
    // of 10,30 to 390,290 the bottom strip goes to 0,290 and the right one to 390,30.
    skin::TskRegion region = skin::TskRegion::FromRect(area);
    region.Union(skin::TskRegion(skin::MaskRuns(maskStrips_.Top, 0, 0)));
    region.Union(skin::TskRegion(skin::MaskRuns(maskStrips_.Bottom, 0, area.Bottom)));
    region.Union(skin::TskRegion(skin::MaskRuns(maskStrips_.Left, 0, area.Top)));
    region.Union(skin::TskRegion(skin::MaskRuns(maskStrips_.Right, area.Right, area.Top)));
    SetRegion(frame_.Form(), region);
    Made();
}

TskFrameRegion::TskFrameRegion(TskSkinFrame& frame) : frame_(frame) {}

bool TskFrameRegion::InMask(TPoint p) const {
    return PointInMask(p, frame_.Geometry().NewMaskRectArea, maskStrips_);
}

}  // namespace corvane

#pragma once
// The windowed skinned control drawn from a framed element: the framed
// element's size rule and face, and what a window adds: the window region
// cut from the element's mask at every size. Large controls (panels) draw the
// frame pieces and the tiled client part straight onto the window instead of
// through one full-size bitmap (DirectClientPaint).

#include "Skin/Controls/SkinFramed.h"

namespace corvane {

class TskSkinCustomControl : public TskSkinFramed<TskSkinControl> {
public:
    explicit TskSkinCustomControl(TComponent* owner);

    void SetBounds(int left, int top, int width, int height) override;

    bool DirectClientPaint() const { return directClientPaint_; }
    void SetDirectClientPaint(bool value) { directClientPaint_ = value; }
    bool PaintClientPart() const { return paintClientPart_; }
    void SetPaintClientPart(bool value) { paintClientPart_ = value; }

    // Sends WM_PARENT_BG_CHANGED to the windowed children and performs it on
    // the windowless ones, in child order.
    void BroadcastBackgroundChanged();

protected:
    // Every size change, alignment's too, lays the element out anew.
    void ChangeBounds(int left, int top, int width, int height) override;
    void Paint() override;
    void FetchSkinParams() override;
    void UpdateSkinRegion() override;
    bool ComposesWholeFace() const override;
    // The frame pieces and client part straight onto the canvas.
    void PaintDirect();

    const TPixelImage* skinMaskPicture_ = nullptr;

private:
    bool directClientPaint_ = false;
    bool paintClientPart_ = true;
    bool hasRegion_ = false;
};

}  // namespace corvane

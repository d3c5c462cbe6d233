#pragma once
// The windowed skinned control drawn from a framed element: it copies the
// element's geometry, picture and mask, lets the element constrain its size
// (plain: the element's size; three-part: the fixed side), cuts its window
// region from the mask, and draws the element at its size. Large controls
// (panels) draw the frame pieces and the tiled client part straight onto the
// window instead of through one full-size bitmap (DirectClientPaint).

#include <memory>

#include "Skin/Controls/SkinControl.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Engine/Graphics/ComposedImage.h"

namespace corvane {

class TskSkinCustomControl : public TskSkinControl {
public:
    explicit TskSkinCustomControl(TComponent* owner);

    void SetBounds(int left, int top, int width, int height) override;
    void BeforeChangeSkinData() override;
    void ChangeSkinData() override;

    int DefaultWidth() const { return defaultWidth_; }
    void SetDefaultWidth(int value);
    int DefaultHeight() const { return defaultHeight_; }
    void SetDefaultHeight(int value);
    TFont& DefaultFont() { return *defaultFont_; }
    const TFont& DefaultFont() const { return *defaultFont_; }
    void SetDefaultFont(const TFont& value);
    bool UseSkinFont() const { return useSkinFont_; }
    void SetUseSkinFont(bool value) { useSkinFont_ = value; }
    bool DirectClientPaint() const { return directClientPaint_; }
    void SetDirectClientPaint(bool value) { directClientPaint_ = value; }
    bool PaintClientPart() const { return paintClientPart_; }
    void SetPaintClientPart(bool value) { paintClientPart_ = value; }

    TskElementKind ElementKind() const { return elementKind_; }
    const TskElementGeometry& Geometry() const { return geometry_; }
    const TskElementLayout& ElementLayout() const { return elementLayout_; }
    // Sends WM_PARENT_BG_CHANGED to the windowed children and performs it on
    // the windowless ones, in child order.
    void BroadcastBackgroundChanged();

protected:
    // Every size change, alignment's too, lays the element out anew.
    void ChangeBounds(int left, int top, int width, int height) override;
    void Paint() override;
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    virtual void DefaultFontChanged() {}
    virtual void CalcSkinSize(int& width, int& height);
    virtual void UpdateSkinRegion();
    // Picture part `r` into `bitmap` at the control's size, by the element's kind.
    void CreateSkinControlImage(TBitmap& bitmap, const TPixelImage* picture, const skin::TRect& r);
    skin::TRect TranslateSkinRect(const skin::TRect& r) const;
    // The frame pieces and client part straight onto the canvas.
    void PaintDirect();

    const TPixelImage* skinPicture_ = nullptr;
    const TPixelImage* skinMaskPicture_ = nullptr;
    TskElementGeometry geometry_;
    TskElementLayout elementLayout_;
    TskElementKind elementKind_ = ekEmpty;
    // The face or tiled client part last composed, for paints at the same
    // size and skin; a skin change forgets it.
    skin::TskComposedImage composedFace_;

private:
    int defaultWidth_ = 0;
    int defaultHeight_ = 0;
    std::unique_ptr<TFont> defaultFont_;
    bool useSkinFont_ = true;
    bool directClientPaint_ = false;
    bool paintClientPart_ = true;
    bool hasRegion_ = false;
};

}  // namespace corvane

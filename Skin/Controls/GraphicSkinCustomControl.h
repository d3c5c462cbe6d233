#pragma once
// The windowless skinned control drawn from a framed element (the speed
// buttons): the element's geometry and picture, its size rule and its face at
// the control's size. No mask and no region: the control has no window.

#include <memory>

#include "Skin/Controls/GraphicSkinControl.h"
#include "Skin/Controls/SkinElementFace.h"

namespace corvane {

class TskGraphicSkinCustomControl : public TskGraphicSkinControl {
public:
    explicit TskGraphicSkinCustomControl(TComponent* owner);

    void SetBounds(int left, int top, int width, int height) override;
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

    TskElementKind ElementKind() const { return elementKind_; }
    const TskElementLayout& ElementLayout() const { return elementLayout_; }

protected:
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    virtual void DefaultFontChanged() {}
    virtual void CalcSkinSize(int& width, int& height);
    void CreateSkinControlImage(TBitmap& bitmap, const TPixelImage* picture, const skin::TRect& r);

    const TPixelImage* skinPicture_ = nullptr;
    TskElementGeometry geometry_;
    TskElementLayout elementLayout_;
    TskElementKind elementKind_ = ekEmpty;

private:
    int defaultWidth_ = 0;
    int defaultHeight_ = 0;
    std::unique_ptr<TFont> defaultFont_;
    bool useSkinFont_ = true;
};

}  // namespace corvane

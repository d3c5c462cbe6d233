#pragma once
// A skinned control drawn from a framed element, windowed or not: it copies
// the element's geometry and picture, lets the element constrain its size
// (plain: the element's size; three-part: the fixed side) and draws the
// element at its size; without the element it takes its default size and
// the plain look. TBase is the windowed or windowless skinned control; the
// windowed one adds the window region cut from the element's mask.

#include <memory>

#include "Skin/Controls/GraphicSkinControl.h"
#include "Skin/Controls/SkinControl.h"
#include "Skin/Controls/SkinElementFace.h"

namespace corvane {

template <class TBase>
class TskSkinFramed : public TBase {
public:
    explicit TskSkinFramed(TComponent* owner);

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
    const TskElementGeometry& Geometry() const { return geometry_; }
    const TskElementLayout& ElementLayout() const { return elementLayout_; }

protected:
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    virtual void DefaultFontChanged() {}
    virtual void CalcSkinSize(int& width, int& height);
    // The shape follows a new size or skin (a window's region; nothing without a window).
    virtual void UpdateSkinRegion() {}
    // False when the face is painted piece by piece straight onto the canvas instead.
    virtual bool ComposesWholeFace() const { return true; }
    // Picture part `r` into `bitmap` at the control's size, by the element's kind.
    void CreateSkinControlImage(TBitmap& bitmap, const TPixelImage* picture, const skin::TRect& r);
    skin::TRect TranslateSkinRect(const skin::TRect& r) const;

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

extern template class TskSkinFramed<TskSkinControl>;
extern template class TskSkinFramed<TskGraphicSkinControl>;

}  // namespace corvane

/*
 * Drives the layered windows that show a caption object's glow, one layer manager for each index
 * below kCount. Show reads the pictures, offsets and opacity from the object and its skin and
 * passes finished bitmaps to the layer. Hiding and the queries reach the same managers through
 * Layer, and the destructor hides whatever is still showing before they are freed.
 */
#include "Skin/Frame/SkinFrameGlowLayers.h"

#include "Platform/Gui/Bitmap.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Window/SkLayerManager.h"
#include "Skin/Frame/ActiveSkinObject.h"

namespace corvane {

namespace {

// Has to match the glow's size, as white at each pixel stands for full opacity there.
TPixelImage OpaqueMask(int width, int height) {
    TPixelImage white(width, height, 24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            white.SetPixel(x, y, 0xFFFFFF);
    return white;
}

}  // namespace

TskSkinFrameGlowLayers::TskSkinFrameGlowLayers() {
    for (auto& layer : layers_)
        layer = std::make_unique<TskLayerManager>(nullptr);
}

TskSkinFrameGlowLayers::~TskSkinFrameGlowLayers() {
    HideAll();
}

// An index outside 0 to kCount - 1 throws std::out_of_range; a negative one becomes a huge size_t
// and throws too.
TskLayerManager& TskSkinFrameGlowLayers::Layer(int layer) const {
    return *layers_.at(static_cast<std::size_t>(layer));
}

void TskSkinFrameGlowLayers::Show(int layer, const TskActiveSkinObject& object, TPoint screenTopLeft) {
    const TskSkinData* skin = object.SkinData;
    if (!skin || skin->Empty())
        return;
    // Returning here leaves the layer as it was, including a glow already on it.
    const TPixelImage* glow = skin->ActivePicture(object.GlowLayerPictureIndex);
    if (!glow || glow->Empty())
        return;
    TBitmap image, mask;
    image.SetImage(*glow);
    // Without a mask picture the glow has no per-pixel alpha: all of it shows.
    const TPixelImage* m = skin->ActivePicture(object.GlowLayerMaskPictureIndex);
    mask.SetImage(m ? *m : OpaqueMask(glow->Width(), glow->Height()));
    Layer(layer).Show(screenTopLeft.X - object.GlowLayerOffsetX, screenTopLeft.Y - object.GlowLayerOffsetY,
                      image, mask, object.GlowLayerAlphaBlendValue);
}

void TskSkinFrameGlowLayers::Hide(int layer) {
    TskLayerManager& l = Layer(layer);
    if (l.Showing())
        l.Hide();
}

void TskSkinFrameGlowLayers::HideAll() {
    for (int i = 0; i < kCount; ++i)
        Hide(i);
}

bool TskSkinFrameGlowLayers::Showing(int layer) const {
    return Layer(layer).Showing();
}

bool TskSkinFrameGlowLayers::AnyShowing() const {
    for (int i = 0; i < kCount; ++i)
        if (Showing(i))
            return true;
    return false;
}

}  // namespace corvane

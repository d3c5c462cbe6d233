#pragma once
// The glow of a hot caption object: the skin's glow picture (its opacity
// from the glow mask) in a layered top-level window beside the form, faded
// in, never taking the activation. A frame owns two layers: the second is
// for objects that drop a menu, so a glow can stay while another shows.
//
// A glow belongs to where the object was when it was shown: the frame hides
// both layers when the object leaves, when the form moves, loses or gains
// the activation, is hidden or freed, and when its skin changes. Where the
// platform has no layered windows nothing is shown.

#include <array>
#include <memory>

#include "Platform/Base/Geometry.h"

namespace corvane {

class TskActiveSkinObject;
class TskLayerManager;

class TskSkinFrameGlowLayers {
public:
    static constexpr int kCount = 2;

    TskSkinFrameGlowLayers();
    ~TskSkinFrameGlowLayers();
    TskSkinFrameGlowLayers(const TskSkinFrameGlowLayers&) = delete;
    TskSkinFrameGlowLayers& operator=(const TskSkinFrameGlowLayers&) = delete;

    // The object's glow picture with its top-left at `screenTopLeft` moved
    // back by the object's glow offsets; nothing when the skin has no such
    // picture.
    void Show(int layer, const TskActiveSkinObject& object, TPoint screenTopLeft);
    void Hide(int layer);
    void HideAll();
    bool Showing(int layer) const;
    bool AnyShowing() const;
    TskLayerManager& Layer(int layer) const;

private:
    std::array<std::unique_ptr<TskLayerManager>, kCount> layers_;
};

}  // namespace corvane

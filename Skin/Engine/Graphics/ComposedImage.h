#pragma once
// A picture a control composes from skin pieces (a tiled client part, a
// framed face), kept between paints: it is composed again only when the
// control's size, the picture part or the skin changes. Each control keeps
// its own; the skin's pictures are only read.

#include <functional>
#include <optional>

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane::skin {

class TskComposedImage {
public:
    // What the picture is made of: the skin picture and the part of it, the
    // size, and whatever else the caller composes by (a state, a style).
    struct TKey {
        const TPixelImage* Picture = nullptr;
        TRect Part;
        int Width = 0;
        int Height = 0;
        int Variant = 0;
        friend bool operator==(const TKey&, const TKey&) = default;
    };
    using TCompose = std::function<void(TPixelImage&)>;

    // The picture for `key`; `compose` draws it into an empty image when the
    // kept one was made of something else.
    const TPixelImage& Get(const TKey& key, const TCompose& compose);
    // Forgets the kept picture: after a skin change the same picture address
    // may hold other pixels.
    void Clear();
    bool Kept() const { return key_.has_value(); }

private:
    std::optional<TKey> key_;
    TPixelImage image_;
};

}  // namespace corvane::skin

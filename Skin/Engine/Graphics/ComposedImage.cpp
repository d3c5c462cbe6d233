#include "Skin/Engine/Graphics/ComposedImage.h"

namespace corvane::skin {

const TPixelImage& TskComposedImage::Get(const TKey& key, const TCompose& compose) {
    if (key_ && *key_ == key)
        return image_;
    image_ = TPixelImage();
    // The key is set only once the picture is whole: a compose that throws
    // leaves nothing kept.
    key_.reset();
    compose(image_);
    key_ = key;
    return image_;
}

void TskComposedImage::Clear() {
    key_.reset();
    image_ = TPixelImage();
}

}  // namespace corvane::skin

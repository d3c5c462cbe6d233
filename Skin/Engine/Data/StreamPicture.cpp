#include "Skin/Engine/Data/StreamPicture.h"

#include "Skin/Engine/Data/SkinStream.h"

namespace corvane {

const TPixelImage& TskStreamPicture::Image() const {
    if (!decoded_.load(std::memory_order_acquire))
        std::call_once(once_, [this] { Decode(); });
    return image_;
}

void TskStreamPicture::Decode() const {
    if (!bmp_.empty()) {
        try {
            image_ = DecodeSkinPicture(bmp_);
        } catch (...) {
            // Checked at load: this cannot happen, and painting never throws.
            image_ = TPixelImage();
        }
        if (stream_)
            stream_->GiveBack(bmp_);
    }
    decoded_.store(true, std::memory_order_release);
}

}  // namespace corvane

/*
 * Decodes on demand behind a double-checked flag: once decoded_ is set, readers skip the mutex,
 * and the check repeated under it keeps a waiting thread from decoding again.
 */
#include "Skin/Engine/Data/StreamPicture.h"

#include "Skin/Engine/Data/SkinStream.h"

namespace corvane {

void TskStreamPicture::Reset(const TskSkinStreamBuffer* stream, std::span<const std::uint8_t> bmp) {
    std::lock_guard lock(mutex_);
    stream_ = stream;
    bmp_ = bmp;
    image_ = TPixelImage();
    decoded_.store(false, std::memory_order_release);
}

const TPixelImage& TskStreamPicture::Image() const {
    if (!decoded_.load(std::memory_order_acquire)) {
        std::lock_guard lock(mutex_);
        if (!decoded_.load(std::memory_order_relaxed))
            Decode();
    }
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
    // Stored last with release order, so a reader that sees true without the lock also sees the
    // finished image_.
    decoded_.store(true, std::memory_order_release);
}

}  // namespace corvane

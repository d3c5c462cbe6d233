#pragma once
// An animated GIF: its frames decoded once, stepped by the owner (a TImage
// steps it from a timer, so animation follows the program's clock).

#include <memory>
#include <vector>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Graphic.h"

namespace corvane {

class TGifImage : public TGraphic {
public:
    int Width() const override;
    int Height() const override;
    void Draw(TCanvas& canvas, const TRect& r) const override;
    bool LoadFromBytes(const std::vector<std::uint8_t>& bytes) override;
    // The decoded frames, never changed once loaded, so pictures of one file
    // may share them.
    struct TFrames {
        std::vector<TPixelImage> Pictures;  // 32-bit, straight alpha
        std::vector<int> Delays;
    };
    // Shows the frames of `other` from the first, sharing their pixels:
    // one decoding serves every picture of the same file.
    void ShareFrames(const TGifImage& other);
    void ShareFrames(std::shared_ptr<const TFrames> frames);
    // The frames shown, for a cache that keeps them only while some picture
    // shows them.
    std::weak_ptr<const TFrames> SharedFrames() const { return frames_; }

    int FrameCount() const { return static_cast<int>(Frames().size()); }
    int CurrentFrame() const { return current_; }
    // Delay of the current frame in milliseconds (at least 10).
    int FrameDelay() const;
    // Moves to the next frame (wrapping) and raises OnChange.
    void Step();
    const TPixelImage& Frame(int index) const { return Frames().at(static_cast<std::size_t>(index)); }

private:
    const std::vector<TPixelImage>& Frames() const;

    std::shared_ptr<const TFrames> frames_;
    int current_ = 0;
};

}  // namespace corvane

#pragma once
// An animated GIF: its frames decoded once, stepped by the owner (a TImage
// steps it from a timer, so animation follows the program's clock).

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

    int FrameCount() const { return static_cast<int>(frames_.size()); }
    int CurrentFrame() const { return current_; }
    // Delay of the current frame in milliseconds (at least 10).
    int FrameDelay() const;
    // Moves to the next frame (wrapping) and raises OnChange.
    void Step();
    const TPixelImage& Frame(int index) const { return frames_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<TPixelImage> frames_;  // 32-bit, straight alpha
    std::vector<int> delays_;
    int current_ = 0;
};

}  // namespace corvane

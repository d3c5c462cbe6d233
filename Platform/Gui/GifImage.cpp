#include "Platform/Gui/GifImage.h"

#include <QBuffer>
#include <QImageReader>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/QtBridge.h"

namespace corvane {

int TGifImage::Width() const {
    return frames_.empty() ? 0 : frames_[0].Width();
}
int TGifImage::Height() const {
    return frames_.empty() ? 0 : frames_[0].Height();
}

int TGifImage::FrameDelay() const {
    if (delays_.empty())
        return 100;
    return std::max(10, delays_[static_cast<std::size_t>(current_)]);
}

void TGifImage::Step() {
    if (frames_.size() < 2)
        return;
    current_ = (current_ + 1) % FrameCount();
    Changed();
}

void TGifImage::Draw(TCanvas& canvas, const TRect& r) const {
    if (frames_.empty())
        return;
    const TPixelImage& frame = frames_[static_cast<std::size_t>(current_)];
    canvas.DrawPixels(r, frame, Bounds(0, 0, frame.Width(), frame.Height()), TCanvas::TPixelBlend::Alpha);
}

bool TGifImage::LoadFromBytes(const std::vector<std::uint8_t>& bytes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    std::vector<TPixelImage> frames;
    std::vector<int> delays;
    // A broken file keeps the frames read so far; a file with none is refused.
    for (int guard = 0; guard < 10000; ++guard) {
        QImage image = reader.read();
        if (image.isNull())
            break;
        frames.push_back(PixelsFromQImage(image.convertToFormat(QImage::Format_ARGB32), 32));
        delays.push_back(reader.nextImageDelay());
        if (!reader.canRead())
            break;
    }
    if (frames.empty())
        return false;
    frames_ = std::move(frames);
    delays_ = std::move(delays);
    current_ = 0;
    Changed();
    return true;
}

}  // namespace corvane

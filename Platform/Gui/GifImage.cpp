#include "Platform/Gui/GifImage.h"

#include <QBuffer>
#include <QImageReader>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/QtBridge.h"

namespace corvane {

const std::vector<TPixelImage>& TGifImage::Frames() const {
    static const std::vector<TPixelImage> none;
    return frames_ ? frames_->Pictures : none;
}

int TGifImage::Width() const {
    return Frames().empty() ? 0 : Frames()[0].Width();
}
int TGifImage::Height() const {
    return Frames().empty() ? 0 : Frames()[0].Height();
}

int TGifImage::FrameDelay() const {
    if (!frames_ || frames_->Delays.empty())
        return 100;
    return std::max(10, frames_->Delays[static_cast<std::size_t>(current_)]);
}

void TGifImage::Step() {
    if (Frames().size() < 2)
        return;
    current_ = (current_ + 1) % FrameCount();
    Changed();
}

void TGifImage::Draw(TCanvas& canvas, const TRect& r) const {
    if (Frames().empty())
        return;
    const TPixelImage& frame = Frames()[static_cast<std::size_t>(current_)];
    canvas.DrawPixels(r, frame, Bounds(0, 0, frame.Width(), frame.Height()), TCanvas::TPixelBlend::Alpha);
}

bool TGifImage::LoadFromBytes(const std::vector<std::uint8_t>& bytes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    const QByteArray format = ImageFormatOf(bytes);
    QImageReader reader(&buffer, format);
    // A signature settles the format: no plug-in is loaded to guess it.
    reader.setAutoDetectImageFormat(format.isEmpty());
    auto loaded = std::make_shared<TFrames>();
    std::vector<TPixelImage>& frames = loaded->Pictures;
    std::vector<int>& delays = loaded->Delays;
    // A broken file keeps the frames read so far; a file with none is refused.
    for (int guard = 0; guard < 10000; ++guard) {
        {
            // Qt decodes the next frame into the one it returned: the frame is
            // let go before canRead() reads ahead, or Qt copies it first.
            const QImage image = reader.read();
            if (image.isNull())
                break;
            frames.push_back(PixelsFromQImage(image, 32));
        }
        delays.push_back(reader.nextImageDelay());
        if (!reader.canRead())
            break;
    }
    if (frames.empty())
        return false;
    frames_ = std::move(loaded);
    current_ = 0;
    Changed();
    return true;
}

void TGifImage::ShareFrames(const TGifImage& other) {
    ShareFrames(other.frames_);
}

void TGifImage::ShareFrames(std::shared_ptr<const TFrames> frames) {
    frames_ = std::move(frames);
    current_ = 0;
    Changed();
}

}  // namespace corvane

/*
 * Turns one coded VP8 picture into an owned I420 picture. Decode checks the declared size, hands
 * the data to the libvpx context that the constructor set up, then copies the resulting frame out
 * plane by plane. The context keeps reference pictures between calls, so pictures must arrive in
 * coding order.
 */
#include "Platform/Media/Engine/VideoDecoder.h"

#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

#include <algorithm>

namespace corvane::media {

struct TVideoDecoder::TCodec {
    vpx_codec_ctx_t Context{};
    ~TCodec() { vpx_codec_destroy(&Context); }
};

TVideoDecoder::TVideoDecoder(TPictureSize largest) : codec_(std::make_unique<TCodec>()), largest_(largest) {
    vpx_codec_dec_cfg_t cfg{};
    cfg.threads = 1;
    if (vpx_codec_dec_init(&codec_->Context, vpx_codec_vp8_dx(), &cfg, 0) != VPX_CODEC_OK)
        throw EAVEngineError("VP8 decoder cannot start");
}

TVideoDecoder::~TVideoDecoder() = default;

std::optional<TYuvPicture> TVideoDecoder::Decode(std::span<const std::uint8_t> coded) {
    // The size check has to come before libvpx sees the data. Empty input stops here too, because
    // libvpx takes a null pointer with length zero as a flush.
    if (coded.empty() || !Fits(coded) ||
        vpx_codec_decode(&codec_->Context, coded.data(), static_cast<unsigned>(coded.size()), nullptr, 0) !=
            VPX_CODEC_OK)
        return std::nullopt;
    vpx_codec_iter_t iter = nullptr;
    const vpx_image_t* image = vpx_codec_get_frame(&codec_->Context, &iter);
    if (image == nullptr || image->fmt != VPX_IMG_FMT_I420 || static_cast<int>(image->d_w) > largest_.Width ||
        static_cast<int>(image->d_h) > largest_.Height)
        return std::nullopt;
    TYuvPicture p = TYuvPicture::Blank(static_cast<int>(image->d_w), static_cast<int>(image->d_h));
    // Rows from libvpx may be padded, so the stride can exceed the width; copying row by row packs
    // them tightly, as YuvToBgra expects.
    auto copy = [](const std::uint8_t* from, int stride, int width, int height,
                   std::vector<std::uint8_t>& to) {
        for (int y = 0; y < height; ++y)
            std::copy_n(from + static_cast<std::ptrdiff_t>(y) * stride, width,
                        to.begin() + static_cast<std::ptrdiff_t>(y) * width);
    };
    copy(image->planes[VPX_PLANE_Y], image->stride[VPX_PLANE_Y], p.Width, p.Height, p.Y);
    copy(image->planes[VPX_PLANE_U], image->stride[VPX_PLANE_U], p.ChromaWidth(), p.ChromaHeight(), p.U);
    copy(image->planes[VPX_PLANE_V], image->stride[VPX_PLANE_V], p.ChromaWidth(), p.ChromaHeight(), p.V);
    return p;
}

}  // namespace corvane::media

/*
 * Codes I420 pictures one at a time into VP8 packets through a libvpx context. The constructor
 * fixes size, rate and real-time settings; each Encode wraps the caller's planes without copying
 * them, advances the time stamp by one frame and collects the packet. A key request stays pending
 * in keyRequested_ until a key picture really comes out.
 */
#include "Platform/Media/Engine/VideoEncoder.h"

#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>

namespace corvane::media {

struct TVideoEncoder::TCodec {
    vpx_codec_ctx_t Context{};
    ~TCodec() { vpx_codec_destroy(&Context); }
};

TVideoEncoder::TVideoEncoder(int width, int height, int framesPerSecond, int kilobitsPerSecond)
    : width_(width), height_(height) {
    vpx_codec_enc_cfg_t cfg{};
    if (vpx_codec_enc_config_default(vpx_codec_vp8_cx(), &cfg, 0) != VPX_CODEC_OK)
        throw EAVEngineError("VP8 encoder has no default settings");
    cfg.g_w = static_cast<unsigned>(width);
    cfg.g_h = static_cast<unsigned>(height);
    // One tick is one frame, so pts_ simply counts pictures and each lasts one tick.
    cfg.g_timebase = {1, framesPerSecond};
    cfg.rc_target_bitrate = static_cast<unsigned>(kilobitsPerSecond);
    cfg.rc_end_usage = VPX_CBR;
    cfg.g_lag_in_frames = 0;
    cfg.g_threads = 1;
    cfg.g_error_resilient = VPX_ERROR_RESILIENT_DEFAULT;
    // libvpx then places no key pictures at intervals of its own; after the first picture they are
    // asked for through the force flag in Encode.
    cfg.kf_mode = VPX_KF_DISABLED;
    cfg.rc_min_quantizer = 4;
    cfg.rc_max_quantizer = 56;
    cfg.rc_undershoot_pct = 100;
    cfg.rc_overshoot_pct = 15;
    // Buffer sizes are in milliseconds at the target rate: at 400 kbit/s, 1000 stands for 400
    // kilobits.
    cfg.rc_buf_initial_sz = 500;
    cfg.rc_buf_optimal_sz = 600;
    cfg.rc_buf_sz = 1000;
    // Held locally until setup succeeds, so a throw destroys the context through TCodec's
    // destructor.
    auto codec = std::make_unique<TCodec>();
    if (vpx_codec_enc_init(&codec->Context, vpx_codec_vp8_cx(), &cfg, 0) != VPX_CODEC_OK)
        throw EAVEngineError("VP8 encoder refused its settings");
    vpx_codec_control(&codec->Context, VP8E_SET_CPUUSED, 8);
    vpx_codec_control(&codec->Context, VP8E_SET_STATIC_THRESHOLD, 1);
    codec_ = std::move(codec);
}

TVideoEncoder::~TVideoEncoder() = default;

std::optional<TCodedPicture> TVideoEncoder::Encode(const TYuvPicture& picture) {
    if (picture.Width != width_ || picture.Height != height_)
        return std::nullopt;
    vpx_image_t image{};
    vpx_img_wrap(&image, VPX_IMG_FMT_I420, static_cast<unsigned>(width_), static_cast<unsigned>(height_), 1,
                 const_cast<std::uint8_t*>(picture.Y.data()));
    // Our planes lie in three buffers, not one.
    image.planes[VPX_PLANE_Y] = const_cast<std::uint8_t*>(picture.Y.data());
    image.planes[VPX_PLANE_U] = const_cast<std::uint8_t*>(picture.U.data());
    image.planes[VPX_PLANE_V] = const_cast<std::uint8_t*>(picture.V.data());
    image.stride[VPX_PLANE_Y] = width_;
    image.stride[VPX_PLANE_U] = picture.ChromaWidth();
    image.stride[VPX_PLANE_V] = picture.ChromaWidth();
    const vpx_enc_frame_flags_t flags = keyRequested_ ? VPX_EFLAG_FORCE_KF : 0;
    if (vpx_codec_encode(&codec_->Context, &image, pts_++, 1, flags, VPX_DL_REALTIME) != VPX_CODEC_OK)
        return std::nullopt;
    std::optional<TCodedPicture> out;
    vpx_codec_iter_t iter = nullptr;
    while (const vpx_codec_cx_pkt_t* packet = vpx_codec_get_cx_data(&codec_->Context, &iter)) {
        if (packet->kind != VPX_CODEC_CX_FRAME_PKT)
            continue;
        const auto* data = static_cast<const std::uint8_t*>(packet->data.frame.buf);
        out = TCodedPicture{{data, data + packet->data.frame.sz},
                            (packet->data.frame.flags & VPX_FRAME_IS_KEY) != 0};
    }
    // A dropped picture yields no packet, so the request survives and the next Encode forces a key
    // again.
    if (out && out->Key)
        keyRequested_ = false;
    return out;
}

}  // namespace corvane::media

#pragma once
// VP8 encoding for real time through libvpx: constant bit rate, no
// look-ahead, a key picture only when asked for (a new or recovering viewer).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Media/Engine/YuvPicture.h"

namespace corvane::media {

struct TCodedPicture {
    std::vector<std::uint8_t> Data;
    bool Key = false;
};

class TVideoEncoder {
public:
    // Throws EAVEngineError when libvpx refuses the settings.
    TVideoEncoder(int width, int height, int framesPerSecond, int kilobitsPerSecond);
    ~TVideoEncoder();
    TVideoEncoder(const TVideoEncoder&) = delete;
    TVideoEncoder& operator=(const TVideoEncoder&) = delete;

    // The next picture is coded as a key picture.
    void RequestKey() { keyRequested_ = true; }
    // Nothing when the encoder dropped the picture to keep its rate.
    std::optional<TCodedPicture> Encode(const TYuvPicture& picture);

private:
    struct TCodec;
    std::unique_ptr<TCodec> codec_;
    int width_;
    int height_;
    std::int64_t pts_ = 0;
    bool keyRequested_ = true;
};

}  // namespace corvane::media

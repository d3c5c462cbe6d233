#pragma once
// A picture in the codec's layout (I420: full-size luma, quarter-size
// chroma planes) and the conversions to and from the windows' BGRA.

#include <cstdint>
#include <vector>

#include "Platform/Media/Engine/IAVEngine.h"

namespace corvane::media {

struct TYuvPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Y, U, V;

    // Even sizes only; black.
    static TYuvPicture Blank(int width, int height);
    int ChromaWidth() const { return (Width + 1) / 2; }
    int ChromaHeight() const { return (Height + 1) / 2; }
};

// BT.601 limited range both ways. FromBgra scales to the target size by
// nearest pixel (camera frames of any size).
TAVPicture YuvToBgra(const TYuvPicture& picture);
TYuvPicture BgraToYuv(const std::uint8_t* bgra, int width, int height, int strideBytes, int targetWidth,
                      int targetHeight);

}  // namespace corvane::media

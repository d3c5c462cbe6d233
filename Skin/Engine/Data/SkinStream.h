#pragma once
// The skin stream (the decompressed content of a skin container):
//
//   int32  version (accepted when at most 3, negative too; written as 3)
//   flag + BMP   main frame picture      flag byte 0: a BMP image follows,
//   flag + BMP   inactive frame picture  any other value: no picture
//   flag + BMP   mask picture
//   [version 2 only: two more flagged pictures, read and dropped]
//   int32  C, then C BMP images back to back (the numbered pictures)
//   the skin ini text: every remaining byte

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Base/PixelImage.h"

namespace corvane {

constexpr std::int32_t kSkinStreamVersion = 3;
// Numbered pictures of one skin beyond this count are a broken stream.
constexpr std::int32_t kMaxSkinPictures = 65536;

// The decoded pictures of one skin together may not take more bytes than
// this: a small stream of large one-bit pictures would otherwise expand to
// gigabytes.
constexpr std::uint64_t kMaxSkinPictureBytes = std::uint64_t{256} << 20;

// What the pictures of a skin stored in `compressedBytes` may take decoded:
// 16 MiB and 64 times the compressed size, at most kMaxSkinPictureBytes. Real
// skins decode to a few dozen times their stored size; a crafted one of a few
// kilobytes would otherwise decode to hundreds of megabytes.
std::uint64_t SkinPictureBudget(std::size_t compressedBytes);

struct TskSkinStream {
    std::int32_t Version = kSkinStreamVersion;
    TPixelImage Picture;  // empty: absent
    TPixelImage InActivePicture;
    TPixelImage Mask;
    std::vector<TPixelImage> ActivePictures;
    std::string IniText;  // the GBK bytes as stored
};

// Where the parts of a skin stream lie in its bytes; an empty picture span
// is an absent picture.
struct TskSkinStreamLayout {
    std::int32_t Version = kSkinStreamVersion;
    std::span<const std::uint8_t> Picture;
    std::span<const std::uint8_t> InActivePicture;
    std::span<const std::uint8_t> Mask;
    std::vector<std::span<const std::uint8_t>> ActivePictures;
    std::span<const std::uint8_t> IniText;
};

// Finds the parts of a skin stream and checks its pictures as ReadSkinStream
// does, with the same results and errors, without decoding them: each
// picture found decodes without fail later (DecodeSkinPicture).
bool ReadSkinStreamLayout(std::span<const std::uint8_t> bytes, TskSkinStreamLayout& out,
                          std::uint64_t pictureBudget = kMaxSkinPictureBytes);

// Decodes a picture found by ReadSkinStreamLayout; an empty span gives an
// empty picture.
TPixelImage DecodeSkinPicture(std::span<const std::uint8_t> bmp);

// Reads a skin stream. Returns false, reading nothing further, when its
// version is above 3; throws EskSkinError when it is truncated, holds a
// picture that is not a valid BMP image, or its pictures would take more than
// `pictureBudget` bytes decoded (refused before the picture is decoded).
bool ReadSkinStream(std::span<const std::uint8_t> bytes, TskSkinStream& out,
                    std::uint64_t pictureBudget = kMaxSkinPictureBytes);

// Writes a skin stream of version 3 (`stream.Version` is not used).
std::vector<std::uint8_t> WriteSkinStream(const TskSkinStream& stream);

}  // namespace corvane

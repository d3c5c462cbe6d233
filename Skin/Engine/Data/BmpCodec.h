#pragma once
// The BMP images of skin streams and skin folders. The reader is guided by
// the headers alone (the file header's size and offset fields are not used),
// consumes exactly file header, info header, bit masks, colour table and
// pixel rows, and checks every header value against the data before it
// allocates or reads: 12- and 40-byte headers; 1, 4, 8, 16, 24 and 32 bits
// per pixel; uncompressed or bit fields; top-down or bottom-up.
//
// 32-bit images decode to 32-bit BGRA pictures, all others to 24-bit BGR.
// The writer always writes a 40-byte header, bottom-up, uncompressed, at the
// picture's own depth.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"
#include "Platform/Base/PixelImage.h"

namespace corvane {

// Side and pixel-count limits of a skin picture.
constexpr std::int64_t kMaxBmpSide = 16384;
constexpr std::int64_t kMaxBmpPixels = std::int64_t{1} << 24;

// Reads one BMP image at the reader's position into `image`. On failure
// returns false with the reason in `error`; the reader's position is then
// unspecified and `image` is left unchanged.
bool DecodeBmp(ByteReader& reader, TPixelImage& image, std::string& error);

// Checks the picture at the reader's position as DecodeBmp does, with the
// same errors, and moves past it without decoding its pixels: a picture that
// passes decodes without fail later.
bool SkipBmp(ByteReader& reader, std::string& error);

// The bytes the picture at the reader's position takes once decoded, read
// from its header alone (the reader is not moved); 0 when the header is not
// one DecodeBmp accepts.
std::uint64_t DecodedBmpBytes(const ByteReader& reader);

// Appends `image` (not empty) as a BMP image.
void EncodeBmp(const TPixelImage& image, ByteWriter& out);
std::vector<std::uint8_t> EncodeBmp(const TPixelImage& image);

}  // namespace corvane

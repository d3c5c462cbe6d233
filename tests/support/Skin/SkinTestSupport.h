#pragma once
// Helpers of the skin tests: the fixture folder, hand-made BMP images,
// containers and skin holders, temporary folders.

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "CorvaneTestPaths.h"
#include "Platform/Base/ByteWriter.h"
#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinStream.h"

namespace corvane::test {

inline std::string SkinDataDir() {
    return std::string(CORVANE_TEST_DATA) + "/Skin/Engine/Data/data/";
}

// Fields of a BMP image; each test changes the ones it lies about.
struct BmpShape {
    std::string signature = "BM";
    std::uint32_t headerSize = 40;
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> masks;   // written when not empty
    std::vector<std::uint8_t> palette;  // raw table bytes
    std::vector<std::uint8_t> pixels;   // raw pixel bytes; default: rows of 0x11
    std::int64_t pixelBytes = -1;       // -1: rows padded to 4 bytes times |height|
};

inline std::vector<std::uint8_t> MakeBmp(const BmpShape& s) {
    ByteWriter w;
    w.U8(static_cast<std::uint8_t>(s.signature[0])).U8(static_cast<std::uint8_t>(s.signature[1]));
    w.U32(0).U16(0).U16(0).U32(0);  // size and offset: the reader must not need them
    w.U32(s.headerSize);
    if (s.headerSize == 12) {
        w.U16(static_cast<std::uint16_t>(s.width)).U16(static_cast<std::uint16_t>(s.height));
        w.U16(s.planes).U16(s.bits);
    } else {
        w.I32(s.width).I32(s.height).U16(s.planes).U16(s.bits).U32(s.compression).U32(s.imageSize);
        w.I32(0).I32(0).U32(s.colorsUsed).U32(0);
    }
    for (std::uint32_t m : s.masks)
        w.U32(m);
    w.Bytes(s.palette);
    if (!s.pixels.empty()) {
        w.Bytes(s.pixels);
    } else {
        std::int64_t rowBytes = ((static_cast<std::int64_t>(s.width) * s.bits + 31) / 32) * 4;
        std::int64_t count = s.pixelBytes >= 0 ? s.pixelBytes : rowBytes * std::llabs(s.height);
        std::vector<std::uint8_t> fill(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), 0x11);
        w.Bytes(fill);
    }
    return w.Take();
}

inline std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), 9);
    out.resize(size);
    return out;
}

inline std::vector<std::uint8_t> MakeContainer(std::int32_t version, const std::vector<std::uint8_t>& zlib) {
    ByteWriter w;
    w.I32(version).I32(static_cast<std::int32_t>(zlib.size())).Bytes(zlib);
    return w.Take();
}

// A holder with a skin stream of the given ini text and `pictures` numbered 4 x 4 pictures.
inline TskCompressedStoredSkin HolderWith(const std::string& ini, int pictures = 1,
                                          std::int32_t version = 3) {
    TskSkinStream s;
    for (int i = 0; i < pictures; ++i)
        s.ActivePictures.emplace_back(4, 4, 24);
    s.IniText = ini;
    std::vector<std::uint8_t> bytes = WriteSkinStream(s);
    bytes[0] = static_cast<std::uint8_t>(version);
    TskCompressedStoredSkin holder;
    holder.SetSkinStream(bytes);
    return holder;
}

// A skin stream of `count` one-bit `side` x `side` pictures and no frame
// pictures: each picture is an eighth of a byte per pixel in the stream and
// three bytes once decoded.
inline std::vector<std::uint8_t> OneBitPictureStream(int count, std::int32_t side) {
    BmpShape shape;
    shape.width = side;
    shape.height = side;
    shape.bits = 1;
    shape.palette = {0, 0, 0, 0, 255, 255, 255, 0};
    const std::vector<std::uint8_t> bmp = MakeBmp(shape);
    ByteWriter w;
    w.I32(3).U8(1).U8(1).U8(1).I32(count);
    for (int i = 0; i < count; ++i)
        w.Bytes(bmp);
    return w.Take();
}

// A fresh, empty folder below the system's temporary folder.
inline std::filesystem::path FreshTempDir(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("corvane-skin-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline bool SamePixels(const TPixelImage& a, const TPixelImage& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.BitsPerPixel() != b.BitsPerPixel())
        return false;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
        }
    }
    return true;
}

}  // namespace corvane::test

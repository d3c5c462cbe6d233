/*
 * Builds the whole BMP file in memory, headers first and then the rows, and hands it to the atomic
 * write in one piece.
 */
#include "Platform/Media/Engine/BmpFile.h"

#include "Platform/Base/AtomicFile.h"
#include "Platform/Base/ByteWriter.h"

namespace corvane::media {

bool WriteBmpFile(const std::string& path, const TAVPicture& picture) {
    const int w = picture.Width;
    const int h = picture.Height;
    if (w <= 0 || h <= 0 || picture.Bgra.size() != static_cast<std::size_t>(w * h * 4))
        return false;
    // Width 5 has 15 bytes of pixels, rounded up to 16; the Zeros call after each row adds the
    // missing byte.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(h);
    constexpr std::uint32_t HeaderBytes = 14 + 40;
    ByteWriter out;
    out.U8('B').U8('M').U32(HeaderBytes + pixelBytes).U32(0).U32(HeaderBytes);
    out.U32(40).I32(w).I32(h).U16(1).U16(24).U32(0).U32(pixelBytes).I32(2835).I32(2835).U32(0).U32(0);
    // A positive height in the header means bottom-up rows, so the last row goes first. The source
    // is already in B, G, R order; alpha is left out.
    for (int y = h - 1; y >= 0; --y) {
        const std::uint8_t* row = picture.Bgra.data() + static_cast<std::size_t>(y * w * 4);
        for (int x = 0; x < w; ++x)
            out.U8(row[x * 4]).U8(row[x * 4 + 1]).U8(row[x * 4 + 2]);
        out.Zeros(rowBytes - static_cast<std::uint32_t>(w) * 3);
    }
    const auto& bytes = out.Buffer();
    return WriteFileAtomically(path,
                               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace corvane::media

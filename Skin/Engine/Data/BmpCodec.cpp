/*
 * Reads BMP pictures from a byte stream into 24- or 32-bit images and writes such images back.
 * ReadLayout does the groundwork for reading: header, checks, bit masks, colour table and the
 * extent of the pixels. DecodeBmp and SkipBmp both start from it, so they refuse the same pictures
 * and leave the reader at the same place after a good one. Failures return false with a message in
 * the error string, and the reader then stays wherever reading stopped.
 */
#include "Skin/Engine/Data/BmpCodec.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace corvane {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCompressionNone = 0;
constexpr std::uint32_t kCompressionBitFields = 3;

struct BmpHeader {
    std::uint32_t headerSize = 0;
    // Sides are held in 64 bits so that negating the height or multiplying both cannot overflow.
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: top-down
    std::uint16_t planes = 0;
    std::uint16_t bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t colorsUsed = 0;
};

// One colour channel of a masked pixel: the mask's lowest bit gives the shift and its number of
// set bits the width.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int width = 0;

    explicit Channel(std::uint32_t m) : mask(m) {
        if (mask) {
            shift = std::countr_zero(mask);
            width = std::popcount(mask);
        }
    }
    std::uint8_t Extract(std::uint32_t pixel) const {
        // A channel without a mask reads as 0; this also keeps a zero width away from the division
        // below.
        if (!mask)
            return 0;
        std::uint32_t v = (pixel & mask) >> shift;
        // Wider channels keep their top 8 bits: 1023 in a 10-bit channel becomes 255.
        if (width >= 8)
            return static_cast<std::uint8_t>(v >> (width - 8));
        std::uint32_t max = (1u << width) - 1;
        // Scales to 0..255, with max / 2 added to round to nearest: in 5 bits, 16 gives (4080 +
        // 15) / 31 = 132 and 31 gives 255.
        return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
    }
};

struct PaletteEntry {
    std::uint8_t b = 0, g = 0, r = 0;
};

// Returns false so that a caller can set the message and leave in one statement.
bool Fail(std::string& error, const std::string& why) {
    error = "Bitmap image is not valid: " + why;
    return false;
}

bool ReadHeader(ByteReader& in, BmpHeader& h, std::string& error) {
    // The extra 4 bytes are the size field of the header that follows, which decides how the rest
    // is read.
    if (!in.Has(kFileHeaderSize + 4))
        return Fail(error, "truncated header");
    std::uint8_t b = in.U8();
    std::uint8_t m = in.U8();
    if (b != 'B' || m != 'M')
        return Fail(error, "no \"BM\" signature");
    // As the stored pixel offset is passed over, the pixels are taken to start right after the
    // colour table.
    in.Skip(kFileHeaderSize - 2);  // size, reserved, offset: not used
    h.headerSize = in.U32();
    if (h.headerSize == kCoreHeaderSize) {
        if (!in.Has(kCoreHeaderSize - 4))
            return Fail(error, "truncated header");
        h.width = in.U16();
        h.height = in.U16();  // core bitmaps are bottom-up
        h.planes = in.U16();
        h.bits = in.U16();
    } else if (h.headerSize == kInfoHeaderSize) {
        if (!in.Has(kInfoHeaderSize - 4))
            return Fail(error, "truncated header");
        h.width = in.I32();
        h.height = in.I32();
        h.planes = in.U16();
        h.bits = in.U16();
        h.compression = in.U32();
        h.imageSize = in.U32();
        in.Skip(8);  // resolution
        h.colorsUsed = in.U32();
        in.Skip(4);  // important colours
    } else {
        return Fail(error, "header size " + std::to_string(h.headerSize));
    }
    return in.Ok();
}

bool CheckHeader(const BmpHeader& h, std::string& error) {
    if (h.planes != 1)
        return Fail(error, "planes " + std::to_string(h.planes));
    bool core = h.headerSize == kCoreHeaderSize;
    switch (h.bits) {
        case 1:
        case 4:
        case 8:
        case 24:
            break;
        case 16:
        case 32:
            if (core)
                return Fail(error, "bit count " + std::to_string(h.bits) + " in a core header");
            break;
        default:
            return Fail(error, "bit count " + std::to_string(h.bits));
    }
    // Bit masks are accepted only with 16 or 32 bits, the depths that DecodeRow reads through
    // channels.
    if (h.compression != kCompressionNone &&
        !(h.compression == kCompressionBitFields && (h.bits == 16 || h.bits == 32)))
        return Fail(error, "compression " + std::to_string(h.compression));
    // A negative height is valid and means top-down rows, so only zero is refused; the width has
    // no such meaning and must be positive.
    if (h.width <= 0 || h.height == 0)
        return Fail(error, "size " + std::to_string(h.width) + " x " + std::to_string(h.height));
    std::int64_t height = std::llabs(h.height);
    // Limits the size before anything is allocated for the picture, and lets the height be cast to
    // int later on.
    if (h.width > kMaxBmpSide || height > kMaxBmpSide || h.width * height > kMaxBmpPixels)
        return Fail(error, "size " + std::to_string(h.width) + " x " + std::to_string(height) + " too large");
    // 32 bits are left out because shifting a 32-bit one by 32 is undefined. An 8-bit picture may
    // name up to 256 colours.
    if (h.bits < 32 && h.colorsUsed > (1u << h.bits))
        return Fail(error, "colours used " + std::to_string(h.colorsUsed));
    return true;
}

bool ReadPalette(ByteReader& in, const BmpHeader& h, std::vector<PaletteEntry>& palette, std::string& error) {
    // A count of 0 stands for the full table at 8 bits or fewer, so 16 entries at 4 bits; at
    // higher depths it means there is no table.
    std::uint64_t count = h.colorsUsed;
    if (count == 0 && h.bits <= 8)
        count = 1u << h.bits;
    std::uint64_t entrySize = h.headerSize == kCoreHeaderSize ? 3 : 4;
    // Checked before the table is resized and looped over, since CheckHeader sets no limit on the
    // count for 32-bit pictures.
    if (count * entrySize > in.Remaining())
        return Fail(error, "truncated colour table");
    // Only the entries a pixel can address are kept.
    std::uint64_t kept = h.bits <= 8 ? count : 0;
    palette.resize(static_cast<std::size_t>(kept));
    // Entries that are not kept must still be read, so that the reader ends up at the first pixel
    // row.
    for (std::uint64_t i = 0; i < count; ++i) {
        PaletteEntry e;
        e.b = in.U8();
        e.g = in.U8();
        e.r = in.U8();
        if (entrySize == 4)
            in.Skip(1);
        if (i < kept)
            palette[static_cast<std::size_t>(i)] = e;
    }
    return in.Ok();
}

// Turns one stored row into blue, green, red bytes, with a fourth byte in 32-bit pictures. The
// masks come in the order red, green, blue, which is why ch[2] fills the first byte.
void DecodeRow(const std::uint8_t* src, const BmpHeader& h, const std::vector<PaletteEntry>& palette,
               const Channel (&ch)[3], std::uint8_t* dst) {
    auto width = static_cast<std::size_t>(h.width);
    if (h.bits == 32 && h.compression == kCompressionNone) {
        std::copy(src, src + width * 4, dst);
        return;
    }
    if (h.bits == 24) {
        std::copy(src, src + width * 3, dst);
        return;
    }
    if (h.bits == 32) {
        // The top byte is carried over as the fourth byte only if no colour mask uses any of its
        // bits; otherwise that byte is 0.
        bool alphaFree = ((ch[0].mask | ch[1].mask | ch[2].mask) & 0xFF000000u) == 0;
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t* p = src + x * 4;
            std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
            dst[x * 4 + 0] = ch[2].Extract(v);
            dst[x * 4 + 1] = ch[1].Extract(v);
            dst[x * 4 + 2] = ch[0].Extract(v);
            dst[x * 4 + 3] = alphaFree ? p[3] : 0;
        }
        return;
    }
    if (h.bits == 16) {
        for (std::size_t x = 0; x < width; ++x) {
            // Pixels are stored low byte first and are put together by hand, so neither alignment
            // nor the machine's byte order matters.
            std::uint32_t v = src[x * 2] | (src[x * 2 + 1] << 8);
            dst[x * 3 + 0] = ch[2].Extract(v);
            dst[x * 3 + 1] = ch[1].Extract(v);
            dst[x * 3 + 2] = ch[0].Extract(v);
        }
        return;
    }
    // 1, 4 or 8 bits: indexes into the colour table, most significant bits first.
    unsigned perByte = 8 / h.bits;
    unsigned mask = (1u << h.bits) - 1;
    for (std::size_t x = 0; x < width; ++x) {
        unsigned byte = src[x / perByte];
        // At 4 bits pixel 0 has shift 4, the high half of the byte, and pixel 1 has shift 0, the
        // low half.
        unsigned shift = 8 - h.bits * (1 + static_cast<unsigned>(x % perByte));
        unsigned index = (byte >> shift) & mask;
        // The colour table may be shorter than the indexes allow; an index beyond its end gives
        // black.
        PaletteEntry e = index < palette.size() ? palette[index] : PaletteEntry{};
        dst[x * 3 + 0] = e.b;
        dst[x * 3 + 1] = e.g;
        dst[x * 3 + 2] = e.r;
    }
}

// Uncompressed 24- and 32-bit rows are stored as the picture keeps them,
// padding included.
bool RowsAsStored(const BmpHeader& h, std::size_t stride) {
    // Rows are rounded up to whole 32-bit units: 5 pixels of 24 bits are 15 bytes and take up 16.
    const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(h.width) * h.bits + 31) / 32) * 4;
    return h.compression == kCompressionNone && (h.bits == 24 || h.bits == 32) && stride == rowBytes;
}

// What follows the headers of one picture: its bit masks, colour table and
// the extent of its pixel rows.
struct BmpLayout {
    BmpHeader h;
    std::uint32_t masks[3] = {0, 0, 0};
    std::uint64_t rowBytes = 0;
    std::uint64_t height = 0;
    std::uint64_t pixelBytes = 0;
    std::uint64_t consumed = 0;  // the bytes after the colour table that belong to the picture
};

// Reads and checks everything of a picture but its pixels, leaving the reader
// at its first pixel row; a picture that passes here decodes without fail.
bool ReadLayout(ByteReader& in, BmpLayout& l, std::vector<PaletteEntry>& palette, std::string& error) {
    BmpHeader& h = l.h;
    if (!ReadHeader(in, h, error) || !CheckHeader(h, error))
        return false;
    // The masks lie between the header and the colour table, so they have to be read before
    // ReadPalette.
    if (h.compression == kCompressionBitFields) {
        if (!in.Has(12))
            return Fail(error, "truncated bit masks");
        for (std::uint32_t& m : l.masks)
            m = in.U32();
    } else if (h.bits == 16) {
        // 16-bit pixels without masks of their own hold 5 bits each of red, green and blue.
        l.masks[0] = 0x7C00;
        l.masks[1] = 0x03E0;
        l.masks[2] = 0x001F;
    }
    if (!ReadPalette(in, h, palette, error))
        return false;

    l.rowBytes = ((static_cast<std::uint64_t>(h.width) * h.bits + 31) / 32) * 4;
    l.height = static_cast<std::uint64_t>(std::llabs(h.height));
    l.pixelBytes = l.rowBytes * l.height;
    l.consumed = l.pixelBytes;
    // The stored image size counts only for pictures with bit masks. It may exceed the pixels, and
    // the surplus is then consumed with them; 0 means not given.
    if (h.compression != kCompressionNone && h.imageSize != 0) {
        if (h.imageSize < l.pixelBytes)
            return Fail(error, "image size " + std::to_string(h.imageSize) + " smaller than its pixels");
        l.consumed = h.imageSize;
    }
    // Comes before DecodeBmp allocates its picture, so a short stream that claims large sides
    // fails here without that memory being taken.
    if (l.consumed > in.Remaining())
        return Fail(error, "truncated pixels");
    if (h.bits == 32 && h.compression == kCompressionBitFields && !l.masks[0] && !l.masks[1] && !l.masks[2])
        return Fail(error, "empty bit masks");
    return true;
}

}  // namespace

// The caller's image is replaced only once everything has been read; on failure it keeps what it
// held.
bool DecodeBmp(ByteReader& in, TPixelImage& image, std::string& error) {
    BmpLayout l;
    std::vector<PaletteEntry> palette;
    if (!ReadLayout(in, l, palette, error))
        return false;
    const BmpHeader& h = l.h;
    const std::uint64_t height = l.height;
    const std::uint64_t rowBytes = l.rowBytes;

    Channel ch[3] = {Channel(l.masks[0]), Channel(l.masks[1]), Channel(l.masks[2])};
    // 32-bit sources stay 32-bit and all other depths become 24-bit. DecodedBmpBytes repeats this
    // choice and has to change along with it.
    const int bits = h.bits == 32 ? 32 : 24;
    if (RowsAsStored(h, TPixelImage::StrideFor(static_cast<int>(h.width), bits))) {
        // Each stored row is already a row of the picture: read into place,
        // with the padding after the pixels cleared as in a new picture, so
        // that the picture needs no clearing first.
        TPixelImage out =
            TPixelImage::ForOverwrite(static_cast<int>(h.width), static_cast<int>(height), bits);
        const std::size_t used = static_cast<std::size_t>(h.width) * (h.bits / 8);
        for (std::uint64_t y = 0; y < height; ++y) {
            std::uint8_t* dst = out.ScanLine(static_cast<int>(h.height > 0 ? height - 1 - y : y));
            in.Bytes(dst, static_cast<std::size_t>(rowBytes));
            std::fill(dst + used, dst + rowBytes, std::uint8_t{0});
        }
        in.Skip(static_cast<std::size_t>(l.consumed - l.pixelBytes));
        if (!in.Ok())
            return Fail(error, "truncated pixels");
        image = std::move(out);
        return true;
    }
    TPixelImage out(static_cast<int>(h.width), static_cast<int>(height), bits);
    // Takes any surplus bytes after the rows as well, so the reader ends behind the whole picture.
    std::vector<std::uint8_t> pixels = in.Bytes(static_cast<std::size_t>(l.consumed));
    if (!in.Ok())
        return Fail(error, "truncated pixels");
    const std::uint8_t* base = pixels.data();
    for (std::uint64_t y = 0; y < height; ++y) {
        // Here the picture is filled from the top, so the mirroring applies to the source row
        // instead.
        std::uint64_t srcRow = h.height > 0 ? height - 1 - y : y;
        DecodeRow(base + srcRow * rowBytes, h, palette, ch, out.ScanLine(static_cast<int>(y)));
    }
    image = std::move(out);
    return true;
}

bool SkipBmp(ByteReader& in, std::string& error) {
    BmpLayout l;
    std::vector<PaletteEntry> palette;
    if (!ReadLayout(in, l, palette, error))
        return false;
    // Passes over the same number of bytes that DecodeBmp would read, without building a picture.
    in.Skip(static_cast<std::size_t>(l.consumed));
    return in.Ok() || Fail(error, "truncated pixels");
}

std::uint64_t DecodedBmpBytes(const ByteReader& reader) {
    // Works on a copy, so the caller's reader does not move. Only the header is checked: 0 means
    // it was refused, but a size does not promise that the colour table and pixels are complete.
    ByteReader in = reader;
    BmpHeader h;
    std::string error;
    if (!ReadHeader(in, h, error) || !CheckHeader(h, error))
        return 0;
    const int bits = h.bits == 32 ? 32 : 24;
    return TPixelImage::StrideFor(static_cast<int>(h.width), bits) *
           static_cast<std::uint64_t>(std::llabs(h.height));
}

void EncodeBmp(const TPixelImage& image, ByteWriter& out) {
    int bits = image.BitsPerPixel() == 32 ? 32 : 24;
    auto stride = static_cast<std::uint32_t>(image.Stride());
    auto pixelBytes = stride * static_cast<std::uint32_t>(image.Height());
    std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
    // The pixels start at 14 + 40 = 54, directly after the headers, as no colour table is written.
    out.U8('B').U8('M').U32(offset + pixelBytes).U16(0).U16(0).U32(offset);
    out.U32(kInfoHeaderSize)
        .I32(image.Width())
        .I32(image.Height())
        .U16(1)
        .U16(static_cast<std::uint16_t>(bits))
        .U32(kCompressionNone)
        .U32(pixelBytes)
        .I32(0)
        .I32(0)
        .U32(0)
        .U32(0);
    // The height is written as a positive number, which means bottom-up, so the last line has to
    // go out first. Each line is written with its full stride, padding included.
    for (int y = image.Height() - 1; y >= 0; --y)
        out.Bytes(image.ScanLine(y), stride);
}

// Wraps the writer version for callers that want the encoded bytes as a vector of their own.
std::vector<std::uint8_t> EncodeBmp(const TPixelImage& image) {
    ByteWriter out;
    EncodeBmp(image, out);
    return out.Take();
}

}  // namespace corvane

/*
 * Splits a skin stream into its parts, decodes the pictures and writes streams back.
 * ReadSkinStreamLayout walks the bytes once and records where the parts lie; ReadSkinStream calls
 * it and then decodes each span through DecodeSkinPicture. The spans point into the caller's bytes
 * and own nothing, so those bytes must outlive the layout. Reader and writer follow the same field
 * order, so a change to one needs the same change in the other.
 */
#include "Skin/Engine/Data/SkinStream.h"

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"
#include "Skin/Engine/Data/BmpCodec.h"
#include "Skin/Engine/Data/SkinTypes.h"

namespace corvane {
namespace {

// Finds the pictures of one stream, counting their decoded bytes against
// the stream's budget.
class TPictureFinder {
public:
    TPictureFinder(ByteReader& in, std::span<const std::uint8_t> bytes, std::uint64_t budget)
        : in_(in), bytes_(bytes), budget_(budget), left_(budget) {}

    std::span<const std::uint8_t> Find(const std::string& what) {
        // Measured before the image is walked, so an oversized picture is refused first. Comparing
        // with what is left also keeps the later subtraction from wrapping below zero.
        const std::uint64_t decoded = DecodedBmpBytes(in_);
        if (decoded > left_)
            throw EskSkinError(what + ": the pictures of the skin take more than " + std::to_string(budget_) +
                               " bytes");
        // The span starts here, so the measuring above must leave the reader at the start of the
        // image.
        const std::size_t start = in_.Position();
        std::string error;
        if (!SkipBmp(in_, error))
            throw EskSkinError(what + ": " + error);
        left_ -= decoded;
        return bytes_.subspan(start, in_.Position() - start);
    }

    std::span<const std::uint8_t> FindFlagged(const std::string& what) {
        if (!in_.Has(1))
            throw EskSkinError("Stream read error");
        if (in_.U8() == 0)
            return Find(what);
        // No image bytes follow a nonzero flag, so the reader already stands at the next field.
        return {};
    }

private:
    ByteReader& in_;
    std::span<const std::uint8_t> bytes_;
    const std::uint64_t budget_;
    std::uint64_t left_;
};

void WriteFlaggedPicture(ByteWriter& out, const TPixelImage& picture) {
    out.U8(picture.Empty() ? 1 : 0);
    if (!picture.Empty())
        EncodeBmp(picture, out);
}

}  // namespace

bool ReadSkinStreamLayout(std::span<const std::uint8_t> bytes, TskSkinStreamLayout& out,
                          std::uint64_t pictureBudget) {
    ByteReader in(bytes);
    if (!in.Has(4))
        throw EskSkinError("Stream read error");
    out.Version = in.I32();
    // Nothing after the version is touched: a newer layout is reported by the return value, not by
    // an exception.
    if (out.Version > kSkinStreamVersion)
        return false;
    TPictureFinder pictures(in, bytes, pictureBudget);
    out.Picture = pictures.FindFlagged("picture");
    out.InActivePicture = pictures.FindFlagged("inactive picture");
    out.Mask = pictures.FindFlagged("mask");
    // The results are dropped, but the calls move the reader past the pictures and charge them to
    // the budget.
    if (out.Version == 2) {
        pictures.FindFlagged("extra picture");
        pictures.FindFlagged("extra picture");
    }
    if (!in.Has(4))
        throw EskSkinError("Stream read error");
    std::int32_t count = in.I32();
    if (count > kMaxSkinPictures)
        throw EskSkinError("picture count " + std::to_string(count) + " out of range");
    // A negative count passes the check above and reads as no pictures.
    for (std::int32_t i = 0; i < count; ++i)
        out.ActivePictures.push_back(pictures.Find("picture " + std::to_string(i)));
    out.IniText = bytes.subspan(in.Position());
    return true;
}

TPixelImage DecodeSkinPicture(std::span<const std::uint8_t> bmp) {
    TPixelImage picture;
    if (bmp.empty())
        return picture;
    // Each span gets its own reader, so pictures can be decoded in any order.
    ByteReader in(bmp);
    std::string error;
    if (!DecodeBmp(in, picture, error))
        throw EskSkinError(error);  // the layout let through what it should have refused
    return picture;
}

bool ReadSkinStream(std::span<const std::uint8_t> bytes, TskSkinStream& out, std::uint64_t pictureBudget) {
    TskSkinStreamLayout layout;
    const bool read = ReadSkinStreamLayout(bytes, layout, pictureBudget);
    // Set before the early return, so the caller learns which version was refused.
    out.Version = layout.Version;
    if (!read)
        return false;
    out.Picture = DecodeSkinPicture(layout.Picture);
    out.InActivePicture = DecodeSkinPicture(layout.InActivePicture);
    out.Mask = DecodeSkinPicture(layout.Mask);
    // Appends, so `out` should start with no numbered pictures.
    for (std::span<const std::uint8_t> picture : layout.ActivePictures)
        out.ActivePictures.push_back(DecodeSkinPicture(picture));
    out.IniText.assign(layout.IniText.begin(), layout.IniText.end());
    return true;
}

std::uint64_t SkinPictureBudget(std::size_t compressedBytes) {
    constexpr std::uint64_t kBase = std::uint64_t{16} << 20;
    constexpr std::uint64_t kPerCompressedByte = 64;
    // With 1 MiB compressed this gives 16 + 64 = 80 MiB; the 256 MiB cap is reached at 3.75 MiB.
    const std::uint64_t budget = kBase + kPerCompressedByte * compressedBytes;
    return budget < kMaxSkinPictureBytes ? budget : kMaxSkinPictureBytes;
}

std::vector<std::uint8_t> WriteSkinStream(const TskSkinStream& stream) {
    ByteWriter out;
    out.I32(kSkinStreamVersion);
    WriteFlaggedPicture(out, stream.Picture);
    WriteFlaggedPicture(out, stream.InActivePicture);
    WriteFlaggedPicture(out, stream.Mask);
    out.I32(static_cast<std::int32_t>(stream.ActivePictures.size()));
    // Numbered pictures carry no flag byte, matching the unflagged Find on the reading side.
    for (const TPixelImage& p : stream.ActivePictures)
        EncodeBmp(p, out);
    out.Bytes(stream.IniText.data(), stream.IniText.size());
    return out.Take();
}

}  // namespace corvane

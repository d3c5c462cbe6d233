#include "Skin/Engine/Data/SkinStream.h"

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"
#include "Skin/Engine/Data/BmpCodec.h"
#include "Skin/Engine/Data/SkinTypes.h"

namespace corvane {
namespace {

// Reads the pictures of one stream, counting their decoded bytes against the
// stream's budget.
class TPictureReader {
public:
    TPictureReader(ByteReader& in, std::uint64_t budget) : in_(in), budget_(budget), left_(budget) {}

    void Read(TPixelImage& picture, const std::string& what) {
        const std::uint64_t bytes = DecodedBmpBytes(in_);
        if (bytes > left_)
            throw EskSkinError(what + ": the pictures of the skin take more than " + std::to_string(budget_) +
                               " bytes");
        std::string error;
        if (!DecodeBmp(in_, picture, error))
            throw EskSkinError(what + ": " + error);
        left_ -= bytes;
    }

    void ReadFlagged(TPixelImage& picture, const std::string& what) {
        if (!in_.Has(1))
            throw EskSkinError("Stream read error");
        if (in_.U8() == 0)
            Read(picture, what);
    }

private:
    ByteReader& in_;
    const std::uint64_t budget_;
    std::uint64_t left_;
};

void WriteFlaggedPicture(ByteWriter& out, const TPixelImage& picture) {
    out.U8(picture.Empty() ? 1 : 0);
    if (!picture.Empty())
        EncodeBmp(picture, out);
}

}  // namespace

bool ReadSkinStream(std::span<const std::uint8_t> bytes, TskSkinStream& out, std::uint64_t pictureBudget) {
    ByteReader in(bytes);
    if (!in.Has(4))
        throw EskSkinError("Stream read error");
    out.Version = in.I32();
    if (out.Version > kSkinStreamVersion)
        return false;
    TPictureReader pictures(in, pictureBudget);
    pictures.ReadFlagged(out.Picture, "picture");
    pictures.ReadFlagged(out.InActivePicture, "inactive picture");
    pictures.ReadFlagged(out.Mask, "mask");
    if (out.Version == 2) {
        TPixelImage dropped;
        pictures.ReadFlagged(dropped, "extra picture");
        pictures.ReadFlagged(dropped, "extra picture");
    }
    if (!in.Has(4))
        throw EskSkinError("Stream read error");
    std::int32_t count = in.I32();
    if (count > kMaxSkinPictures)
        throw EskSkinError("picture count " + std::to_string(count) + " out of range");
    for (std::int32_t i = 0; i < count; ++i) {
        out.ActivePictures.emplace_back();
        pictures.Read(out.ActivePictures.back(), "picture " + std::to_string(i));
    }
    std::vector<std::uint8_t> rest = in.Bytes(in.Remaining());
    out.IniText.assign(rest.begin(), rest.end());
    return true;
}

std::uint64_t SkinPictureBudget(std::size_t compressedBytes) {
    constexpr std::uint64_t kBase = std::uint64_t{16} << 20;
    constexpr std::uint64_t kPerCompressedByte = 64;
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
    for (const TPixelImage& p : stream.ActivePictures)
        EncodeBmp(p, out);
    out.Bytes(stream.IniText.data(), stream.IniText.size());
    return out.Take();
}

}  // namespace corvane

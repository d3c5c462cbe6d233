#include "Skin/Engine/Data/SkinStream.h"

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"
#include "Skin/Engine/Data/BmpCodec.h"
#include "Skin/Engine/Data/SkinTypes.h"

namespace corvane {
namespace {

void ReadPicture(ByteReader& in, TPixelImage& picture, const char* what) {
    std::string error;
    if (!DecodeBmp(in, picture, error))
        throw EskSkinError(std::string(what) + ": " + error);
}

void ReadFlaggedPicture(ByteReader& in, TPixelImage& picture, const char* what) {
    if (!in.Has(1))
        throw EskSkinError("Stream read error");
    if (in.U8() == 0)
        ReadPicture(in, picture, what);
}

void WriteFlaggedPicture(ByteWriter& out, const TPixelImage& picture) {
    out.U8(picture.Empty() ? 1 : 0);
    if (!picture.Empty())
        EncodeBmp(picture, out);
}

}  // namespace

bool ReadSkinStream(std::span<const std::uint8_t> bytes, TskSkinStream& out) {
    ByteReader in(bytes);
    if (!in.Has(4))
        throw EskSkinError("Stream read error");
    out.Version = in.I32();
    if (out.Version > kSkinStreamVersion)
        return false;
    ReadFlaggedPicture(in, out.Picture, "picture");
    ReadFlaggedPicture(in, out.InActivePicture, "inactive picture");
    ReadFlaggedPicture(in, out.Mask, "mask");
    if (out.Version == 2) {
        TPixelImage dropped;
        ReadFlaggedPicture(in, dropped, "extra picture");
        ReadFlaggedPicture(in, dropped, "extra picture");
    }
    if (!in.Has(4))
        throw EskSkinError("Stream read error");
    std::int32_t count = in.I32();
    if (count > kMaxSkinPictures)
        throw EskSkinError("picture count " + std::to_string(count) + " out of range");
    for (std::int32_t i = 0; i < count; ++i) {
        out.ActivePictures.emplace_back();
        ReadPicture(in, out.ActivePictures.back(), ("picture " + std::to_string(i)).c_str());
    }
    std::vector<std::uint8_t> rest = in.Bytes(in.Remaining());
    out.IniText.assign(rest.begin(), rest.end());
    return true;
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

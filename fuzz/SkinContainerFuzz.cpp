// A ".skn" file from anywhere: the container, its zlib stream, the skin
// stream's pictures and ini, every element description, loaded as the skin
// data component loads it and checked as "skntool check" checks it. Bad input
// is refused with an error, never a crash, and a loaded skin reads back; its
// pictures, decoded when first asked for, are those the whole stream holds.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzCheck.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinCheck.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Data/SkinStream.h"

namespace {

bool SamePicture(const corvane::TPixelImage& a, const corvane::TPixelImage& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.BitsPerPixel() == b.BitsPerPixel() &&
           std::equal(a.Data(), a.Data() + a.ByteSize(), b.Data(), b.Data() + b.ByteSize());
}

// Asked for backwards, so that each picture is decoded after the one behind
// it gave its bytes back.
void CheckPictures(const corvane::TskSkinData& skinData, const corvane::TskCompressedStoredSkin& skin) {
    std::vector<std::uint8_t> bytes;
    skin.DecompressToStream(bytes);
    corvane::TskSkinStream whole;
    FUZZ_CHECK(
        corvane::ReadSkinStream(bytes, whole, corvane::SkinPictureBudget(skin.CompressedStream().size())));
    FUZZ_CHECK(skinData.ActivePictureCount() == whole.ActivePictures.size());
    for (std::size_t i = whole.ActivePictures.size(); i-- > 0;) {
        const corvane::TPixelImage* picture = skinData.ActivePicture(static_cast<std::int32_t>(i));
        FUZZ_CHECK(picture && SamePicture(*picture, whole.ActivePictures[i]));
    }
    FUZZ_CHECK(SamePicture(skinData.Mask(), whole.Mask));
    FUZZ_CHECK(SamePicture(skinData.InActivePicture(), whole.InActivePicture));
    FUZZ_CHECK(SamePicture(skinData.Picture(), whole.Picture));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::TskCompressedStoredSkin skin;
    skin.SetLog([](const std::string&) {});
    if (!skin.LoadFromSknStream(std::span(data, size)).Ok())
        return 0;
    corvane::CheckCompressedSkin(skin);
    corvane::TskSkinData skinData;
    skinData.SetLog([](const std::string&) {});
    try {
        skinData.LoadCompressedStoredSkin(skin);
    } catch (const corvane::EskSkinError&) {
        return 0;
    }
    if (!skinData.Empty())
        CheckPictures(skinData, skin);
    corvane::TskCompressedStoredSkin again;
    FUZZ_CHECK(again.LoadFromSknStream(skin.SaveToSknStream()).Ok());
    FUZZ_CHECK(std::ranges::equal(again.CompressedStream(), skin.CompressedStream()));
    return 0;
}

// A ".skn" file from anywhere: the container, its zlib stream, the skin
// stream's pictures and ini, every element description, loaded as the skin
// data component loads it and checked as "skntool check" checks it. Bad input
// is refused with an error, never a crash, and a loaded skin reads back.

#include <cstdint>
#include <span>

#include "FuzzCheck.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinCheck.h"
#include "Skin/Engine/Data/SkinData.h"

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
    corvane::TskCompressedStoredSkin again;
    FUZZ_CHECK(again.LoadFromSknStream(skin.SaveToSknStream()).Ok());
    FUZZ_CHECK(again.CompressedStream() == skin.CompressedStream());
    return 0;
}

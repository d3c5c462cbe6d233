// The decompressed skin stream from anywhere: its pictures within their
// budget, its ini and the consistency check. A stream that reads is written
// and read again to the same pictures and ini text.

#include <algorithm>
#include <cstdint>
#include <span>

#include "FuzzCheck.h"
#include "Skin/Engine/Data/SkinCheck.h"
#include "Skin/Engine/Data/SkinStream.h"
#include "Skin/Engine/Data/SkinTypes.h"

namespace {

bool SamePicture(const corvane::TPixelImage& a, const corvane::TPixelImage& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.BitsPerPixel() == b.BitsPerPixel() &&
           std::equal(a.Data(), a.Data() + a.ByteSize(), b.Data(), b.Data() + b.ByteSize());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::TskSkinStream stream;
    try {
        if (!corvane::ReadSkinStream(std::span(data, size), stream))
            return 0;
    } catch (const corvane::EskSkinError&) {
        return 0;
    }
    corvane::CheckSkinStream(stream);
    corvane::TskSkinStream back;
    FUZZ_CHECK(corvane::ReadSkinStream(corvane::WriteSkinStream(stream), back));
    FUZZ_CHECK(SamePicture(back.Picture, stream.Picture));
    FUZZ_CHECK(SamePicture(back.InActivePicture, stream.InActivePicture));
    FUZZ_CHECK(SamePicture(back.Mask, stream.Mask));
    FUZZ_CHECK(back.ActivePictures.size() == stream.ActivePictures.size());
    for (std::size_t i = 0; i < back.ActivePictures.size(); ++i)
        FUZZ_CHECK(SamePicture(back.ActivePictures[i], stream.ActivePictures[i]));
    FUZZ_CHECK(back.IniText == stream.IniText);
    return 0;
}

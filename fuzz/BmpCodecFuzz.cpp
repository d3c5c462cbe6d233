// The BMP reader on any bytes: a refused image leaves the picture alone, an
// accepted one takes exactly the bytes its header foretold and writes and
// reads back to the same pixels.

#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "Skin/Engine/Data/BmpCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::ByteReader in(data, size);
    const std::uint64_t foretold = corvane::DecodedBmpBytes(in);
    corvane::TPixelImage image;
    std::string error;
    if (!corvane::DecodeBmp(in, image, error)) {
        FUZZ_CHECK(image.Empty() && !error.empty());
        return 0;
    }
    FUZZ_CHECK(image.ByteSize() == foretold);
    const std::vector<std::uint8_t> written = corvane::EncodeBmp(image);
    corvane::ByteReader again(written);
    corvane::TPixelImage back;
    FUZZ_CHECK(corvane::DecodeBmp(again, back, error));
    FUZZ_CHECK(again.Remaining() == 0);
    FUZZ_CHECK(back.Width() == image.Width() && back.Height() == image.Height());
    FUZZ_CHECK(back.BitsPerPixel() == image.BitsPerPixel());
    FUZZ_CHECK(std::equal(back.Data(), back.Data() + back.ByteSize(), image.Data()));
    return 0;
}

// A page's overflow from any style text: no input reads outside its bytes,
// and the body's own style, read last, decides an axis it names.
// Input: the style sheets, a NUL byte, then the body's style attribute.

#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "Platform/Web/PageOverflow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view sheets = input.substr(0, split);
    const std::string_view body =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const corvane::TPageOverflow overflow = corvane::PageOverflow(sheets, body);
    // A body style ending in one more declaration for both axes wins over everything before it.
    const std::string decided = std::string(body) + ";overflow:hidden";
    FUZZ_CHECK(corvane::PageOverflow(sheets, decided) == (corvane::TPageOverflow{true, true}));
    (void)overflow;
    return 0;
}

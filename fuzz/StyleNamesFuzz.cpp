// A page's style text with its case-free names in lower case: no input
// reads outside its bytes, only capital ASCII letters change, and the
// result is its own lower-case form.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "Platform/Web/LowerCaseStyleNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view sheet(reinterpret_cast<const char*>(data), size);
    const std::string lowered = corvane::LowerCaseStyleNames(sheet);
    FUZZ_CHECK(lowered.size() == sheet.size());
    for (std::size_t i = 0; i < size; ++i) {
        const char c = sheet[i];
        FUZZ_CHECK(lowered[i] == c || (c >= 'A' && c <= 'Z' && lowered[i] == c - 'A' + 'a'));
    }
    FUZZ_CHECK(corvane::LowerCaseStyleNames(lowered) == lowered);
    return 0;
}

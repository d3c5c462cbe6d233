// The stored font texts ("宋体,9,0,0,0,0") from any bytes: what reads,
// written and read again, reads the same from then on.

#include <cstdint>
#include <optional>
#include <string_view>

#include "Client/ClientUI/Chat/FontText.h"
#include "FuzzCheck.h"

namespace {

bool Same(const TFontFields& a, const TFontFields& b) {
    return a.Name == b.Name && a.Size == b.Size && a.Color == b.Color && a.Style == b.Style;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<TFontFields> read = ReadFontText(text);
    if (!read)
        return 0;
    const std::optional<TFontFields> once = ReadFontText(FontFieldsText(*read));
    FUZZ_CHECK(once.has_value());
    const std::optional<TFontFields> twice = ReadFontText(FontFieldsText(*once));
    FUZZ_CHECK(twice.has_value() && Same(*once, *twice));
    return 0;
}

// The site-address table from any bytes: the input is cut into the sixteen
// pieces of a table under the built-in key. No crash; every address is
// empty or no longer than its two deciphered blocks can be.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Utility/HexText.h"
#include "Common/Utility/SiteUrl.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    TSiteUrlData table = BuiltInSiteUrlData();
    std::size_t at = 0;
    for (std::string_view& piece : table.Pieces) {
        const std::size_t end = std::min(input.find('\n', at), input.size());
        piece = at < input.size() ? input.substr(at, end - at) : std::string_view();
        at = end + 1;
    }
    // A block is as long as the modulus; its message is shorter.
    const std::size_t block = table.Modulus.size() / 2;
    for (int index = -1; index <= static_cast<int>(TSiteUrlData::PieceCount); ++index)
        FUZZ_CHECK(GetSiteUrl(index, table).size() <= 2 * block);
    const std::optional<std::string> piece = DecryptHexString(input);
    FUZZ_CHECK(!piece || piece->size() <= block);
    return 0;
}

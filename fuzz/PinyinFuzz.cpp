// The user search's pinyin from any bytes: the first byte picks the flags
// and the length; the result is never longer than asked, and without the
// keep-others flag holds only upper-case letters, digits and the unknown
// mark.

#include <cstdint>
#include <string>
#include <string_view>

#include "Client/ClientUI/Pinyin/IMCode.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const int flags = data[0] & 7;
    const int maxLen = (data[0] >> 3) * 4;
    const std::string_view gbk(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string pinyin = GbkBytesToPinyin(gbk, flags, maxLen);
    FUZZ_CHECK(pinyin.size() <= static_cast<std::size_t>(maxLen));
    if ((flags & kPinyinKeepOthers) == 0)
        for (char c : pinyin)
            FUZZ_CHECK((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '?');
    FUZZ_CHECK(GbkBytesToPinyin(gbk, -1, maxLen).empty());
    // The UTF-8 form of the search gives no more than it was asked for either.
    FUZZ_CHECK(GbkToPinyin(gbk, flags, maxLen).size() <= static_cast<std::size_t>(maxLen) * 3);
    return 0;
}

// The quick and automatic replies of Reply.dat from any file: a list read,
// written back into the same text and read again is the same list, and
// writing one list leaves the other as it was.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Client/ClientUI/RoomParts/ReplyText.h"
#include "FuzzCheck.h"
#include "Platform/Base/IniText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    constexpr std::array<std::string_view, 2> kSections = {"ShortCut", "Auto"};
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        const std::string_view section = kSections[i];
        const std::string_view other = kSections[1 - i];
        corvane::TIniText ini = corvane::TIniText::FromGbk(bytes);
        const auto texts = ReadReplyTexts(ini, section);
        const auto others = ReadReplyTexts(ini, other);
        WriteReplyTexts(ini, section, texts);
        const corvane::TIniText again = corvane::TIniText::FromGbk(ini.ToGbk());
        FUZZ_CHECK(ReadReplyTexts(again, section) == texts);
        FUZZ_CHECK(ReadReplyTexts(again, other) == others);
    }
    return 0;
}

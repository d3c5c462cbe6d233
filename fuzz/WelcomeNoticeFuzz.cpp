// The welcome notice and the room texts' length rules on any text a room
// server may send: decoding never fails, the encoded welcome keeps to its
// 500 bytes with its style whole, and
// every cut keeps to its budget as a prefix of its input. Input: one budget
// byte, then the notice as GBK bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "Client/ClientUI/RoomText/RoomTextRules.h"
#include "FuzzCheck.h"
#include "Platform/Base/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t budget = data[0] * 2u;
    const std::string notice =
        corvane::GbkToUtf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    const std::string cut = roomtext::CutOnBoundary(notice, budget);
    FUZZ_CHECK(corvane::GbkByteLength(cut) <= budget);
    FUZZ_CHECK(notice.compare(0, cut.size(), cut) == 0);

    const roomtext::TWelcome welcome = roomtext::DecodeWelcome(notice);
    const roomtext::TWelcomeStyle style = welcome.Style.value_or(roomtext::TWelcomeStyle{});
    FUZZ_CHECK(style.Rgb <= 0xFFFFFF);
    const std::string encoded = roomtext::EncodeWelcome(welcome.Text, style);
    FUZZ_CHECK(corvane::GbkByteLength(encoded) <= roomtext::NoticeBytes);
    // The style is never what a cut falls on.
    if (!encoded.empty())
        FUZZ_CHECK(roomtext::DecodeWelcome(encoded).Style.has_value());

    const std::string wrapped = "<FONT STYLE=\"font:10pt 宋体; color:#000000\">" + notice + "</FONT>";
    if (const auto fitted =
            roomtext::FitWrapped(roomtext::SystemNoticePrefix, wrapped, roomtext::BroadcastFieldBytes))
        FUZZ_CHECK(corvane::GbkByteLength(*fitted) <= roomtext::BroadcastFieldBytes);
    return 0;
}

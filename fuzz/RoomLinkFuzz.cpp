// "room:" links of the hall page from any text: only room addresses read,
// and a link written back from what was read reads the same again.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Client/ClientUI/RoomOpening/RoomLink.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view address(reinterpret_cast<const char*>(data), size);
    const std::optional<TRoomLink> link = TRoomLink::Parse(address);
    if (!link)
        return 0;
    FUZZ_CHECK(TRoomLink::IsRoomAddress(address));
    std::string written = "room:" + std::to_string(link->RoomId) + ",0," + std::to_string(link->Port) + "," +
                          (link->HasPassword ? "1" : "0");
    if (link->Hidden)
        written += *link->Hidden ? ",1" : ",0";
    const std::optional<TRoomLink> again = TRoomLink::Parse(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->RoomId == link->RoomId && again->Port == link->Port);
    FUZZ_CHECK(again->HasPassword == link->HasPassword && again->Hidden == link->Hidden);
    return 0;
}

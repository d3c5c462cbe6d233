#include "tools/RoomServer/RoomRequest.h"

#include <QtGlobal>
#include <string>

#include "Common/Commands.h"

std::optional<corvane::ByteReader> RequestReader(std::span<const std::uint8_t> packet, std::size_t size) {
    if (packet.size() < size)
        return std::nullopt;
    return corvane::ByteReader(packet);
}

TRequestOrigin ReadStandardOrigin(corvane::ByteReader& r) {
    TRequestOrigin origin;
    origin.Session = r.Seek(20).U32();
    origin.UserId = r.I32();
    return origin;
}

bool IsFrom(const TRequestOrigin& origin, const TRoomMember& member) {
    return origin.UserId == member.Id() && (!origin.Session || *origin.Session == member.Session);
}

void LogDroppedRequest(int connection, std::uint32_t cmd, std::size_t size, const char* why) {
    qWarning("roomserver: connection %d: %s of %zu bytes %s; dropped", connection,
             std::string(CommandName(cmd)).c_str(), size, why);
}

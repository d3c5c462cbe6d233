/*
 * Compares the sender a request names with the member of its link, and logs and refuses requests
 * for the routing.
 */
#include "tools/RoomServer/RoomRequest.h"

#include <QtGlobal>
#include <string>

#include "Common/Commands.h"

bool IsFrom(const TRequestOrigin& origin, const TRoomMember& member) {
    // A layout without a session is judged by the user id alone.
    return origin.UserId == member.Id() && (!origin.Session || *origin.Session == member.Session);
}

void RefuseRequest(TDemoRoomServer& server, TRoomConnection& link, std::uint32_t cmd, std::size_t size,
                   const char* why) {
    qWarning("roomserver: connection %d: %s of %zu bytes %s; dropped", link.Id(),
             std::string(CommandName(cmd)).c_str(), size, why);
    server.Refuse(link, "sent a request the room refuses");
}

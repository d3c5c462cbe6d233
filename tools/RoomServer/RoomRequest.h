#pragma once
// Routing what a client sends the demo room: each request is decoded by its
// message type (Common/Messages), checked to come from the member of its
// link, and handed to its handler. A request that does not decode, comes from
// a link not in the room or names another sender is logged and dropped.

#include <cstdint>
#include <functional>
#include <optional>

#include "Common/Messages/MessageCodec.h"
#include "tools/RoomServer/DemoRoomServer.h"
#include "tools/RoomServer/RoomContext.h"

// The sender a request names: its user id, and its session where the layout
// carries one.
struct TRequestOrigin {
    std::int32_t UserId = 0;
    std::optional<std::uint32_t> Session;
};

// The sender of a request: the standard prefix, or the sender's id (with the
// session where it follows), or the holder of a private microphone who answers.
template <class TMessage>
TRequestOrigin OriginOf(const TMessage& m) {
    if constexpr (requires { m.Prefix; })
        return {m.Prefix.UserId, m.Prefix.Session};
    else if constexpr (requires {
                           m.SenderId;
                           m.Session;
                       })
        return {m.SenderId, m.Session};
    else if constexpr (requires { m.SenderId; })
        return {m.SenderId, std::nullopt};
    else
        return {m.HolderId, std::nullopt};
}

// Whether the request's sender is the member of its link.
bool IsFrom(const TRequestOrigin& origin, const TRoomMember& member);
void RefuseRequest(TDemoRoomServer& server, TRoomConnection& link, std::uint32_t cmd, std::size_t size,
                   const char* why);

// Installs the handler of the message's command: the request decoded and
// checked, with the member who sent it.
template <class TMessage>
void RouteRequest(const TRoomContext& room, std::function<void(TRoomMember&, const TMessage&)> handle) {
    constexpr std::uint32_t cmd = TMessage::Cmd;
    room.Server.Script().Handle(cmd, [room, handle](TRoomConnection& link, const TRoomPacket& p) {
        TRoomMember* member = room.Members.Entered(link.Id());
        if (member == nullptr) {
            RefuseRequest(room.Server, link, cmd, p.bytes.size(), "from a link that is not in the room");
            return;
        }
        const std::optional<TMessage> request = TMessage::Read(p.bytes);
        if (!request) {
            RefuseRequest(room.Server, link, cmd, p.bytes.size(), "short or malformed");
            return;
        }
        if (!IsFrom(OriginOf(*request), *member)) {
            RefuseRequest(room.Server, link, cmd, p.bytes.size(), "naming another sender");
            return;
        }
        handle(*member, *request);
    });
}

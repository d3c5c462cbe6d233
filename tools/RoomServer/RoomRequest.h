#pragma once
// Decoding what a client sends the demo room: who a request says it comes
// from, a reader that refuses a packet shorter than its layout, and routing a
// decoded request to its handler. A request that does not decode, comes from
// a link not in the room or names another sender is logged and dropped.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "Platform/Base/ByteReader.h"
#include "tools/RoomServer/DemoRoomServer.h"
#include "tools/RoomServer/RoomContext.h"

// The sender a request names: its user id, and its session where the layout
// carries one.
struct TRequestOrigin {
    std::int32_t UserId = 0;
    std::optional<std::uint32_t> Session;
};

// A reader over the request; nothing when it is shorter than `size` bytes.
std::optional<corvane::ByteReader> RequestReader(std::span<const std::uint8_t> packet, std::size_t size);
// The standard prefix: the session at 20 and the sender at 24; the reader ends at 28.
TRequestOrigin ReadStandardOrigin(corvane::ByteReader& r);
// Whether the request's sender is the member of its link.
bool IsFrom(const TRequestOrigin& origin, const TRoomMember& member);
void LogDroppedRequest(int connection, std::uint32_t cmd, std::size_t size, const char* why);

// The decoded request when the reader read all of it.
template <class TRequest>
std::optional<TRequest> WhenRead(const corvane::ByteReader& r, TRequest request) {
    if (!r.Ok())
        return std::nullopt;
    return request;
}

template <class TRequest>
using TRequestDecoder = std::optional<TRequest> (*)(std::span<const std::uint8_t> packet);

// Installs the handler of `cmd`: the request decoded and checked, with the member who sent it.
template <class TRequest>
void RouteRequest(const TRoomContext& room, std::uint32_t cmd, TRequestDecoder<TRequest> decode,
                  std::function<void(TRoomMember&, const TRequest&)> handle) {
    room.Server.Script().Handle(
        cmd, [room, cmd, decode, handle](TRoomConnection& link, const TRoomPacket& p) {
            TRoomMember* member = room.Members.Entered(link.Id());
            if (member == nullptr) {
                LogDroppedRequest(link.Id(), cmd, p.bytes.size(), "from a link that is not in the room");
                return;
            }
            const std::optional<TRequest> request = decode(p.bytes);
            if (!request) {
                LogDroppedRequest(link.Id(), cmd, p.bytes.size(), "short or malformed");
                return;
            }
            if (!IsFrom(request->Origin, *member)) {
                LogDroppedRequest(link.Id(), cmd, p.bytes.size(), "naming another sender");
                return;
            }
            handle(*member, *request);
        });
}

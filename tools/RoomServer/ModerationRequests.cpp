/*
 * Decodes the moderation packets into structs. Requests that differ only in an offset or a last
 * field share a helper: ReadManager takes the place of the user id, ReadSeal whether a seal id
 * follows. No rights are checked here; a decoded request only says what the client asked for.
 */
#include "tools/RoomServer/ModerationRequests.h"

namespace {
// The least size follows from the offset, as the 4-byte user id is the last field read: 28 needs
// 32 bytes, 30 needs 34.
std::optional<TManagerRequest> ReadManager(std::span<const std::uint8_t> packet, std::size_t userAt) {
    auto r = RequestReader(packet, userAt + 4);
    if (!r)
        return std::nullopt;
    TManagerRequest q;
    q.Origin = ReadStandardOrigin(*r);
    q.UserId = r->Seek(userAt).I32();
    return WhenRead(*r, q);
}

// Applying a seal carries the seal's id after the target's nickname; clearing does not.
std::optional<TSealRequest> ReadSeal(std::span<const std::uint8_t> packet, std::size_t size, bool withSeal) {
    auto r = RequestReader(packet, size);
    if (!r)
        return std::nullopt;
    TSealRequest q;
    q.Origin.UserId = r->Seek(20).I32();
    q.OwnNick = r->ShortString(31);
    // Room id and session come after the nickname in this layout, so the session cannot be read
    // together with the user id at 20.
    q.RoomId = r->U32();
    q.Origin.Session = r->U32();
    q.UserId = r->I32();
    q.TargetNick = r->ShortString(31);
    // Without a seal SealId keeps its default of -1, which tells a clearing request from one that
    // names a seal.
    if (withSeal)
        q.SealId = r->I32();
    return WhenRead(*r, q);
}
}  // namespace

std::optional<TManagerRequest> TManagerRequest::Decode(std::span<const std::uint8_t> packet) {
    return ReadManager(packet, 28);
}

std::optional<TManagerRequest> TManagerRequest::DecodeRoomManager(std::span<const std::uint8_t> packet) {
    return ReadManager(packet, 30);
}

std::optional<TPunishRequest> TPunishRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 33);
    if (!r)
        return std::nullopt;
    TPunishRequest q;
    q.Origin = ReadStandardOrigin(*r);
    // The kind is a single byte at 28, so the user id starts unaligned at 29 and ends at 33.
    q.Kind = r->U8();
    q.UserId = r->I32();
    return WhenRead(*r, q);
}

std::optional<TBanChatRequest> TBanChatRequest::Decode(std::span<const std::uint8_t> packet) {
    auto r = RequestReader(packet, 41);
    if (!r)
        return std::nullopt;
    TBanChatRequest q;
    // Five 4-byte fields from byte 20 on end at 40, where the one-byte switch lies: 41 in all.
    q.Origin.UserId = r->Seek(20).I32();
    q.Origin.Session = r->U32();
    q.UserId = r->I32();
    q.Kind = r->U32();
    q.DurationMs = r->U32();
    q.On = r->U8();
    return WhenRead(*r, q);
}

std::optional<TSealRequest> TSealRequest::Decode(std::span<const std::uint8_t> packet) {
    return ReadSeal(packet, 106, true);
}

std::optional<TSealRequest> TSealRequest::DecodeClear(std::span<const std::uint8_t> packet) {
    return ReadSeal(packet, 104, false);
}

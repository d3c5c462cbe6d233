/*
 * Turns the moderation messages into packets and back, with a Read and a Write for each struct
 * that must agree byte for byte. The Read methods open a reader for Size bytes, pick the fields by
 * offset and pass the reader with the filled struct to Decoded, which makes the optional result,
 * so no read is checked on its own. The Write methods start behind the 20-byte header, or at 28
 * when StandardWriter has already put the prefix there. Seek takes absolute offsets, and a
 * nickname field fills 32 bytes, so changing a field's width moves whatever follows it up to the
 * next Seek.
 */
#include "Common/Messages/ModerationMessages.h"

using namespace message_codec;

// The standard prefix ends at byte 28, so the kind sits at 28 and the user id, unaligned, at 29 to
// 32, which gives the Size of 33.
std::optional<TPunish> TPunish::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TPunish m;
    m.Prefix = ReadStandardPrefix(r);
    m.Kind = r.U8();
    m.UserId = r.I32();
    return Decoded(r, m);
}

TPacketBytes TPunish::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    w.U8(Kind).I32(UserId);
    return w.Take();
}

std::optional<TPunishAns> TPunishAns::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TPunishAns m;
    // Bytes 20 to 23 are passed over here and left unset by Write; the refusal starts at 24 and
    // the exit flag at 28 is the last byte.
    m.Refusal = r.Seek(24).U32();
    m.ForcedExit = r.U8();
    return Decoded(r, m);
}

TPacketBytes TPunishAns::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.Seek(24).U32(Refusal).U8(ForcedExit);
    return w.Take();
}

std::optional<TUserPunished> TUserPunished::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TUserPunished m;
    m.ActorId = r.Seek(20).I32();
    m.ActorNick = r.ShortString(NickCapacity);
    m.Kind = r.U8();
    m.UserId = r.I32();
    // The user id ends at byte 61, so the seek skips two bytes; the nickname then runs from 63 to
    // the end at 95.
    m.Nickname = r.Seek(63).ShortString(NickCapacity);
    return Decoded(r, m);
}

TPacketBytes TUserPunished::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(ActorId).ShortString(ActorNick, NickCapacity).U8(Kind).I32(UserId);
    w.Seek(63).ShortString(Nickname, NickCapacity);
    return w.Take();
}

template <std::uint32_t Id>
std::optional<TTempManagerRequest<Id>> TTempManagerRequest<Id>::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TTempManagerRequest m;
    m.Prefix = ReadStandardPrefix(r);
    m.UserId = r.I32();
    return Decoded(r, m);
}

template <std::uint32_t Id>
TPacketBytes TTempManagerRequest<Id>::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    w.I32(UserId);
    return w.Take();
}

// The template bodies live in this .cpp, so other sources can link only against the ids
// instantiated here; a new request of this layout needs its own line.
template struct TTempManagerRequest<CMD_ADD_TEMP_MANAGER>;
template struct TTempManagerRequest<CMD_REMOVE_TEMP_MANAGER>;

std::optional<TAddRoomManager> TAddRoomManager::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TAddRoomManager m;
    m.Prefix = ReadStandardPrefix(r);
    // Skips the 16-bit number at 28 that Write puts before the user id. It is not checked or kept,
    // so a packet with another number there still decodes, and writes back as 1.
    m.UserId = r.Seek(30).I32();
    return Decoded(r, m);
}

TPacketBytes TAddRoomManager::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    w.U16(1).I32(UserId);
    return w.Take();
}

template <std::uint32_t Id, std::size_t Shift>
std::optional<TManagerChangeMessage<Id, Shift>> TManagerChangeMessage<Id, Shift>::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TManagerChangeMessage m;
    m.ActorId = r.Seek(20).I32();
    m.ActorNick = r.ShortString(NickCapacity);
    // The actor's nickname ends at 56. With Shift 0 the seek moves nothing; with Shift 2 the user
    // id starts at 58 and the role ends at 96, in step with Size = 94 + Shift.
    m.UserId = r.Seek(56 + Shift).I32();
    m.Nickname = r.ShortString(NickCapacity);
    m.Role = r.U16();
    return Decoded(r, m);
}

template <std::uint32_t Id, std::size_t Shift>
TPacketBytes TManagerChangeMessage<Id, Shift>::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(ActorId).ShortString(ActorNick, NickCapacity);
    w.Seek(56 + Shift).I32(UserId).ShortString(Nickname, NickCapacity).U16(Role);
    return w.Take();
}

// The id and the shift are paired by hand here and in the header's aliases; both places must name
// the same pair, or the alias has no code to link to.
template struct TManagerChangeMessage<CMD_TEMP_MANAGER_ADDED, 0>;
template struct TManagerChangeMessage<CMD_TEMP_MANAGER_REMOVED, 0>;
template struct TManagerChangeMessage<CMD_ROOM_MANAGER_ADDED, 2>;

std::optional<TBanChat> TBanChat::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TBanChat m;
    m.SenderId = r.Seek(20).I32();
    m.Session = r.U32();
    m.UserId = r.I32();
    m.Kind = r.I32();
    m.DurationMs = r.I32();
    m.On = r.U8();
    return Decoded(r, m);
}

TPacketBytes TBanChat::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(SenderId).U32(Session).I32(UserId).I32(Kind).I32(DurationMs).U8(On);
    return w.Take();
}

std::optional<TChatBanMsg> TChatBanMsg::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TChatBanMsg m;
    m.ActorId = r.Seek(20).I32();
    m.ActorNick = r.ShortString(NickCapacity);
    m.UserId = r.I32();
    m.Nickname = r.ShortString(NickCapacity);
    m.BanKind = r.I32();
    // The ban kind ends at 96, and four bytes are skipped before the flag at 100, the last byte of
    // the packet.
    m.Banned = r.Seek(100).U8();
    return Decoded(r, m);
}

TPacketBytes TChatBanMsg::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(ActorId).ShortString(ActorNick, NickCapacity).I32(UserId).ShortString(Nickname, NickCapacity);
    w.I32(BanKind);
    w.Seek(100).U8(Banned);
    return w.Take();
}

template <std::uint32_t Id, bool WithSeal>
std::optional<TSealRequestMessage<Id, WithSeal>> TSealRequestMessage<Id, WithSeal>::Read(TPacketView packet) {
    // Sender, nickname, room, session, target and target nickname follow each other without gaps
    // from 20 to 100. A seal id takes 100 to 103, while Size is 106 with it and 104 without, so
    // the packet is longer than its fields in both forms.
    corvane::ByteReader r = Reader(packet, Size);
    TSealRequestMessage m;
    m.SenderId = r.Seek(20).I32();
    m.OwnNick = r.ShortString(NickCapacity);
    m.RoomId = r.U32();
    m.Session = r.U32();
    m.UserId = r.I32();
    m.TargetNick = r.ShortString(NickCapacity);
    // When clearing, SealId keeps its default 0, since no such field is read.
    if constexpr (WithSeal)
        m.SealId = r.I32();
    return Decoded(r, m);
}

template <std::uint32_t Id, bool WithSeal>
TPacketBytes TSealRequestMessage<Id, WithSeal>::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(SenderId).ShortString(OwnNick, NickCapacity).U32(RoomId).U32(Session);
    w.I32(UserId).ShortString(TargetNick, NickCapacity);
    // A SealId set on a clearing request is dropped here, so such a message does not compare equal
    // after a round trip.
    if constexpr (WithSeal)
        w.I32(SealId);
    return w.Take();
}

template struct TSealRequestMessage<CMD_SEAL_USER, true>;
template struct TSealRequestMessage<CMD_CLEAR_SEAL, false>;

template <std::uint32_t Id>
std::optional<TSealChangeMessage<Id>> TSealChangeMessage<Id>::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TSealChangeMessage m;
    m.ActorId = r.Seek(20).I32();
    m.ActorNick = r.ShortString(NickCapacity);
    // Two gaps break this layout: 56 to 59 before the user id, and 96 to 97 between the nickname
    // and the seal id. Write must seek over the same ones.
    m.UserId = r.Seek(60).I32();
    m.Nickname = r.ShortString(NickCapacity);
    m.SealId = r.Seek(98).I32();
    return Decoded(r, m);
}

template <std::uint32_t Id>
TPacketBytes TSealChangeMessage<Id>::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(ActorId).ShortString(ActorNick, NickCapacity);
    w.Seek(60).I32(UserId).ShortString(Nickname, NickCapacity);
    w.Seek(98).I32(SealId);
    return w.Take();
}

template struct TSealChangeMessage<CMD_SEAL_APPLIED>;
template struct TSealChangeMessage<CMD_SEAL_CLEARED>;

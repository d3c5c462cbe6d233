/*
 * Converts the microphone and video messages between structs and packets. Requests that carry the
 * standard prefix go through ReadStandardPrefix and StandardWriter and have their body at 28; the
 * others use the plain header from Writer and place their fields from 20 on. Fields are read in
 * wire order, because each read moves the reader on, and a Seek marks a gap or a fixed position. A
 * failed read shows up at the end, when Decoded returns nothing. The two template messages serve
 * several command ids with one layout each and are instantiated here.
 */
#include "Common/Messages/MicMessages.h"

using namespace message_codec;

std::optional<TTakeMic> TTakeMic::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TTakeMic m;
    m.Prefix = ReadStandardPrefix(r);
    m.Mode = r.I16();
    return Decoded(r, m);
}

TPacketBytes TTakeMic::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    w.I16(Mode);
    return w.Take();
}

std::optional<TReleaseMic> TReleaseMic::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TReleaseMic m;
    m.Prefix = ReadStandardPrefix(r);
    return Decoded(r, m);
}

TPacketBytes TReleaseMic::Write() const {
    return StandardWriter(Cmd, Size, Prefix).Take();
}

std::optional<TInviteToMic> TInviteToMic::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TInviteToMic m;
    m.Prefix = ReadStandardPrefix(r);
    m.OwnNick = r.ShortString(NickCapacity);
    // The body's own user, at 60 after the 32-byte nick field; the sender is in Prefix.UserId.
    m.UserId = r.I32();
    m.MicKind = r.I16();
    return Decoded(r, m);
}

TPacketBytes TInviteToMic::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    w.ShortString(OwnNick, NickCapacity).I32(UserId).I16(MicKind);
    return w.Take();
}

std::optional<TCancelUserMic> TCancelUserMic::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TCancelUserMic m;
    m.Prefix = ReadStandardPrefix(r);
    m.OwnNick = r.ShortString(NickCapacity);
    // Same offsets as in TInviteToMic, but the packet ends after this id, with no kind behind it.
    m.UserId = r.I32();
    return Decoded(r, m);
}

TPacketBytes TCancelUserMic::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    w.ShortString(OwnNick, NickCapacity).I32(UserId);
    return w.Take();
}

std::optional<TRequestVideo> TRequestVideo::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TRequestVideo m;
    m.Prefix = ReadStandardPrefix(r);
    // The body does not start right at 28: four bytes are skipped before the nick, which puts
    // HolderId at 32 + 32 = 64.
    m.OwnNick = r.Seek(32).ShortString(NickCapacity);
    m.HolderId = r.I32();
    return Decoded(r, m);
}

TPacketBytes TRequestVideo::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    // Without the Seek the nick would land at 28; the skipped bytes stay zero.
    w.Seek(32).ShortString(OwnNick, NickCapacity).I32(HolderId);
    return w.Take();
}

std::optional<TRequestVideoIn> TRequestVideoIn::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TRequestVideoIn m;
    // Bytes 20 to 23 are not read, and Write leaves them zero.
    m.RequesterId = r.Seek(24).U32();
    m.Role = r.I16();
    m.Level = r.I16();
    m.Nickname = r.ShortString(NickCapacity);
    return Decoded(r, m);
}

TPacketBytes TRequestVideoIn::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.Seek(24).U32(RequesterId).I16(Role).I16(Level).ShortString(Nickname, NickCapacity);
    return w.Take();
}

std::optional<TAnswerVideo> TAnswerVideo::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TAnswerVideo m;
    // There is no standard prefix here: offset 20 holds the holder's id, where a prefixed request
    // has its session.
    m.HolderId = r.Seek(20).I32();
    m.Nickname = r.ShortString(NickCapacity);
    m.TargetId = r.I32();
    // The nick field ends at 56 and TargetId at 60, so from here the fields stand at 60, 62, 66,
    // 70 and 72, with no padding to align the 32-bit addresses.
    m.MicKind = r.U16();
    m.MediaIp1 = r.U32();
    m.MediaIp2 = r.U32();
    m.MediaPort = r.U16();
    m.Agree = r.U8();
    return Decoded(r, m);
}

TPacketBytes TAnswerVideo::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(HolderId).ShortString(Nickname, NickCapacity).I32(TargetId).U16(MicKind);
    w.U32(MediaIp1).U32(MediaIp2).U16(MediaPort).U8(Agree);
    return w.Take();
}

std::optional<TCloseVideo> TCloseVideo::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TCloseVideo m;
    // Both ids follow the header directly, at 20 and 24, again without a session before them.
    m.SenderId = r.Seek(20).I32();
    m.HolderId = r.I32();
    return Decoded(r, m);
}

TPacketBytes TCloseVideo::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(SenderId).I32(HolderId);
    return w.Take();
}

std::optional<TCloseVideoIn> TCloseVideoIn::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TCloseVideoIn m;
    m.ViewerId = r.Seek(20).U32();
    return Decoded(r, m);
}

TPacketBytes TCloseVideoIn::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(ViewerId);
    return w.Take();
}

std::optional<TCutPersonMic> TCutPersonMic::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TCutPersonMic m;
    // The sender stands at 20 instead of the 24 of a prefixed request, so ReadStandardPrefix would
    // misread this packet.
    m.SenderId = r.Seek(20).I32();
    m.OwnNick = r.ShortString(NickCapacity);
    m.ViewerId = r.I32();
    return Decoded(r, m);
}

TPacketBytes TCutPersonMic::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(SenderId).ShortString(OwnNick, NickCapacity).I32(ViewerId);
    return w.Take();
}

std::optional<TCutPersonMicIn> TCutPersonMicIn::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TCutPersonMicIn m;
    m.HolderId = r.Seek(20).U32();
    m.Nickname = r.ShortString(NickCapacity);
    return Decoded(r, m);
}

TPacketBytes TCutPersonMicIn::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(HolderId).ShortString(Nickname, NickCapacity);
    return w.Take();
}

template <std::uint32_t Id>
std::optional<TMicListMessage<Id>> TMicListMessage<Id>::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TMicListMessage m;
    m.Count = r.Seek(28).I32();
    // The list starts after the fixed part, so Remaining below counts the bytes of the entries
    // alone.
    r.Seek(Size);
    // A zero or negative count is no error: the message comes back with that Count and an empty
    // list. A failed reader also leaves here, and Decoded then returns nothing.
    if (!r.Ok() || m.Count <= 0)
        return Decoded(r, m);
    // The count must fit the packet before anything of the list is kept.
    if (r.Remaining() / TMicInfo::Size < static_cast<std::size_t>(m.Count))
        return std::nullopt;
    // Count is positive here, so the cast cannot wrap, and the check above limits the reservation
    // to what the packet can hold. That check divides rather than multiplies, so a huge count
    // cannot overflow it: with bytes for two and a half entries the quotient is 2, and a count of
    // 3 is refused.
    m.Mics.reserve(static_cast<std::size_t>(m.Count));
    for (std::int32_t i = 0; i < m.Count; ++i)
        m.Mics.push_back(TMicInfo::Read(r));
    return Decoded(r, m);
}

template <std::uint32_t Id>
TPacketBytes TMicListMessage<Id>::Write() const {
    // The buffer is sized by Mics, while the count written below is the Count field as it stands.
    // The caller must keep the two equal: with a larger Count Read refuses the packet, with a
    // smaller one it drops the last entries.
    corvane::ByteWriter w = Writer(Cmd, Size + Mics.size() * TMicInfo::Size);
    w.Seek(28).I32(Count);
    // The entries follow the count directly, at 32, so Size has to be 32 for Read to find the
    // first one.
    for (const TMicInfo& mic : Mics)
        mic.Write(w);
    return w.Take();
}

// The bodies above are in a source file, so other files can link just the ids instantiated here. A
// new list command needs its own line, placed after the definitions.
template struct TMicListMessage<CMD_MIC_LIST>;
template struct TMicListMessage<CMD_MIC_LIST_UPDATE>;

std::optional<TMicUpdate> TMicUpdate::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TMicUpdate m;
    // Bytes 20 to 55 are not read, and Write leaves them zero.
    m.UserId = r.Seek(56).U32();
    m.Nickname = r.ShortString(NickCapacity);
    m.MicKind = r.Seek(92).U16();
    m.MediaIp1 = r.U32();
    m.MediaIp2 = r.U32();
    m.MediaPort = r.U16();
    return Decoded(r, m);
}

TPacketBytes TMicUpdate::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.Seek(56).U32(UserId).ShortString(Nickname, NickCapacity);
    w.Seek(92).U16(MicKind).U32(MediaIp1).U32(MediaIp2).U16(MediaPort);
    return w.Take();
}

std::optional<TMicTaken> TMicTaken::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TMicTaken m;
    m.ActorId = r.Seek(20).I32();
    m.ActorNick = r.ShortString(NickCapacity);
    // The first nick field fills 24 to 55, so the second user starts right behind it, at 56.
    m.UserId = r.Seek(56).I32();
    m.Nickname = r.ShortString(NickCapacity);
    // The second nick field ends at 92; two bytes are skipped before the kinds. OldKind is read as
    // signed but NewKind as unsigned, so the same bits can give different numbers: 0xFFFF is -1 in
    // one and 65535 in the other.
    m.OldKind = r.Seek(94).I16();
    m.NewKind = r.U16();
    m.MicIndex = r.U16();
    m.MediaIp1 = r.U32();
    m.MediaIp2 = r.U32();
    m.MediaPort = r.U16();
    return Decoded(r, m);
}

TPacketBytes TMicTaken::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(ActorId).ShortString(ActorNick, NickCapacity);
    w.Seek(56).I32(UserId).ShortString(Nickname, NickCapacity);
    w.Seek(94).I16(OldKind).U16(NewKind).U16(MicIndex).U32(MediaIp1).U32(MediaIp2).U16(MediaPort);
    return w.Take();
}

std::optional<TMicReleased> TMicReleased::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TMicReleased m;
    m.ActorId = r.Seek(20).I32();
    m.ActorNick = r.ShortString(NickCapacity);
    m.UserId = r.Seek(56).I32();
    m.Nickname = r.ShortString(NickCapacity);
    // Unlike in TMicTaken there is no gap after the second nick: the index stands at 92 and the
    // reason at 94.
    m.MicIndex = r.Seek(92).U16();
    m.Reason = r.I16();
    return Decoded(r, m);
}

TPacketBytes TMicReleased::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(ActorId).ShortString(ActorNick, NickCapacity);
    w.Seek(56).I32(UserId).ShortString(Nickname, NickCapacity);
    w.Seek(92).U16(MicIndex).I16(Reason);
    return w.Take();
}

template <std::uint32_t Id>
std::optional<TMicRefusalMessage<Id>> TMicRefusalMessage<Id>::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TMicRefusalMessage m;
    // The code stands at 24, not right after the header; bytes 20 to 23 are ignored.
    m.Code = r.Seek(24).U32();
    return Decoded(r, m);
}

template <std::uint32_t Id>
TPacketBytes TMicRefusalMessage<Id>::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.Seek(24).U32(Code);
    return w.Take();
}

// As with the lists, a further refusal id needs an instantiation here to link.
template struct TMicRefusalMessage<CMD_TAKE_MIC_ANS>;
template struct TMicRefusalMessage<CMD_INVITE_TO_MIC_ANS>;

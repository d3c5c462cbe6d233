/*
 * Turns the packets of entering and staying in a room into structs and back. A Read opens a reader
 * on the packet, jumps with Seek to fixed offsets and hands reader and struct to Decoded, so a
 * packet that ends too soon gives no value instead of a half-filled message. Write puts the same
 * fields at the same offsets, so the two have to change together, along with Size. Nested records
 * handle their own bytes and need only a reader or writer placed at their start. The login answer
 * and the session info may stop early, depending on a field read on the way.
 */
#include "Common/Messages/RoomEntryMessages.h"

using namespace message_codec;

std::optional<TKeepalive> TKeepalive::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TKeepalive m;
    m.Prefix = ReadStandardPrefix(r);
    return Decoded(r, m);
}

TPacketBytes TKeepalive::Write() const {
    return StandardWriter(Cmd, Size, Prefix).Take();
}

std::optional<TRoomLogin> TRoomLogin::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TRoomLogin m;
    m.UserId = r.Seek(24).I32();
    m.PasswordDigest = r.ShortString(DigestCapacity);
    m.MacAddress = r.ShortString(18);
    // The address takes a length byte and 18 characters, 62 to 81; the seek skips the four bytes
    // before the room id.
    m.RoomId = r.Seek(85).I32();
    m.RoomPassword = r.ShortString(DigestCapacity);
    m.VideoDeviceFlag = r.U8();
    m.Hidden = r.U8();
    return Decoded(r, m);
}

TPacketBytes TRoomLogin::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.Seek(24).I32(UserId).ShortString(PasswordDigest, DigestCapacity).ShortString(MacAddress, 18);
    w.Seek(85).I32(RoomId).ShortString(RoomPassword, DigestCapacity).U8(VideoDeviceFlag).U8(Hidden);
    return w.Take();
}

std::optional<TRoomLoginAns> TRoomLoginAns::Read(TPacketView packet) {
    // Opened without the Size check, because a refusal may be shorter than the 435 bytes of an
    // acceptance.
    corvane::ByteReader r(packet);
    TRoomLoginAns m;
    m.Session = r.Seek(20).U32();
    m.Error = r.Seek(28).ShortString(ErrorCapacity);
    if (!r.Ok() || !m.Error.empty())
        return Decoded(r, m);
    // With an empty error the full length is required; failing the reader here makes Decoded
    // reject the packet.
    if (packet.size() < Size)
        r.Fail();
    m.RoomInfo = TRoomInfo::Read(r.Seek(131));
    m.Myself = TMyselfInfo::Read(r.Seek(267));
    return Decoded(r, m);
}

TPacketBytes TRoomLoginAns::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    // The writer stands just behind the 20-byte header, so the session lands at offset 20, where
    // Read seeks it.
    w.U32(Session);
    w.Seek(28).ShortString(Error, ErrorCapacity);
    RoomInfo.Write(w.Seek(131));
    Myself.Write(w.Seek(267));
    return w.Take();
}

std::optional<TEnterRoom> TEnterRoom::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TEnterRoom m;
    m.Prefix = ReadStandardPrefix(r);
    m.EnterKey = r.ShortString(DigestCapacity);
    return Decoded(r, m);
}

TPacketBytes TEnterRoom::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    w.ShortString(EnterKey, DigestCapacity);
    return w.Take();
}

std::optional<TLeaveRoom> TLeaveRoom::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TLeaveRoom m;
    m.Prefix = ReadStandardPrefix(r);
    m.RoomId = r.U32();
    return Decoded(r, m);
}

TPacketBytes TLeaveRoom::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    w.U32(RoomId);
    return w.Take();
}

std::optional<TSessionInfo> TSessionInfo::Read(TPacketView packet) {
    corvane::ByteReader r(packet);
    TSessionInfo m;
    m.Session = ReadHeaderSession(r);
    m.Role = r.Seek(32).U16();
    m.History = r.I32();
    // Without history the message may end at 38 (32 + 2 + 4), and the three records keep their
    // defaults.
    if (!r.Ok() || m.History <= 0)
        return Decoded(r, m);
    // The records lie back to back: 38 + 153 = 191, 191 + 84 = 275, 275 + 88 = 363, which is Size.
    // A changed record size moves the offsets after it.
    m.Gift = TGiftShowRecord::Read(r.Seek(38));
    m.Castle = TCastleRecord::Read(r.Seek(191));
    m.Cheque = TChequeRecord::Read(r.Seek(275));
    return Decoded(r, m);
}

TPacketBytes TSessionInfo::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size, Session);
    w.Seek(32).U16(Role).I32(History);
    Gift.Write(w.Seek(38));
    Castle.Write(w.Seek(191));
    Cheque.Write(w.Seek(275));
    return w.Take();
}

std::optional<TUserEnter> TUserEnter::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TUserEnter m;
    m.User = TRoomUserInfo::Read(r.Seek(28));
    return Decoded(r, m);
}

TPacketBytes TUserEnter::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    User.Write(w.Seek(28));
    return w.Take();
}

std::optional<TUserList> TUserList::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TUserList m;
    m.Count = r.Seek(28).I32();
    r.Seek(Size);
    if (!r.Ok() || m.Count <= 0)
        return Decoded(r, m);
    // The count must fit the packet before anything of the list is kept.
    if (r.Remaining() / TRoomUserInfo::Size < static_cast<std::size_t>(m.Count))
        return std::nullopt;
    // The check above divides instead of multiplying, so a huge count cannot overflow, and this
    // reserve stays within what the packet can hold. With room for 3 users, a count of 4 has
    // already been refused.
    m.Users.reserve(static_cast<std::size_t>(m.Count));
    for (std::int32_t i = 0; i < m.Count; ++i)
        m.Users.push_back(TRoomUserInfo::Read(r));
    return Decoded(r, m);
}

TPacketBytes TUserList::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size + Users.size() * TRoomUserInfo::Size);
    // Count goes out as stored, not taken from Users, so the caller keeps it equal to the number
    // of users.
    w.Seek(28).I32(Count);
    for (const TRoomUserInfo& user : Users)
        user.Write(w);
    return w.Take();
}

std::optional<TUserLeave> TUserLeave::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TUserLeave m;
    m.UserId = r.Seek(20).U32();
    m.Nickname = r.Seek(30).ShortString(NickCapacity);
    return Decoded(r, m);
}

TPacketBytes TUserLeave::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(UserId);
    w.Seek(30).ShortString(Nickname, NickCapacity);
    return w.Take();
}

std::optional<TRoomNoticeMsg> TRoomNoticeMsg::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TRoomNoticeMsg m;
    m.Index = r.Seek(28).U16();
    // Size covers the index and the text's four-byte length (28 + 2 + 4 = 34); the text itself
    // comes on top.
    m.Text = r.CountedText();
    return Decoded(r, m);
}

TPacketBytes TRoomNoticeMsg::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.Seek(28).U16(Index).CountedText(Text);
    return w.Take();
}

std::optional<TUserRenamed> TUserRenamed::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TUserRenamed m;
    m.UserId = r.Seek(20).U32();
    m.Nickname = r.ShortString(NickCapacity);
    m.FaceIndex = r.Seek(56).U16();
    return Decoded(r, m);
}

TPacketBytes TUserRenamed::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(UserId).ShortString(Nickname, NickCapacity);
    w.Seek(56).U16(FaceIndex);
    return w.Take();
}

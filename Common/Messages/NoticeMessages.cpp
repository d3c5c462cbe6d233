/*
 * Turns notices, horns, profile and room changes, favourites, user queries and castle changes into
 * packets and back. The Read and Write of a struct mirror each other: what one takes from an
 * offset the other puts there, with Seek jumping over bytes that neither keeps. Fixed fields come
 * first and a text of varying length last, because the offset of anything behind it would depend
 * on the text. Room and castle records are handed the same reader or writer and code themselves
 * from its current position. Decoded closes every Read and makes the optional result, so the
 * fields are read without checks in between.
 */
#include "Common/Messages/NoticeMessages.h"

#include <algorithm>

using namespace message_codec;

std::optional<TTempNotice> TTempNotice::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TTempNotice m;
    m.Prefix = ReadStandardPrefix(r);
    // The prefix ends at 28, so four bytes are skipped. The nickname fills 32 to 63 and the
    // counted text starts at 64.
    m.OwnNick = r.Seek(32).ShortString(NickCapacity);
    m.Text = r.CountedText();
    return Decoded(r, m);
}

TPacketBytes TTempNotice::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    w.Seek(32).ShortString(OwnNick, NickCapacity).CountedText(Text);
    return w.Take();
}

std::optional<TTempNoticeMsg> TTempNoticeMsg::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TTempNoticeMsg m;
    m.AuthorId = r.Seek(20).U32();
    // The author id ends at 24; the four bytes before the name are neither read nor set by Write.
    m.Author = r.Seek(28).ShortString(NickCapacity);
    m.Text = r.CountedText();
    return Decoded(r, m);
}

TPacketBytes TTempNoticeMsg::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(AuthorId);
    w.Seek(28).ShortString(Author, NickCapacity).CountedText(Text);
    return w.Take();
}

std::optional<TSystemNotice> TSystemNotice::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TSystemNotice m;
    // The session in the header and the one in the body are separate fields and need not match, so
    // both are kept and written back. Reading the header session leaves the reader at the body,
    // which is why no seek to 20 follows.
    m.HeaderSession = ReadHeaderSession(r);
    m.SenderId = r.I32();
    m.RoomId = r.U32();
    m.Session = r.U32();
    m.Text = r.ShortString(BroadcastTextCapacity);
    return Decoded(r, m);
}

TPacketBytes TSystemNotice::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size, HeaderSession);
    w.I32(SenderId).U32(RoomId).U32(Session).ShortString(Text, BroadcastTextCapacity);
    return w.Take();
}

std::optional<TSystemNoticeMsg> TSystemNoticeMsg::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TSystemNoticeMsg m;
    // The text is read as the trailing field, with no capacity given, while Write lays it out with
    // BroadcastTextCapacity.
    m.Text = TrailingShortString(r.Seek(28));
    return Decoded(r, m);
}

TPacketBytes TSystemNoticeMsg::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.Seek(28).ShortString(Text, BroadcastTextCapacity);
    return w.Take();
}

std::optional<TSystemNoticeEx> TSystemNoticeEx::Read(TPacketView packet) {
    // Asks only for the header's length, not Size as the other messages do, so that a packet with
    // a shorter text than Write produces can still be read.
    corvane::ByteReader r = Reader(packet, TMsgHeader::Size);
    TSystemNoticeEx m;
    r.Seek(20);
    // Takes what is left but never more than TextBytes: a packet that ends after the header gives
    // a length of 0, and a longer one is cut off at TextBytes.
    m.Text = r.FixedText(std::min(TextBytes, r.Remaining()));
    return Decoded(r, m);
}

TPacketBytes TSystemNoticeEx::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    // Writes the full TextBytes field whatever the text's length, so the short form that Read
    // accepts is never produced here.
    w.FixedText(Text, TextBytes);
    return w.Take();
}

std::optional<THorn> THorn::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    THorn m;
    m.HeaderSession = ReadHeaderSession(r);
    m.SenderId = r.I32();
    m.RoomId = r.U32();
    m.Session = r.U32();
    // The session ends at 32, and the bytes up to 40 are skipped, among them the number Write puts
    // at 38.
    m.Kind = r.Seek(40).U16();
    m.OwnNick = r.ShortString(NickCapacity);
    m.Text = r.ShortString(BroadcastTextCapacity);
    return Decoded(r, m);
}

TPacketBytes THorn::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size, HeaderSession);
    w.I32(SenderId).U32(RoomId).U32(Session);
    // The 1 at 38 is constant and has no member, so a horn that is read and written again carries
    // 1 there whatever it held before. The kind follows at 40 and the nickname at 42.
    w.Seek(38).U16(1).U16(Kind).ShortString(OwnNick, NickCapacity).ShortString(Text, BroadcastTextCapacity);
    return w.Take();
}

// The fields run without gaps: user 20, room 24, nickname 28, role 60, level 62, seal 64, platform
// 68, kind 70, and the text from 72. Widening one shifts all those behind it, in Read and Write
// alike.
std::optional<THornMsg> THornMsg::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    THornMsg m;
    m.UserId = r.Seek(20).I32();
    m.RoomId = r.U32();
    m.Nickname = r.ShortString(NickCapacity);
    m.Role = r.U16();
    m.Level = r.U16();
    m.SealId = r.I32();
    m.Platform = r.U16();
    m.Kind = r.U16();
    m.Text = TrailingShortString(r);
    return Decoded(r, m);
}

TPacketBytes THornMsg::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(UserId).U32(RoomId).ShortString(Nickname, NickCapacity);
    w.U16(Role).U16(Level).I32(SealId).U16(Platform).U16(Kind).ShortString(Text, BroadcastTextCapacity);
    return w.Take();
}

std::optional<TRoomBroadcast> TRoomBroadcast::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TRoomBroadcast m;
    m.RoomId = r.Seek(20).U32();
    return Decoded(r, m);
}

TPacketBytes TRoomBroadcast::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(RoomId);
    return w.Take();
}

std::optional<TModifyInfo> TModifyInfo::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TModifyInfo m;
    m.Prefix = ReadStandardPrefix(r);
    // The two digests share one capacity and differ only by their order around the nickname;
    // swapping them in just one of the methods would still decode, with the old and new password
    // digests exchanged.
    m.PasswordDigest = r.ShortString(DigestCapacity);
    m.Nickname = r.ShortString(NickCapacity);
    m.NewPasswordDigest = r.ShortString(DigestCapacity);
    m.FaceIndex = r.U16();
    return Decoded(r, m);
}

TPacketBytes TModifyInfo::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    w.ShortString(PasswordDigest, DigestCapacity).ShortString(Nickname, NickCapacity);
    w.ShortString(NewPasswordDigest, DigestCapacity).U16(FaceIndex);
    return w.Take();
}

std::optional<TModifyInfoAns> TModifyInfoAns::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TModifyInfoAns m;
    // Four bytes after the header are skipped before the text, and Write leaves the same gap.
    m.Text = TrailingShortString(r.Seek(24));
    return Decoded(r, m);
}

TPacketBytes TModifyInfoAns::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.Seek(24).ShortString(Text, TextCapacity);
    return w.Take();
}

std::optional<TAddFavorite> TAddFavorite::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TAddFavorite m;
    m.SenderId = r.Seek(20).I32();
    m.RoomId = r.U32();
    return Decoded(r, m);
}

TPacketBytes TAddFavorite::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(SenderId).U32(RoomId);
    return w.Take();
}

std::optional<TAddFavoriteAns> TAddFavoriteAns::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TAddFavoriteAns m;
    m.UserId = r.Seek(20).I32();
    return Decoded(r, m);
}

TPacketBytes TAddFavoriteAns::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(UserId);
    return w.Take();
}

std::optional<TSaveRoomInfo> TSaveRoomInfo::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TSaveRoomInfo m;
    m.Prefix = ReadStandardPrefix(r);
    // The record reads itself from byte 28, right behind the prefix, and its layout is shared with
    // TRoomInfoChanged, where it starts at 20. A change to the record therefore alters both
    // messages.
    m.RoomInfo = TRoomInfo::Read(r);
    return Decoded(r, m);
}

TPacketBytes TSaveRoomInfo::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    RoomInfo.Write(w);
    return w.Take();
}

std::optional<TSaveRoomNotice> TSaveRoomNotice::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TSaveRoomNotice m;
    m.Prefix = ReadStandardPrefix(r);
    // Four bytes after the prefix are skipped; the index takes 32 and 33 and the counted text
    // begins at 34.
    m.Index = r.Seek(32).U16();
    m.Text = r.CountedText();
    return Decoded(r, m);
}

TPacketBytes TSaveRoomNotice::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    w.Seek(32).U16(Index).CountedText(Text);
    return w.Take();
}

std::optional<TRoomInfoChanged> TRoomInfoChanged::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TRoomInfoChanged m;
    m.RoomInfo = TRoomInfo::Read(r.Seek(20));
    return Decoded(r, m);
}

TPacketBytes TRoomInfoChanged::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    RoomInfo.Write(w);
    return w.Take();
}

std::optional<TQueryUserInfo> TQueryUserInfo::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TQueryUserInfo m;
    // The room comes before the sender here, unlike in TAddFavorite and TSystemNotice, where the
    // sender is first. Both are 32 bits wide, so a mix-up would decode without an error.
    m.RoomId = r.Seek(20).U32();
    m.SenderId = r.I32();
    m.Session = r.U32();
    m.UserId = r.I32();
    return Decoded(r, m);
}

TPacketBytes TQueryUserInfo::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(RoomId).I32(SenderId).U32(Session).I32(UserId);
    return w.Take();
}

std::optional<TQueryUserInfoAns> TQueryUserInfoAns::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TQueryUserInfoAns m;
    m.Code = r.Seek(20).U32();
    m.UserId = r.I32();
    m.GiftScore = r.I32();
    m.Gold = r.I32();
    // The address is carried as a plain 32-bit number at 36 and is not turned into text here.
    m.Address = r.U32();
    return Decoded(r, m);
}

TPacketBytes TQueryUserInfoAns::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(Code).I32(UserId).I32(GiftScore).I32(Gold).U32(Address);
    return w.Take();
}

std::optional<TQueryUserIp> TQueryUserIp::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TQueryUserIp m;
    // The session comes first in this request, ahead of the sender, whereas TQueryUserInfo puts it
    // after the sender.
    m.Session = r.Seek(20).U32();
    m.SenderId = r.I32();
    m.UserId = r.I32();
    return Decoded(r, m);
}

TPacketBytes TQueryUserIp::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(Session).I32(SenderId).I32(UserId);
    return w.Take();
}

std::optional<TQueryUserIpAns> TQueryUserIpAns::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TQueryUserIpAns m;
    m.Code = r.Seek(20).U32();
    m.RequesterId = r.I32();
    m.UserId = r.I32();
    m.Address = r.U32();
    // The four numbers before it end at 36, where the location text starts. Write gives it
    // LocationCapacity.
    m.Location = TrailingShortString(r);
    return Decoded(r, m);
}

TPacketBytes TQueryUserIpAns::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(Code).I32(RequesterId).I32(UserId).U32(Address).ShortString(Location, LocationCapacity);
    return w.Take();
}

std::optional<TCastleChanged> TCastleChanged::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TCastleChanged m;
    // Eight bytes are skipped before the flag at 28, and one more at 29, so the castle record
    // starts at 30. Write seeks to the same two offsets, as the record relies on the position it
    // is handed.
    m.NoRoles = r.Seek(28).U8();
    m.Castle = TCastleRecord::Read(r.Seek(30));
    return Decoded(r, m);
}

TPacketBytes TCastleChanged::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.Seek(28).U8(NoRoles);
    Castle.Write(w.Seek(30));
    return w.Take();
}

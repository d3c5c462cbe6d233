/*
 * Encodes and decodes the packets for gifts, cheques, score exchange and the answers that carry
 * new balances. Read and Write of a message must agree on order, widths and seek offsets; a Seek
 * stands where the layout has bytes that no field covers. Commands that share a layout share a
 * template, whose bodies are here and are instantiated for the ids in use. TGiftBroadcast and
 * TChequeMsg only place a nested record, which reads and writes its own fields.
 */
#include "Common/Messages/GiftMessages.h"

using namespace message_codec;

namespace {
// Used in both directions; if they differed, the fields that directly follow a gift name would
// shift.
constexpr std::size_t GiftNameCapacity = 20;
// What follows the text of a gift request.
constexpr std::size_t GiftTail = 23;
}  // namespace

std::optional<TGift> TGift::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TGift m;
    m.Prefix = ReadStandardPrefix(r);
    m.ReceiverId = r.I32();
    m.GiftId = r.I32();
    m.Count = r.I32();
    // The seek passes over the two bytes that Write fills with the constant 1.
    m.WorldFlag = r.Seek(42).U8();
    m.Text = r.CountedText();
    // The tail follows a text of varying length, so it has no fixed offset and is passed with a
    // relative Skip.
    r.Skip(GiftTail);
    return Decoded(r, m);
}

TPacketBytes TGift::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    // Count ends at offset 40, so the 16-bit constant takes 40 and 41 and brings WorldFlag to 42,
    // where Read looks for it.
    w.I32(ReceiverId).I32(GiftId).I32(Count).U16(1).U8(WorldFlag).CountedText(Text).Zeros(GiftTail);
    return w.Take();
}

std::optional<TGiveCheque> TGiveCheque::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TGiveCheque m;
    // This message has no standard prefix: sender, session and room are its own fields at 20, 24
    // and 28.
    m.SenderId = r.Seek(20).I32();
    m.Session = r.U32();
    m.RoomId = r.U32();
    m.PictureId = r.U16();
    // Travels in 16 bits, so one packet can carry at most 65535.
    m.Amount = r.U16();
    m.OwnNick = r.ShortString(NickCapacity);
    m.ReceiverId = r.I32();
    m.ReceiverNick = r.ShortString(NickCapacity);
    return Decoded(r, m);
}

TPacketBytes TGiveCheque::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(SenderId).U32(Session).U32(RoomId).U16(PictureId).U16(Amount);
    w.ShortString(OwnNick, NickCapacity).I32(ReceiverId).ShortString(ReceiverNick, NickCapacity);
    return w.Take();
}

std::optional<TExchangeScore> TExchangeScore::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TExchangeScore m;
    m.Prefix = ReadStandardPrefix(r);
    // Jumps over the empty short string that Write puts after the prefix. The offset 62 holds only
    // while DigestCapacity stays the same.
    m.Amount = r.Seek(62).I32();
    return Decoded(r, m);
}

TPacketBytes TExchangeScore::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    // An empty short string the server does not use comes first.
    w.ShortString("", DigestCapacity).I32(Amount);
    return w.Take();
}

std::optional<TGiftAns> TGiftAns::Read(TPacketView packet) {
    // Made straight from the packet, without Size, because the part that is needed depends on the
    // code: Given at offset 68 is read for CodePartly alone.
    corvane::ByteReader r(packet);
    TGiftAns m;
    m.Code = r.Seek(24).I32();
    // Ok comes first, so that a code from a failed read decides nothing. For other codes Given
    // keeps its initial value even if the packet has bytes there, so a message written with
    // another code and a nonzero Given does not compare equal when read back.
    if (r.Ok() && m.Code == CodePartly)
        m.Given = r.Seek(68).U32();
    return Decoded(r, m);
}

TPacketBytes TGiftAns::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.Seek(24).I32(Code);
    w.Seek(68).U32(Given);
    return w.Take();
}

std::optional<TGiftGiven> TGiftGiven::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TGiftGiven m;
    m.SenderId = r.Seek(20).U32();
    m.ReceiverId = r.U32();
    // The 64 bytes from 28 to 91 are passed over.
    m.GiftId = r.Seek(92).U32();
    m.GiftName = r.ShortString(GiftNameCapacity);
    m.Carried = r.U32();
    m.Count = r.U32();
    m.ReceiverTotal = r.U32();
    // A 16-bit field between 32-bit ones: the layout is packed, so a plain struct with normal
    // alignment would not match it.
    m.GiftKind = r.I16();
    m.SenderGold = r.I32();
    m.ReceiverGold = r.I32();
    m.ReceiverScore = r.I32();
    return Decoded(r, m);
}

TPacketBytes TGiftGiven::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(SenderId).U32(ReceiverId);
    w.Seek(92).U32(GiftId).ShortString(GiftName, GiftNameCapacity);
    w.U32(Carried).U32(Count).U32(ReceiverTotal).I16(GiftKind);
    w.I32(SenderGold).I32(ReceiverGold).I32(ReceiverScore);
    return w.Take();
}

std::optional<TGiftRecord> TGiftRecord::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TGiftRecord m;
    // From here on there is no gap and no further seek, so changing the width of one field moves
    // all those after it. The order also differs from TGiftGiven: the gift's name comes before its
    // id, and the balances before the count.
    m.Result = r.Seek(20).U32();
    m.SenderId = r.U32();
    m.SenderNick = r.ShortString(NickCapacity);
    m.ReceiverId = r.U32();
    m.ReceiverNick = r.ShortString(NickCapacity);
    m.SenderGold = r.I32();
    m.ReceiverGold = r.I32();
    m.ReceiverScore = r.I32();
    m.Value = r.U32();
    m.Count = r.U32();
    m.GiftName = r.ShortString(GiftNameCapacity);
    m.GiftId = r.U32();
    m.GiftKind = r.I16();
    m.Received = r.U32();
    return Decoded(r, m);
}

TPacketBytes TGiftRecord::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(Result).U32(SenderId).ShortString(SenderNick, NickCapacity);
    w.U32(ReceiverId).ShortString(ReceiverNick, NickCapacity);
    w.I32(SenderGold).I32(ReceiverGold).I32(ReceiverScore).U32(Value).U32(Count);
    w.ShortString(GiftName, GiftNameCapacity).U32(GiftId).I16(GiftKind).U32(Received);
    return w.Take();
}

std::optional<TGiftBroadcast> TGiftBroadcast::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TGiftBroadcast m;
    // The record reads from offset 30 with the same reader that Decoded then receives.
    m.Gift = TGiftShowRecord::Read(r.Seek(30));
    return Decoded(r, m);
}

TPacketBytes TGiftBroadcast::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    Gift.Write(w.Seek(30));
    return w.Take();
}

std::optional<TWorldGiftMsg> TWorldGiftMsg::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TWorldGiftMsg m;
    m.SenderId = r.Seek(20).U32();
    m.ReceiverId = r.U32();
    m.SenderNick = r.ShortString(NickCapacity);
    m.ReceiverNick = r.ShortString(NickCapacity);
    m.GiftId = r.U32();
    m.GiftName = r.ShortString(GiftNameCapacity);
    // Count and RoomId lie at 121 and 125, fixed by the seek and not by the end of the gift name.
    m.Count = r.Seek(121).U32();
    m.RoomId = r.U32();
    return Decoded(r, m);
}

TPacketBytes TWorldGiftMsg::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(SenderId)
        .U32(ReceiverId)
        .ShortString(SenderNick, NickCapacity)
        .ShortString(ReceiverNick, NickCapacity);
    w.U32(GiftId).ShortString(GiftName, GiftNameCapacity);
    w.Seek(121).U32(Count).U32(RoomId);
    return w.Take();
}

template <std::uint32_t Id>
std::optional<TLuckyGiftMessage<Id>> TLuckyGiftMessage<Id>::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TLuckyGiftMessage m;
    m.UserId = r.Seek(20).U32();
    m.Nickname = r.ShortString(NickCapacity);
    m.RoomId = r.Seek(56).U32();
    // RoomId ends at 60, so two bytes are left out before the name.
    m.GiftName = r.Seek(62).ShortString(GiftNameCapacity);
    m.Multiple = r.U16();
    m.Bonus = r.U32();
    return Decoded(r, m);
}

template <std::uint32_t Id>
TPacketBytes TLuckyGiftMessage<Id>::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(UserId).ShortString(Nickname, NickCapacity);
    w.Seek(56).U32(RoomId);
    w.Seek(62).ShortString(GiftName, GiftNameCapacity).U16(Multiple).U32(Bonus);
    return w.Take();
}

// The member bodies are in this file, so other files can link only to the ids instantiated here;
// another command with this layout needs its own line.
template struct TLuckyGiftMessage<CMD_LUCKY_GIFT>;
template struct TLuckyGiftMessage<CMD_LUCKY_GIFT_MSG>;

std::optional<TChequeMsg> TChequeMsg::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TChequeMsg m;
    m.Cheque = TChequeRecord::Read(r.Seek(20));
    return Decoded(r, m);
}

TPacketBytes TChequeMsg::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    // No seek is needed: the new writer already stands at offset 20, which Read has to seek to.
    Cheque.Write(w);
    return w.Take();
}

template <std::uint32_t Id>
std::optional<TCodeFirstMoneyAnswer<Id>> TCodeFirstMoneyAnswer<Id>::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TCodeFirstMoneyAnswer m;
    // Code is at 20 and UserId at 24, then four bytes are passed over to reach Gold at 32.
    m.Code = r.Seek(20).U32();
    m.UserId = r.U32();
    m.Gold = r.Seek(32).I32();
    return Decoded(r, m);
}

template <std::uint32_t Id>
TPacketBytes TCodeFirstMoneyAnswer<Id>::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(Code).U32(UserId);
    w.Seek(32).I32(Gold);
    return w.Take();
}

template struct TCodeFirstMoneyAnswer<CMD_SEAL_USER_ANS>;
template struct TCodeFirstMoneyAnswer<CMD_CLEAR_SEAL_ANS>;

template <std::uint32_t Id>
std::optional<TPayerFirstMoneyAnswer<Id>> TPayerFirstMoneyAnswer<Id>::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TPayerFirstMoneyAnswer m;
    // Gold is at 32 as in TCodeFirstMoneyAnswer, but UserId is at 20 and Code at 28. Decoding with
    // the wrong one of the two templates would take a user id for the code.
    m.UserId = r.Seek(20).U32();
    m.Code = r.Seek(28).U32();
    m.Gold = r.I32();
    return Decoded(r, m);
}

template <std::uint32_t Id>
TPacketBytes TPayerFirstMoneyAnswer<Id>::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(UserId);
    w.Seek(28).U32(Code).I32(Gold);
    return w.Take();
}

template struct TPayerFirstMoneyAnswer<CMD_GIVE_CHEQUE_ANS>;
template struct TPayerFirstMoneyAnswer<CMD_HORN_ANS>;

std::optional<TExchangeScoreAns> TExchangeScoreAns::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TExchangeScoreAns m;
    // This answer carries its error as text, from offset 24; the four bytes before it are not
    // read, and both balances follow the text directly.
    m.Error = r.Seek(24).ShortString(ErrorCapacity);
    m.Gold = r.I32();
    m.Score = r.I32();
    return Decoded(r, m);
}

TPacketBytes TExchangeScoreAns::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.Seek(24).ShortString(Error, ErrorCapacity).I32(Gold).I32(Score);
    return w.Take();
}

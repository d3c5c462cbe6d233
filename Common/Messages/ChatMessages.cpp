/*
 * Encodes and decodes the packets for chat lines, window shakes and dice. Read and Write of a
 * message name the same fields in the same order and widths, and together they are the wire
 * layout, so a change to one needs the same change in the other. The fields begin at offset 20,
 * where Writer leaves its position and Read has to seek; TChat instead starts with the standard
 * prefix, handled by its own helpers. Decoded makes the optional result from the reader and the
 * filled message.
 */
#include "Common/Messages/ChatMessages.h"

using namespace message_codec;

std::optional<TChat> TChat::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TChat m;
    m.Prefix = ReadStandardPrefix(r);
    m.ToUserId = r.I32();
    m.ToNickname = r.ShortString(NickCapacity);
    m.Stealthily = r.U8();
    m.AutoReply = r.U8();
    // The text comes last, so the fields before it keep their offsets whatever its length.
    m.Html = r.CountedText();
    return Decoded(r, m);
}

TPacketBytes TChat::Write() const {
    corvane::ByteWriter w = StandardWriter(Cmd, Size, Prefix);
    w.I32(ToUserId).ShortString(ToNickname, NickCapacity).U8(Stealthily).U8(AutoReply).CountedText(Html);
    return w.Take();
}

std::optional<TChatMsg> TChatMsg::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TChatMsg m;
    m.SenderId = r.Seek(20).U32();
    // The capacity must be the same here and in Write, or the receiver's id and all that follows
    // would be read from the wrong place.
    m.SenderNick = r.ShortString(NickCapacity);
    m.ReceiverId = r.U32();
    m.ReceiverNick = r.ShortString(NickCapacity);
    m.Stealthily = r.U8();
    m.AutoReply = r.U8();
    m.Text = r.CountedText();
    return Decoded(r, m);
}

TPacketBytes TChatMsg::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(SenderId)
        .ShortString(SenderNick, NickCapacity)
        .U32(ReceiverId)
        .ShortString(ReceiverNick, NickCapacity);
    w.U8(Stealthily).U8(AutoReply).CountedText(Text);
    return w.Take();
}

std::optional<TShakeWindow> TShakeWindow::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TShakeWindow m;
    m.SenderId = r.Seek(20).I32();
    m.OwnNick = r.ShortString(NickCapacity);
    m.UserId = r.I32();
    return Decoded(r, m);
}

TPacketBytes TShakeWindow::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(SenderId).ShortString(OwnNick, NickCapacity).I32(UserId);
    return w.Take();
}

// Shares its command id with TShakeWindow but not its layout or size (56 against 92), so the
// caller must pick the type by the packet's direction, not by the id.
std::optional<TShakeWindowIn> TShakeWindowIn::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TShakeWindowIn m;
    m.SenderId = r.Seek(20).I32();
    m.Nickname = r.ShortString(NickCapacity);
    return Decoded(r, m);
}

TPacketBytes TShakeWindowIn::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(SenderId).ShortString(Nickname, NickCapacity);
    return w.Take();
}

std::optional<TDice> TDice::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TDice m;
    m.SenderId = r.Seek(20).I32();
    // Ends the packet exactly: 20 + 4 + 2 = 26, which is Size.
    m.Value = r.U16();
    return Decoded(r, m);
}

TPacketBytes TDice::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.I32(SenderId).U16(Value);
    return w.Take();
}

std::optional<TDiceAns> TDiceAns::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TDiceAns m;
    m.UserId = r.Seek(20).U32();
    // The 34 bytes from 24 to 57 are passed over. The rest fills the packet to its end: 58 + 4 + 4
    // + 2 = 68.
    m.Score = r.Seek(58).I32();
    m.Gold = r.I32();
    m.Code = r.U16();
    return Decoded(r, m);
}

TPacketBytes TDiceAns::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(UserId);
    w.Seek(58).I32(Score).I32(Gold).U16(Code);
    return w.Take();
}

std::optional<TDiceMsg> TDiceMsg::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TDiceMsg m;
    m.UserId = r.Seek(20).U32();
    m.Nickname = r.ShortString(NickCapacity);
    m.Value = r.Seek(58).I16();
    return Decoded(r, m);
}

TPacketBytes TDiceMsg::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(UserId).ShortString(Nickname, NickCapacity);
    // The seek fixes the place of Value regardless of where the nickname ends, and matches the one
    // in Read.
    w.Seek(58).I16(Value);
    return w.Take();
}

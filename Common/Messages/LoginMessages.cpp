/*
 * Turns the login server's packets into message structs and back, with the fields at fixed byte
 * offsets. A Read gets its reader from Reader, which has already failed when the packet is too
 * short, and then takes the fields without testing each one. Decoded drops the message if the
 * reader has failed, so half-read values never leave Read. Packets longer than needed are
 * accepted. Each Write repeats the offsets of its Read, so the two must change together.
 */
#include "Common/Messages/LoginMessages.h"

using namespace message_codec;

namespace {
constexpr std::size_t MacCapacity = 18;
constexpr std::size_t RoomServerCapacity = 20;
}  // namespace

std::optional<TVersionReq> TVersionReq::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TVersionReq m;
    m.ServerIp = r.Seek(8).U32();
    m.Port = r.U16();
    m.Account = r.U32();
    return Decoded(r, m);
}

TPacketBytes TVersionReq::Write() const {
    // Writer would put down a 20-byte header, more than this whole packet, so the marker and the
    // id are written by hand and the body starts at 8.
    corvane::ByteWriter w(Size);
    w.U32(PACKET_MARKER).U32(Cmd).U32(ServerIp).U16(Port).U32(Account);
    return w.Take();
}

std::optional<TVersionAns> TVersionAns::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TVersionAns m;
    // Offset 18 lies inside the 20-byte header: the value covers the header's last two bytes.
    // Bytes 22 to 25 are skipped.
    m.ServerValue = r.Seek(18).U32();
    m.RequiredVersion = r.Seek(26).U32();
    return Decoded(r, m);
}

TPacketBytes TVersionAns::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    // The writer stands at 20 and goes back to 18, so the header must already be written or it
    // would overwrite this value.
    w.Seek(18).U32(ServerValue);
    w.Seek(26).U32(RequiredVersion);
    return w.Take();
}

std::optional<TLoginReq> TLoginReq::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TLoginReq m;
    m.ByName = r.Seek(24).U16();
    m.Account = r.U32();
    // A short string takes its length byte plus its full capacity, however short the text: 30 + 1
    // + 31 puts Tick at 62.
    m.AccountName = r.ShortString(NickCapacity);
    m.Tick = r.U32();
    m.PasswordDigest = r.ShortString(DigestCapacity);
    m.Password = r.ShortString(DigestCapacity);
    m.MacAddress = r.ShortString(MacCapacity);
    return Decoded(r, m);
}

TPacketBytes TLoginReq::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.Seek(24).U16(ByName).U32(Account).ShortString(AccountName, NickCapacity).U32(Tick);
    w.ShortString(PasswordDigest, DigestCapacity).ShortString(Password, DigestCapacity);
    w.ShortString(MacAddress, MacCapacity);
    return w.Take();
}

std::optional<TLoginAns> TLoginAns::Read(TPacketView packet) {
    // Header, UserId and the error's length byte make 25, so a refusal need not fill Size.
    corvane::ByteReader r = Reader(packet, 25);
    TLoginAns m;
    m.UserId = r.Seek(20).U32();
    m.Error = TrailingShortString(r);
    if (!r.Ok() || !m.Error.empty())
        return Decoded(r, m);
    // An empty error means an acceptance, which needs the whole layout.
    if (packet.size() < Size)
        r.Fail();
    // The error field ends at 24 + 1 + 151 = 176, wherever its text stopped.
    m.Nickname = r.Seek(176).ShortString(NickCapacity);
    m.FaceIndex = r.Seek(208).I16();
    m.Score = r.Seek(212).I32();
    m.Gold = r.I32();
    m.Role = r.U16();
    m.Level = r.U16();
    m.StarTitle = r.U16();
    m.LineCode = r.U16();
    // The servers start at 228; 20 of 21 bytes each end at 648, which is Size.
    for (std::string& server : m.RoomServers)
        server = r.ShortString(RoomServerCapacity);
    return Decoded(r, m);
}

TPacketBytes TLoginAns::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(UserId).ShortString(Error, ErrorCapacity);
    w.Seek(176).ShortString(Nickname, NickCapacity);
    w.Seek(208).I16(FaceIndex);
    w.Seek(212).I32(Score).I32(Gold).U16(Role).U16(Level).U16(StarTitle).U16(LineCode);
    for (const std::string& server : RoomServers)
        w.ShortString(server, RoomServerCapacity);
    return w.Take();
}

std::optional<TBankReq> TBankReq::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TBankReq m;
    m.UserId = r.Seek(20).U32();
    m.PasswordDigest = r.ShortString(DigestCapacity);
    m.Operation = r.U16();
    m.Amount = r.I32();
    return Decoded(r, m);
}

TPacketBytes TBankReq::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.U32(UserId).ShortString(PasswordDigest, DigestCapacity).U16(Operation).I32(Amount);
    return w.Take();
}

std::optional<TBankAns> TBankAns::Read(TPacketView packet) {
    corvane::ByteReader r = Reader(packet, Size);
    TBankAns m;
    m.Error = r.Seek(24).ShortString(ErrorCapacity);
    m.Carried = r.I32();
    m.Bank = r.I32();
    return Decoded(r, m);
}

TPacketBytes TBankAns::Write() const {
    corvane::ByteWriter w = Writer(Cmd, Size);
    w.Seek(24).ShortString(Error, ErrorCapacity).I32(Carried).I32(Bank);
    return w.Take();
}

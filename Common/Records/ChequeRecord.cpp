/*
 * Reads and writes one cheque as 88 packed bytes, in the same field order both ways.
 */
#include "Common/Records/ChequeRecord.h"

#include <span>

TChequeRecord TChequeRecord::Read(corvane::ByteReader& r) {
    TChequeRecord v;
    // These four bytes are carried through unchanged, so a record read and written again keeps
    // them and the picture id stays at offset 4.
    r.Bytes(v.Unused0.data(), v.Unused0.size());
    v.PictureId = r.I16();
    v.Amount = r.I16();
    v.SenderId = r.I32();
    v.SenderNick = r.ShortString(31);
    v.ReceiverId = r.U32();
    v.ReceiverNick = r.ShortString(31);
    v.GiveTime = TDateTime(r.F64());
    return v;
}

void TChequeRecord::Write(corvane::ByteWriter& w) const {
    w.Bytes(std::span<const std::uint8_t>(Unused0));
    w.I16(PictureId);
    w.I16(Amount);
    w.I32(SenderId);
    w.ShortString(SenderNick, 31);
    w.U32(ReceiverId);
    w.ShortString(ReceiverNick, 31);
    w.F64(GiveTime.Days());
}

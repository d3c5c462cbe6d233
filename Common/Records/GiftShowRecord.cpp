/*
 * Reads and writes a shown gift as packed fields, in the same order both ways. A text takes its
 * capacity plus a length byte, so the total is 4 + 32 + 4 + 32 + 4 + 4 + 21 + 8 + 41 + 2 + 1 = 153
 * bytes.
 */
#include "Common/Records/GiftShowRecord.h"

TGiftShowRecord TGiftShowRecord::Read(corvane::ByteReader& r) {
    TGiftShowRecord v;
    v.SenderId = r.U32();
    v.SenderNick = r.ShortString(31);
    v.ReceiverId = r.U32();
    v.ReceiverNick = r.ShortString(31);
    v.GiftId = r.U32();
    v.Count = r.U32();
    v.GiftName = r.ShortString(20);
    v.GiveTime = TDateTime(r.F64());
    v.GiftText = r.ShortString(40);
    v.Platform = r.U16();
    v.FromPlatform = r.U8();
    return v;
}

void TGiftShowRecord::Write(corvane::ByteWriter& w) const {
    w.U32(SenderId);
    w.ShortString(SenderNick, 31);
    w.U32(ReceiverId);
    w.ShortString(ReceiverNick, 31);
    w.U32(GiftId);
    w.U32(Count);
    w.ShortString(GiftName, 20);
    w.F64(GiveTime.Days());
    w.ShortString(GiftText, 40);
    w.U16(Platform);
    w.U8(FromPlatform);
}

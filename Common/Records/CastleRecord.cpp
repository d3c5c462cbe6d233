/*
 * Reads and writes the castle record field by field. Both methods must keep the same order, as
 * nothing but position identifies a field: 4 + 32 + 4 + 32 + 8 + 4 = 84 bytes.
 */
#include "Common/Records/CastleRecord.h"

TCastleRecord TCastleRecord::Read(corvane::ByteReader& r) {
    TCastleRecord v;
    v.KingId = r.I32();
    v.KingNick = r.ShortString(31);
    v.QueenId = r.U32();
    v.QueenNick = r.ShortString(31);
    v.SinceTime = TDateTime(r.F64());
    v.Cavalry = r.U32();
    return v;
}

void TCastleRecord::Write(corvane::ByteWriter& w) const {
    w.I32(KingId);
    w.ShortString(KingNick, 31);
    w.U32(QueenId);
    w.ShortString(QueenNick, 31);
    w.F64(SinceTime.Days());
    w.U32(Cavalry);
}

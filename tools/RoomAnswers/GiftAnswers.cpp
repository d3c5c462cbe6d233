#include "tools/RoomAnswers/GiftAnswers.h"

#include "Common/Commands.h"
#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"

namespace room_answers {

TPacket GiftRefused(std::uint32_t code, std::uint32_t given) {
    corvane::ByteWriter w = AnswerPacket(CMD_GIFT_ANS, 72);
    w.Seek(24).U32(code);
    w.Seek(68).U32(given);
    return w.Take();
}

TPacket GiftGiven(const TGiftGiven& gift) {
    corvane::ByteWriter w = AnswerPacket(CMD_GIFT_GIVEN, 143);
    w.U32(gift.SenderId).U32(gift.ReceiverId);
    w.Seek(92).U32(gift.GiftId).ShortString(gift.GiftName, 20);
    w.U32(gift.Carried).U32(gift.Count).U32(gift.ReceiverTotal).I16(gift.GiftKind);
    w.I32(gift.SenderGold).I32(gift.ReceiverGold).I32(gift.ReceiverScore);
    return w.Take();
}

TPacket GiftRecord(const TGiftRecordInfo& record) {
    corvane::ByteWriter w = AnswerPacket(CMD_GIFT_RECORD, 147);
    w.U32(record.Result);
    WriteUser(w, record.Sender);
    w.Seek(60);
    WriteUser(w, record.Receiver);
    w.Seek(96).I32(record.SenderGold).I32(record.ReceiverGold).I32(record.ReceiverScore);
    w.U32(record.Value).U32(record.Count).ShortString(record.GiftName, 20);
    w.U32(record.GiftId).I16(record.GiftKind).U32(record.Received);
    return w.Take();
}

TPacket GiftBroadcast(const TGiftShowRecord& gift) {
    corvane::ByteWriter w = AnswerPacket(CMD_GIFT_BROADCAST, 30 + TGiftShowRecord::Size);
    w.Seek(30);
    gift.Write(w);
    return w.Take();
}

TPacket WorldGiftMessage(const TWorldGift& gift) {
    corvane::ByteWriter w = AnswerPacket(CMD_WORLD_GIFT_MSG, 129);
    w.I32(gift.Sender.Id).I32(gift.Receiver.Id);
    w.ShortString(gift.Sender.Nickname, 31).ShortString(gift.Receiver.Nickname, 31);
    w.U32(gift.GiftId).ShortString(gift.GiftName, 20);
    w.Seek(121).U32(gift.Count).U32(gift.RoomId);
    return w.Take();
}

TPacket ChequeMessage(const TChequeRecord& cheque) {
    corvane::ByteWriter w = AnswerPacket(CMD_CHEQUE_MSG, 20 + TChequeRecord::Size);
    cheque.Write(w);
    return w.Take();
}

}  // namespace room_answers

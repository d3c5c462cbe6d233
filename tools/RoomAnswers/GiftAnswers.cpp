#include "tools/RoomAnswers/GiftAnswers.h"

#include "Common/Messages/GiftMessages.h"

namespace room_answers {

TPacket GiftRefused(std::uint32_t code, std::uint32_t given) {
    return TGiftAns{static_cast<std::int32_t>(code), given}.Write();
}

TPacket GiftGiven(const TGiftGiven& gift) {
    return ::TGiftGiven{gift.SenderId,   gift.ReceiverId,   gift.GiftId,        gift.GiftName,
                        gift.Carried,    gift.Count,        gift.ReceiverTotal, gift.GiftKind,
                        gift.SenderGold, gift.ReceiverGold, gift.ReceiverScore}
        .Write();
}

TPacket GiftRecord(const TGiftRecordInfo& r) {
    return ::TGiftRecord{r.Result,
                         static_cast<std::uint32_t>(r.Sender.Id),
                         r.Sender.Nickname,
                         static_cast<std::uint32_t>(r.Receiver.Id),
                         r.Receiver.Nickname,
                         r.SenderGold,
                         r.ReceiverGold,
                         r.ReceiverScore,
                         r.Value,
                         r.Count,
                         r.GiftName,
                         r.GiftId,
                         r.GiftKind,
                         r.Received}
        .Write();
}

TPacket GiftBroadcast(const TGiftShowRecord& gift) {
    return TGiftBroadcast{gift}.Write();
}

TPacket WorldGiftMessage(const TWorldGift& gift) {
    return TWorldGiftMsg{static_cast<std::uint32_t>(gift.Sender.Id),
                         static_cast<std::uint32_t>(gift.Receiver.Id),
                         gift.Sender.Nickname,
                         gift.Receiver.Nickname,
                         gift.GiftId,
                         gift.GiftName,
                         gift.Count,
                         gift.RoomId}
        .Write();
}

TPacket ChequeMessage(const TChequeRecord& cheque) {
    return TChequeMsg{cheque}.Write();
}

}  // namespace room_answers

#include "Corvane/Engine/ChatCommands.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "Common/Commands.h"
#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"
#include "Common/Records/RoomUserInfo.h"
#include "Common/Utility/ChatText.h"
#include "Common/Utility/SiteUrl.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/ChatLines.h"
#include "Corvane/Html/GiftLines.h"
#include "Corvane/Html/GiftMarquee.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Paths.h"

namespace {

// Roles from this one up see the whispers of others in the public view.
constexpr std::uint16_t WhisperWatcherRole = 235;
// The one refusal of the money answers that is shown.
constexpr std::uint32_t MoneyCodeNoBalance = 7;
constexpr int RechargeSiteIndex = 4;

// Wire ids are unsigned; the sink and the records count them signed.
std::int32_t Signed(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}

// What a line shows of a user, copied out of the table.
std::optional<TGiftParty> PartyOf(IUserManager& users, std::int32_t userId) {
    const TRoomUserInfo* user = users.FindUser(userId);
    if (user == nullptr)
        return std::nullopt;
    return TGiftParty{Signed(user->UserId), user->Nickname, user->Role, user->Level, user->SealId};
}

// A chat line shows the packet's nicknames; a user not in the table counts as
// role 0, level 0, no seal.
TGiftParty ChatPartyOf(IUserManager& users, std::int32_t userId) {
    return PartyOf(users, userId).value_or(TGiftParty{});
}

std::string RechargeLink() {
    return corvane::Format("<a href=\"%s\" target=\"_blank\">点击充值</a>", {GetSiteUrl(RechargeSiteIndex)});
}

// The text of a refused gift; `given` is the count actually given (code 6).
std::string GiftRefusalText(std::int32_t code, std::uint32_t given) {
    switch (code) {
        case 1:
            return "房间禁止送礼";
        case 2:
            return "不能给自己送礼";
        case 3:
            return "收礼用户不存在";
        case 4:
            return "送礼速度太快了";
        case 5:
            return "您的帐户的余额为0, " + RechargeLink();
        case 6:
            return "您的帐户的余额不足送指定数量的礼品，实际送出的礼品数为" + std::to_string(given);
        case 7:
            return "您的帐户余额不足送1份礼品, " + RechargeLink();
        case 8:
            return "您送的礼品还没有显示完";
        case 9:
            return "您刷的太多了,是不是点错了?";
        case 15:
            return "对方今天被刷臭蛋扣除礼品值已满20万, 今天将不再扣除礼品值";
        default:
            return "无法识别的错误号:" + std::to_string(code);
    }
}

const char* DiceRefusalText(std::uint16_t code) {
    switch (code) {
        case 1:
            return "每次游戏需要10金币！您的余额不足，请及时充值！";
        case 2:
            return "无法找到您的用户信息！请与客服联系！";
        case 3:
            return "房主禁止在房间掷骰子！";
        default:
            return nullptr;
    }
}

// The fields common to the lucky-gift commands.
struct TLuckyGift {
    std::int32_t UserId = 0;
    std::string Nickname;
    std::int32_t RoomId = 0;
    std::string GiftName;
    std::uint16_t Multiple = 0;
    std::uint32_t Bonus = 0;
};

TLuckyGift ReadLuckyGift(corvane::ByteReader& r, const char* name) {
    TLuckyGift gift;
    gift.UserId = Signed(r.Seek(20).U32());
    gift.Nickname = r.Seek(24).ShortString(31);
    gift.RoomId = Signed(r.Seek(56).U32());
    gift.GiftName = r.Seek(62).ShortString(20);
    gift.Multiple = r.Seek(83).U16();
    gift.Bonus = r.Seek(85).U32();
    RequirePacket(r, name);
    return gift;
}

}  // namespace

TChatCommands::TChatCommands(THandlerContext& context) : context_(context) {}

bool TChatCommands::Dispatch(std::uint32_t cmd, std::span<const std::uint8_t> packet) {
    corvane::ByteReader r(packet);
    switch (cmd) {
        case CMD_CHAT_MSG:
            HandleChat(r);
            return true;
        case CMD_GIFT_BROADCAST:
            HandleGiftBroadcast(r);
            return true;
        case CMD_GIFT_GIVEN:
            HandleGiftGiven(r);
            return true;
        case CMD_GIFT_ANS:
            HandleGiftAnswer(r);
            return true;
        case CMD_GIFT_RECORD:
            HandleGiftRecord(r);
            return true;
        case CMD_SEAL_USER_ANS:
            HandleSealAnswer(r, "CMD_SEAL_USER_ANS");
            return true;
        case CMD_CLEAR_SEAL_ANS:
            HandleSealAnswer(r, "CMD_CLEAR_SEAL_ANS");
            return true;
        case CMD_GIVE_CHEQUE_ANS:
            HandleChequeOrHornAnswer(r, "CMD_GIVE_CHEQUE_ANS");
            return true;
        case CMD_HORN_ANS:
            HandleChequeOrHornAnswer(r, "CMD_HORN_ANS");
            return true;
        case CMD_EXCHANGE_SCORE_ANS:
            HandleExchangeScore(r);
            return true;
        case CMD_DICE_ANS:
            HandleDiceAnswer(r);
            return true;
        case CMD_DICE_MSG:
            HandleDiceMessage(r);
            return true;
        case CMD_CHEQUE_MSG:
            HandleChequeMessage(r);
            return true;
        case CMD_LUCKY_GIFT:
            HandleLuckyGift(r);
            return true;
        case CMD_LUCKY_GIFT_MSG:
            HandleLuckyGiftMessage(r);
            return true;
        case CMD_WORLD_GIFT_MSG:
            HandleWorldGift(r);
            return true;
        default:
            return false;
    }
}

void TChatCommands::ReportMoney() {
    const TMyselfInfo& me = context_.Myself();
    if (IClientViewSink* sink = context_.Sink())
        sink->OnMoneyChanged(me.Gold, me.Score);
}

void TChatCommands::ReportHornLine(const std::string& html) {
    if (IClientViewSink* sink = context_.Sink())
        sink->OnHornLine(html.c_str());
}

bool TChatCommands::IsTopGift(std::int32_t giftId) {
    IClientViewSink* sink = context_.Sink();
    return sink != nullptr && sink->IsTopGift(giftId) != 0;
}

void TChatCommands::PlayGiftSound(std::int32_t giftId) {
    const std::string path = corvane::FindExistingPath(context_.Html().ProgramFolder() + "sound/" +
                                                       std::to_string(giftId) + ".wav");
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        context_.Host().PlaySound(path);
}

void TChatCommands::HandleChat(corvane::ByteReader& r) {
    const std::int32_t senderId = Signed(r.Seek(20).U32());
    const std::string senderNick = r.Seek(24).ShortString(31);
    const std::int32_t receiverId = Signed(r.Seek(56).U32());
    const std::string receiverNick = r.Seek(60).ShortString(31);
    const std::uint8_t stealthily = r.Seek(92).U8();
    const std::uint8_t autoReply = r.U8();
    const std::string text = r.Seek(94).CountedText();
    RequirePacket(r, "CMD_CHAT_MSG");

    const TGiftParty sender = ChatPartyOf(context_.Users(), senderId);
    const TGiftParty receiver = ChatPartyOf(context_.Users(), receiverId);
    if (corvane::ColorWordIndex(text) >= 0) {
        // The room window builds the colour-word line itself.
        if (IClientViewSink* sink = context_.Sink())
            sink->OnColorWordMessage(senderNick.c_str(), receiverNick.c_str(), text.c_str(), senderId,
                                     receiverId, sender.Role, sender.Level, receiver.Role, receiver.Level,
                                     sender.SealId, receiver.SealId);
        return;
    }
    // The room window shows its own lines itself.
    if (context_.IsMyself(senderId))
        return;

    corvane::TChatLineArgs args;
    args.SenderNick = senderNick;
    args.ReceiverNick = receiverNick;
    args.Text = text;
    args.SenderId = senderId;
    args.ReceiverId = receiverId;
    args.OwnId = context_.Myself().UserId;
    args.SenderRole = sender.Role;
    args.SenderLevel = sender.Level;
    args.ReceiverRole = receiver.Role;
    args.ReceiverLevel = receiver.Level;
    args.SenderSeal = sender.SealId;
    args.ReceiverSeal = receiver.SealId;
    args.Stealthily = stealthily != 0;
    const std::string line = corvane::FormatChatLine(context_.Html(), args);

    if (context_.IsMyself(receiverId)) {
        context_.ReportChatLine(line, false, IClientViewSink::LinePrivate);
        IClientViewSink* sink = context_.Sink();
        if (autoReply == 0 && sink != nullptr)
            sink->OnPrivateMessage(senderId, senderNick.c_str(), stealthily);
        return;
    }
    if (stealthily == 0)
        context_.ReportChatLine(line, true, IClientViewSink::LinePublic);
    if (context_.Myself().Role >= WhisperWatcherRole && stealthily != 0 && autoReply == 0)
        context_.ReportChatLine(line, true, IClientViewSink::LinePublic);
}

void TChatCommands::HandleGiftBroadcast(corvane::ByteReader& r) {
    const TGiftShowRecord gift = TGiftShowRecord::Read(r.Seek(30));
    RequirePacket(r, "CMD_GIFT_BROADCAST");

    const std::int32_t giftId = Signed(gift.GiftId);
    const std::string unit = context_.GiftUnit(giftId);
    const std::string marquee = corvane::FormatGiftMarquee(context_.Html(), gift, unit);
    if (!context_.IsMasked(IClientViewSink::MaskGiftSound))
        PlayGiftSound(giftId);
    if (IsTopGift(giftId) && !context_.IsMasked(IClientViewSink::MaskTopGiftShake)) {
        if (IClientViewSink* sink = context_.Sink())
            sink->OnShakeWindow();
    }
    if (!context_.IsMasked(IClientViewSink::MaskPrivateGiftLine))
        context_.ReportChatLine(corvane::FormatWorldGiftLine(context_.Html(), gift, unit), false,
                                IClientViewSink::LineSystem);
    if (IClientViewSink* sink = context_.Sink())
        sink->OnRollingTip(marquee.c_str());
}

void TChatCommands::HandleGiftGiven(corvane::ByteReader& r) {
    const std::int32_t senderId = Signed(r.Seek(20).U32());
    const std::int32_t receiverId = Signed(r.Seek(24).U32());
    const std::int32_t giftId = Signed(r.Seek(92).U32());
    const std::string giftName = r.Seek(96).ShortString(20);
    const std::int32_t carried = r.Seek(117).I32();
    const std::int32_t count = Signed(r.Seek(121).U32());
    const std::int32_t receiverTotal = Signed(r.Seek(125).U32());
    const std::int16_t giftKind = r.Seek(129).I16();
    const std::int32_t senderGold = r.Seek(131).I32();
    const std::int32_t receiverGold = r.Seek(135).I32();
    const std::int32_t receiverScore = r.Seek(139).I32();
    RequirePacket(r, "CMD_GIFT_GIVEN");

    const auto sender = PartyOf(context_.Users(), senderId);
    const auto receiver = PartyOf(context_.Users(), receiverId);
    if (sender && receiver)
        context_.Gifts().QueueGift(*sender, *receiver, giftId, count, receiverTotal, carried, giftKind,
                                   giftName);
    TMyselfInfo& me = context_.Myself();
    if (context_.IsMyself(senderId))
        me.Gold = senderGold;
    if (context_.IsMyself(receiverId)) {
        me.Gold = receiverGold;
        me.Score = receiverScore;
    }
    ReportMoney();
}

void TChatCommands::HandleGiftAnswer(corvane::ByteReader& r) {
    const std::int32_t code = r.Seek(24).I32();
    RequirePacket(r, "CMD_GIFT_ANS");
    if (code <= 0)
        return;
    std::uint32_t given = 0;
    if (code == 6) {
        given = r.Seek(68).U32();
        RequirePacket(r, "CMD_GIFT_ANS");
    }
    context_.ReportSystemLine(GiftRefusalText(code, given), false, IClientViewSink::LineSystem);
}

void TChatCommands::HandleGiftRecord(corvane::ByteReader& r) {
    const std::uint32_t result = r.Seek(20).U32();
    const std::int32_t senderId = Signed(r.U32());
    const std::string senderNick = r.Seek(28).ShortString(31);
    const std::int32_t receiverId = Signed(r.Seek(60).U32());
    const std::string receiverNick = r.Seek(64).ShortString(31);
    const std::int32_t senderGold = r.Seek(96).I32();
    const std::int32_t receiverGold = r.I32();
    const std::int32_t receiverScore = r.I32();
    const std::int32_t value = Signed(r.Seek(108).U32());
    const std::int32_t count = Signed(r.U32());
    const std::string giftName = r.Seek(116).ShortString(20);
    const std::int32_t giftId = Signed(r.Seek(137).U32());
    const std::int16_t giftKind = r.Seek(141).I16();
    const std::int32_t received = Signed(r.Seek(143).U32());
    RequirePacket(r, "CMD_GIFT_RECORD");

    const bool mine = context_.IsMyself(senderId);
    if (result != 0 || (!mine && !context_.IsMyself(receiverId)))
        return;
    const std::string unit = EscapeChatText(context_.GiftUnit(giftId));
    const std::string gift = EscapeChatText(giftName);
    TMyselfInfo& me = context_.Myself();
    std::string text;
    if (mine) {
        me.Gold = senderGold;
        text = corvane::Format("您赠送给 %s(%d) %d %s %s, 价值 %d 金币",
                               {EscapeChatText(receiverNick), receiverId, count, unit, gift, value});
    } else {
        me.Gold = receiverGold;
        me.Score = receiverScore;
        text = corvane::Format("%s(%d) 赠送给您 %d %s %s",
                               {EscapeChatText(senderNick), senderId, count, unit, gift});
    }
    ReportMoney();
    if (!context_.IsMasked(IClientViewSink::MaskGiftRecord))
        context_.ReportSystemLine(text, false, IClientViewSink::LineSystem);
    if (IClientViewSink* sink = context_.Sink())
        sink->OnGiftRecord(senderId, receiverId, senderNick.c_str(), receiverNick.c_str(), giftId, giftKind,
                           count, giftName.c_str(), value, received);
}

void TChatCommands::HandleSealAnswer(corvane::ByteReader& r, const char* name) {
    const std::uint32_t code = r.Seek(20).U32();
    const std::int32_t userId = Signed(r.Seek(24).U32());
    const std::int32_t gold = r.Seek(32).I32();
    RequirePacket(r, name);
    ApplyMoneyAnswer(userId, code, gold);
}

void TChatCommands::HandleChequeOrHornAnswer(corvane::ByteReader& r, const char* name) {
    const std::int32_t userId = Signed(r.Seek(20).U32());
    const std::uint32_t code = r.Seek(28).U32();
    const std::int32_t gold = r.Seek(32).I32();
    RequirePacket(r, name);
    ApplyMoneyAnswer(userId, code, gold);
}

void TChatCommands::ApplyMoneyAnswer(std::int32_t userId, std::uint32_t code, std::int32_t gold) {
    // An answer about someone else, its refusal included, is not ours to show.
    if (!context_.IsMyself(userId))
        return;
    if (code == 0)
        context_.Myself().Gold = gold;
    else if (code == MoneyCodeNoBalance)
        context_.ReportSystemLine("您的实际余额不足！", false, IClientViewSink::LineSystem);
    ReportMoney();
}

void TChatCommands::HandleExchangeScore(corvane::ByteReader& r) {
    const std::string error = r.Seek(24).ShortString(100);
    const std::int32_t gold = r.Seek(125).I32();
    const std::int32_t score = r.I32();
    RequirePacket(r, "CMD_EXCHANGE_SCORE_ANS");

    if (!error.empty()) {
        context_.ReportSystemLine(context_.Html().Sanitizer().Sanitize(error), false,
                                  IClientViewSink::LineSystem);
        return;
    }
    context_.Myself().Gold = gold;
    context_.Myself().Score = score;
    ReportMoney();
    context_.ReportSystemLine(corvane::Format("积分兑换成功!您现在拥有金币: %d, 积分: %d", {gold, score}),
                              false, IClientViewSink::LineSystem);
}

void TChatCommands::HandleDiceAnswer(corvane::ByteReader& r) {
    const std::int32_t userId = Signed(r.Seek(20).U32());
    const std::int32_t score = Signed(r.Seek(58).U32());
    const std::int32_t gold = Signed(r.U32());
    const std::uint16_t code = r.U16();
    RequirePacket(r, "CMD_DICE_ANS");

    if (!context_.IsMyself(userId))
        return;
    if (const char* refusal = DiceRefusalText(code)) {
        context_.ReportSystemLine(refusal, false, IClientViewSink::LineSystem);
        return;
    }
    // The game's stake and prize: the balances the server reports are now ours.
    context_.Myself().Gold = gold;
    context_.Myself().Score = score;
    ReportMoney();
}

void TChatCommands::HandleDiceMessage(corvane::ByteReader& r) {
    const std::int32_t userId = Signed(r.Seek(20).U32());
    const std::string nickname = r.Seek(24).ShortString(31);
    const std::int16_t value = r.Seek(58).I16();
    RequirePacket(r, "CMD_DICE_MSG");
    context_.ReportChatLine(corvane::FormatDiceLine(context_.Html(), value, userId, nickname), true,
                            IClientViewSink::LineSystem);
}

void TChatCommands::HandleChequeMessage(corvane::ByteReader& r) {
    const TChequeRecord cheque = TChequeRecord::Read(r.Seek(20));
    RequirePacket(r, "CMD_CHEQUE_MSG");
    context_.ReportChatLine(corvane::FormatChequeLine(context_.Html(), cheque), false,
                            IClientViewSink::LineSystem);
}

void TChatCommands::HandleLuckyGift(corvane::ByteReader& r) {
    const TLuckyGift gift = ReadLuckyGift(r, "CMD_LUCKY_GIFT");
    const bool mine = context_.IsMyself(gift.UserId);
    if (mine) {
        TMyselfInfo& me = context_.Myself();
        me.Gold = Signed(static_cast<std::uint32_t>(me.Gold) + gift.Bonus);
        ReportMoney();
    }
    if (context_.IsMasked(IClientViewSink::MaskLuckyGift))
        return;
    context_.ReportChatLine(
        corvane::FormatLuckyGift(gift.UserId, gift.Nickname, gift.GiftName, gift.Multiple, gift.Bonus, mine),
        false, IClientViewSink::LineSystem);
}

void TChatCommands::HandleLuckyGiftMessage(corvane::ByteReader& r) {
    const TLuckyGift gift = ReadLuckyGift(r, "CMD_LUCKY_GIFT_MSG");
    if (context_.IsMasked(IClientViewSink::MaskLuckyGift))
        return;
    ReportHornLine(corvane::FormatLuckyGiftBroadcast(gift.UserId, gift.RoomId, gift.Nickname, gift.GiftName,
                                                     gift.Multiple, gift.Bonus));
}

void TChatCommands::HandleWorldGift(corvane::ByteReader& r) {
    const std::int32_t senderId = Signed(r.Seek(20).U32());
    const std::int32_t receiverId = Signed(r.U32());
    const std::string senderNick = r.Seek(28).ShortString(31);
    const std::string receiverNick = r.Seek(60).ShortString(31);
    const std::int32_t giftId = Signed(r.Seek(92).U32());
    const std::string giftName = r.Seek(96).ShortString(20);
    const std::int32_t count = Signed(r.Seek(121).U32());
    const std::int32_t roomId = Signed(r.U32());
    RequirePacket(r, "CMD_WORLD_GIFT_MSG");

    if (context_.IsMasked(IClientViewSink::MaskWorldGift))
        return;
    const std::string unit = context_.GiftUnit(giftId);
    ReportHornLine(corvane::FormatWorldGiftMessage(senderNick, receiverNick, giftName, unit, senderId,
                                                   receiverId, roomId, count));
}

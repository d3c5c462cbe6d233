/*
 * Turns the server's chat, gift and money messages into chat lines, sounds and balance updates.
 * The handlers make the wire ids signed, look up users in the room's table where a line needs more
 * than the packet holds, and report through the view or straight to its sink. The own Gold and
 * Score live in the room; a handler stores new values there first and then calls ReportMoney,
 * which reads them back. The sink may be absent, so it is tested before use, and the view's masks
 * suppress certain lines, sounds and the window shake.
 */
#include "Corvane/Engine/ChatCommands.h"

#include <filesystem>
#include <optional>
#include <system_error>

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
    // Ids from 2147483648 up come out negative: 4294967295 becomes -1.
    return static_cast<std::int32_t>(value);
}

// What a line shows of a user, copied out of the table.
std::optional<TGiftParty> PartyOf(IUserManager& users, std::int32_t userId) {
    const TRoomUserInfo* user = users.FindUser(userId);
    // A user missing from the table gives nothing, and OnGiftGiven then queues no gift.
    if (user == nullptr)
        return std::nullopt;
    return TGiftParty{Signed(user->UserId), user->Nickname, user->Role, user->Level, user->SealId};
}

// What a chat line shows of a user besides the packet's nickname; a user not
// in the table counts as role 0, level 0, no seal.
struct TChatParty {
    std::uint16_t Role = 0;
    std::uint16_t Level = 0;
    std::int32_t SealId = -1;
};

TChatParty ChatPartyOf(IUserManager& users, std::int32_t userId) {
    const TRoomUserInfo* user = users.FindUser(userId);
    return user == nullptr ? TChatParty{} : TChatParty{user->Role, user->Level, user->SealId};
}

// The result is markup, so a text that contains it must not be escaped afterwards.
std::string RechargeLink() {
    return corvane::Format("<a href=\"%s\" target=\"_blank\">点击充值</a>", {GetSiteUrl(RechargeSiteIndex)});
}

// The text of a refused gift; `given` is the count actually given (code 6).
std::string GiftRefusalText(std::int32_t code, std::uint32_t given) {
    // Codes 5 and 7 end in the recharge link. Code 6 ends in the count, so a given count of 3
    // closes the text with 3. A code without a case, such as 12, is shown by its number.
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

// A null result means there is no refusal to show, and OnDiceAnswer then goes on to the balances.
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

}  // namespace

TChatCommands::TChatCommands(const THandlerContext& context)
    : room_(context.Room), view_(context.View), html_(context.Html), host_(context.Host) {}

void TChatCommands::ReportMoney() {
    view_.ReportMoney(room_.Myself().Gold, room_.Myself().Score);
}

// The sink decides which gifts count; without a sink the answer is false.
bool TChatCommands::IsTopGift(std::int32_t giftId) {
    IClientViewSink* sink = view_.Sink();
    return sink != nullptr && sink->IsTopGift(giftId) != 0;
}

void TChatCommands::PlayGiftSound(std::int32_t giftId) {
    // Gift 12 looks for "sound/12.wav". The folder is joined without a separator, so ProgramFolder
    // has to end in one.
    const std::string path =
        corvane::FindExistingPath(html_.ProgramFolder() + "sound/" + std::to_string(giftId) + ".wav");
    std::error_code error;
    // The overload with an error code does not throw; a path that is missing or cannot be examined
    // simply plays nothing.
    if (std::filesystem::is_regular_file(path, error))
        host_.PlaySound(path);
}

// Sorts a message in a fixed order: colour words go to the sink, own lines are dropped, lines
// addressed to this user go to the private view, and what remains is public chat or a whisper
// between others.
void TChatCommands::OnChat(const TChatMsg& m) {
    const std::int32_t senderId = Signed(m.SenderId);
    const std::int32_t receiverId = Signed(m.ReceiverId);
    const TChatParty sender = ChatPartyOf(room_.Users(), senderId);
    const TChatParty receiver = ChatPartyOf(room_.Users(), receiverId);
    // Tested before the check for own lines, so the user's own colour words reach the sink too.
    if (corvane::ColorWordIndex(m.Text) >= 0) {
        // The room window builds the colour-word line itself.
        if (IClientViewSink* sink = view_.Sink())
            sink->OnColorWordMessage(m.SenderNick.c_str(), m.ReceiverNick.c_str(), m.Text.c_str(), senderId,
                                     receiverId, sender.Role, sender.Level, receiver.Role, receiver.Level,
                                     sender.SealId, receiver.SealId);
        return;
    }
    // The room window shows its own lines itself.
    if (room_.IsMyself(senderId))
        return;

    corvane::TChatLineArgs args;
    args.SenderNick = m.SenderNick;
    args.ReceiverNick = m.ReceiverNick;
    args.Text = m.Text;
    args.SenderId = senderId;
    args.ReceiverId = receiverId;
    args.OwnId = room_.Myself().UserId;
    args.SenderRole = sender.Role;
    args.SenderLevel = sender.Level;
    args.ReceiverRole = receiver.Role;
    args.ReceiverLevel = receiver.Level;
    args.SenderSeal = sender.SealId;
    args.ReceiverSeal = receiver.SealId;
    args.Stealthily = m.Stealthily != 0;
    const std::string line = corvane::FormatChatLine(html_, args);

    // Anything addressed to this user counts as private, whether whispered or said openly, and the
    // return keeps it out of the public view.
    if (room_.IsMyself(receiverId)) {
        view_.ReportChatLine(line, false, IClientViewSink::LinePrivate);
        IClientViewSink* sink = view_.Sink();
        // An automatic reply still shows its line but does not raise OnPrivateMessage.
        if (m.AutoReply == 0 && sink != nullptr)
            sink->OnPrivateMessage(senderId, m.SenderNick.c_str(), m.Stealthily);
        return;
    }
    // This test and the next exclude each other through Stealthily, so a line is never added
    // twice.
    if (m.Stealthily == 0)
        view_.ReportChatLine(line, true, IClientViewSink::LinePublic);
    // A user with role 235 sees a whisper between two others, one with role 234 does not.
    // Whispered automatic replies are left out for everyone here.
    if (room_.Myself().Role >= WhisperWatcherRole && m.Stealthily != 0 && m.AutoReply == 0)
        view_.ReportChatLine(line, true, IClientViewSink::LinePublic);
}

void TChatCommands::OnGiftBroadcast(const TGiftBroadcast& m) {
    const TGiftShowRecord& gift = m.Gift;
    const std::int32_t giftId = Signed(gift.GiftId);
    const std::string unit = view_.GiftUnit(giftId);
    const std::string marquee = corvane::FormatGiftMarquee(html_, gift, unit);
    // Sound, shake and line each have a mask of their own, so hiding one leaves the others in
    // place.
    if (!view_.IsMasked(IClientViewSink::MaskGiftSound))
        PlayGiftSound(giftId);
    if (IsTopGift(giftId) && !view_.IsMasked(IClientViewSink::MaskTopGiftShake)) {
        if (IClientViewSink* sink = view_.Sink())
            sink->OnShakeWindow();
    }
    if (!view_.IsMasked(IClientViewSink::MaskPrivateGiftLine))
        view_.ReportChatLine(corvane::FormatWorldGiftLine(html_, gift, unit), false,
                             IClientViewSink::LineSystem);
    // The rolling tip depends on no mask, only on there being a sink.
    if (IClientViewSink* sink = view_.Sink())
        sink->OnRollingTip(marquee.c_str());
}

void TChatCommands::OnGiftGiven(const TGiftGiven& m) {
    const std::int32_t senderId = Signed(m.SenderId);
    const std::int32_t receiverId = Signed(m.ReceiverId);
    const auto sender = PartyOf(room_.Users(), senderId);
    const auto receiver = PartyOf(room_.Users(), receiverId);
    // Both parties must be in the table for the gift to be queued. The balances below are updated
    // either way.
    if (sender && receiver)
        room_.Gifts().QueueGift(*sender, *receiver, Signed(m.GiftId), Signed(m.Count),
                                Signed(m.ReceiverTotal), Signed(m.Carried), m.GiftKind, m.GiftName);
    TMyselfInfo& me = room_.Myself();
    if (room_.IsMyself(senderId))
        me.Gold = m.SenderGold;
    // Not an else branch: if sender and receiver were both this user, the receiver's gold would be
    // the value kept.
    if (room_.IsMyself(receiverId)) {
        me.Gold = m.ReceiverGold;
        me.Score = m.ReceiverScore;
    }
    // Also reached for gifts between others, when it repeats the unchanged balances.
    ReportMoney();
}

void TChatCommands::OnGiftAnswer(const TGiftAns& m) {
    // Only positive codes are refusals; zero and negative codes show nothing.
    if (m.Code <= 0)
        return;
    view_.ReportSystemLine(GiftRefusalText(m.Code, m.Given), false, IClientViewSink::LineSystem);
}

void TChatCommands::OnGiftRecord(const TGiftRecord& m) {
    const std::int32_t senderId = Signed(m.SenderId);
    const std::int32_t receiverId = Signed(m.ReceiverId);
    const std::int32_t value = Signed(m.Value);
    const std::int32_t count = Signed(m.Count);
    const std::int32_t giftId = Signed(m.GiftId);
    const bool mine = room_.IsMyself(senderId);
    // Goes on only for a successful gift, Result 0, that this user sent or received.
    if (m.Result != 0 || (!mine && !room_.IsMyself(receiverId)))
        return;
    // Names and units are escaped because they are placed in a marked-up line. The sink call at
    // the end gets the names as they came.
    const std::string unit = EscapeChatText(view_.GiftUnit(giftId));
    const std::string gift = EscapeChatText(m.GiftName);
    TMyselfInfo& me = room_.Myself();
    std::string text;
    // Being the sender takes precedence, so a record naming this user on both sides reads as a
    // gift sent and leaves Score alone.
    if (mine) {
        me.Gold = m.SenderGold;
        text = corvane::Format("您赠送给 %s(%d) %d %s %s, 价值 %d 金币",
                               {EscapeChatText(m.ReceiverNick), receiverId, count, unit, gift, value});
    } else {
        me.Gold = m.ReceiverGold;
        me.Score = m.ReceiverScore;
        text = corvane::Format("%s(%d) 赠送给您 %d %s %s",
                               {EscapeChatText(m.SenderNick), senderId, count, unit, gift});
    }
    // Comes before the mask test, so hiding the line does not hold back the new balance.
    ReportMoney();
    if (!view_.IsMasked(IClientViewSink::MaskGiftRecord))
        view_.ReportSystemLine(text, false, IClientViewSink::LineSystem);
    if (IClientViewSink* sink = view_.Sink())
        sink->OnGiftRecord(senderId, receiverId, m.SenderNick.c_str(), m.ReceiverNick.c_str(), giftId,
                           m.GiftKind, count, m.GiftName.c_str(), value, Signed(m.Received));
}

void TChatCommands::OnSealUserAnswer(const TSealUserAns& m) {
    ApplyMoneyAnswer(Signed(m.UserId), m.Code, m.Gold);
}

void TChatCommands::OnClearSealAnswer(const TClearSealAns& m) {
    ApplyMoneyAnswer(Signed(m.UserId), m.Code, m.Gold);
}

void TChatCommands::OnChequeAnswer(const TGiveChequeAns& m) {
    ApplyMoneyAnswer(Signed(m.UserId), m.Code, m.Gold);
}

void TChatCommands::OnHornAnswer(const THornAns& m) {
    ApplyMoneyAnswer(Signed(m.UserId), m.Code, m.Gold);
}

// Shared by the seal, seal clearing, cheque and horn answers. Code 0 stores the new gold and code
// 7 shows the refusal without touching it. Other codes change nothing and show no line, but the
// balances are still reported.
void TChatCommands::ApplyMoneyAnswer(std::int32_t userId, std::uint32_t code, std::int32_t gold) {
    // An answer about someone else, its refusal included, is not ours to show.
    if (!room_.IsMyself(userId))
        return;
    if (code == 0)
        room_.Myself().Gold = gold;
    else if (code == MoneyCodeNoBalance)
        view_.ReportSystemLine("您的实际余额不足！", false, IClientViewSink::LineSystem);
    ReportMoney();
}

void TChatCommands::OnExchangeScore(const TExchangeScoreAns& m) {
    // A non-empty error means the exchange failed: the stored balances stay as they are and the
    // packet's Gold and Score are ignored.
    if (!m.Error.empty()) {
        // The error text comes from the packet, so it passes the sanitizer before it is shown as a
        // line.
        view_.ReportSystemLine(html_.Sanitizer().Sanitize(m.Error), false, IClientViewSink::LineSystem);
        return;
    }
    room_.Myself().Gold = m.Gold;
    room_.Myself().Score = m.Score;
    ReportMoney();
    view_.ReportSystemLine(corvane::Format("积分兑换成功!您现在拥有金币: %d, 积分: %d", {m.Gold, m.Score}),
                           false, IClientViewSink::LineSystem);
}

void TChatCommands::OnDiceAnswer(const TDiceAns& m) {
    if (!room_.IsMyself(Signed(m.UserId)))
        return;
    // A refusal returns before the packet's Gold and Score are copied, so the stored balances
    // survive it.
    if (const char* refusal = DiceRefusalText(m.Code)) {
        view_.ReportSystemLine(refusal, false, IClientViewSink::LineSystem);
        return;
    }
    // The game's stake and prize: the balances the server reports are now ours.
    room_.Myself().Gold = m.Gold;
    room_.Myself().Score = m.Score;
    ReportMoney();
}

// Shown whoever threw the dice; the balances of the game arrive separately, through OnDiceAnswer.
void TChatCommands::OnDiceMessage(const TDiceMsg& m) {
    view_.ReportChatLine(corvane::FormatDiceLine(html_, m.Value, Signed(m.UserId), m.Nickname), true,
                         IClientViewSink::LineSystem);
}

// Adds a line only. The gold left to the giver comes with OnChequeAnswer.
void TChatCommands::OnChequeMessage(const TChequeMsg& m) {
    view_.ReportChatLine(corvane::FormatChequeLine(html_, m.Cheque), false, IClientViewSink::LineSystem);
}

void TChatCommands::OnLuckyGift(const TLuckyGift& m) {
    const std::int32_t userId = Signed(m.UserId);
    const bool mine = room_.IsMyself(userId);
    // The bonus is credited before the mask is tested, so a user who hides these lines still gets
    // the right balance.
    if (mine) {
        TMyselfInfo& me = room_.Myself();
        // The packet carries the bonus and not the new total, so it is added here: 100 gold and a
        // bonus of 50 give 150. Adding unsigned makes an overflow wrap instead of being undefined.
        me.Gold = Signed(static_cast<std::uint32_t>(me.Gold) + m.Bonus);
        ReportMoney();
    }
    if (view_.IsMasked(IClientViewSink::MaskLuckyGift))
        return;
    view_.ReportChatLine(corvane::FormatLuckyGift(userId, m.Nickname, m.GiftName, m.Multiple, m.Bonus, mine),
                         false, IClientViewSink::LineSystem);
}

// A horn line only, under the same mask as OnLuckyGift; no balance changes here, even when the
// message names this user.
void TChatCommands::OnLuckyGiftMessage(const TLuckyGiftMsg& m) {
    if (view_.IsMasked(IClientViewSink::MaskLuckyGift))
        return;
    view_.ReportHornLine(corvane::FormatLuckyGiftBroadcast(Signed(m.UserId), Signed(m.RoomId), m.Nickname,
                                                           m.GiftName, m.Multiple, m.Bonus));
}

void TChatCommands::OnWorldGift(const TWorldGiftMsg& m) {
    // Tested first, so a hidden message costs no unit lookup or formatting.
    if (view_.IsMasked(IClientViewSink::MaskWorldGift))
        return;
    const std::int32_t giftId = Signed(m.GiftId);
    const std::string unit = view_.GiftUnit(giftId);
    view_.ReportHornLine(corvane::FormatWorldGiftMessage(m.SenderNick, m.ReceiverNick, m.GiftName, unit,
                                                         Signed(m.SenderId), Signed(m.ReceiverId),
                                                         Signed(m.RoomId), Signed(m.Count)));
}

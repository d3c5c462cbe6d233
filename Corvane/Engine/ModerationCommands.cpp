#include "Corvane/Engine/ModerationCommands.h"

#include <algorithm>
#include <vector>

#include "Common/Commands.h"
#include "Common/Records/CastleRecord.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomUserInfo.h"
#include "Common/Utility/ChatText.h"
#include "Common/Utility/NetText.h"
#include "Corvane/Html/CastlePage.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/ChatLines.h"
#include "Corvane/Html/DateTimeText.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"

using corvane::Format;

namespace {

constexpr std::size_t NickCapacity = 31;
constexpr std::size_t SystemNoticeBytes = 512;  // the zero-padded text of CMD_SYSTEM_NOTICE_EX
constexpr std::uint16_t CastleKingRole = 100;
constexpr std::uint16_t CastleQueenRole = 200;

// A short string that ends the packet: its length byte and that many bytes,
// all of which must be there.
std::string TrailingShortString(corvane::ByteReader& r) {
    const std::uint8_t length = r.U8();
    const std::vector<std::uint8_t> bytes = r.Bytes(length);
    return corvane::GbkToUtf8(std::string(bytes.begin(), bytes.end()));
}

// "nickname(id)" with the nickname escaped for the chat HTML.
std::string UserText(const std::string& nickname, std::int32_t userId) {
    return Format("%s(%d)", {EscapeChatText(nickname), userId});
}

const char* PunishText(std::uint8_t kind) {
    switch (kind) {
        case 1:
            return "请出房间";
        case 2:
            return "请出房间并加入房间黑名单列表";
        case 3:
            return "请出房间并加入房间黑IP列表";
        default:
            return "";
    }
}

}  // namespace

TModerationCommands::TModerationCommands(THandlerContext& context) : context_(context) {}

bool TModerationCommands::Dispatch(std::uint32_t cmd, std::span<const std::uint8_t> packet) {
    corvane::ByteReader r(packet);
    switch (cmd) {
        case CMD_HORN_MSG:
            HandleHorn(r);
            break;
        case CMD_SYSTEM_NOTICE_MSG:
            HandleSystemNotice(r);
            break;
        case CMD_SYSTEM_NOTICE_EX:
            HandleSystemNoticeEx(r);
            break;
        case CMD_TEMP_NOTICE_MSG:
            HandleTempNotice(r);
            break;
        case CMD_ROOM_BROADCAST:
            break;  // concerns other rooms only
        case CMD_MODIFY_INFO_ANS:
            HandleModifyInfoAnswer(r);
            break;
        case CMD_ADD_FAVORITE_ANS:
            HandleAddFavoriteAnswer(r);
            break;
        case CMD_NO_RIGHT:
            HandleNoRight();
            break;
        case CMD_ROOM_INFO_CHANGED:
            HandleRoomInfoChanged(r);
            break;
        case CMD_TEMP_MANAGER_ADDED:
            HandleManagerChange(r, 56, ") 加为本房间的临时管理员!", ") 被您加为本房间的临时管理员!");
            break;
        case CMD_TEMP_MANAGER_REMOVED:
            HandleManagerChange(r, 56, ") 取消临时管理员身份!", ") 被您取消临时管理员身份!");
            break;
        case CMD_ROOM_MANAGER_ADDED:
            HandleManagerChange(r, 58, ") 加为本房间的管理员!", ") 被您加为本房间的管理员!");
            break;
        case CMD_USER_PUNISHED:
            HandleUserPunished(r);
            break;
        case CMD_PUNISH_ANS:
            HandlePunishAnswer(r);
            break;
        case CMD_CHAT_BAN_MSG:
            HandleChatBan(r);
            break;
        case CMD_SEAL_APPLIED:
            HandleSeal(r, true);
            break;
        case CMD_SEAL_CLEARED:
            HandleSeal(r, false);
            break;
        case CMD_QUERY_USER_IP_ANS:
            HandleQueryUserIpAnswer(r);
            break;
        case CMD_QUERY_USER_INFO_ANS:
            HandleQueryUserInfoAnswer(r);
            break;
        case CMD_CASTLE_CHANGED:
            HandleCastleChanged(r);
            break;
        case CMD_SHAKE_WINDOW:
            HandleShakeWindow(r);
            break;
        default:
            return false;
    }
    return true;
}

void TModerationCommands::ReportRoleChanged(std::int32_t userId, std::uint16_t role) {
    if (IClientViewSink* sink = context_.Sink())
        sink->OnUserRoleChanged(userId, role);
}

// The message box of a forced exit shows plain text: nothing in it is escaped.
void TModerationCommands::ReportDisconnected(const std::string& text) {
    if (IClientViewSink* sink = context_.Sink())
        sink->OnDisconnected(text.c_str(), 0);
}

// ---- notices and horns ------------------------------------------------------

void TModerationCommands::HandleHorn(corvane::ByteReader& r) {
    const std::int32_t userId = r.Seek(20).I32();
    const std::uint32_t roomId = r.U32();
    const std::string nickname = r.ShortString(NickCapacity);
    const std::uint16_t role = r.Seek(60).U16();
    const std::uint16_t level = r.U16();
    const std::int32_t sealId = r.I32();
    const std::uint16_t platform = r.U16();
    const std::uint16_t hornKind = r.U16();
    const std::string text = TrailingShortString(r.Seek(72));
    RequirePacket(r, "CMD_HORN_MSG");

    corvane::THornLineArgs args;
    args.Nickname = nickname;
    args.Text = text;
    args.UserId = userId;
    args.RoomId = roomId;
    args.SealId = sealId;
    args.Role = role;
    args.Level = level;
    args.Platform = platform;
    args.HornKind = hornKind;
    const std::string line = corvane::FormatHornLine(context_.Html(), args);
    if (IClientViewSink* sink = context_.Sink())
        sink->OnHornLine(line.c_str());
}

// The notice is HTML its author meant; the sanitizer keeps the markup it allows.
void TModerationCommands::HandleSystemNotice(corvane::ByteReader& r) {
    const std::string text = TrailingShortString(r.Seek(28));
    RequirePacket(r, "CMD_SYSTEM_NOTICE_MSG");
    if (!text.empty())
        context_.ReportChatLine(context_.Html().Sanitizer().Sanitize(text), false,
                                IClientViewSink::LineSystem);
}

void TModerationCommands::HandleSystemNoticeEx(corvane::ByteReader& r) {
    // The text field may be cut short by the end of the packet: its zero
    // padding is then simply missing.
    r.Seek(20);
    const std::string text = r.FixedText(std::min(SystemNoticeBytes, r.Remaining()));
    RequirePacket(r, "CMD_SYSTEM_NOTICE_EX");
    if (text.empty())
        return;
    const std::string line = corvane::FormatSystemNotice(context_.Html(), text);
    if (IClientViewSink* sink = context_.Sink())
        sink->OnHornLine(line.c_str());
}

void TModerationCommands::HandleTempNotice(corvane::ByteReader& r) {
    const auto authorId = static_cast<std::int32_t>(r.Seek(20).U32());
    const std::string author = r.Seek(28).ShortString(NickCapacity);
    const std::string text = r.Seek(60).CountedText();
    RequirePacket(r, "CMD_TEMP_NOTICE_MSG");
    context_.ReportChatLine(corvane::FormatRoomNotice(context_.Html(), text, author, authorId), false,
                            IClientViewSink::LineSystem);
}

void TModerationCommands::HandleModifyInfoAnswer(corvane::ByteReader& r) {
    const std::string text = TrailingShortString(r.Seek(24));
    RequirePacket(r, "CMD_MODIFY_INFO_ANS");
    context_.ReportSystemLine(
        text.empty() ? std::string("您的个人资料修改成功!") : context_.Html().Sanitizer().Sanitize(text),
        false, IClientViewSink::LineSystem);
}

void TModerationCommands::HandleAddFavoriteAnswer(corvane::ByteReader& r) {
    const std::int32_t userId = r.Seek(20).I32();
    RequirePacket(r, "CMD_ADD_FAVORITE_ANS");
    if (context_.IsMyself(userId))
        context_.ReportSystemLine("您成功收藏了本房间！", false, IClientViewSink::LineSystem);
}

void TModerationCommands::HandleNoRight() {
    context_.ReportSystemLine("对不起，您的权限不够，无法进行此操作！", false, IClientViewSink::LineSystem);
}

// ---- settings ---------------------------------------------------------------

void TModerationCommands::HandleRoomInfoChanged(corvane::ByteReader& r) {
    const TRoomInfo info = TRoomInfo::Read(r.Seek(20));
    RequirePacket(r, "CMD_ROOM_INFO_CHANGED");

    TRoomInfo& current = context_.Records().RoomInfo;
    if (info.RoomName != current.RoomName) {
        if (IClientViewSink* sink = context_.Sink())
            sink->OnRoomNameChanged(static_cast<std::int32_t>(current.RoomId), info.RoomName.c_str());
    }
    context_.Records().RoomInfo = info;
    context_.ReportSystemLine("房间信息改变了!", false, IClientViewSink::LineSystem);
}

// ---- managers, kicks and chat bans ------------------------------------------

void TModerationCommands::HandleManagerChange(corvane::ByteReader& r, std::size_t userOffset,
                                              const char* done, const char* byMe) {
    TActorAndUser who;
    who.ActorId = r.Seek(20).I32();
    who.ActorNick = r.ShortString(NickCapacity);
    who.UserId = r.Seek(userOffset).I32();
    who.Nickname = r.ShortString(NickCapacity);
    const std::uint16_t role = r.U16();
    RequirePacket(r, "manager change");

    context_.Users().SetUserRole(who.UserId, role);
    ReportRoleChanged(who.UserId, role);
    // The endings close the bracket after the id themselves.
    const std::string actor = EscapeChatText(who.ActorNick) + "(" + std::to_string(who.ActorId);
    const std::string user = EscapeChatText(who.Nickname) + "(" + std::to_string(who.UserId);
    if (context_.IsMyself(who.UserId)) {
        context_.Myself().Role = role;
        context_.ReportSystemLine("您被 " + actor + done, false, IClientViewSink::LineSystem);
    } else if (context_.IsMyself(who.ActorId)) {
        context_.ReportSystemLine(user + byMe, false, IClientViewSink::LineSystem);
    } else {
        context_.ReportSystemLine(user + ") 被 " + actor + done, true, IClientViewSink::LineSystem);
    }
}

void TModerationCommands::HandleUserPunished(corvane::ByteReader& r) {
    TActorAndUser who;
    who.ActorId = r.Seek(20).I32();
    who.ActorNick = r.ShortString(NickCapacity);
    const std::uint8_t kind = r.U8();
    who.UserId = r.I32();
    who.Nickname = r.Seek(63).ShortString(NickCapacity);
    RequirePacket(r, "CMD_USER_PUNISHED");

    // The forced exit ends the visit: the table stays as it is.
    if (context_.IsMyself(who.UserId)) {
        ReportDisconnected(Format("系统提示: 您被 %s(%d) 请出房间", {who.ActorNick, who.ActorId}));
        return;
    }

    const bool byMe = context_.IsMyself(who.ActorId);
    const std::string text = UserText(who.Nickname, who.UserId) + " 被 " +
                             (byMe ? std::string("您 ") : UserText(who.ActorNick, who.ActorId) + " ") +
                             PunishText(kind);
    context_.ForgetUser(who.UserId);
    if (IClientViewSink* sink = context_.Sink())
        sink->OnUserLeave(who.UserId);
    context_.ReportSystemLine(text, !byMe, IClientViewSink::LineEnterLeave);
}

void TModerationCommands::HandlePunishAnswer(corvane::ByteReader& r) {
    const std::uint32_t refusal = r.Seek(24).U32();
    const std::uint8_t exit = r.U8();
    RequirePacket(r, "CMD_PUNISH_ANS");

    if (exit == 10)
        ReportDisconnected("★系统提示★: 您已在其它地方登录此房间");
    else if (exit == 4)
        ReportDisconnected("★系统提示★: 房间关闭，请退出房间");
    if (refusal == 3)
        context_.ReportSystemLine("踢人操作失败,不能踢和自己权限相等或比自己权限高的用户", false,
                                  IClientViewSink::LineSystem);
    else if (refusal == 4)
        context_.ReportSystemLine("黑用户失败,游客不能被黑用户", false, IClientViewSink::LineSystem);
}

void TModerationCommands::HandleChatBan(corvane::ByteReader& r) {
    TActorAndUser who;
    who.ActorId = r.Seek(20).I32();
    who.ActorNick = r.ShortString(NickCapacity);
    who.UserId = r.I32();
    who.Nickname = r.ShortString(NickCapacity);
    const std::int32_t banKind = r.I32();
    const std::uint8_t banned = r.Seek(100).U8();
    RequirePacket(r, "CMD_CHAT_BAN_MSG");

    // A user who already left has no entry to mark; the report still goes out.
    if (TRoomUserInfo* user = context_.Users().FindUser(who.UserId))
        user->ChatBanned = banned;
    const bool isMe = context_.IsMyself(who.UserId);
    if (isMe)
        context_.Myself().ChatBanned = banned;

    const std::string actor = EscapeChatText(who.ActorNick);
    const std::string user = EscapeChatText(who.Nickname);
    std::string line;
    bool isPublic = false;
    if (context_.IsMyself(who.ActorId)) {
        line = Format(banned ? "您已经暂时禁止了用户%s(%d)的发言权！" : "您恢复了用户%s(%d)的发言权！",
                      {user, who.UserId});
    } else if (isMe) {
        line = Format(banned ? "您被%s(%d)设置了禁止发言！" : "您的发言权已被%s(%d)恢复！",
                      {actor, who.ActorId});
    } else {
        isPublic = true;
        line = banned ? Format("%s(%d)已经暂时禁止了用户%s(%d)的发言权！",
                               {actor, who.ActorId, user, who.UserId})
                      : Format("%s(%d)的发言权已经恢复！", {user, who.UserId});
    }
    context_.ReportSystemLine(line, isPublic, IClientViewSink::LineSystem);
    if (IClientViewSink* sink = context_.Sink())
        sink->OnChatBanChanged(who.UserId, banKind, banned);
}

// ---- seals ------------------------------------------------------------------

void TModerationCommands::HandleSeal(corvane::ByteReader& r, bool applied) {
    TActorAndUser who;
    who.ActorId = r.Seek(20).I32();
    who.ActorNick = r.ShortString(NickCapacity);
    who.UserId = r.Seek(60).I32();
    who.Nickname = r.ShortString(NickCapacity);
    const std::int32_t sealId = r.Seek(98).I32();
    RequirePacket(r, applied ? "CMD_SEAL_APPLIED" : "CMD_SEAL_CLEARED");

    TRoomUserInfo* user = context_.Users().FindUser(who.UserId);
    if (user == nullptr)
        return;
    const std::int32_t shown = applied ? sealId : -1;
    user->SealId = shown;
    if (IClientViewSink* sink = context_.Sink())
        sink->OnUserSealChanged(who.UserId, shown);

    const bool isMe = context_.IsMyself(who.UserId);
    context_.ReportChatLine(SealLine(who, applied, sealId), !isMe,
                            isMe ? IClientViewSink::LinePrivate : IClientViewSink::LinePublic);
}

std::string TModerationCommands::SealLine(const TActorAndUser& who, bool applied, std::int32_t sealId) {
    const corvane::THtmlContext& html = context_.Html();
    // A cleared seal names its picture by the low 16 bits only.
    const std::string seal =
        corvane::SealImageTag(html, applied ? sealId : static_cast<std::int16_t>(sealId & 0xFFFF));
    const std::string time = corvane::TimeText(html.Now());
    const std::string actor = EscapeChatText(who.ActorNick);
    const std::string user = EscapeChatText(who.Nickname);
    const bool isMe = context_.IsMyself(who.UserId);
    const bool expired = who.ActorId == -1;

    if (applied && isMe) {
        return corvane::FormatHint(
            Format("您被 <a href=\"id:%d:%s\" class=\"nickrgb\">%s(%d)</a> "
                   "顽皮的鉴定为 %s,选择印章道具,也给他盖上一个吧(%s)",
                   {who.ActorId, actor, actor, who.ActorId, seal, time}));
    }
    if (applied) {
        return Format(
            "<a href=\"id:%d:%s\" class=\"nickrgb\">%s(%d)</a> 鉴定 <a href=\"id:%d:%s\" "
            "class=\"nickrgb\">%s</a> 为: %s(%s)",
            {who.ActorId, actor, actor, who.ActorId, who.UserId, user, user, seal, time});
    }
    if (isMe && expired)
        return corvane::FormatHint(Format("印章有效时间到，系统为您清除了印章%s(%s)", {seal, time}));
    if (isMe) {
        return corvane::FormatHint(
            Format("<a href=\"id:%d:%s\" class=\"nickrgb\">%s(%d)</a> 为您清除了印章%s(%s)",
                   {who.ActorId, actor, actor, who.ActorId, seal, time}));
    }
    if (expired) {
        return corvane::FormatHint(
            Format("印章有效时间到，系统为<a href=\"id:%d:%s\" class=\"nickrgb\">%s(%d)</a>清除了印章%s(%s)",
                   {who.UserId, user, user, who.UserId, seal, time}));
    }
    return Format(
        "<a href=\"id:%d:%s\" class=\"nickrgb\">%s(%d)</a>为<a href=\"id:%d:%s\" "
        "class=\"nickrgb\">%s</a>清除了印章 %s(%s)",
        {who.ActorId, actor, actor, who.ActorId, who.UserId, user, user, seal, time});
}

// ---- look-ups ---------------------------------------------------------------

void TModerationCommands::HandleQueryUserIpAnswer(corvane::ByteReader& r) {
    const std::uint32_t code = r.Seek(20).U32();
    const std::int32_t requesterId = r.I32();
    const std::int32_t userId = r.I32();
    const std::uint32_t address = r.U32();
    const std::string location = TrailingShortString(r);
    RequirePacket(r, "CMD_QUERY_USER_IP_ANS");
    if (!context_.IsMyself(requesterId))
        return;

    const std::string masked = MaskIpText(IpToStr(address));
    std::string text;
    if (code == 0)
        text =
            Format("用户%d的IP：%s(%s)",
                   {userId, masked, context_.Html().Sanitizer().Sanitize(corvane::TrimControls(location))});
    else if (code == 1)
        text = Format("用户%d已经离开了房间。", {userId});
    else if (code == 2)
        text = Format("用户%d的IP：%s(未知)", {userId, masked});
    else
        return;  // an unknown answer has nothing to show
    context_.ReportSystemLine(text, false, IClientViewSink::LineSystem);
}

void TModerationCommands::HandleQueryUserInfoAnswer(corvane::ByteReader& r) {
    const std::uint32_t code = r.Seek(20).U32();
    const std::int32_t userId = r.I32();
    const std::int32_t giftScore = r.I32();
    const std::int32_t gold = r.I32();
    const std::uint32_t address = r.U32();
    RequirePacket(r, "CMD_QUERY_USER_INFO_ANS");

    if (code == 0) {
        if (IClientViewSink* sink = context_.Sink())
            sink->OnUserInfo(userId, giftScore, gold, address);
    } else if (code == 1) {
        context_.ReportSystemLine("查询用户信息失败，可能是您没有权限进行此操作！", false,
                                  IClientViewSink::LineSystem);
    } else if (code == 2) {
        context_.ReportSystemLine("查询用户信息失败，该用户已经不在此房间内！", false,
                                  IClientViewSink::LineSystem);
    }
}

// ---- castle and window shake ------------------------------------------------

void TModerationCommands::HandleCastleChanged(corvane::ByteReader& r) {
    const std::uint8_t noRoles = r.Seek(28).U8();
    const TCastleRecord castle = TCastleRecord::Read(r.Seek(30));
    RequirePacket(r, "CMD_CASTLE_CHANGED");

    const std::string page = corvane::FormatCastleMarquee(context_.Html(), castle);
    if (IClientViewSink* sink = context_.Sink())
        sink->OnRoomNote(page.c_str());
    context_.Users().ResetCastleRoles();
    if (IClientViewSink* sink = context_.Sink())
        sink->OnResetCastleRoles();
    if (noRoles != 0)
        return;

    // A castle without a king or queen names id 0 (or less): nobody gets the role.
    const std::int32_t kingId = castle.KingId;
    const auto queenId = static_cast<std::int32_t>(castle.QueenId);
    if (kingId > 0)
        context_.Users().SetUserRole(kingId, CastleKingRole);
    if (queenId > 0)
        context_.Users().SetUserRole(queenId, CastleQueenRole);
    if (kingId > 0)
        ReportRoleChanged(kingId, CastleKingRole);
    if (queenId > 0)
        ReportRoleChanged(queenId, CastleQueenRole);
}

void TModerationCommands::HandleShakeWindow(corvane::ByteReader& r) {
    const std::int32_t senderId = r.Seek(20).I32();
    const std::string nickname = r.ShortString(NickCapacity);
    RequirePacket(r, "CMD_SHAKE_WINDOW");
    context_.ReportSystemLine(Format("%s(%d)向您发送了一个窗口抖动。", {EscapeChatText(nickname), senderId}),
                              false, IClientViewSink::LineSystem);
    if (IClientViewSink* sink = context_.Sink())
        sink->OnShakeWindow();
}

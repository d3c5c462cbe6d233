/*
 * Applies manager changes, kicks, chat bans, seals and castle changes to the room state, tells the
 * room window about them, and shows notices and the answers to my own requests. Where a user's
 * role, ban or seal changes, the table is updated before the sink hears of it, and my own record
 * follows when it holds a copy of the value. Manager and seal handlers only pack ids and names
 * together and share ManagerChange or Seal. The wording of a line depends on my part in the event:
 * done to me, done by me, or between others.
 */
#include "Corvane/Engine/ModerationCommands.h"

#include <algorithm>
#include <vector>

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

constexpr std::uint16_t CastleKingRole = 100;
constexpr std::uint16_t CastleQueenRole = 200;

// "nickname(id)" with the nickname escaped for the chat HTML.
std::string UserText(const std::string& nickname, std::int32_t userId) {
    return Format("%s(%d)", {EscapeChatText(nickname), userId});
}

// A kind outside 1 to 3 gives an empty text, so the line then ends after the names.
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

TModerationCommands::TModerationCommands(const THandlerContext& context)
    : room_(context.Room), view_(context.View), html_(context.Html) {}

void TModerationCommands::ReportRoleChanged(std::int32_t userId, std::uint16_t role) {
    if (IClientViewSink* sink = view_.Sink())
        sink->OnUserRoleChanged(userId, role);
}

// The message box of a forced exit shows plain text: nothing in it is escaped.
void TModerationCommands::ReportDisconnected(const std::string& text) {
    if (IClientViewSink* sink = view_.Sink())
        sink->OnDisconnected(text.c_str(), 0);
}

// ---- notices and horns ------------------------------------------------------

void TModerationCommands::OnHorn(const THornMsg& m) {
    corvane::THornLineArgs args;
    args.Nickname = m.Nickname;
    args.Text = m.Text;
    args.UserId = m.UserId;
    args.RoomId = m.RoomId;
    args.SealId = m.SealId;
    args.Role = m.Role;
    args.Level = m.Level;
    args.Platform = m.Platform;
    args.HornKind = m.Kind;
    view_.ReportHornLine(corvane::FormatHornLine(html_, args));
}

// The notice is HTML its author meant; the sanitizer keeps the markup it allows.
void TModerationCommands::OnSystemNotice(const TSystemNoticeMsg& m) {
    if (!m.Text.empty())
        view_.ReportChatLine(html_.Sanitizer().Sanitize(m.Text), false, IClientViewSink::LineSystem);
}

void TModerationCommands::OnSystemNoticeEx(const TSystemNoticeEx& m) {
    if (!m.Text.empty())
        view_.ReportHornLine(corvane::FormatSystemNotice(html_, m.Text));
}

void TModerationCommands::OnTempNotice(const TTempNoticeMsg& m) {
    view_.ReportChatLine(
        corvane::FormatRoomNotice(html_, m.Text, m.Author, static_cast<std::int32_t>(m.AuthorId)), false,
        IClientViewSink::LineSystem);
}

void TModerationCommands::OnModifyInfoAnswer(const TModifyInfoAns& m) {
    // Without a text from the server the fixed success line is shown; a text replaces it after
    // passing the sanitizer, since it goes into chat HTML.
    view_.ReportSystemLine(
        m.Text.empty() ? std::string("您的个人资料修改成功!") : html_.Sanitizer().Sanitize(m.Text), false,
        IClientViewSink::LineSystem);
}

void TModerationCommands::OnAddFavoriteAnswer(const TAddFavoriteAns& m) {
    if (room_.IsMyself(m.UserId))
        view_.ReportSystemLine("您成功收藏了本房间！", false, IClientViewSink::LineSystem);
}

void TModerationCommands::OnNoRight(const TNoRight&) {
    view_.ReportSystemLine("对不起，您的权限不够，无法进行此操作！", false, IClientViewSink::LineSystem);
}

// ---- settings ---------------------------------------------------------------

void TModerationCommands::OnRoomInfoChanged(const TRoomInfoChanged& m) {
    TRoomInfo& current = room_.RoomInfo();
    // The names are compared before the record is replaced below; afterwards both would be equal
    // and a renaming would go unnoticed. The id sent with the new name is the one still on record.
    if (m.RoomInfo.RoomName != current.RoomName) {
        if (IClientViewSink* sink = view_.Sink())
            sink->OnRoomNameChanged(static_cast<std::int32_t>(current.RoomId), m.RoomInfo.RoomName.c_str());
    }
    room_.RoomInfo() = m.RoomInfo;
    view_.ReportSystemLine("房间信息改变了!", false, IClientViewSink::LineSystem);
}

// ---- managers, kicks and chat bans ------------------------------------------

void TModerationCommands::OnTempManagerAdded(const TTempManagerAdded& m) {
    ManagerChange({m.ActorId, m.ActorNick, m.UserId, m.Nickname}, m.Role, ") 加为本房间的临时管理员!",
                  ") 被您加为本房间的临时管理员!");
}

void TModerationCommands::OnTempManagerRemoved(const TTempManagerRemoved& m) {
    ManagerChange({m.ActorId, m.ActorNick, m.UserId, m.Nickname}, m.Role, ") 取消临时管理员身份!",
                  ") 被您取消临时管理员身份!");
}

void TModerationCommands::OnRoomManagerAdded(const TRoomManagerAdded& m) {
    ManagerChange({m.ActorId, m.ActorNick, m.UserId, m.Nickname}, m.Role, ") 加为本房间的管理员!",
                  ") 被您加为本房间的管理员!");
}

void TModerationCommands::ManagerChange(const TActorAndUser& who, std::uint16_t role, const char* done,
                                        const char* byMe) {
    room_.Users().SetUserRole(who.UserId, role);
    ReportRoleChanged(who.UserId, role);
    // The endings close the bracket after the id themselves.
    const std::string actor = EscapeChatText(who.ActorNick) + "(" + std::to_string(who.ActorId);
    // Example: Tom with id 5 and Ann with id 9 give "Tom(5" and "Ann(9"; the public line then
    // reads "Tom(5) 被 Ann(9) 加为本房间的管理员!".
    const std::string user = EscapeChatText(who.Nickname) + "(" + std::to_string(who.UserId);
    if (room_.IsMyself(who.UserId)) {
        room_.Myself().Role = role;
        view_.ReportSystemLine("您被 " + actor + done, false, IClientViewSink::LineSystem);
    } else if (room_.IsMyself(who.ActorId)) {
        view_.ReportSystemLine(user + byMe, false, IClientViewSink::LineSystem);
    } else {
        view_.ReportSystemLine(user + ") 被 " + actor + done, true, IClientViewSink::LineSystem);
    }
}

void TModerationCommands::OnUserPunished(const TUserPunished& m) {
    const TActorAndUser who{m.ActorId, m.ActorNick, m.UserId, m.Nickname};
    const std::uint8_t kind = m.Kind;

    // The forced exit ends the visit: the table stays as it is.
    if (room_.IsMyself(who.UserId)) {
        ReportDisconnected(Format("系统提示: 您被 %s(%d) 请出房间", {who.ActorNick, who.ActorId}));
        return;
    }

    const bool byMe = room_.IsMyself(who.ActorId);
    // Built from the message alone, so it does not depend on the table entry of a user who is
    // forgotten next. With me as the actor and kind 1 it reads "Tom(5) 被 您 请出房间"; otherwise the
    // actor's name and id stand there.
    const std::string text = UserText(who.Nickname, who.UserId) + " 被 " +
                             (byMe ? std::string("您 ") : UserText(who.ActorNick, who.ActorId) + " ") +
                             PunishText(kind);
    room_.ForgetUser(who.UserId);
    if (IClientViewSink* sink = view_.Sink())
        sink->OnUserLeave(who.UserId);
    // My own kicks are shown as a private line, those of others as a public one.
    view_.ReportSystemLine(text, !byMe, IClientViewSink::LineEnterLeave);
}

void TModerationCommands::OnPunishAnswer(const TPunishAns& m) {
    const std::uint32_t refusal = m.Refusal;
    const std::uint8_t exit = m.ForcedExit;

    // The forced exit and the refusal are separate fields, so one answer can bring up both a
    // message box and a line. Exits other than 10 and 4, and refusals other than 3 and 4, show
    // nothing.
    if (exit == 10)
        ReportDisconnected("★系统提示★: 您已在其它地方登录此房间");
    else if (exit == 4)
        ReportDisconnected("★系统提示★: 房间关闭，请退出房间");
    if (refusal == 3)
        view_.ReportSystemLine("踢人操作失败,不能踢和自己权限相等或比自己权限高的用户", false,
                               IClientViewSink::LineSystem);
    else if (refusal == 4)
        view_.ReportSystemLine("黑用户失败,游客不能被黑用户", false, IClientViewSink::LineSystem);
}

void TModerationCommands::OnChatBan(const TChatBanMsg& m) {
    const TActorAndUser who{m.ActorId, m.ActorNick, m.UserId, m.Nickname};
    const std::int32_t banKind = m.BanKind;
    const std::uint8_t banned = m.Banned;

    // A user who already left has no entry to mark; the report still goes out.
    if (TRoomUserInfo* user = room_.Users().FindUser(who.UserId))
        user->ChatBanned = banned;
    const bool isMe = room_.IsMyself(who.UserId);
    if (isMe)
        room_.Myself().ChatBanned = banned;

    const std::string actor = EscapeChatText(who.ActorNick);
    const std::string user = EscapeChatText(who.Nickname);
    std::string line;
    bool isPublic = false;
    if (room_.IsMyself(who.ActorId)) {
        // Both wordings hold the same two placeholders in the same order, so one argument list
        // fits either.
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
    view_.ReportSystemLine(line, isPublic, IClientViewSink::LineSystem);
    if (IClientViewSink* sink = view_.Sink())
        sink->OnChatBanChanged(who.UserId, banKind, banned);
}

// ---- seals ------------------------------------------------------------------

void TModerationCommands::OnSealApplied(const TSealApplied& m) {
    Seal({m.ActorId, m.ActorNick, m.UserId, m.Nickname}, true, m.SealId);
}

void TModerationCommands::OnSealCleared(const TSealCleared& m) {
    Seal({m.ActorId, m.ActorNick, m.UserId, m.Nickname}, false, m.SealId);
}

// A seal for a user the table does not hold is ignored altogether, unlike a chat ban, whose report
// still goes out.
void TModerationCommands::Seal(const TActorAndUser& who, bool applied, std::int32_t sealId) {
    TRoomUserInfo* user = room_.Users().FindUser(who.UserId);
    if (user == nullptr)
        return;
    // For the table and the window -1 stands for no seal, whatever id the clearing message names;
    // SealLine still gets that id to show which seal was removed.
    const std::int32_t shown = applied ? sealId : -1;
    user->SealId = shown;
    if (IClientViewSink* sink = view_.Sink())
        sink->OnUserSealChanged(who.UserId, shown);

    const bool isMe = room_.IsMyself(who.UserId);
    view_.ReportChatLine(SealLine(who, applied, sealId), !isMe,
                         isMe ? IClientViewSink::LinePrivate : IClientViewSink::LinePublic);
}

// Chooses among six wordings: applied to me or to another, and for a cleared seal, expired or
// removed by someone, again for me or for another. Example for the picture of a cleared seal: id
// 65541 is 0x10005, whose low 16 bits give 5; low bits from 0x8000 up turn negative, so 65535
// gives -1.
std::string TModerationCommands::SealLine(const TActorAndUser& who, bool applied, std::int32_t sealId) {
    const corvane::THtmlContext& html = html_;
    // A cleared seal names its picture by the low 16 bits only.
    const std::string seal =
        corvane::SealImageTag(html, applied ? sealId : static_cast<std::int16_t>(sealId & 0xFFFF));
    const std::string time = corvane::TimeText(html.Now());
    const std::string actor = EscapeChatText(who.ActorNick);
    const std::string user = EscapeChatText(who.Nickname);
    const bool isMe = room_.IsMyself(who.UserId);
    // An actor id of -1 on a cleared seal means that its time ran out and no user removed it; the
    // wording then names the system instead of an actor.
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
    // From here on the seal was cleared, since both applied cases have returned. This combined
    // test must come before the plain isMe test, which would otherwise name -1 as the actor who
    // removed the seal.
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

void TModerationCommands::OnQueryUserIpAnswer(const TQueryUserIpAns& m) {
    const std::uint32_t code = m.Code;
    const std::int32_t requesterId = m.RequesterId;
    const std::int32_t userId = m.UserId;
    const std::uint32_t address = m.Address;
    const std::string& location = m.Location;
    if (!room_.IsMyself(requesterId))
        return;

    const std::string masked = MaskIpText(IpToStr(address));
    std::string text;
    // For code 0 the location is trimmed and sanitized because it goes into chat HTML; code 2
    // shows a fixed word in its place.
    if (code == 0)
        text = Format("用户%d的IP：%s(%s)",
                      {userId, masked, html_.Sanitizer().Sanitize(corvane::TrimControls(location))});
    else if (code == 1)
        text = Format("用户%d已经离开了房间。", {userId});
    else if (code == 2)
        text = Format("用户%d的IP：%s(未知)", {userId, masked});
    else
        return;  // an unknown answer has nothing to show
    view_.ReportSystemLine(text, false, IClientViewSink::LineSystem);
}

void TModerationCommands::OnQueryUserInfoAnswer(const TQueryUserInfoAns& m) {
    const std::uint32_t code = m.Code;
    const std::int32_t userId = m.UserId;
    const std::int32_t giftScore = m.GiftScore;
    const std::int32_t gold = m.Gold;
    const std::uint32_t address = m.Address;

    // Success goes to the sink as data, not as a chat line; a code above 2 shows nothing.
    if (code == 0) {
        if (IClientViewSink* sink = view_.Sink())
            sink->OnUserInfo(userId, giftScore, gold, address);
    } else if (code == 1) {
        view_.ReportSystemLine("查询用户信息失败，可能是您没有权限进行此操作！", false,
                               IClientViewSink::LineSystem);
    } else if (code == 2) {
        view_.ReportSystemLine("查询用户信息失败，该用户已经不在此房间内！", false,
                               IClientViewSink::LineSystem);
    }
}

// ---- castle and window shake ------------------------------------------------

void TModerationCommands::OnCastleChanged(const TCastleChanged& m) {
    const std::uint8_t noRoles = m.NoRoles;
    const TCastleRecord& castle = m.Castle;

    const std::string page = corvane::FormatCastleMarquee(html_, castle);
    if (IClientViewSink* sink = view_.Sink())
        sink->OnRoomNote(page.c_str());
    // Old castle roles are cleared before the new ones are set; in the other order the new king
    // and queen would lose theirs at once. The window is reset before it hears of new roles for
    // the same reason.
    room_.Users().ResetCastleRoles();
    if (IClientViewSink* sink = view_.Sink())
        sink->OnResetCastleRoles();
    // Stops after the reset, so with this flag the castle roles are cleared and none is given.
    if (noRoles != 0)
        return;

    // A castle without a king or queen names id 0 (or less): nobody gets the role.
    const std::int32_t kingId = castle.KingId;
    // The id is compared as a signed number: the bits 0xFFFFFFFF read as -1 and fail the test
    // below just as 0 does.
    const auto queenId = static_cast<std::int32_t>(castle.QueenId);
    if (kingId > 0)
        room_.Users().SetUserRole(kingId, CastleKingRole);
    if (queenId > 0)
        room_.Users().SetUserRole(queenId, CastleQueenRole);
    // Both roles are set in the table before the window hears of either. If one id is named for
    // both, the queen's role is written last in both places and stays.
    if (kingId > 0)
        ReportRoleChanged(kingId, CastleKingRole);
    if (queenId > 0)
        ReportRoleChanged(queenId, CastleQueenRole);
}

void TModerationCommands::OnShakeWindow(const TShakeWindowIn& m) {
    const std::int32_t senderId = m.SenderId;
    const std::string& nickname = m.Nickname;
    view_.ReportSystemLine(Format("%s(%d)向您发送了一个窗口抖动。", {EscapeChatText(nickname), senderId}),
                           false, IClientViewSink::LineSystem);
    if (IClientViewSink* sink = view_.Sink())
        sink->OnShakeWindow();
}

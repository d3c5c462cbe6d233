/*
 * Keeps the room window, my own microphone record and the user table in step with microphone and
 * video messages, and words the chat lines that announce them. Users are looked up as copies,
 * since a sink call may change the table; where the table itself is updated, the entry is looked
 * up afresh. Opening a microphone takes role and level from the table, so a user it does not hold
 * is not opened. Video requests made to me are answered by rule, with a packet to the server, or
 * shown to me to decide.
 */
#include "Corvane/Engine/MicCommands.h"

#include <exception>
#include <vector>

#include "Common/Utility/ChatText.h"
#include "Common/Utility/DisplayNames.h"
#include "Common/Utility/SiteUrl.h"
#include "Corvane/Engine/EngineRequests.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/ChatLines.h"
#include "Corvane/Html/PrivateMicNotice.h"
#include "Platform/Base/Format.h"

namespace {

constexpr int UpgradeSiteUrl = 4;  // the recharge page offered below VIP

// Actor ids the server uses for itself.
constexpr std::int32_t ActorRelogin = -2;
constexpr std::int32_t ActorSystem = -3;

const char* const Me = "您";
// Role and level of a user who left his microphone: none.
constexpr std::int32_t NoRoleOrLevel = -1;

// "nickname(id)" with the nickname made safe for the line.
std::string NickAndId(const std::string& nickname, std::int32_t userId) {
    return corvane::Format("%s(%d)", {EscapeChatText(nickname), userId});
}

const char* TakeMicRefusal(std::uint32_t code) {
    switch (code) {
        case 1:
            return "您的权限不够,无法上麦";
        case 2:
            return "您已在麦序";
        case 3:
            return "上麦间隔时间未到";
        case 4:
            return "麦序已满";
        case 5:
            return "您已经在私麦上了,并且当前状态和请求的状态一致";
        case 6:
            return "本房间不能上更多的私麦了";
        default:
            return nullptr;
    }
}

// Code 2 has no text here and gives null like an unknown code, so OnInviteAnswer stays silent for
// it.
const char* InviteRefusal(std::uint32_t code) {
    switch (code) {
        case 1:
            return "邀请用户上麦操作失败,只能操作比自己等级低的用户";
        case 3:
            return "麦序已满，请先将麦上用户抱下或有空麦时再邀请用户上麦";
        case 4:
            return "被邀请用户不在本房间";
        case 5:
            return "被邀请用户已经在公麦";
        case 6:
            return "对方已经上了VIP麦";
        default:
            return nullptr;
    }
}

// The actor is named only for reasons 3, 4, 7 and 8; a reason outside 1 to 8 gives the plain line
// that the user left his microphone.
std::string ReleaseText(std::int16_t reason, const std::string& user, const std::string& actor) {
    switch (reason) {
        case 1:
            return user + " 因上麦时间到下麦";
        case 2:
            return user + " 因网络通讯差下麦";
        case 3:
            return user + " 被 " + actor + " 取消麦序";
        case 4:
            return user + " 因 " + actor + " 上麦而下麦";
        case 5:
            return user + " 因为上私麦而下公麦";
        case 6:
            return user + " 因为上公麦而下私麦";
        case 7:
            return user + " 被 " + actor + " 取消私麦，邀请上公麦";
        case 8:
            return user + " 被 " + actor + " 取消公麦，邀请上VIP麦";
        default:
            return user + " 下麦成功";
    }
}

}  // namespace

TMicCommands::TMicCommands(const THandlerContext& context)
    : room_(context.Room), view_(context.View), html_(context.Html), host_(context.Host) {}

// The sink is asked for anew on each report, so a sequence of reports does not hold on to its
// pointer from one sink call to the next.
void TMicCommands::Notify(const std::function<void(IClientViewSink&)>& report) {
    if (IClientViewSink* sink = view_.Sink())
        report(*sink);
}

std::string TMicCommands::PrivateMicNotice(std::int32_t userId, const std::string& nickname, int micKind) {
    // Deciphering the site address is not free; only the VIP-only notice may offer it.
    const std::string upgradeUrl = micKind == 3 ? GetSiteUrl(UpgradeSiteUrl) : std::string();
    return corvane::FormatPrivateMicNotice(userId, nickname, room_.Myself().Level, micKind, host_.TickCount(),
                                           upgradeUrl);
}

// Both catches are needed: an exception not derived from std::exception has no text to give, so
// only the label is logged for it.
void TMicCommands::Guarded(const char* label, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        host_.Log(label + std::string(e.what()));
    } catch (...) {
        host_.Log(label);
    }
}

void TMicCommands::OnMicList(const TMicList& m) {
    ReportMics(m.Mics, false);
}

// An update leaves out my own entry, unlike the full list.
void TMicCommands::OnMicListUpdate(const TMicListUpdate& m) {
    ReportMics(m.Mics, true);
}

void TMicCommands::ReportMics(const std::vector<TMicInfo>& mics, bool skipMyself) {
    for (const TMicInfo& mic : mics) {
        const auto userId = static_cast<std::int32_t>(mic.UserId);
        if (skipMyself && room_.IsMyself(userId))
            continue;
        // A copy, because both reports below use the role and level and the first may change the
        // table.
        const std::optional<TRoomUserInfo> user = room_.CopyOfUser(userId);
        if (!user)
            continue;
        const auto kind = static_cast<std::int16_t>(mic.MicKind);
        Notify([&](IClientViewSink& sink) {
            sink.OnUserMicChanged(userId, mic.Nickname.c_str(), user->Role, user->Level, kind);
        });
        Notify([&](IClientViewSink& sink) {
            sink.OnMicOpened(0, userId, mic.Nickname.c_str(), user->Role, user->Level, kind,
                             static_cast<std::int16_t>(mic.MicIndex), mic.MediaIp1, mic.MediaIp2,
                             mic.MediaPort);
        });
    }
}

// Only opens another user's video in the window: the index is reported as -1, and neither the user
// table nor the chat gets anything.
void TMicCommands::OnMicUpdate(const TMicUpdate& m) {
    const auto userId = static_cast<std::int32_t>(m.UserId);
    const auto kind = static_cast<std::int16_t>(m.MicKind);
    if (room_.IsMyself(userId))
        return;
    const std::optional<TRoomUserInfo> user = room_.CopyOfUser(userId);
    if (!user)
        return;
    Notify([&](IClientViewSink& sink) {
        sink.OnMicOpened(0, userId, m.Nickname.c_str(), user->Role, user->Level, kind, -1, m.MediaIp1,
                         m.MediaIp2, m.MediaPort);
    });
}

// The chat line goes out first, then the window and my own record are updated, and the user table
// comes last. An unknown user stops it all at the start.
void TMicCommands::OnMicTaken(const TMicTaken& p) {
    const std::optional<TRoomUserInfo> user = room_.CopyOfUser(p.UserId);
    if (!user)
        return;
    const bool mine = room_.IsMyself(p.UserId);

    std::string line;
    if (p.ActorId == p.UserId && mine) {
        line = corvane::FormatSystemMessage(std::string(Me) + " 由 " + GetMicModeName(p.OldKind) +
                                            " 转为上 " + GetMicModeName(p.NewKind));
    } else if (p.ActorId == p.UserId) {
        line = PrivateMicNotice(p.ActorId, p.ActorNick, p.NewKind);
    } else if (mine || room_.IsMyself(p.ActorId)) {
        // Exactly one side is me here, as equal ids were handled above, so one name is 您 and the
        // other is shown with its id.
        const std::string userPart = mine ? std::string(Me) : NickAndId(p.Nickname, p.UserId);
        const std::string actorPart = mine ? NickAndId(p.ActorNick, p.ActorId) : std::string(Me);
        line = corvane::FormatSystemMessage(userPart + " 被 " + actorPart + " 邀请上" +
                                            GetMicModeName(p.NewKind));
    } else {
        line = PrivateMicNotice(p.UserId, p.Nickname, p.NewKind);
    }
    // A public microphone has no announcement; the empty line is reported all the same.
    view_.ReportChatLine(line, false, IClientViewSink::LineSystem);

    const auto newKind = static_cast<std::int16_t>(p.NewKind);
    const auto micIndex = static_cast<std::int16_t>(p.MicIndex);
    const auto openVideo = [&](IClientViewSink& sink) {
        sink.OnMicOpened(mine ? 1 : 0, p.UserId, p.Nickname.c_str(), user->Role, user->Level, newKind,
                         micIndex, p.MediaIp1, p.MediaIp2, p.MediaPort);
    };
    TMyselfInfo& myself = room_.Myself();
    if (p.NewKind == 1) {
        // The close by index and the close by user both name the microphone about to open, so they
        // must come before the opening.
        Notify([&](IClientViewSink& sink) { sink.OnMicClosed(-1, p.MicIndex); });
        Notify([&](IClientViewSink& sink) { sink.OnMicClosed(p.UserId, -1); });
        Notify(openVideo);
        if (mine)
            myself.MicIndex = micIndex;
    } else if (p.NewKind > 1) {
        Notify([&](IClientViewSink& sink) { sink.OnMicClosed(p.UserId, -1); });
        // Another user's private video opens only when I ask to watch it.
        if (mine) {
            Notify(openVideo);
            myself.MicIndex = -1;
        }
    }
    // A kind below 1 leaves my record as it was, though the table entry below still takes it.
    if (mine && p.NewKind >= 1) {
        myself.MicKind = newKind;
        myself.MediaIp1 = p.MediaIp1;
        myself.MediaIp2 = p.MediaIp2;
        myself.MediaPort = p.MediaPort;
    }

    // Looked up again because the sink calls above may have removed the entry or moved it.
    TRoomUserInfo* kept = room_.Users().FindUser(p.UserId);
    if (kept == nullptr)
        return;
    kept->MicKind = newKind;
    const TRoomUserInfo now = *kept;
    Notify([&](IClientViewSink& sink) {
        sink.OnUserMicChanged(p.UserId, p.Nickname.c_str(), now.Role, now.Level, newKind);
    });
}

// The window is told first, then the records are cleared, then the line goes out, and the video is
// closed last. Unlike the taking of a microphone, this also runs for a user the table no longer
// holds.
void TMicCommands::OnMicReleased(const TMicReleased& p) {
    Notify([&](IClientViewSink& sink) {
        sink.OnUserMicChanged(p.UserId, p.Nickname.c_str(), NoRoleOrLevel, NoRoleOrLevel, -1);
    });

    if (room_.IsMyself(p.UserId)) {
        TMyselfInfo& myself = room_.Myself();
        myself.MicIndex = -1;
        myself.MicKind = -1;
        myself.MediaIp1 = 0;
        myself.MediaIp2 = 0;
        myself.MediaPort = 0;
    }
    if (TRoomUserInfo* kept = room_.Users().FindUser(p.UserId))
        kept->MicKind = -1;

    bool isPublic = true;
    std::string userPart;
    if (room_.IsMyself(p.UserId)) {
        userPart = Me;
        isPublic = false;
    } else {
        userPart = NickAndId(p.Nickname, p.UserId);
        // A user who is his own actor is named twice alike, without the relogin note.
        if (p.ActorId == ActorRelogin && p.ActorId != p.UserId)
            userPart += " 因重新登陆房间";
    }
    std::string actorPart;
    // This test comes first, so a user acting on himself is named the same on both sides. Example:
    // user 5 named Tom, actor -3 and reason 3 give "Tom(5) 被 系统 取消麦序", a public line when 5 is not
    // me.
    if (p.ActorId == p.UserId) {
        actorPart = userPart;
    } else if (room_.IsMyself(p.ActorId)) {
        actorPart = Me;
        isPublic = false;
    } else if (p.ActorId == ActorRelogin || p.ActorId == ActorSystem) {
        actorPart = "系统";
    } else {
        actorPart = NickAndId(p.ActorNick, p.ActorId);
    }
    view_.ReportSystemLine(ReleaseText(p.Reason, userPart, actorPart), isPublic, IClientViewSink::LineSystem);

    Notify([&](IClientViewSink& sink) { sink.OnMicClosed(p.UserId, p.MicIndex); });
}

void TMicCommands::OnTakeMicAnswer(const TTakeMicAns& m) {
    if (const char* text = TakeMicRefusal(m.Code))
        view_.ReportSystemLine(text, false, IClientViewSink::LineSystem);
}

void TMicCommands::OnInviteAnswer(const TInviteToMicAns& m) {
    if (const char* text = InviteRefusal(m.Code))
        view_.ReportSystemLine(text, false, IClientViewSink::LineSystem);
}

void TMicCommands::OnVideoRequest(const TRequestVideoIn& m) {
    const auto requesterId = static_cast<std::int32_t>(m.RequesterId);
    // Requests are considered only while my kind is above 1; otherwise they get no answer.
    const std::int16_t mode = room_.Myself().MicKind;
    if (mode <= 1)
        return;

    // Level and role are compared as signed 16-bit values, as the server sends them.
    bool accept = (m.Level / 100 == 10 && m.Level >= 1050) || m.Role >= 50;
    // Levels 1050 to 1099 and roles from 50 up are already accepted, whatever the kind. The rest
    // depends on it: kind 2 takes levels above 100, kind 3 levels from 1000. So level 1049 with
    // role 0 passes in both, level 999 only in kind 2, and level 1100 passes through these rules
    // rather than the first test.
    if (!accept) {
        switch (mode) {
            case 2:
                accept = m.Level > 100;
                break;
            case 3:
                accept = m.Level / 100 > 9;
                break;
            case 4:
                // Kind 4 leaves the choice to me: the request appears as a chat line and no answer
                // is sent from here.
                view_.ReportChatLine(corvane::FormatVideoRequest(html_, m.Nickname, requesterId), false,
                                     IClientViewSink::LineSystem);
                return;
            default:
                break;
        }
    }
    // A request the mode turns down is refused out loud: without an answer the
    // one who asked would wait for the stream for ever.
    if (!accept) {
        // A request that is not accepted under a kind above 4 gets no packet.
        if (mode == 2 || mode == 3)
            host_.SendPacket(engine_requests::AnswerVideo(room_.Myself(), requesterId, 0));
        return;
    }
    host_.SendPacket(engine_requests::AnswerVideo(room_.Myself(), requesterId, 1));
    Notify([&](IClientViewSink& sink) {
        sink.OnPersonMicViewer(requesterId, m.Nickname.c_str(), static_cast<std::uint16_t>(m.Level),
                               static_cast<std::uint16_t>(m.Role), 1);
    });
}

void TMicCommands::OnVideoAnswer(const TAnswerVideo& p) {
    if (!room_.IsMyself(p.TargetId))
        return;
    // Each step is guarded on its own so that a failing window step does not
    // cost the user the answer line.
    try {
        std::string text;
        if (p.Agree != 0) {
            text =
                corvane::Format("%s(%d) 同意了您连接视频的请求！", {EscapeChatText(p.Nickname), p.HolderId});
            // Closing comes first, so that it cannot hit the video the next step opens for the
            // same holder.
            Guarded("DoAnsReqVideo1:",
                    [&] { Notify([&](IClientViewSink& sink) { sink.OnMicClosed(p.HolderId, -1); }); });
            // When the holder has left the table, only the opening is skipped; the line that he
            // agreed is still shown.
            Guarded("DoAnsReqVideo2:", [&] {
                const std::optional<TRoomUserInfo> holder = room_.CopyOfUser(p.HolderId);
                if (!holder)
                    return;
                Notify([&](IClientViewSink& sink) {
                    sink.OnMicOpened(0, p.HolderId, p.Nickname.c_str(), holder->Role, holder->Level,
                                     static_cast<std::int16_t>(p.MicKind), -1, p.MediaIp1, p.MediaIp2,
                                     p.MediaPort);
                });
            });
        } else {
            text =
                corvane::Format("%s(%d) 拒绝了您连接视频的请求！", {EscapeChatText(p.Nickname), p.HolderId});
        }
        Guarded("DoAnsReqVideo3:", [&] { view_.ReportSystemLine(text, false, IClientViewSink::LineSystem); });
    } catch (const std::exception& e) {
        host_.Log("DoAnsReqVideo4:" + std::string(e.what()));
    } catch (...) {
        host_.Log("DoAnsReqVideo4:");
    }
}

void TMicCommands::OnCloseVideo(const TCloseVideoIn& m) {
    const auto viewerId = static_cast<std::int32_t>(m.ViewerId);
    Notify([&](IClientViewSink& sink) { sink.OnPersonMicViewer(viewerId, "", 0, 0, 0); });
}

void TMicCommands::OnCutPersonMic(const TCutPersonMicIn& m) {
    const auto holderId = static_cast<std::int32_t>(m.HolderId);
    Notify([&](IClientViewSink& sink) { sink.OnPersonMicCut(holderId, m.Nickname.c_str()); });
}

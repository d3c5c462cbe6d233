#include "Corvane/Engine/MicCommands.h"

#include <exception>
#include <vector>

#include "Common/Commands.h"
#include "Common/Records/MicInfo.h"
#include "Common/Utility/ChatText.h"
#include "Common/Utility/DisplayNames.h"
#include "Common/Utility/SiteUrl.h"
#include "Corvane/Engine/EngineRequests.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/ChatLines.h"
#include "Corvane/Html/PrivateMicNotice.h"
#include "Platform/Base/Format.h"

namespace {

constexpr std::size_t NickCapacity = 31;
constexpr int UpgradeSiteUrl = 4;  // the recharge page offered below VIP

// Actor ids the server uses for itself.
constexpr std::int32_t ActorRelogin = -2;
constexpr std::int32_t ActorSystem = -3;

const char* const Me = "您";
// Role and level of a user who left his microphone: none.
constexpr std::int32_t NoRoleOrLevel = -1;

struct TMicTaken {
    std::int32_t ActorId = 0;
    std::string ActorNick;
    std::int32_t UserId = 0;
    std::string Nickname;
    std::int16_t OldKind = 0;
    std::uint16_t NewKind = 0;
    std::uint16_t MicIndex = 0;
    std::uint32_t MediaIp1 = 0;
    std::uint32_t MediaIp2 = 0;
    std::uint16_t MediaPort = 0;

    static TMicTaken Read(corvane::ByteReader& r) {
        TMicTaken p;
        p.ActorId = static_cast<std::int32_t>(r.Seek(20).U32());
        p.ActorNick = r.ShortString(NickCapacity);
        p.UserId = static_cast<std::int32_t>(r.Seek(56).U32());
        p.Nickname = r.ShortString(NickCapacity);
        p.OldKind = r.Seek(94).I16();
        p.NewKind = r.U16();
        p.MicIndex = r.U16();
        p.MediaIp1 = r.U32();
        p.MediaIp2 = r.U32();
        p.MediaPort = r.U16();
        return p;
    }
};

struct TMicReleased {
    std::int32_t ActorId = 0;
    std::string ActorNick;
    std::int32_t UserId = 0;
    std::string Nickname;
    std::uint16_t MicIndex = 0;
    std::int16_t Reason = 0;

    static TMicReleased Read(corvane::ByteReader& r) {
        TMicReleased p;
        p.ActorId = r.Seek(20).I32();
        p.ActorNick = r.ShortString(NickCapacity);
        p.UserId = static_cast<std::int32_t>(r.Seek(56).U32());
        p.Nickname = r.ShortString(NickCapacity);
        p.MicIndex = r.Seek(92).U16();
        p.Reason = r.I16();
        return p;
    }
};

struct TVideoRequest {
    std::int32_t RequesterId = 0;
    std::int16_t Role = 0;
    std::int16_t Level = 0;
    std::string Nickname;

    static TVideoRequest Read(corvane::ByteReader& r) {
        TVideoRequest p;
        p.RequesterId = static_cast<std::int32_t>(r.Seek(24).U32());
        p.Role = r.I16();
        p.Level = r.I16();
        p.Nickname = r.ShortString(NickCapacity);
        return p;
    }
};

struct TVideoAnswer {
    std::int32_t HolderId = 0;
    std::string Nickname;
    std::int32_t TargetId = 0;
    std::uint16_t MicKind = 0;
    std::uint32_t MediaIp1 = 0;
    std::uint32_t MediaIp2 = 0;
    std::uint16_t MediaPort = 0;
    std::uint8_t Agree = 0;

    static TVideoAnswer Read(corvane::ByteReader& r) {
        TVideoAnswer p;
        p.HolderId = static_cast<std::int32_t>(r.Seek(20).U32());
        p.Nickname = r.ShortString(NickCapacity);
        p.TargetId = static_cast<std::int32_t>(r.Seek(56).U32());
        p.MicKind = r.U16();
        p.MediaIp1 = r.U32();
        p.MediaIp2 = r.U32();
        p.MediaPort = r.U16();
        p.Agree = r.U8();
        return p;
    }
};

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

TMicCommands::TMicCommands(THandlerContext& context) : context_(context) {}

bool TMicCommands::Dispatch(std::uint32_t cmd, std::span<const std::uint8_t> packet) {
    corvane::ByteReader r(packet);
    switch (cmd) {
        case CMD_MIC_LIST:
            HandleMicList(r, false, "CMD_MIC_LIST");
            return true;
        case CMD_MIC_LIST_UPDATE:
            HandleMicList(r, true, "CMD_MIC_LIST_UPDATE");
            return true;
        case CMD_MIC_UPDATE:
            HandleMicUpdate(r);
            return true;
        case CMD_MIC_TAKEN:
            HandleMicTaken(r);
            return true;
        case CMD_MIC_RELEASED:
            HandleMicReleased(r);
            return true;
        case CMD_TAKE_MIC_ANS:
            HandleTakeMicAnswer(r);
            return true;
        case CMD_RELEASE_MIC_ANS:
            return true;
        case CMD_INVITE_TO_MIC_ANS:
            HandleInviteAnswer(r);
            return true;
        case CMD_REQUEST_VIDEO:
            HandleVideoRequest(r);
            return true;
        case CMD_ANSWER_VIDEO:
            HandleVideoAnswer(r);
            return true;
        case CMD_CLOSE_VIDEO:
            HandleCloseVideo(r);
            return true;
        case CMD_CUT_PERSON_MIC:
            HandleCutPersonMic(r);
            return true;
        default:
            return false;
    }
}

void TMicCommands::Notify(const std::function<void(IClientViewSink&)>& report) {
    if (IClientViewSink* sink = context_.Sink())
        report(*sink);
}

std::string TMicCommands::PrivateMicNotice(std::int32_t userId, const std::string& nickname, int micKind) {
    // Deciphering the site address is not free; only the VIP-only notice may offer it.
    const std::string upgradeUrl = micKind == 3 ? GetSiteUrl(UpgradeSiteUrl) : std::string();
    return corvane::FormatPrivateMicNotice(userId, nickname, context_.Myself().Level, micKind,
                                           context_.Host().TickCount(), upgradeUrl);
}

void TMicCommands::Guarded(const char* label, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        context_.Host().Log(label + std::string(e.what()));
    } catch (...) {
        context_.Host().Log(label);
    }
}

void TMicCommands::HandleMicList(corvane::ByteReader& r, bool skipMyself, const char* what) {
    const std::int32_t count = r.Seek(28).I32();
    RequirePacket(r, what);
    if (count <= 0)
        return;
    if (r.Remaining() / TMicInfo::Size < static_cast<std::size_t>(count))
        throw TPacketError(std::string(what) + ": the microphone count does not fit the packet");

    std::vector<TMicInfo> list;
    list.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        list.push_back(TMicInfo::Read(r));
    RequirePacket(r, what);

    for (const TMicInfo& mic : list) {
        const auto userId = static_cast<std::int32_t>(mic.UserId);
        if (skipMyself && context_.IsMyself(userId))
            continue;
        const std::optional<TRoomUserInfo> user = context_.CopyOfUser(userId);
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

void TMicCommands::HandleMicUpdate(corvane::ByteReader& r) {
    const auto userId = static_cast<std::int32_t>(r.Seek(56).U32());
    const std::string nickname = r.ShortString(NickCapacity);
    const auto kind = static_cast<std::int16_t>(r.Seek(92).U16());
    const std::uint32_t ip1 = r.U32();
    const std::uint32_t ip2 = r.U32();
    const std::uint16_t port = r.U16();
    RequirePacket(r, "CMD_MIC_UPDATE");
    if (context_.IsMyself(userId))
        return;
    const std::optional<TRoomUserInfo> user = context_.CopyOfUser(userId);
    if (!user)
        return;
    Notify([&](IClientViewSink& sink) {
        sink.OnMicOpened(0, userId, nickname.c_str(), user->Role, user->Level, kind, -1, ip1, ip2, port);
    });
}

void TMicCommands::HandleMicTaken(corvane::ByteReader& r) {
    const TMicTaken p = TMicTaken::Read(r);
    RequirePacket(r, "CMD_MIC_TAKEN");
    const std::optional<TRoomUserInfo> user = context_.CopyOfUser(p.UserId);
    if (!user)
        return;
    const bool mine = context_.IsMyself(p.UserId);

    std::string line;
    if (p.ActorId == p.UserId && mine) {
        line = corvane::FormatSystemMessage(std::string(Me) + " 由 " + GetMicModeName(p.OldKind) +
                                            " 转为上 " + GetMicModeName(p.NewKind));
    } else if (p.ActorId == p.UserId) {
        line = PrivateMicNotice(p.ActorId, p.ActorNick, p.NewKind);
    } else if (mine || context_.IsMyself(p.ActorId)) {
        const std::string userPart = mine ? std::string(Me) : NickAndId(p.Nickname, p.UserId);
        const std::string actorPart = mine ? NickAndId(p.ActorNick, p.ActorId) : std::string(Me);
        line = corvane::FormatSystemMessage(userPart + " 被 " + actorPart + " 邀请上" +
                                            GetMicModeName(p.NewKind));
    } else {
        line = PrivateMicNotice(p.UserId, p.Nickname, p.NewKind);
    }
    // A public microphone has no announcement; the empty line is reported all the same.
    context_.ReportChatLine(line, false, IClientViewSink::LineSystem);

    const auto newKind = static_cast<std::int16_t>(p.NewKind);
    const auto micIndex = static_cast<std::int16_t>(p.MicIndex);
    const auto openVideo = [&](IClientViewSink& sink) {
        sink.OnMicOpened(mine ? 1 : 0, p.UserId, p.Nickname.c_str(), user->Role, user->Level, newKind,
                         micIndex, p.MediaIp1, p.MediaIp2, p.MediaPort);
    };
    TMyselfInfo& myself = context_.Myself();
    if (p.NewKind == 1) {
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
    if (mine && p.NewKind >= 1) {
        myself.MicKind = newKind;
        myself.MediaIp1 = p.MediaIp1;
        myself.MediaIp2 = p.MediaIp2;
        myself.MediaPort = p.MediaPort;
    }

    TRoomUserInfo* kept = context_.Users().FindUser(p.UserId);
    if (kept == nullptr)
        return;
    kept->MicKind = newKind;
    const TRoomUserInfo now = *kept;
    Notify([&](IClientViewSink& sink) {
        sink.OnUserMicChanged(p.UserId, p.Nickname.c_str(), now.Role, now.Level, newKind);
    });
}

void TMicCommands::HandleMicReleased(corvane::ByteReader& r) {
    const TMicReleased p = TMicReleased::Read(r);
    RequirePacket(r, "CMD_MIC_RELEASED");
    Notify([&](IClientViewSink& sink) {
        sink.OnUserMicChanged(p.UserId, p.Nickname.c_str(), NoRoleOrLevel, NoRoleOrLevel, -1);
    });

    if (context_.IsMyself(p.UserId)) {
        TMyselfInfo& myself = context_.Myself();
        myself.MicIndex = -1;
        myself.MicKind = -1;
        myself.MediaIp1 = 0;
        myself.MediaIp2 = 0;
        myself.MediaPort = 0;
    }
    if (TRoomUserInfo* kept = context_.Users().FindUser(p.UserId))
        kept->MicKind = -1;

    bool isPublic = true;
    std::string userPart;
    if (context_.IsMyself(p.UserId)) {
        userPart = Me;
        isPublic = false;
    } else {
        userPart = NickAndId(p.Nickname, p.UserId);
        // A user who is his own actor is named twice alike, without the relogin note.
        if (p.ActorId == ActorRelogin && p.ActorId != p.UserId)
            userPart += " 因重新登陆房间";
    }
    std::string actorPart;
    if (p.ActorId == p.UserId) {
        actorPart = userPart;
    } else if (context_.IsMyself(p.ActorId)) {
        actorPart = Me;
        isPublic = false;
    } else if (p.ActorId == ActorRelogin || p.ActorId == ActorSystem) {
        actorPart = "系统";
    } else {
        actorPart = NickAndId(p.ActorNick, p.ActorId);
    }
    context_.ReportSystemLine(ReleaseText(p.Reason, userPart, actorPart), isPublic,
                              IClientViewSink::LineSystem);

    Notify([&](IClientViewSink& sink) { sink.OnMicClosed(p.UserId, p.MicIndex); });
}

void TMicCommands::HandleTakeMicAnswer(corvane::ByteReader& r) {
    const std::uint32_t code = r.Seek(24).U32();
    RequirePacket(r, "CMD_TAKE_MIC_ANS");
    if (const char* text = TakeMicRefusal(code))
        context_.ReportSystemLine(text, false, IClientViewSink::LineSystem);
}

void TMicCommands::HandleInviteAnswer(corvane::ByteReader& r) {
    const std::uint32_t code = r.Seek(24).U32();
    RequirePacket(r, "CMD_INVITE_TO_MIC_ANS");
    if (const char* text = InviteRefusal(code))
        context_.ReportSystemLine(text, false, IClientViewSink::LineSystem);
}

void TMicCommands::HandleVideoRequest(corvane::ByteReader& r) {
    const TVideoRequest p = TVideoRequest::Read(r);
    RequirePacket(r, "CMD_REQUEST_VIDEO");
    const std::int16_t mode = context_.Myself().MicKind;
    if (mode <= 1)
        return;

    // Level and role are compared as signed 16-bit values, as the server sends them.
    bool accept = (p.Level / 100 == 10 && p.Level >= 1050) || p.Role >= 50;
    if (!accept) {
        switch (mode) {
            case 2:
                accept = p.Level > 100;
                break;
            case 3:
                accept = p.Level / 100 > 9;
                break;
            case 4:
                context_.ReportChatLine(
                    corvane::FormatVideoRequest(context_.Html(), p.Nickname, p.RequesterId), false,
                    IClientViewSink::LineSystem);
                return;
            default:
                break;
        }
    }
    // A request that is neither accepted nor put to the user gets no answer at all.
    if (!accept)
        return;
    context_.Host().SendPacket(engine_requests::AnswerVideo(context_.Myself(), p.RequesterId, 1));
    Notify([&](IClientViewSink& sink) {
        sink.OnPersonMicViewer(p.RequesterId, p.Nickname.c_str(), static_cast<std::uint16_t>(p.Level),
                               static_cast<std::uint16_t>(p.Role), 1);
    });
}

void TMicCommands::HandleVideoAnswer(corvane::ByteReader& r) {
    const TVideoAnswer p = TVideoAnswer::Read(r);
    RequirePacket(r, "CMD_ANSWER_VIDEO");
    if (!context_.IsMyself(p.TargetId))
        return;
    // Each step is guarded on its own so that a failing window step does not
    // cost the user the answer line.
    try {
        std::string text;
        if (p.Agree != 0) {
            text =
                corvane::Format("%s(%d) 同意了您连接视频的请求！", {EscapeChatText(p.Nickname), p.HolderId});
            Guarded("DoAnsReqVideo1:",
                    [&] { Notify([&](IClientViewSink& sink) { sink.OnMicClosed(p.HolderId, -1); }); });
            Guarded("DoAnsReqVideo2:", [&] {
                const std::optional<TRoomUserInfo> holder = context_.CopyOfUser(p.HolderId);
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
        Guarded("DoAnsReqVideo3:",
                [&] { context_.ReportSystemLine(text, false, IClientViewSink::LineSystem); });
    } catch (const std::exception& e) {
        context_.Host().Log("DoAnsReqVideo4:" + std::string(e.what()));
    } catch (...) {
        context_.Host().Log("DoAnsReqVideo4:");
    }
}

void TMicCommands::HandleCloseVideo(corvane::ByteReader& r) {
    const auto viewerId = static_cast<std::int32_t>(r.Seek(20).U32());
    RequirePacket(r, "CMD_CLOSE_VIDEO");
    Notify([&](IClientViewSink& sink) { sink.OnPersonMicViewer(viewerId, "", 0, 0, 0); });
}

void TMicCommands::HandleCutPersonMic(corvane::ByteReader& r) {
    const auto holderId = static_cast<std::int32_t>(r.Seek(20).U32());
    const std::string nickname = r.ShortString(NickCapacity);
    RequirePacket(r, "CMD_CUT_PERSON_MIC");
    Notify([&](IClientViewSink& sink) { sink.OnPersonMicCut(holderId, nickname.c_str()); });
}

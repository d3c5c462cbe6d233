#include "Corvane/Engine/MessageHandler.h"

#include <optional>

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "Common/Records/CastleRecord.h"
#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"
#include "Common/Records/RoomUserInfo.h"
#include "Common/Utility/ChatText.h"
#include "Corvane/Html/CastlePage.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/ChatLines.h"
#include "Corvane/Html/EnterGreeting.h"
#include "Corvane/Html/GiftLines.h"
#include "Corvane/Html/GiftMarquee.h"
#include "Platform/Base/Text.h"

namespace {

constexpr std::size_t NoticeBudget = 500;  // bytes of a received notice that are kept

// Roles are compared on their low byte.
bool IsCastleRole(std::uint16_t role) {
    const auto low = static_cast<std::uint8_t>(role & 0xFF);
    return low == 100 || low == 200;
}

// Users whose arrival is announced in a listed room even when they were there
// before us: castle roles, the special levels and the star titles.
bool IsGreetedWhenListed(const TRoomUserInfo& user) {
    return IsCastleRole(user.Role) || (user.Level >= 1022 && user.Level <= 1080) ||
           (user.Level >= 2012 && user.Level <= 2030) || (user.StarTitle >= 2016 && user.StarTitle <= 2023);
}

std::string EnterGreeting(const corvane::THtmlContext& html, const TRoomUserInfo& user) {
    return corvane::FormatEnterGreeting(html, user.Nickname, static_cast<std::int32_t>(user.UserId),
                                        user.Role, user.Level, user.StarTitle);
}

// Notice 0 shown as the room owner whispering it to me.
std::string OwnerNotice(const corvane::THtmlContext& html, const std::string& ownerNick, std::int32_t ownerId,
                        std::int32_t ownId, const std::string& text) {
    const std::string styled = corvane::FormatStyledText(html, text);
    corvane::TChatLineArgs args;
    args.SenderNick = ownerNick;
    args.Text = styled;
    args.SenderId = ownerId;
    args.ReceiverId = ownId;
    args.OwnId = ownId;
    args.SenderRole = 50;
    args.Stealthily = true;
    return corvane::FormatChatLine(html, args);
}

}  // namespace

TMessageHandler::TMessageHandler(THandlerContext& context)
    : context_(context), mic_(context), chat_(context), moderation_(context) {}

void TMessageHandler::DispatchPacket(std::span<const std::uint8_t> packet) {
    const auto cmd = TMsgHeader::PeekCmd(packet);
    if (!cmd)
        throw TPacketError("short packet: header");
    corvane::ByteReader r(packet);
    switch (*cmd) {
        case CMD_SESSION_INFO:
            HandleSessionInfo(r);
            break;
        case CMD_USER_LIST:
            HandleUserList(r);
            break;
        case CMD_USER_ENTER:
            HandleUserEnter(r);
            break;
        case CMD_USER_LEAVE:
            HandleUserLeave(r);
            break;
        case CMD_ROOM_NOTICE_MSG:
            HandleRoomNotice(r);
            break;
        case CMD_USER_RENAMED:
            HandleUserRenamed(r);
            break;
        case CMD_RESERVED_2073:
            break;
        default:
            if (!mic_.Dispatch(*cmd, packet) && !chat_.Dispatch(*cmd, packet))
                moderation_.Dispatch(*cmd, packet);
            break;
    }
}

void TMessageHandler::ReportUserEnter(const TRoomUserInfo& user) {
    if (IClientViewSink* sink = context_.Sink())
        sink->OnUserEnter(static_cast<std::int32_t>(user.UserId), user.Nickname.c_str(), user.FaceIndex,
                          user.Role, user.Level, user.StarTitle, user.MicKind, user.HasCamera, user.Hidden,
                          user.ChatBanned, user.SealId);
}

void TMessageHandler::HandleSessionInfo(corvane::ByteReader& r) {
    const TMsgHeader header = TMsgHeader::Read(r);
    const std::uint16_t role = r.Seek(32).U16();
    const std::int32_t history = r.I32();
    RequirePacket(r, "CMD_SESSION_INFO");
    std::optional<TGiftShowRecord> gift;
    TCastleRecord castle;
    TChequeRecord cheque;
    if (history > 0) {
        gift = TGiftShowRecord::Read(r.Seek(38));
        castle = TCastleRecord::Read(r.Seek(191));
        cheque = TChequeRecord::Read(r.Seek(275));
        RequirePacket(r, "CMD_SESSION_INFO");
    }

    context_.Records().Myself.SessionA = header.SessionA;
    context_.Records().Myself.SessionB = header.SessionB;
    context_.Records().Myself.Role = role;
    if (!gift)
        return;

    const corvane::THtmlContext& html = context_.Html();
    const std::string unit = context_.GiftUnit(static_cast<std::int32_t>(gift->GiftId));
    const std::string marquee = corvane::FormatGiftMarquee(html, *gift, unit);
    const std::string castlePage = corvane::FormatCastleMarquee(html, castle);
    if (cheque.SenderId > 0)
        context_.ReportChatLine(corvane::FormatChequeLine(html, cheque), false, IClientViewSink::LineSystem);
    if (IClientViewSink* sink = context_.Sink())
        sink->OnRollingTip(marquee.c_str());
    if (IClientViewSink* sink = context_.Sink())
        sink->OnRoomNote(castlePage.c_str());
    context_.ReportChatLine(corvane::FormatWorldGiftLine(html, *gift, unit), false,
                            IClientViewSink::LineSystem);
}

void TMessageHandler::HandleUserList(corvane::ByteReader& r) {
    const std::int32_t count = r.Seek(28).I32();
    RequirePacket(r, "CMD_USER_LIST");
    if (count <= 0)
        return;
    // The count must fit the packet before anything of the list is used.
    if (r.Remaining() / TRoomUserInfo::Size < static_cast<std::size_t>(count))
        throw TPacketError("CMD_USER_LIST: the user count does not fit the packet");

    std::vector<TRoomUserInfo> list;
    list.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        list.push_back(TRoomUserInfo::Read(r));
    RequirePacket(r, "CMD_USER_LIST");

    for (const TRoomUserInfo& user : list) {
        context_.Users().AddUser(&user);
        ReportUserEnter(user);
        if (context_.Records().RoomInfo.ShowEnterLeave != 0 && user.Hidden == 0 &&
            (context_.IsMyself(user.UserId) || IsGreetedWhenListed(user))) {
            context_.ReportChatLine(EnterGreeting(context_.Html(), user), true,
                                    IClientViewSink::LineEnterLeave);
        }
    }
}

void TMessageHandler::HandleUserEnter(corvane::ByteReader& r) {
    const TRoomUserInfo user = TRoomUserInfo::Read(r.Seek(28));
    RequirePacket(r, "CMD_USER_ENTER");
    context_.Users().AddUser(&user);
    ReportUserEnter(user);
    if (context_.Records().RoomInfo.ShowEnterLeave != 0 && !context_.IsMyself(user.UserId) &&
        user.Hidden == 0) {
        context_.ReportChatLine(EnterGreeting(context_.Html(), user), true, IClientViewSink::LineEnterLeave);
    }
}

void TMessageHandler::HandleUserLeave(corvane::ByteReader& r) {
    const auto userId = static_cast<std::int32_t>(r.Seek(20).U32());
    const std::string nickname = r.Seek(30).ShortString(31);
    RequirePacket(r, "CMD_USER_LEAVE");

    const std::optional<TRoomUserInfo> user = context_.CopyOfUser(userId);
    if (IClientViewSink* sink = context_.Sink())
        sink->OnUserLeave(userId);
    if (context_.Records().RoomInfo.ShowEnterLeave != 0 && user && user->Hidden == 0)
        context_.ReportSystemLine(EscapeChatText(nickname) + "(" + std::to_string(userId) + ")离开房间", true,
                                  IClientViewSink::LineEnterLeave);
    context_.ForgetUser(userId);
}

void TMessageHandler::HandleRoomNotice(corvane::ByteReader& r) {
    const std::uint16_t index = r.Seek(28).U16();
    const std::string raw = r.CountedTextRaw();
    RequirePacket(r, "CMD_ROOM_NOTICE_MSG");
    if (index >= TRoomNotices::Count)
        return;

    const std::string text = corvane::GbkToUtf8(raw.substr(0, corvane::GbkPrefixLength(raw, NoticeBudget)));
    context_.Records().Notices.Notices[index] = text;
    if (corvane::TrimControls(text).empty())
        return;
    if (index != 0) {
        context_.ReportChatLine(corvane::FormatRoomNotice(context_.Html(), text, "", 0), false,
                                IClientViewSink::LineSystem);
        return;
    }

    const auto ownerId = static_cast<std::int32_t>(context_.Records().RoomInfo.OwnerId);
    const TRoomUserInfo* owner = context_.Users().FindUser(ownerId);
    if (owner == nullptr || context_.IsMyself(owner->UserId))
        return;
    const std::string line =
        OwnerNotice(context_.Html(), owner->Nickname, ownerId, context_.Records().Myself.UserId, text) +
        "<BR>";
    context_.ReportChatLine(line, false, IClientViewSink::LinePrivate);
}

void TMessageHandler::HandleUserRenamed(corvane::ByteReader& r) {
    const auto userId = static_cast<std::int32_t>(r.Seek(20).U32());
    const std::string nickname = r.ShortString(31);
    const std::uint16_t face = r.Seek(56).U16();
    RequirePacket(r, "CMD_USER_RENAMED");

    if (context_.IsMyself(static_cast<std::uint32_t>(userId))) {
        context_.Records().Myself.Nickname = nickname;
        context_.Records().Myself.FaceIndex = face;
    }
    if (TRoomUserInfo* user = context_.Users().FindUser(userId)) {
        user->Nickname = nickname;
        user->FaceIndex = face;
    }
    if (IClientViewSink* sink = context_.Sink())
        sink->OnUserRenamed(userId, nickname.c_str(), face);
}

#include "Corvane/Engine/MessageHandler.h"

#include <optional>

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "Common/Records/CastleRecord.h"
#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"
#include "Common/Records/RoomUserInfo.h"
#include "Corvane/Engine/EngineLines.h"
#include "Platform/Base/Text.h"

namespace {

constexpr std::size_t NoticeBudget = 500;  // bytes of a received notice that are kept

// Delphi's Trim: spaces and control characters at both ends.
std::string TrimText(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.substr(begin, end - begin);
}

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

}  // namespace

void RequirePacket(const corvane::ByteReader& r, const char* what) {
    if (!r.Ok())
        throw TPacketError(std::string("short packet: ") + what);
}

TMessageHandler::TMessageHandler(TEngineRecords& records, IUserManager& users, TGiftManager& gifts,
                                 IMessageHandlerHost& host)
    : records_(records), users_(users), gifts_(gifts), host_(host) {}

void TMessageHandler::DispatchPacket(std::span<const std::uint8_t> packet) {
    const auto header = TMsgHeader::Parse(packet);
    if (!header)
        throw TPacketError("short packet: header");
    corvane::ByteReader r(packet);
    switch (header->Cmd) {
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
            break;
    }
}

bool TMessageHandler::IsMyself(std::uint32_t userId) const {
    return static_cast<std::int32_t>(userId) == records_.Myself.UserId;
}

void TMessageHandler::ReportChatLine(const std::string& html, bool isPublic, std::int32_t kind) {
    if (IClientViewSink* sink = host_.ViewSink())
        sink->OnChatLine(html.c_str(), isPublic ? 1 : 0, kind);
}

std::string TMessageHandler::GiftUnit(std::int32_t giftId) {
    IClientViewSink* sink = host_.ViewSink();
    const char* unit = sink ? sink->GetGiftUnit(giftId) : nullptr;
    return unit ? std::string(unit) : std::string();
}

void TMessageHandler::ReportUserEnter(const TRoomUserInfo& user) {
    if (IClientViewSink* sink = host_.ViewSink())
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

    records_.Myself.SessionA = header.SessionA;
    records_.Myself.SessionB = header.SessionB;
    records_.Myself.Role = role;
    if (!gift)
        return;

    const corvane::THtmlContext& html = host_.HtmlContext();
    const std::string unit = GiftUnit(static_cast<std::int32_t>(gift->GiftId));
    const std::string marquee = engine_lines::GiftMarquee(html, *gift, unit);
    const std::string castlePage = engine_lines::CastleMarquee(html, castle);
    if (cheque.SenderId > 0)
        ReportChatLine(engine_lines::ChequeLine(html, cheque), false, IClientViewSink::LineSystem);
    if (IClientViewSink* sink = host_.ViewSink())
        sink->OnRollingTip(marquee.c_str());
    if (IClientViewSink* sink = host_.ViewSink())
        sink->OnRoomNote(castlePage.c_str());
    ReportChatLine(engine_lines::WorldGiftLine(html, *gift, unit), false, IClientViewSink::LineSystem);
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
        users_.AddUser(&user);
        ReportUserEnter(user);
        if (records_.RoomInfo.ShowEnterLeave != 0 && user.Hidden == 0 &&
            (IsMyself(user.UserId) || IsGreetedWhenListed(user))) {
            ReportChatLine(engine_lines::EnterGreeting(host_.HtmlContext(), user.Nickname,
                                                       static_cast<std::int32_t>(user.UserId), user.Role,
                                                       user.Level, user.StarTitle),
                           true, IClientViewSink::LineEnterLeave);
        }
    }
}

void TMessageHandler::HandleUserEnter(corvane::ByteReader& r) {
    const TRoomUserInfo user = TRoomUserInfo::Read(r.Seek(28));
    RequirePacket(r, "CMD_USER_ENTER");
    users_.AddUser(&user);
    ReportUserEnter(user);
    if (records_.RoomInfo.ShowEnterLeave != 0 && !IsMyself(user.UserId) && user.Hidden == 0) {
        ReportChatLine(engine_lines::EnterGreeting(host_.HtmlContext(), user.Nickname,
                                                   static_cast<std::int32_t>(user.UserId), user.Role,
                                                   user.Level, user.StarTitle),
                       true, IClientViewSink::LineEnterLeave);
    }
}

void TMessageHandler::HandleUserLeave(corvane::ByteReader& r) {
    const auto userId = static_cast<std::int32_t>(r.Seek(20).U32());
    const std::string nickname = r.Seek(30).ShortString(31);
    RequirePacket(r, "CMD_USER_LEAVE");

    std::optional<TRoomUserInfo> user;
    if (const TRoomUserInfo* kept = users_.FindUser(userId))
        user = *kept;
    if (IClientViewSink* sink = host_.ViewSink())
        sink->OnUserLeave(userId);
    if (records_.RoomInfo.ShowEnterLeave != 0 && user && user->Hidden == 0)
        ReportChatLine(engine_lines::LeaveLine(nickname, userId), true, IClientViewSink::LineEnterLeave);
    if (user) {
        gifts_.PurgeUserGifts(userId);
        gifts_.DropUserTotals(userId);
    }
    users_.RemoveUser(userId);
}

void TMessageHandler::HandleRoomNotice(corvane::ByteReader& r) {
    const std::uint16_t index = r.Seek(28).U16();
    const std::string raw = r.CountedTextRaw();
    RequirePacket(r, "CMD_ROOM_NOTICE_MSG");
    if (index >= TRoomNotices::Count)
        return;

    const std::string text = corvane::GbkToUtf8(raw.substr(0, corvane::GbkPrefixLength(raw, NoticeBudget)));
    records_.Notices.Notices[index] = text;
    if (TrimText(text).empty())
        return;
    if (index != 0) {
        ReportChatLine(engine_lines::RoomNotice(host_.HtmlContext(), text), false,
                       IClientViewSink::LineSystem);
        return;
    }

    const auto ownerId = static_cast<std::int32_t>(records_.RoomInfo.OwnerId);
    const TRoomUserInfo* owner = users_.FindUser(ownerId);
    if (owner == nullptr || IsMyself(owner->UserId))
        return;
    const std::string line = engine_lines::OwnerNotice(host_.HtmlContext(), owner->Nickname, ownerId,
                                                       records_.Myself.UserId, text) +
                             "<BR>";
    ReportChatLine(line, false, IClientViewSink::LinePrivate);
}

void TMessageHandler::HandleUserRenamed(corvane::ByteReader& r) {
    const auto userId = static_cast<std::int32_t>(r.Seek(20).U32());
    const std::string nickname = r.ShortString(31);
    const std::uint16_t face = r.Seek(56).U16();
    RequirePacket(r, "CMD_USER_RENAMED");

    if (IsMyself(static_cast<std::uint32_t>(userId))) {
        records_.Myself.Nickname = nickname;
        records_.Myself.FaceIndex = face;
    }
    if (TRoomUserInfo* user = users_.FindUser(userId)) {
        user->Nickname = nickname;
        user->FaceIndex = face;
    }
    if (IClientViewSink* sink = host_.ViewSink())
        sink->OnUserRenamed(userId, nickname.c_str(), face);
}

#include "tools/RoomServer/DemoRoom.h"

#include <algorithm>

#include "Common/Commands.h"
#include "Common/Records/MyselfInfo.h"
#include "Platform/Base/ByteReader.h"
#include "tools/RoomAnswers/RoomAnswers.h"
#include "tools/RoomServer/DemoRoomServer.h"

namespace {
constexpr std::size_t RoomLoginSize = 125;
constexpr std::size_t EnterRoomSize = 62;

std::optional<TDemoLogin> ReadLogin(const std::vector<std::uint8_t>& bytes) {
    corvane::ByteReader r(bytes);
    TDemoLogin login;
    login.UserId = r.Seek(24).I32();
    login.PasswordDigest = r.ShortString(33);
    login.MacAddress = r.ShortString(18);
    login.RoomId = r.Seek(85).I32();
    login.RoomPassword = r.ShortString(33);
    login.VideoDeviceFlag = r.U8();
    login.Hidden = r.U8();
    if (!r.Ok() || bytes.size() < RoomLoginSize)
        return std::nullopt;
    return login;
}
}  // namespace

TDemoRoom::TDemoRoom(TDemoRoomServer& server, TRoomInfo room) : server_(server), room_(std::move(room)) {
    auto& script = server_.Script();
    script.Handle(CMD_ROOM_LOGIN, [this](TRoomConnection& link, const TRoomPacket& p) { OnLogin(link, p); });
    script.Handle(CMD_ENTER_ROOM, [this](TRoomConnection& link, const TRoomPacket& p) { OnEnter(link, p); });
    script.Handle(CMD_KEEPALIVE,
                  [this](TRoomConnection& link, const TRoomPacket& p) { OnKeepalive(link, p); });
    script.Handle(CMD_LEAVE_ROOM, [this](TRoomConnection& link, const TRoomPacket& p) { OnLeave(link, p); });
    server_.OnClose([this](TRoomConnection& link) { OnClosed(link.Id()); });
}

void TDemoRoom::SetNotice(std::size_t index, std::string text) {
    if (index < notices_.size())
        notices_[index] = std::move(text);
}

TDemoAccount TDemoRoom::AccountOf(std::int32_t userId) const {
    const auto found = accounts_.find(userId);
    if (found != accounts_.end())
        return found->second;
    TDemoAccount account;
    account.UserId = userId;
    account.Nickname = "用户" + std::to_string(userId);
    return account;
}

std::optional<std::string> TDemoRoom::RefusalFor(const TDemoLogin& login) const {
    if (refusal_)
        return refusal_;
    if (room_.RoomId != 0 && static_cast<std::uint32_t>(login.RoomId) != room_.RoomId)
        return std::string("房间不存在");
    if (room_.HasPassword != 0 && login.RoomPassword != room_.RoomPassword)
        return std::string("房间密码错误");
    return std::nullopt;
}

void TDemoRoom::OnLogin(TRoomConnection& link, const TRoomPacket& packet) {
    const int connection = link.Id();
    if (dropOnLogin_) {
        server_.Drop(connection);
        return;
    }
    const auto login = ReadLogin(packet.bytes);
    if (!login) {
        server_.Drop(connection);
        return;
    }
    logins_.push_back(*login);
    if (const auto refusal = RefusalFor(*login)) {
        server_.Send(connection, room_answers::LoginRefused(*refusal), loginDelayMs_);
        return;
    }

    const TDemoAccount account = AccountOf(login->UserId);
    TMember member;
    member.User.UserId = static_cast<std::uint32_t>(account.UserId);
    member.User.Nickname = account.Nickname;
    member.User.Role = account.Role;
    member.User.Level = account.Level;
    member.User.Hidden = login->Hidden;
    member.User.HasCamera = login->VideoDeviceFlag;
    member.SessionA = 0x10000u + static_cast<std::uint32_t>(connection);
    member.SessionB = static_cast<std::uint16_t>(connection);
    member.Session = 5000u + static_cast<std::uint32_t>(connection);
    member.EnterKey = "key" + std::to_string(connection);

    TMyselfInfo myself;
    myself.UserId = account.UserId;
    myself.Nickname = account.Nickname;
    myself.EnterKey = member.EnterKey;
    myself.Role = account.Role;
    myself.Level = account.Level;
    myself.Gold = account.Gold;
    myself.Score = account.Score;
    myself.SessionA = member.SessionA;
    myself.SessionB = member.SessionB;
    members_[connection] = member;
    TRoomInfo room = room_;
    if (room.RoomId == 0)
        room.RoomId = static_cast<std::uint32_t>(login->RoomId);
    server_.Send(connection, room_answers::LoginAccepted(member.Session, room, myself), loginDelayMs_);
}

void TDemoRoom::OnEnter(TRoomConnection& link, const TRoomPacket& packet) {
    const auto found = members_.find(link.Id());
    if (found == members_.end() || found->second.Entered || packet.bytes.size() < EnterRoomSize)
        return;
    TMember& member = found->second;
    corvane::ByteReader r(packet.bytes);
    const std::uint32_t sessionA = r.Seek(8).U32();
    const std::uint16_t sessionB = r.U16();
    const std::uint32_t session = r.Seek(20).U32();
    const std::int32_t userId = r.I32();
    const std::string key = r.ShortString(33);
    if (sessionA != member.SessionA || sessionB != member.SessionB || session != member.Session ||
        userId != static_cast<std::int32_t>(member.User.UserId) || key != member.EnterKey) {
        server_.Drop(link.Id());
        return;
    }
    member.Entered = true;
    member.EntryOrder = nextEntry_++;
    // A send can find the link gone and remove the member: work on copies.
    const TMember entered = member;
    SendEntry(link.Id(), entered);
    Broadcast(room_answers::UserEnter(entered.User), link.Id());
}

void TDemoRoom::SendEntry(int connection, const TMember& member) {
    std::vector<TRoomUserInfo> users;
    for (std::int32_t id : Members())
        users.push_back(members_.at(ConnectionOf(id)).User);
    server_.Send(connection, room_answers::SessionInfo(member.SessionA, member.SessionB, member.User.Role));
    server_.Send(connection, room_answers::UserList(users));
    server_.Send(connection, room_answers::EmptyMicList());
    for (std::size_t i = 0; i < notices_.size(); ++i)
        if (!notices_[i].empty())
            server_.Send(connection, room_answers::RoomNotice(static_cast<std::uint16_t>(i), notices_[i]));
}

void TDemoRoom::OnKeepalive(TRoomConnection& link, const TRoomPacket&) {
    if (answerKeepalives_)
        server_.Send(link.Id(), room_answers::KeepaliveAnswer());
}

void TDemoRoom::OnLeave(TRoomConnection& link, const TRoomPacket&) {
    Remove(link.Id());
}

void TDemoRoom::OnClosed(int connection) {
    Remove(connection);
}

void TDemoRoom::Remove(int connection) {
    const auto found = members_.find(connection);
    if (found == members_.end())
        return;
    const TMember member = found->second;
    members_.erase(found);
    if (member.Entered)
        Broadcast(room_answers::UserLeave(member.User.UserId, member.User.Nickname), connection);
}

void TDemoRoom::Broadcast(const std::vector<std::uint8_t>& packet, int except) {
    // A send can close a link and change the members: pick the targets first.
    std::vector<int> targets;
    for (const auto& [connection, member] : members_)
        if (connection != except && member.Entered)
            targets.push_back(connection);
    for (int connection : targets)
        server_.Send(connection, packet);
}

void TDemoRoom::RenameUser(std::int32_t userId, const std::string& nickname, std::uint16_t face) {
    const int connection = ConnectionOf(userId);
    if (connection == 0)
        return;
    TMember& member = members_.at(connection);
    member.User.Nickname = nickname;
    member.User.FaceIndex = face;
    Broadcast(room_answers::UserRenamed(member.User.UserId, nickname, face), 0);
}

std::vector<std::int32_t> TDemoRoom::Members() const {
    std::vector<const TMember*> entered;
    for (const auto& [connection, member] : members_)
        if (member.Entered)
            entered.push_back(&member);
    std::sort(entered.begin(), entered.end(),
              [](const TMember* a, const TMember* b) { return a->EntryOrder < b->EntryOrder; });
    std::vector<std::int32_t> ids;
    for (const TMember* member : entered)
        ids.push_back(static_cast<std::int32_t>(member->User.UserId));
    return ids;
}

int TDemoRoom::ConnectionOf(std::int32_t userId) const {
    for (const auto& [connection, member] : members_)
        if (member.Entered && static_cast<std::int32_t>(member.User.UserId) == userId)
            return connection;
    return 0;
}

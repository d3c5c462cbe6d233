/*
 * Answers the requests that change or look up settings: the room's details and notices, a member's
 * own profile, and what may be seen of another user. Changes are checked, stored, then announced
 * to the room. Profile changes may pass through the worker for a password hash, so they are
 * checked again on return, with the member looked up afresh by connection. SetCastle is called
 * from outside and hands out the castle's two roles.
 */
#include "tools/RoomServer/DemoSettings.h"

#include <QtGlobal>
#include <chrono>

#include "Common/Commands.h"
#include "Platform/Base/Text.h"
#include "tools/AccountStore/AccountNames.h"
#include "tools/AccountStore/PasswordHash.h"
#include "tools/RoomAnswers/MicAnswers.h"
#include "tools/RoomAnswers/ModerationAnswers.h"
#include "tools/RoomAnswers/RoomAnswers.h"
#include "tools/RoomAnswers/SettingAnswers.h"
#include "tools/RoomServer/RoomRoles.h"
#include "tools/RoomServer/RoomWorker.h"

using namespace room_answers;

namespace {
// Loopback addresses lie on this machine; nothing is known of others.
std::string LocationOf(std::uint32_t address) {
    return (address & 0xFF) == 127 ? "本机" : "";
}

// A password digest as clients send it: 32 hexadecimal digits.
bool IsDigest(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}
}  // namespace

// The routed handlers capture this, so the object must outlive the routes and stay where it was
// built.
TDemoSettings::TDemoSettings(const TRoomContext& room, TDepartFunction depart)
    : room_(room), depart_(std::move(depart)) {
    RouteRequest<TSaveRoomInfo>(room_,
                                [this](TRoomMember& m, const TSaveRoomInfo& q) { OnSaveRoomInfo(m, q); });
    RouteRequest<TSaveRoomNotice>(room_,
                                  [this](TRoomMember& m, const TSaveRoomNotice& q) { OnSaveNotice(m, q); });
    RouteRequest<TModifyInfo>(room_, [this](TRoomMember& m, const TModifyInfo& q) { OnModifyInfo(m, q); });
    RouteRequest<TAddFavorite>(room_, [this](TRoomMember& m, const TAddFavorite& q) { OnFavorite(m, q); });
    RouteRequest<TQueryUserInfo>(room_,
                                 [this](TRoomMember& m, const TQueryUserInfo& q) { OnUserInfo(m, q); });
    RouteRequest<TQueryUserIp>(room_, [this](TRoomMember& m, const TQueryUserIp& q) { OnUserIp(m, q); });
}

void TDemoSettings::OnSaveRoomInfo(TRoomMember& member, const TSaveRoomInfo& request) {
    TRoomInfo& room = room_.Records.Room;
    if (!room_roles::IsOwner(member, room))
        return room_.Members.Send(member, NoRight());
    // Must be worked out before the record is overwritten below. Only the step from open to closed
    // counts: saving an already closed room again sends nobody away.
    const bool closing = room.RoomClosed == 0 && request.RoomInfo.RoomClosed != 0;
    TRoomInfo saved = request.RoomInfo;
    // The room's id is not the client's to change, so the present one is put back over whatever
    // the request carried.
    saved.RoomId = room.RoomId;
    room = saved;
    // Kept (and the hall told) before anyone hears of it: whoever sees the
    // change and then asks the hall's page finds it there.
    if (room_.Records.OnSettingsSaved)
        room_.Records.OnSettingsSaved();
    // Sent one by one rather than broadcast, since SeenBy builds the record for the member who
    // will read it.
    for (const TRoomMember* present : room_.Members.InOrder())
        room_.Members.Send(*present, RoomInfoChanged(room_.Records.SeenBy(*present)));
    if (closing)
        CloseRoom();
}

void TDemoSettings::CloseRoom() {
    // Connection ids are gathered first, so that departures cannot disturb the member list while
    // it is being walked. The second loop looks the member up again and skips the message if he
    // has gone meanwhile.
    std::vector<int> leaving;
    for (const TRoomMember* member : room_.Members.InOrder())
        if (!room_roles::IsOwner(*member, room_.Records.Room))
            leaving.push_back(member->Connection);
    for (int connection : leaving) {
        if (const TRoomMember* member = room_.Members.AtConnection(connection))
            room_.Members.Send(*member, PunishAnswer(ExitRoomClosed, PunishDone));
        depart_(connection, TDeparture{.MicReason = ReleasedByUser, .DropLink = true});
    }
}

void TDemoSettings::OnSaveNotice(TRoomMember& member, const TSaveRoomNotice& request) {
    if (!room_roles::IsOwner(member, room_.Records.Room))
        return room_.Members.Send(member, NoRight());
    if (request.Index >= room_.Records.Notices.size()) {
        qInfo("roomserver: notice %u saved by %d; dropped", request.Index, member.Id());
        return;
    }
    // Cut before the comparison, so a text that differs from the stored notice only beyond the
    // budget counts as unchanged and is neither saved nor broadcast.
    std::string text = corvane::TruncateToGbkBudget(request.Text, NoticeBytes);
    std::string& notice = room_.Records.Notices[request.Index];
    if (text == notice)
        return;
    notice = std::move(text);
    if (room_.Records.OnSettingsSaved)
        room_.Records.OnSettingsSaved();
    room_.Members.Broadcast(RoomNotice(request.Index, notice));
}

// Returns the text to show the member, or nothing when the change may go ahead; the first failing
// check decides. An empty new digest means the password stays as it is. It depends on the member's
// current digest, so a result can be outdated once another change of his has been saved.
std::optional<std::string> TDemoSettings::InfoRefusal(const TRoomMember& member, const TModifyInfo& request) {
    if (request.PasswordDigest != member.PasswordDigest)
        return "原密码错误";
    if (corvane::TrimControls(request.Nickname).empty())
        return "昵称不能为空";
    // The rule of sign-up: a nickname changed here can no more pass for
    // another's or carry markup than one chosen there.
    if (const TNameRefusal refusal = TAccountNames::Refusal(request.Nickname); refusal != TNameRefusal::None)
        return TAccountNames::Explain(refusal, "昵称");
    if (!request.NewPasswordDigest.empty() && !IsDigest(request.NewPasswordDigest))
        return "新密码无效";
    return std::nullopt;
}

void TDemoSettings::OnModifyInfo(TRoomMember& member, const TModifyInfo& request) {
    // Copied because the worker's answer comes later, when the member reference may no longer be
    // valid.
    const int connection = member.Connection;
    // With no stored passwords or no worker there is nothing to hash, so the change is saved at
    // once with an empty hash.
    if (!room_.Accounts.KeepsPasswords() || room_.Worker == nullptr)
        return SaveInfo(connection, request, {});
    // A refusal is answered at once unless a change of his is still on its
    // way: then it waits its turn, and is judged on what that one left.
    if (!changing_.contains(connection)) {
        if (const auto refusal = InfoRefusal(member, request))
            return room_.Members.Send(member, ModifyInfoAnswer(*refusal));
    }
    // Each new password costs the worker a slow hash, which the room's
    // logins wait behind: past a few, a member's changes are refused at once,
    // before they reach the worker (ahead of his changes still on their way,
    // which this refusal does not depend on).
    if (!request.NewPasswordDigest.empty() && !PasswordChangeAllowed(member.Id()))
        return room_.Members.Send(member, ModifyInfoAnswer(PasswordChangesTooOften));
    // A new password's slow hash is made off the loop; changes without one
    // take the same road, so that they are stored in the order they came.
    ++changing_[connection];
    room_.Worker->Run<std::string>(
        [digest = request.NewPasswordDigest] {
            // This part gets only a copy of the digest and touches no room state, as it runs off
            // the loop. An empty digest passes through as an empty hash.
            return digest.empty() ? std::string() : TPasswordHash::Make(digest);
        },
        [this, connection, request](std::string hash) {
            if (--changing_[connection] == 0)
                changing_.erase(connection);
            SaveInfo(connection, request, hash);
        });
}

void TDemoSettings::SaveInfo(int connection, const TModifyInfo& request, const std::string& passwordHash) {
    // The member may have left while the hash was being made; his change is then dropped without
    // being stored.
    TRoomMember* member = room_.Members.AtConnection(connection);
    if (member == nullptr)
        return;
    // Judged again because an earlier change may have altered the digest. If one change sets a new
    // password and the next still gives the old one, the second is refused here.
    if (const auto refusal = InfoRefusal(*member, request))
        return room_.Members.Send(*member, ModifyInfoAnswer(*refusal));
    const bool newPassword = !request.NewPasswordDigest.empty();
    // Stored before the answer: the next login must find what was confirmed.
    const TProfileSaved saved = newPassword && room_.Accounts.KeepsPasswords() && passwordHash.empty()
                                    ? TProfileSaved{}
                                    : room_.Accounts.SaveProfileHashed(member->Id(), request.Nickname,
                                                                       request.FaceIndex, passwordHash);
    if (!saved)
        return room_.Members.Send(*member,
                                  ModifyInfoAnswer(saved.Refusal == TNameRefusal::None
                                                       ? "资料保存失败，请稍后再试"
                                                       : TAccountNames::Explain(saved.Refusal, "昵称")));
    // The next change on this link has to give the new password as its current one.
    if (newPassword)
        member->PasswordDigest = request.NewPasswordDigest;
    room_.Members.Send(*member, ModifyInfoAnswer(""));
    Rename(*member, request.Nickname, request.FaceIndex);
    if (onRenamed_)
        onRenamed_(member->Id(), request.Nickname, request.FaceIndex);
}

bool TDemoSettings::PasswordChangeAllowed(std::int32_t userId) {
    // The steady clock never runs backwards, so setting the system's time does not affect how
    // often changes are allowed.
    const std::int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count();
    return passwordChanges_->Take(userId, nowMs);
}

// Name and face are held twice, in the account and in the member's room entry; both are updated
// before the room is told, so they do not drift apart.
void TDemoSettings::Rename(TRoomMember& member, const std::string& nickname, std::uint16_t face) {
    TDemoAccount& account = room_.Accounts.Get(member.Id());
    account.Nickname = nickname;
    account.FaceIndex = face;
    member.User.Nickname = nickname;
    member.User.FaceIndex = face;
    room_.Members.Broadcast(UserRenamed(member.User.UserId, nickname, face));
}

void TDemoSettings::OnFavorite(TRoomMember& member, const TAddFavorite&) {
    room_.Members.Send(member, FavoriteAdded(member.User.UserId));
}

void TDemoSettings::OnUserInfo(TRoomMember& member, const TQueryUserInfo& request) {
    // Any one of the three conditions is enough; level 2025 is matched exactly.
    const bool allowed =
        member.Role() >= room_roles::Service || member.Level() == 2025 || room_roles::LevelFrom(member, 1060);
    const TRoomMember* target = room_.Members.Find(request.UserId);
    const auto id = static_cast<std::uint32_t>(request.UserId);
    // The right is checked before the target, so someone without it does not learn whether the
    // user is here.
    if (!allowed)
        return room_.Members.Send(member, UserInfoAnswer(LookupNoRight, id, 0, 0, 0));
    if (target == nullptr)
        return room_.Members.Send(member, UserInfoAnswer(LookupGone, id, 0, 0, 0));
    const TDemoAccount& account = room_.Accounts.Get(target->Id());
    room_.Members.Send(member, UserInfoAnswer(LookupFound, id, static_cast<std::uint32_t>(account.Score),
                                              static_cast<std::uint32_t>(account.Gold), target->Address));
}

void TDemoSettings::OnUserIp(TRoomMember& member, const TQueryUserIp& request) {
    if (member.Role() < room_roles::Owner && !room_roles::LevelFrom(member, 1050))
        return room_.Members.Send(member, NoRight());
    const TRoomMember* target = room_.Members.Find(request.UserId);
    const auto id = static_cast<std::uint32_t>(request.UserId);
    if (target == nullptr)
        return room_.Members.Send(member, UserIpAnswer(AddressGone, member.User.UserId, id, 0, ""));
    const std::string location = LocationOf(target->Address);
    // An address with no known location is still sent; only the code and the empty location
    // differ.
    room_.Members.Send(member, UserIpAnswer(location.empty() ? AddressUnknown : LookupFound,
                                            member.User.UserId, id, target->Address, location));
}

void TDemoSettings::SetCastle(const TCastleRecord& castle, bool noRoles) {
    // Earlier holders are first put back to the role their level gives (level 1060 becomes 10).
    // This must come before the new roles are set, or the new king and queen would lose theirs at
    // once.
    for (TRoomMember* member : room_.Members.InOrder())
        if (member->Role() == 100 || member->Role() == 200)
            member->User.Role = static_cast<std::uint16_t>(member->Level() / 100);
    // With noRoles set, nobody receives a role, but the castle is still recorded and announced. A
    // king or queen who is not present is skipped.
    if (!noRoles) {
        if (TRoomMember* king = room_.Members.Find(castle.KingId))
            king->User.Role = 100;
        if (TRoomMember* queen = room_.Members.Find(static_cast<std::int32_t>(castle.QueenId)))
            queen->User.Role = 200;
    }
    room_.Records.Castle = castle;
    room_.Members.Broadcast(CastleChanged(castle, noRoles ? 1 : 0));
}

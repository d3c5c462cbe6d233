/*
 * Takes a link from unknown to logged in, when it is in the member table but not yet entered, then
 * to entered, and out again. Packets come through handlers registered in the server's script. A
 * login passes the cheap refusals, the password check on the worker and the remaining refusals
 * before Accept adds the member; OnEnter then sends him the room's state and announces him.
 * Departures end in Depart, which looks the member up by connection and does nothing when he is
 * already gone, so two paths may report the same one. The parts work on the same members and
 * records through context_.
 */
#include "tools/RoomServer/DemoRoom.h"

#include <QObject>
#include <QTimer>

#include <utility>

#include "Common/Commands.h"
#include "Common/Records/MyselfInfo.h"
#include "tools/AccountStore/RoomSettingsStore.h"
#include "tools/RoomAnswers/MicAnswers.h"
#include "tools/RoomAnswers/ModerationAnswers.h"
#include "tools/RoomAnswers/RoomAnswers.h"
#include "tools/RoomServer/DemoChat.h"
#include "tools/RoomServer/DemoGifts.h"
#include "tools/RoomServer/DemoMics.h"
#include "tools/RoomServer/DemoModeration.h"
#include "tools/RoomServer/DemoRoomServer.h"
#include "tools/RoomServer/DemoSeals.h"
#include "tools/RoomServer/DemoSettings.h"
#include "tools/RoomServer/DemoVideo.h"
#include "tools/RoomServer/RoomRequest.h"
#include "tools/RoomServer/RoomRoles.h"
#include "tools/RoomServer/SessionValues.h"

using namespace room_answers;

TDemoRoom::TDemoRoom(TDemoRoomServer& server, TRoomInfo room)
    : server_(server),
      posted_(std::make_unique<QObject>()),
      members_(server),
      context_{server, members_, accounts_, records_, &media_},
      worker_(std::make_unique<TRoomWorker>()) {
    // context_ is declared before worker_ and so built first; its Worker can be filled only here,
    // and must be before the parts below receive context_.
    context_.Worker = worker_.get();
    records_.Room = std::move(room);
    auto& script = server_.Script();
    script.Handle(CMD_ROOM_LOGIN, [this](TRoomConnection& link, const TRoomPacket& p) { OnLogin(link, p); });
    script.Handle(CMD_ENTER_ROOM, [this](TRoomConnection& link, const TRoomPacket& p) { OnEnter(link, p); });
    script.Handle(CMD_KEEPALIVE,
                  [this](TRoomConnection& link, const TRoomPacket& p) { OnKeepalive(link, p); });
    script.Handle(CMD_LEAVE_ROOM, [this](TRoomConnection& link, const TRoomPacket& p) { OnLeave(link, p); });
    server_.OnClose([this](TRoomConnection& link) { OnClosed(link.Id()); });

    // Moderation and settings get this callback so that a member they send out passes through the
    // same Depart as one who leaves by himself, with microphone, video, relay and member count
    // settled in one place.
    const TDepartFunction depart = [this](int connection, const TDeparture& d) { Depart(connection, d); };
    chat_ = std::make_unique<TDemoChat>(context_);
    gifts_ = std::make_unique<TDemoGifts>(context_);
    mics_ = std::make_unique<TDemoMics>(context_);
    video_ = std::make_unique<TDemoVideo>(context_);
    moderation_ = std::make_unique<TDemoModeration>(context_, depart);
    seals_ = std::make_unique<TDemoSeals>(context_);
    settings_ = std::make_unique<TDemoSettings>(context_, depart);
}

TDemoRoom::~TDemoRoom() {
    // A check under way uses the accounts and posts back to the room.
    worker_.reset();
}

// An index past the notice slots is ignored. The text changes only in memory: nothing is stored
// until OnSettingsSaved next runs, which writes all the notices along with the settings.
void TDemoRoom::SetNotice(std::size_t index, std::string text) {
    if (index < records_.Notices.size())
        records_.Notices[index] = std::move(text);
}

// Loads what was saved under the room's present id, so the id must be set before this call. The
// store is kept as a bare pointer in the save callback and has to stay alive as long as the room
// can save.
void TDemoRoom::SetRoomStore(TRoomSettingsStore* store) {
    const std::uint32_t id = records_.Room.RoomId;
    if (store != nullptr) {
        if (const std::optional<TStoredRoom> saved = store->Load(id)) {
            corvane::ByteReader reader(saved->Record);
            const TRoomInfo room = TRoomInfo::Read(reader);
            // A record that does not read in full leaves the settings as they were, while the
            // saved notices are taken either way. The id is put back afterwards because the record
            // carries one of its own, which may differ from the key it was stored under.
            if (reader.Ok()) {
                records_.Room = room;
                records_.Room.RoomId = id;
            }
            records_.Notices = saved->Notices;
        }
    }
    // Installed even without a store, since the listener must still hear of changes.
    // onRoomInfoChanged_ is looked up at each save, so it may be set after this call, and it is
    // told even when the store fails to save.
    records_.OnSettingsSaved = [this, store, id] {
        if (store != nullptr) {
            corvane::ByteWriter writer;
            records_.Room.Write(writer);
            if (!store->Save(id, TStoredRoom{writer.Buffer(), records_.Notices}))
                qInfo("roomserver: the settings of room %u could not be kept", id);
        }
        if (onRoomInfoChanged_)
            onRoomInfoChanged_(records_.Room);
    };
}

void TDemoRoom::SetGiftCatalog(TDemoGiftCatalog catalog) {
    gifts_->Catalog() = std::move(catalog);
}

void TDemoRoom::SetSealPrices(std::map<std::int32_t, std::int32_t> prices) {
    seals_->SetPrices(std::move(prices));
}

void TDemoRoom::SetDice(std::function<std::int16_t()> dice) {
    chat_->SetDice(std::move(dice));
}

void TDemoRoom::SetCastle(const TCastleRecord& castle, bool noRoles) {
    settings_->SetCastle(castle, noRoles);
}

// Goes straight to the members and not through the OnWorldLine handler; otherwise a line carried
// in from another room would be sent round the community again.
void TDemoRoom::SpreadWorldLine(const std::vector<std::uint8_t>& line) {
    members_.Broadcast(line);
}

void TDemoRoom::ExpireSeal(std::int32_t userId) {
    seals_->Expire(userId);
}

// Holds the refusals that need no account data, so a hopeless login never costs a password hash. A
// scripted refusal wins over the room id. With room 7 a login for room 9 is refused; with room 0
// both get past this test.
std::optional<std::string> TDemoRoom::RefusalBeforePassword(const TRoomLogin& login) const {
    const TRoomInfo& room = records_.Room;
    if (refusal_)
        return refusal_;
    if (room.RoomId != 0 && static_cast<std::uint32_t>(login.RoomId) != room.RoomId)
        return std::string("房间不存在");
    return std::nullopt;
}

// The account password comes first, so someone who fails it learns nothing about the room
// password, the blacklist or whether the room is closed. The order also decides which single text
// a user gets when several reasons apply. An empty machine address is never looked up among the
// banned ones, and only the closed-room test makes an exception for owners.
std::optional<std::string> TDemoRoom::RefusalAfterPassword(const TRoomLogin& login, bool admitted) {
    const TRoomInfo& room = records_.Room;
    if (!admitted)
        return std::string("密码错误，请重新登录！");
    if (room.HasPassword != 0 && login.RoomPassword != room.RoomPassword)
        return std::string("房间密码错误");
    if (records_.Blacklist.contains(login.UserId))
        return std::string("您已被加入本房间的黑名单");
    if (!login.MacAddress.empty() && records_.BannedMacs.contains(login.MacAddress))
        return std::string("您的机器已被本房间封禁");
    if (room.RoomClosed != 0 && !room_roles::IsOwner(login.UserId, accounts_.Get(login.UserId).Role, room))
        return std::string("房间已关闭");
    return std::nullopt;
}

// Runs on the room's loop and ends in one of three ways: the link is dropped without an answer, it
// gets a refusal text, or its check goes to the worker and LoginChecked finishes the job. A second
// login on a link that is already a member or still being checked is dropped, so a connection has
// at most one check under way.
void TDemoRoom::OnLogin(TRoomConnection& link, const TRoomPacket& packet) {
    const int connection = link.Id();
    if (dropOnLogin_) {
        server_.Drop(connection);
        return;
    }
    const auto login = TRoomLogin::Read(packet.bytes);
    // A login longer than its record is no client's: it is closed like a short one.
    if (!login || packet.bytes.size() > TRoomLogin::Size || members_.AtConnection(connection) != nullptr ||
        checking_.contains(connection)) {
        server_.Drop(connection);
        return;
    }
    if (const auto refusal = RefusalBeforePassword(*login)) {
        server_.Send(connection, LoginRefused(*refusal));
        return;
    }
    if (IsFullFor(login->UserId))
        return RefuseFull(link);
    checking_.insert(connection);
    // The check is copied, so a later SetPasswordCheck does not touch one already handed to the
    // worker. The default reaches into accounts_ from the worker thread, which is why the
    // destructor ends the worker first.
    TPasswordCheck check = passwordCheck_;
    if (!check)
        check = [accounts = &accounts_](std::int32_t userId, const std::string& digest,
                                        std::uint32_t address) {
            return accounts->Admits(userId, digest, address);
        };
    // The first function runs on the worker and gets copies of what it needs; the second gets the
    // answer and may use the room. The link is remembered by number, not by reference, because it
    // can be gone by then.
    worker_->Run<bool>(
        [check = std::move(check), userId = login->UserId, digest = login->PasswordDigest,
         address = link.PeerAddress()] { return check(userId, digest, address); },
        [this, connection, login = *login](bool admitted) { LoginChecked(connection, login, admitted); });
}

bool TDemoRoom::IsFullFor(std::int32_t userId) {
    // A member who logs in again takes his older link's place.
    return !server_.HasPlace() && members_.AnyWithId(userId) == nullptr;
}

void TDemoRoom::RefuseFull(TRoomConnection& link) {
    // Closed once the answer is written: the link holds no place after it.
    server_.Send(link.Id(), LoginRefused(RoomFullText));
    link.Drop();
}

// The mark in checking_ is removed before anything else, so it goes even when the link has closed
// meanwhile. Everything that could change during the check is then tested on present values: the
// link, the room's settings and bans, and the free places.
void TDemoRoom::LoginChecked(int connection, const TRoomLogin& login, bool admitted) {
    checking_.erase(connection);
    TRoomConnection* link = server_.Connection(connection);
    if (link == nullptr || !link->IsOpen())
        return;
    if (const auto refusal = RefusalAfterPassword(login, admitted)) {
        server_.Send(connection, LoginRefused(*refusal));
        return;
    }
    // The last place may have gone while the password was checked.
    if (IsFullFor(login.UserId))
        return RefuseFull(*link);
    // The older link must be out before Accept adds the new one, or the user would be in the table
    // twice. Its number is copied first because Depart removes the member that `older` points to.
    // He is told why before his link is dropped.
    if (const TRoomMember* older = members_.AnyWithId(login.UserId)) {
        const int olderConnection = older->Connection;
        members_.Send(*older, PunishAnswer(ExitLoggedInElsewhere, PunishDone));
        Depart(olderConnection,
               TDeparture{.MicActor = {-2, "系统"}, .MicReason = ReleasedByUser, .DropLink = true});
    }
    Accept(*link, login);
}

// Adds the member without marking him entered: others hear nothing of him until OnEnter. The
// session values and the key drawn here go out in the login answer and must come back in the entry
// packet. `member` is moved into the table, so the answer is built from `added`.
void TDemoRoom::Accept(TRoomConnection& link, const TRoomLogin& login) {
    const int connection = link.Id();
    const TDemoAccount& account = accounts_.Get(login.UserId);
    TRoomMember member;
    member.Connection = connection;
    member.User.UserId = static_cast<std::uint32_t>(account.UserId);
    member.User.Nickname = account.Nickname;
    member.User.FaceIndex = account.FaceIndex;
    member.User.Role = account.Role;
    member.User.Level = account.Level;
    member.User.Hidden = login.Hidden;
    member.User.HasCamera = login.VideoDeviceFlag;
    const TSessionValues values = TSessionValues::Draw();
    member.SessionA = values.SessionA;
    member.SessionB = values.SessionB;
    member.Session = values.Session;
    member.EnterKey = "key" + std::to_string(connection);
    member.RoomId = static_cast<std::uint32_t>(login.RoomId);
    member.PasswordDigest = login.PasswordDigest;
    member.MacAddress = login.MacAddress;
    member.Address = link.PeerAddress();

    TMyselfInfo myself;
    myself.UserId = account.UserId;
    myself.Nickname = account.Nickname;
    myself.EnterKey = member.EnterKey;
    myself.FaceIndex = account.FaceIndex;
    myself.Role = account.Role;
    myself.Level = account.Level;
    myself.Gold = account.Gold;
    myself.Score = account.Score;
    myself.SessionA = member.SessionA;
    myself.SessionB = member.SessionB;
    server_.SetLoggedIn(link);
    const TRoomMember& added = members_.Add(std::move(member));
    server_.Send(connection, LoginAccepted(added.Session, records_.SeenBy(added), myself));
}

// Accepts one entry per login. Refuse closes the link only when the server runs with limits, so
// each refusal also returns here; an entry whose values do not match is dropped in both cases.
void TDemoRoom::OnEnter(TRoomConnection& link, const TRoomPacket& packet) {
    TRoomMember* member = members_.AtConnection(link.Id());
    if (member == nullptr || member->Entered)
        return server_.Refuse(link, "entered before logging in, or twice");
    const auto enter = TEnterRoom::Read(packet.bytes);
    if (!enter)
        return server_.Refuse(link, "sent a short entry");
    const TStandardPrefix& from = enter->Prefix;
    if (from.SessionA != member->SessionA || from.SessionB != member->SessionB ||
        from.Session != member->Session || from.UserId != member->Id() ||
        enter->EnterKey != member->EnterKey) {
        server_.Drop(link.Id());
        return;
    }
    // The member is marked first, so the list of those present includes him when SendEntry builds
    // it. He gets the room's state before the others are told, and the broadcast leaves out his
    // own link.
    members_.MarkEntered(*member);
    if (media_.Relay != nullptr)
        media_.Relay->SetMember(member->User.UserId, {.Session = member->SessionA,
                                                      .SessionShort = member->SessionB,
                                                      .Vip = TRoomMedia::IsVip(*member)});
    SendEntry(*member);
    members_.Broadcast(UserEnter(member->User), link.Id());
    if (onMembersChanged_)
        onMembersChanged_(members_.InOrder().size());
}

// The packets go out in a fixed order: session values with history, users, microphones, notices.
// The users precede the microphone list so that its occupants are already known to the receiver.
void TDemoRoom::SendEntry(const TRoomMember& member) {
    const std::vector<TRoomMember*> present = members_.InOrder();
    std::vector<TRoomUserInfo> users;
    users.reserve(present.size());
    for (const TRoomMember* one : present)
        users.push_back(one->User);
    TSessionHistory history;
    // The castle and cheque are sent only along with a latest gift. The history merely points into
    // records_, so it must be used up before the records change, as it is here.
    if (records_.LatestGift) {
        history.Gift = &*records_.LatestGift;
        history.Castle = records_.Castle ? &*records_.Castle : nullptr;
        history.Cheque = records_.LatestCheque ? &*records_.LatestCheque : nullptr;
    }
    members_.Send(member, SessionInfo(member.SessionA, member.SessionB, member.User.Role, history));
    // A crowd does not fit one packet: the list goes in as many as it needs.
    for (const TPacket& list : UserLists(users))
        members_.Send(member, list);
    members_.Send(member, MicList(mics_->Occupied()));
    // Empty slots are skipped but the others keep their number: with slot 0 empty and slot 1
    // filled, a single notice goes out, numbered 1.
    for (std::size_t i = 0; i < records_.Notices.size(); ++i)
        if (!records_.Notices[i].empty())
            members_.Send(member, RoomNotice(static_cast<std::uint16_t>(i), records_.Notices[i]));
}

void TDemoRoom::OnKeepalive(TRoomConnection& link, const TRoomPacket&) {
    // Keepalives do not hold a place for a link that never logs in.
    if (members_.AtConnection(link.Id()) == nullptr)
        server_.Refuse(link, "sent a keepalive before logging in");
    // With limits the refusal above has closed the link and no answer is sent; without limits it
    // did nothing, and the keepalive is answered even before a login.
    if (link.IsOpen())
        server_.Send(link.Id(), KeepaliveAnswer());
}

void TDemoRoom::OnLeave(TRoomConnection& link, const TRoomPacket&) {
    Depart(link.Id(), TDeparture{.MicReason = ReleasedByUser});
}

// Only the first close of a turn starts the timer: three links closing together give one
// DepartClosed with three numbers. The timer is tied to posted_, so it does not fire once the room
// is gone.
void TDemoRoom::OnClosed(int connection) {
    // A link can close while the room is writing to it: the member leaves on
    // the room's next turn, never under a handler that still uses him.
    if (closed_.empty())
        QTimer::singleShot(0, posted_.get(), [this] { DepartClosed(); });
    closed_.push_back(connection);
}

void TDemoRoom::DepartClosed() {
    // Links that closed together leave together, and none of them is told
    // of the others: a crowd that goes at once costs its leave notices to
    // those who stay, not each leaver's to all the others.
    // Their notices are written as they go, a few departures at a time,
    // rather than all kept for the end of the turn.
    const std::vector<int> closed = std::exchange(closed_, {});
    // closed_ was emptied above, so a link that closes during the loop below starts a new list and
    // a new timer. leaving_ has to hold the whole group before the first Depart, because Depart
    // reads it to choose who gets the notice.
    leaving_.insert(closed.begin(), closed.end());
    std::size_t departed = 0;
    for (const int connection : closed) {
        Depart(connection, TDeparture{.MicReason = ReleasedBadLink});
        // With 70 departures the queue is written after the 32nd and the 64th; the notices of the
        // last 6 wait for the server's own flush.
        if (++departed % DeparturesPerWrite == 0)
            server_.FlushQueued();
    }
    leaving_.clear();
}

// The order counts: microphones, video and relay are released while the member is still in the
// table, then the others are told, then he is taken out. A member who logged in but never entered
// goes without any notice or count.
void TDemoRoom::Depart(int connection, const TDeparture& departure) {
    TRoomMember* member = members_.AtConnection(connection);
    if (member == nullptr)
        return;
    if (member->Entered) {
        // An actor id of 0 means that nobody else caused the departure, and the microphone is
        // released in the leaver's own name. A new login elsewhere passes the system user, -2,
        // instead.
        const TUserRef actor = departure.MicActor.Id == 0 ? RefOf(*member) : departure.MicActor;
        mics_->ReleaseLeaving(*member, actor, departure.MicReason);
        video_->ForgetLeaving(*member);
        if (media_.Relay != nullptr)
            media_.Relay->RemoveMember(member->User.UserId);
        const auto staying = [this, connection](const TRoomMember& m) {
            return m.Connection != connection && !leaving_.contains(m.Connection);
        };
        // A departure with its own notice, such as a punishment, replaces the usual leave message
        // and goes to the leaver too, as he is still in the table. The usual message skips him and
        // all in leaving_.
        if (departure.Notice)
            members_.Broadcast(*departure.Notice);
        else
            members_.SendWhere(UserLeave(member->User.UserId, member->User.Nickname), staying);
    }
    // Read before Take, which removes the member and leaves `member` unusable. The listener is
    // called last, so it gets the count without him.
    const bool entered = member->Entered;
    members_.Take(connection);
    if (departure.DropLink)
        server_.Drop(connection);
    if (entered && onMembersChanged_)
        onMembersChanged_(members_.InOrder().size());
}

void TDemoRoom::OnRenamed(std::function<void(std::int32_t, const std::string&, std::uint16_t)> handler) {
    settings_->OnRenamed(std::move(handler));
}

void TDemoRoom::SharePasswordChanges(TPasswordChanges& shared) {
    settings_->SharePasswordChanges(shared);
}

// Does nothing when the user has not entered this room, so the caller need not know which rooms he
// is in.
void TDemoRoom::RenameUser(std::int32_t userId, const std::string& nickname, std::uint16_t face) {
    if (TRoomMember* member = members_.Find(userId))
        settings_->Rename(*member, nickname, face);
}

std::vector<std::int32_t> TDemoRoom::Members() {
    return members_.Ids();
}

// Returns 0 when the user is not an entered member.
int TDemoRoom::ConnectionOf(std::int32_t userId) {
    const TRoomMember* member = members_.Find(userId);
    return member == nullptr ? 0 : member->Connection;
}

const TRoomMember* TDemoRoom::Member(std::int32_t userId) {
    return members_.Find(userId);
}

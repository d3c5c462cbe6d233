#pragma once
// One room of the demo community on a room server. This class lets users in
// and out: the room login (accept, or refuse with a text), the entry with its
// session values and history, the user list before the microphone list, the
// notices, keepalive answers, enter and leave broadcasts, and leaving in
// every way (request, lost link, kick, forced exit). What members do in the
// room is handled by its parts, which share the member table: chat, gifts,
// microphones, video, moderation, seals and settings.
//
// A login while every member's place is taken is told the room is full, and
// its link is closed once the answer is written.
//
// Logging in again while still in the room sends the older link out (forced
// exit 10, "logged in elsewhere"). Blacklisted users and banned machines are
// refused, and so is everyone but the owners while the room is closed. The
// password is checked on a worker thread, one login at a time: its slow hash
// does not hold the room up, and the login goes on when the check is back
// (a link closed meanwhile is forgotten).
//
// Tests script it: refuse, drop the link on login, forbid gifts, fix the
// dice, change the castle, expire a seal, check passwords another way.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Common/Messages/RoomEntryMessages.h"
#include "Common/Records/CastleRecord.h"
#include "Common/Records/RoomInfo.h"
#include "tools/RoomServer/DemoAccounts.h"
#include "tools/RoomServer/RoomContext.h"
#include "tools/RoomServer/RoomDeparture.h"
#include "tools/RoomServer/RoomWorker.h"

class QObject;
class TAccountStore;
class TRoomSettingsStore;
class TDemoGiftCatalog;
class TDemoRoomServer;
class TRoomConnection;
class TDemoChat;
class TDemoGifts;
class TDemoMics;
class TDemoVideo;
class TDemoModeration;
class TDemoSeals;
class TDemoSettings;
class TPasswordChanges;
struct TRoomPacket;

class TDemoRoom {
public:
    // The login answer of a link past the server's places.
    static constexpr const char* RoomFullText = "房间人数已满";
    // Members leaving together whose notices are written at once.
    static constexpr std::size_t DeparturesPerWrite = 32;

    // Installs its handlers in the server's script. A room id of 0 takes
    // logins for any room id (the demo's single room behind every link).
    TDemoRoom(TDemoRoomServer& server, TRoomInfo room);
    ~TDemoRoom();
    TDemoRoom(const TDemoRoom&) = delete;
    TDemoRoom& operator=(const TDemoRoom&) = delete;

    TRoomInfo& Room() { return records_.Room; }
    void AddAccount(const TDemoAccount& account) { accounts_.Add(account); }
    // The community's store: accounts, passwords and balances come from it.
    void SetAccountStore(TAccountStore* store) { accounts_.SetStore(store); }
    // The community's saved rooms: settings and notices saved before take
    // the place of those set so far, and every later save is kept there.
    void SetRoomStore(TRoomSettingsStore* store);
    void SetGiftCatalog(TDemoGiftCatalog catalog);
    void SetSealPrices(std::map<std::int32_t, std::int32_t> prices);
    // The account with its balances (made on first use).
    const TDemoAccount& Account(std::int32_t userId) { return accounts_.Get(userId); }
    void SetNotice(std::size_t index, std::string text);
    // Told the number of members who entered, whenever it changes.
    void OnMembersChanged(std::function<void(std::size_t)> handler) {
        onMembersChanged_ = std::move(handler);
    }
    // Told the room's settings whenever the owner saved them (the room's thread).
    void OnRoomInfoChanged(std::function<void(const TRoomInfo&)> handler) {
        onRoomInfoChanged_ = std::move(handler);
    }

    // Scripting.
    void RefuseLogins(std::string text) { refusal_ = std::move(text); }
    void DropOnLogin(bool drop) { dropOnLogin_ = drop; }
    void ForbidGifts(bool forbid) { records_.GiftsForbidden = forbid; }
    void SetDice(std::function<std::int16_t()> dice);
    // Whether a room login's user id, password digest and client address
    // (network byte order) may come in; called on a worker thread. Null: the
    // accounts' own check.
    using TPasswordCheck =
        std::function<bool(std::int32_t userId, const std::string& digest, std::uint32_t address)>;
    void SetPasswordCheck(TPasswordCheck check) { passwordCheck_ = std::move(check); }
    // Given each line for the whole community that this room makes (a paid
    // world horn, a world gift; on the room's thread), to carry to every
    // room; without a handler the room's own members get it.
    using TWorldLineHandler = std::function<void(const std::vector<std::uint8_t>& line)>;
    void OnWorldLine(TWorldLineHandler handler) { records_.OnWorldLine = std::move(handler); }
    // A line for the whole community from any room, for every member.
    void SpreadWorldLine(const std::vector<std::uint8_t>& line);
    // Told every nickname and face a member saved in this room (the room's
    // thread): the other rooms he is in list him under it too (RenameUser).
    void OnRenamed(std::function<void(std::int32_t, const std::string&, std::uint16_t)> handler);
    // The members' password changes are counted in `shared`, which the
    // community's other rooms share and which outlives the room.
    void SharePasswordChanges(TPasswordChanges& shared);
    // Pushes a new nickname and face of a member to every member.
    void RenameUser(std::int32_t userId, const std::string& nickname, std::uint16_t face);
    // A new castle king and queen for everyone; `noRoles`: only the castle roles are reset.
    void SetCastle(const TCastleRecord& castle, bool noRoles = false);
    void ExpireSeal(std::int32_t userId);

    // Media goes through this relay from now on (null: no relay); the
    // microphones taken from now on get its addresses and a port of its own.
    void SetMediaRelay(corvane::media::TMediaRelay* relay) { media_.Relay = relay; }

    // Members who entered, in order of entry.
    std::vector<std::int32_t> Members();
    int ConnectionOf(std::int32_t userId);
    // An entered member, or nothing.
    const TRoomMember* Member(std::int32_t userId);

private:
    void OnLogin(TRoomConnection& link, const TRoomPacket& packet);
    // Whether the room has no place for the user (a member logging in
    // again has his own); the login is then told so and its link closed.
    bool IsFullFor(std::int32_t userId);
    void RefuseFull(TRoomConnection& link);
    // Back on the loop with the password check's answer.
    void LoginChecked(int connection, const TRoomLogin& login, bool admitted);
    void OnEnter(TRoomConnection& link, const TRoomPacket& packet);
    void OnKeepalive(TRoomConnection& link, const TRoomPacket& packet);
    void OnLeave(TRoomConnection& link, const TRoomPacket& packet);
    void OnClosed(int connection);
    // The members of the links closed since the room's last turn leave.
    void DepartClosed();
    void Accept(TRoomConnection& link, const TRoomLogin& login);
    void SendEntry(const TRoomMember& member);
    void Depart(int connection, const TDeparture& departure);
    // What refuses a login before its password is looked at, and after.
    std::optional<std::string> RefusalBeforePassword(const TRoomLogin& login) const;
    std::optional<std::string> RefusalAfterPassword(const TRoomLogin& login, bool admitted);

    TDemoRoomServer& server_;
    // Calls posted to the event loop die with the room.
    std::unique_ptr<QObject> posted_;
    TDemoAccounts accounts_;
    TRoomRecords records_;
    TRoomMembers members_;
    TRoomMedia media_;
    TRoomContext context_;
    std::unique_ptr<TDemoChat> chat_;
    std::unique_ptr<TDemoGifts> gifts_;
    std::unique_ptr<TDemoMics> mics_;
    std::unique_ptr<TDemoVideo> video_;
    std::unique_ptr<TDemoModeration> moderation_;
    std::unique_ptr<TDemoSeals> seals_;
    std::unique_ptr<TDemoSettings> settings_;
    std::optional<std::string> refusal_;
    bool dropOnLogin_ = false;
    TPasswordCheck passwordCheck_;
    // Links whose password is being checked.
    std::set<int> checking_;
    // Links closed since the room's last turn, and those leaving together now.
    std::vector<int> closed_;
    std::set<int> leaving_;
    // The password checks' and hashes' thread; it goes first.
    std::unique_ptr<TRoomWorker> worker_;
    std::function<void(std::size_t)> onMembersChanged_;
    std::function<void(const TRoomInfo&)> onRoomInfoChanged_;
};

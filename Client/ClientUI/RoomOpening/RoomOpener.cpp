/*
 * Takes a room link from the hall page to an entered room window. BeforeNavigate parses the link,
 * raises a window already showing that room, checks the quota and settles the hidden flag;
 * OpenRoom then creates the window and puts it on the waiting list. When the server list arrives,
 * the callback takes the entry off that list and EnterWithServers logs in. Window pointers are
 * kept across dialogs and callbacks, so they are checked against the host's list of open windows
 * before use.
 */
#include "Client/ClientUI/RoomOpening/RoomOpener.h"

#include <algorithm>
#include <charconv>

#include "Client/ClientUI/RoomOpening/RoomLink.h"
#include "Client/ClientUI/RoomOpening/RoomQuota.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Platform/Gui/Dialogs.h"

using namespace corvane;

namespace {

constexpr std::uint16_t kMemberRole = 1;

}  // namespace

bool TRoomOpener::BeforeNavigate(std::string_view address) {
    roomPassword_.clear();
    if (!TRoomLink::IsRoomAddress(address))
        return false;
    const auto link = TRoomLink::Parse(address);
    // An id that is not a number has become 0 and goes on; a malformed link or a negative id opens
    // nothing, yet the navigation is still cancelled.
    if (!link || link->RoomId < 0)
        return true;
    if (IRoomWindow* open = FindRoom(link->RoomId)) {
        open->BringRoomToFront();
        return true;
    }
    if (!CanOpenRoom()) {
        ShowQuotaMessage();
        return true;
    }
    const bool right = RoomQuota::HasHiddenEntryRight(host_.UserLevel(), host_.UserRole());
    if (link->Hidden)
        hidden_ = *link->Hidden ? 1 : 0;
    else
        hidden_ = right ? AskHidden() : 0;
    // The page's password flag may be older than the room's password: the
    // room is asked first, and a refusal for the password brings the
    // question (RoomPasswordRefused).
    OpenRoom(link->RoomId, link->Port);
    return true;
}

bool TRoomOpener::RoomPasswordRefused(IRoomWindow& room, const TRoomLoginInfo& login) {
    const auto typed = InputQuery("请输入房间密码", "密码", "");
    // Closed while the question was up (the hall closing all rooms): nothing enters.
    if (!typed || typed->empty() || !IsOpen(&room))
        return false;
    host_.ShowSplash();
    host_.SetSplashPendingRoom(room);
    // Only the password changes; the room, port and hidden flag of the refused login are kept.
    TRoomLoginInfo again = login;
    again.RoomPassword = *typed;
    room.EnterRoom(again);
    return true;
}

std::uint8_t TRoomOpener::AskHidden() {
    if (skipHiddenQuestion_)
        return 1;
    bool dontAskAgain = false;
    if (host_.AskHiddenEntry(dontAskAgain) != 1)
        return 0;
    // Reached only after a yes, so a no is not remembered and the question comes again with the
    // next link.
    if (dontAskAgain)
        skipHiddenQuestion_ = true;
    return 1;
}

void TRoomOpener::ShowQuotaMessage() {
    const char* text = host_.UserRole() == kMemberRole
                           ? "不能进入更多的房间了！\n\r如需进入更多房间，请购买会员."
                           : "不能进入更多的房间了！请提升您的用户等级.";
    MessageBox(nullptr, text, "提示", MB_OK | MB_ICONINFORMATION);
}

void TRoomOpener::OpenRoom(std::int32_t roomId, std::uint16_t port) {
    // Checked here as well because OpenRoom is public and can be called without BeforeNavigate.
    if (FindRoom(roomId) != nullptr || !CanOpenRoom())
        return;
    // Before a new window can take the place of a closed one.
    DropClosedWaiting();
    host_.ShowSplash();
    IRoomWindow* room = host_.CreateRoomWindow();
    if (room == nullptr) {
        MessageBox(nullptr, "重要组件丢失，创建房间失败，请重新安装软件！", "错误", MB_OK | MB_ICONERROR);
        host_.HideSplash();
        return;
    }
    host_.SetSplashPendingRoom(*room);
    // Queued before the servers are asked for, so the callback finds its entry even if it runs at
    // once. Password and hidden flag are stored with the window because another link may overwrite
    // the members meanwhile.
    waiting_.push_back({room, roomId, port, roomPassword_, hidden_});
    host_.WhenRoomServers(
        [this, room, life = std::weak_ptr<int>(life_)](const std::vector<std::uint32_t>& servers) {
            if (life.expired())
                return;
            const auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                              [room](const TWaitingRoom& w) { return w.Room == room; });
            if (waiting == waiting_.end())
                return;
            // Copied because the erase invalidates the iterator, and the entry is still needed
            // afterwards.
            const TWaitingRoom entry = *waiting;
            waiting_.erase(waiting);
            // Closed while it waited (the splash's time-out, say): nothing enters.
            if (IsOpen(entry.Room))
                EnterWithServers(entry, servers);
        });
}

void TRoomOpener::EnterWithServers(const TWaitingRoom& waiting, const std::vector<std::uint32_t>& servers) {
    IRoomWindow& room = *waiting.Room;
    for (const std::uint32_t server : servers)
        room.AddServerAddress(static_cast<std::int32_t>(server));
    // The interval grows with the list: three servers give 3 * 8000 = 24000 ms.
    room.SetReconnectInterval(static_cast<std::uint32_t>(servers.size()) * ReconnectMsPerServer);
    room.EnterRoom({waiting.RoomId, host_.UserId(), waiting.Password, host_.PasswordDigest(), waiting.Port,
                    waiting.Hidden});
}

// Compares pointers without following them, so it may be asked about a window that has been
// destroyed.
bool TRoomOpener::IsOpen(const IRoomWindow* room) {
    const std::vector<IRoomWindow*> open = host_.RoomWindows();
    return std::find(open.begin(), open.end(), room) != open.end();
}

void TRoomOpener::DropClosedWaiting() {
    // A new window may be allocated at a closed one's address; a stale entry would then pass
    // IsOpen and be taken for the new window.
    std::erase_if(waiting_, [this](const TWaitingRoom& w) { return !IsOpen(w.Room); });
}

void TRoomOpener::Enter(IRoomWindow& room, std::int32_t roomId, std::uint16_t port) {
    room.EnterRoom({roomId, host_.UserId(), roomPassword_, host_.PasswordDigest(), port, hidden_});
}

bool TRoomOpener::CanOpenRoom() {
    return RoomQuota::CanOpen(static_cast<int>(host_.RoomWindows().size()), host_.UserLevel(),
                              host_.UserRole());
}

void TRoomOpener::EnterDebugRoom(std::string_view roomIdText, std::string_view roomAddress) {
    std::int32_t roomId = 0;
    const auto [end, error] =
        std::from_chars(roomIdText.data(), roomIdText.data() + roomIdText.size(), roomId);
    // The whole text must be a number that fits 32 bits; unlike in a room link, a leading plus is
    // refused.
    if (error != std::errc{} || end != roomIdText.data() + roomIdText.size())
        return;
    IRoomWindow* room = host_.CreateRoomWindow();
    if (room == nullptr)
        return;
    room->AddServerAddress(static_cast<std::int32_t>(ResolveHost(roomAddress)));
    Enter(*room, roomId, DebugRoomPort);
}

void TRoomOpener::CloseAllRooms() {
    // Collected first: each close takes its window out of the hall's list.
    for (IRoomWindow* room : host_.RoomWindows())
        room->CloseRoom();
}

// Windows that report the id themselves come first, then waiting ones. An entry can outlast its
// window until DropClosedWaiting runs, hence the IsOpen test before its pointer is returned.
IRoomWindow* TRoomOpener::FindRoom(std::int32_t roomId) {
    for (IRoomWindow* room : host_.RoomWindows())
        if (room->RoomId() == roomId)
            return room;
    // A window still waiting for the room servers does not know its room yet.
    for (const TWaitingRoom& waiting : waiting_)
        if (waiting.RoomId == roomId && IsOpen(waiting.Room))
            return waiting.Room;
    return nullptr;
}

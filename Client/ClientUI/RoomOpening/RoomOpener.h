#pragma once
// The hall's side of room opening: room links of the hall page, the room
// quota, hidden entry, room passwords, the debug room entry and closing all
// rooms. Messages and the password box go through the platform's dialogs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Client/ClientUI/RoomOpening/RoomOpenerHost.h"

class TRoomOpener {
public:
    // The debug room server listens here.
    static constexpr std::uint16_t DebugRoomPort = 61853;
    static constexpr std::uint32_t ReconnectMsPerServer = 8000;

    explicit TRoomOpener(IRoomOpenerHost& host) : host_(host) {}

    // The hall browser's before-navigate event: true when the navigation is
    // to be cancelled (every "room:" address), after acting on the link.
    bool BeforeNavigate(std::string_view address);
    // Opens a room window unless one with that id is open or the quota is
    // reached. The window enters once the room servers are known; until then
    // it waits under the splash, and a link to the same room raises it.
    void OpenRoom(std::int32_t roomId, std::uint16_t port);
    bool CanOpenRoom();
    // A room window's entry was refused for the room password: asks for it
    // and enters that window again with it (under the splash); false when
    // the user gave none.
    bool RoomPasswordRefused(IRoomWindow& room, const TRoomLoginInfo& login);
    // The debug room: no duplicate check, no quota, no splash; a room id that
    // is not a number opens nothing.
    void EnterDebugRoom(std::string_view roomIdText, std::string_view roomAddress);
    void CloseAllRooms();

    bool SkipHiddenQuestion() const { return skipHiddenQuestion_; }

private:
    // A window opened while the room servers' names were resolving, with
    // what its link asked for.
    struct TWaitingRoom {
        IRoomWindow* Room;
        std::int32_t RoomId;
        std::uint16_t Port;
        std::string Password;
        std::uint8_t Hidden;
    };

    IRoomWindow* FindRoom(std::int32_t roomId);
    bool IsOpen(const IRoomWindow* room);
    // Forgets waiting windows that were closed meanwhile.
    void DropClosedWaiting();
    void EnterWithServers(const TWaitingRoom& waiting, const std::vector<std::uint32_t>& servers);
    void ShowQuotaMessage();
    // The hidden flag of a link without its own.
    std::uint8_t AskHidden();
    void Enter(IRoomWindow& room, std::int32_t roomId, std::uint16_t port);

    IRoomOpenerHost& host_;
    bool skipHiddenQuestion_ = false;  // for the rest of the run
    std::string roomPassword_;         // of the last link
    std::uint8_t hidden_ = 0;          // of the last link
    std::vector<TWaitingRoom> waiting_;
    // The room servers may arrive after this opener is gone.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

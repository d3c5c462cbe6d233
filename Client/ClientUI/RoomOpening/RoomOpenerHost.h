#pragma once
// What room opening needs of the hall and of its room windows. The hall
// implements IRoomOpenerHost; each room window is seen through IRoomWindow.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The arguments of a room entry, kept by the room window for reconnection.
struct TRoomLoginInfo {
    std::int32_t RoomId = 0;
    std::int32_t UserId = 0;
    std::string RoomPassword;
    std::string PasswordDigest;  // lower-case hexadecimal MD5 of the login password
    std::uint16_t Port = 0;
    std::uint8_t Hidden = 0;

    friend bool operator==(const TRoomLoginInfo&, const TRoomLoginInfo&) = default;
};

class IRoomWindow {
public:
    virtual ~IRoomWindow() = default;
    virtual std::int32_t RoomId() const = 0;
    // Restores the window when minimised and brings it to the foreground.
    virtual void BringRoomToFront() = 0;
    // Leaves the room and closes the window (a second request is refused).
    virtual void CloseRoom() = 0;
    // IPv4 in network byte order, as the login answer has it.
    virtual void AddServerAddress(std::int32_t address) = 0;
    virtual void SetReconnectInterval(std::uint32_t ms) = 0;
    virtual void EnterRoom(const TRoomLoginInfo& info) = 0;
    // The user's password changed in some room: later reconnections log in
    // with this digest.
    virtual void AdoptPasswordDigest(const std::string& digest) { (void)digest; }
};

class IRoomOpenerHost {
public:
    virtual ~IRoomOpenerHost() = default;

    // The open room windows.
    virtual std::vector<IRoomWindow*> RoomWindows() = 0;
    // A new room window owned by the hall, already given the hall's
    // gift-statistic handler; null when it cannot be created.
    virtual IRoomWindow* CreateRoomWindow() = 0;

    // The logged-in user.
    virtual std::uint16_t UserLevel() const = 0;
    virtual std::uint16_t UserRole() const = 0;
    virtual std::int32_t UserId() const = 0;
    virtual std::string PasswordDigest() const = 0;
    // Hands the room servers of the login answer, in list order, to `use` on
    // the main loop: at once when they are known, else once their names have
    // resolved. Never waits.
    virtual void WhenRoomServers(std::function<void(const std::vector<std::uint32_t>&)> use) = 0;

    // The hidden-entry question: 1 for yes; `dontAskAgain` tells whether its
    // check box was ticked.
    virtual int AskHiddenEntry(bool& dontAskAgain) = 0;

    // The room-creation splash: showing it disables the hall, hiding it
    // enables the hall again.
    virtual void ShowSplash() = 0;
    virtual void HideSplash() = 0;
    // Hands the new room window to the splash, which starts its time-out.
    virtual void SetSplashPendingRoom(IRoomWindow& room) = 0;
};

#pragma once
// The demo community on 127.0.0.1: the account store in the data folder, the
// login server on the caller's Qt event loop, one room server per room with
// the program's gift catalogues, each on a thread and loop of its own, and
// the web site (on its own threads). The room servers report their members
// to the web site's online counts. A member is one member in every room: a
// rename saved in one room reaches the others he is in, and his password
// changes are counted once for all rooms.

#include <cstdint>
#include <memory>
#include <vector>

#include "tools/AccountStore/AccountStore.h"
#include "tools/AccountStore/RoomSettingsStore.h"
#include "tools/Community/CommunityConfig.h"
#include "tools/Community/MemoryTrim.h"
#include "tools/Community/RoomThread.h"
#include "tools/LoginServer/LoginServer.h"
#include "tools/MediaRelay/MediaRelay.h"
#include "tools/RoomServer/DemoGiftCatalog.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"
#include "tools/RoomServer/DemoSealPrices.h"
#include "tools/RoomServer/PasswordChanges.h"
#include "tools/WebSite/DemoWebSite.h"

class TDemoCommunity {
public:
    explicit TDemoCommunity(TCommunityConfig config);
    ~TDemoCommunity();
    TDemoCommunity(const TDemoCommunity&) = delete;
    TDemoCommunity& operator=(const TDemoCommunity&) = delete;

    // Opens the store and starts every server; false (with a message on
    // the standard error) when one cannot start.
    bool Start();
    // Stops the web site and closes every server (links included).
    void Stop();

    std::uint16_t LoginPort() const { return login_->Port(); }
    std::uint16_t SitePort() const { return site_->Port(); }
    // The room servers' ports, in the order of the configuration's rooms.
    std::vector<std::uint16_t> RoomPorts() const;
    TAccountStore& Store() { return *store_; }
    // The members who entered room i, in order of entry (asked on its thread).
    std::vector<std::int32_t> Members(std::size_t index);
    // Room i's record as it stands now (read on its thread).
    TRoomInfo RoomInfo(std::size_t index);
    corvane::media::TMediaRelay& Relay(std::size_t index) { return *rooms_[index].Relay; }
    // The media relays' addresses (line 0, line 1) and the first port of
    // room i's pool (MediaPortBase + i * MediaPortsPerRoom).
    static constexpr std::uint32_t MediaAddress1 = 0x7F000001;
    static constexpr std::uint32_t MediaAddress2 = 0x7F000002;
    static constexpr std::uint16_t MediaPortBase = 31000;
    static constexpr std::uint16_t MediaPortsPerRoom = 100;

    // The store file in a data folder.
    static std::string StorePath(const std::string& dataFolder);

private:
    struct TRunningRoom {
        // The room's media relay: one address per line code, a pool of ports.
        std::unique_ptr<corvane::media::TMediaRelay> Relay;
        // The server and the room live on it, and go before it.
        std::unique_ptr<TRoomThread> Thread;
        std::unique_ptr<TDemoRoomServer> Server;
        std::unique_ptr<TDemoRoom> Room;
        std::uint16_t Port = 0;
    };

    bool StartRooms();
    // A line for the whole community made in one room (a world horn or a
    // world gift), to every room's members (any room's thread).
    void SpreadWorldLine(const std::vector<std::uint8_t>& line);
    // Makes the room's server and room on its thread; false when it cannot listen.
    bool StartRoom(TRunningRoom& running, const TCommunityRoom& config, const TDemoGiftCatalog& catalog,
                   const TSealPrices& seals);
    // Each room tells the others the renames saved in it; stopped before
    // any room goes.
    void ShareRenames(bool share);

    TCommunityConfig config_;
    std::unique_ptr<TAccountStore> store_;
    std::unique_ptr<TRoomSettingsStore> roomStore_;
    TPasswordChanges passwordChanges_;
    // Gives freed memory back while members come and go.
    std::unique_ptr<TMemoryTrim> trim_;
    std::unique_ptr<TLoginServer> login_;
    std::vector<TRunningRoom> rooms_;
    std::unique_ptr<TDemoWebSite> site_;
};

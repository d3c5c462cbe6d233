#pragma once
// How the demo community is set up: where it keeps its data, where the
// program's catalogues are, and its ports on 127.0.0.1 (0: chosen by the
// system). The defaults match "loginsl.dat", the site address table and the
// room links of the hall page.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/LoginServer/LoginService.h"
#include "tools/RoomServer/DemoRoomServer.h"

struct TCommunityRoom {
    std::uint32_t RoomId = 0;
    std::string Name;
    std::uint16_t Port = 0;
    std::int32_t AreaId = 1;
    // The room's owner: his welcome (notice 0) greets who enters while he is in.
    std::uint32_t OwnerId = 0;
};

struct TCommunityConfig {
    // The demo owner account ("10005", role 50) owns the demo rooms.
    static constexpr std::uint32_t DemoOwnerId = 10005;
    std::string DataFolder;     // holds community.db
    std::string ProgramFolder;  // GiftItem/ catalogues
    std::uint16_t LoginPort = 7400;
    std::uint16_t SitePort = 18080;
    std::vector<TCommunityRoom> Rooms = {
        {1001, "演示房间", 10086, 1, DemoOwnerId},
        {1002, "欢乐聊天室", 10087, 1, DemoOwnerId},
        {1003, "音乐厅", 10088, 2, DemoOwnerId},
    };
    std::uint32_t RequiredVersion = TLoginService::ClientVersion;
    // What the login server and every room server allow each link.
    TDemoRoomServer::TLimits Limits;
    bool BannerReady = true;
    bool Verbose = true;
};

#pragma once
// The demo room's cast in the server and scenario tests: who is who, by id,
// and the accounts the room knows them by.

#include <array>
#include <cstdint>

#include "tools/RoomServer/DemoAccounts.h"

constexpr std::int32_t Ming = 1001;     // role 1, level 100
constexpr std::int32_t Hong = 1002;     // role 1, level 100
constexpr std::int32_t Gang = 1003;     // role 1, level 1010 (VIP), rich
constexpr std::int32_t Manager = 2001;  // role 30
constexpr std::int32_t Owner = 3000;    // role 50, the room's owner
constexpr std::int32_t Service = 9000;  // role 235

// Id, nickname, role, level, gold, score.
inline const std::array<TDemoAccount, 6> DemoCastAccounts = {{
    {Ming, "小明", 1, 100, 1000, 100},
    {Hong, "小红", 1, 100, 1000, 100},
    {Gang, "小刚", 1, 1010, 50000, 5000},
    {Manager, "管理", 30, 100, 1000, 100},
    {Owner, "室主", 50, 1010, 1000000, 100},
    {Service, "客服", 235, 100, 1000, 100},
}};

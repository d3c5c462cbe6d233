#pragma once
// The demo room's cast in the server and scenario tests: who is who, by id.

#include <cstdint>

constexpr std::int32_t Ming = 1001;     // role 1, level 100
constexpr std::int32_t Hong = 1002;     // role 1, level 100
constexpr std::int32_t Gang = 1003;     // role 1, level 1010 (VIP), rich
constexpr std::int32_t Manager = 2001;  // role 30
constexpr std::int32_t Owner = 3000;    // role 50, the room's owner
constexpr std::int32_t Service = 9000;  // role 235

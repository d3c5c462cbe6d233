/*
 * Turns a colour value into plain 0x00BBGGRR, looking system colours up in a fixed table.
 */
#include "Platform/Base/Colors.h"

#include <array>

namespace corvane {

std::uint32_t ColorToRGB(TColor color) {
    // The classic scheme's values, in 0x00BBGGRR.
    static constexpr std::array<std::uint32_t, 25> kSystem = {
        0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
        0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xFF9933, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
        0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF};
    auto value = static_cast<std::uint32_t>(color);
    if (value & 0x80000000u) {
        // The low byte picks the entry: 0x8000000F gives entry 15, 0xF0F0F0. Indexes from 25 up
        // give black.
        std::uint32_t index = value & 0xFF;
        return index < kSystem.size() ? kSystem[index] : 0;
    }
    // clNone comes out as white and clDefault as black.
    return value & 0x00FFFFFFu;
}

}  // namespace corvane

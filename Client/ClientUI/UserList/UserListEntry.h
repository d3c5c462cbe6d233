#pragma once
// The room's record of one present user, as the user list keeps it and the
// room window's commands and menus read it.

#include <cstdint>
#include <string>

// One animated icon of a list row: the current cell runs from First to Last
// and starts again; -1 everywhere means no icon.
struct TIconCycle {
    std::int16_t First = -1;
    std::int16_t Last = -1;
    std::int16_t Current = -1;
};

struct TUserListEntry {
    std::int32_t UserId = 0;
    std::string Nickname;  // at most 30 GBK bytes on entering, 31 after a rename
    std::uint16_t Role = 0;
    std::uint16_t Level = 0;
    std::uint16_t StarTitle = 0;
    std::int16_t MicKind = -1;  // -1 none, 1 public, 2..4 private; 1..20 queued
    std::int16_t SortKey = 0;
    std::uint16_t FaceIndex = 0;
    bool HasCamera = false;
    bool Hidden = false;
    bool ChatBanned = false;
    std::int32_t SealPicture = -1;  // index in the seal pictures, -1 none
    std::uint8_t Badge = 0;         // 1: the manager badge is drawn
    TIconCycle Rank;                // column 0
    TIconCycle Mic;                 // column 1
    TIconCycle Face;                // column 2: face or state
};

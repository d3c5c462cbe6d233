#pragma once
// What the demo room keeps besides its members: its settings and notices,
// the history shown on entry (latest gift, castle, latest cheque) and who may
// not come back.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Common/Records/CastleRecord.h"
#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"
#include "Common/Records/RoomInfo.h"
#include "tools/RoomServer/RoomMember.h"

struct TRoomRecords {
    TRoomInfo Room;
    std::array<std::string, 4> Notices;
    std::optional<TGiftShowRecord> LatestGift;
    std::optional<TCastleRecord> Castle;
    std::optional<TChequeRecord> LatestCheque;
    std::set<std::int32_t> Blacklist;
    std::set<std::string> BannedMacs;
    bool GiftsForbidden = false;
    // Told when a manager saved the settings or a notice, to keep them.
    std::function<void()> OnSettingsSaved;
    // Given each line for the whole community (a paid world horn's
    // CMD_HORN_MSG, a world gift's CMD_WORLD_GIFT_MSG) to carry to every
    // room; unset, the room's own members get it.
    std::function<void(const std::vector<std::uint8_t>& line)> OnWorldLine;

    // The room as `member` sees it: a room of id 0 takes every room id and
    // shows each member the one he asked for.
    TRoomInfo SeenBy(const TRoomMember& member) const {
        TRoomInfo seen = Room;
        if (seen.RoomId == 0)
            seen.RoomId = member.RoomId;
        return seen;
    }
};

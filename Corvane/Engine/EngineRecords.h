#pragma once
// The three records an engine keeps for the room window to read in place.

#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomNotices.h"

struct TEngineRecords {
    TMyselfInfo Myself;
    TRoomInfo RoomInfo;
    TRoomNotices Notices;
};

#pragma once
// The room's media relay, when it runs one: the room's parts reach it through
// here, so that it can be given after they are made. Without a relay the
// microphones carry the holder's own address and a port made from his id.

#include <cstdint>

#include "tools/MediaRelay/MediaRelay.h"
#include "tools/RoomServer/RoomMember.h"

struct TRoomMedia {
    corvane::media::TMediaRelay* Relay = nullptr;

    // VIP members: levels of the tenth hundred.
    static bool IsVip(const TRoomMember& member) { return member.Level() / 100 == 10; }
};

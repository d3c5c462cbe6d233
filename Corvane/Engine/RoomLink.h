#pragma once
// What the engine itself answers among the incoming commands: the keepalive
// answer and the room login's answer, which drive its connection.

#include "Common/Messages/RoomEntryMessages.h"

class IRoomLink {
public:
    virtual void OnKeepaliveAnswer(const TKeepaliveAns& m) = 0;
    virtual void OnLoginAnswer(const TRoomLoginAns& m) = 0;

protected:
    ~IRoomLink() = default;
};

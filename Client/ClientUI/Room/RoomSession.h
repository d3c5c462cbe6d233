#pragma once
// The room visit as the room window's parts see it: the engine they send
// through, the own user as the engine has him and the arguments the room
// was entered with.

class IClientEngine;
struct TMyselfInfo;
struct TRoomLoginInfo;

class IRoomSession {
public:
    virtual ~IRoomSession() = default;
    // Null while the engine is being replaced and after the window closed.
    virtual IClientEngine* Engine() const = 0;
    // Null without an engine.
    virtual const TMyselfInfo* Myself() const = 0;
    virtual const TRoomLoginInfo& LoginInfo() const = 0;
};

#pragma once
// The handlers of the incoming microphone and video commands (the microphone lists, taking and releasing,
// video requests and answers).

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "Corvane/Engine/HandlerContext.h"

class TMicCommands {
public:
    explicit TMicCommands(THandlerContext& context);

    // Handles the packet when its command is one of this group's; false
    // otherwise. Throws TPacketError on a packet too short for its handler.
    bool Dispatch(std::uint32_t cmd, std::span<const std::uint8_t> packet);

private:
    void HandleMicList(corvane::ByteReader& r, bool skipMyself, const char* what);
    void HandleMicUpdate(corvane::ByteReader& r);
    void HandleMicTaken(corvane::ByteReader& r);
    void HandleMicReleased(corvane::ByteReader& r);
    void HandleTakeMicAnswer(corvane::ByteReader& r);
    void HandleInviteAnswer(corvane::ByteReader& r);
    void HandleVideoRequest(corvane::ByteReader& r);
    void HandleVideoAnswer(corvane::ByteReader& r);
    void HandleCloseVideo(corvane::ByteReader& r);
    void HandleCutPersonMic(corvane::ByteReader& r);

    // Calls `report` with the sink when there is one.
    void Notify(const std::function<void(IClientViewSink&)>& report);
    // The announcement of a private microphone for my own level.
    std::string PrivateMicNotice(std::int32_t userId, const std::string& nickname, int micKind);
    // Runs `step`; an exception escaping it is logged after `label` and swallowed.
    void Guarded(const char* label, const std::function<void()>& step);

    THandlerContext& context_;
};

#pragma once
// How a member leaves the demo room. Whatever the way, he is first taken off
// his microphone (the others see who did it and why) and out of the video
// requests; then everyone still there learns he is gone, by the leave
// broadcast or by the notice given here (which he gets too); then he leaves
// the member table, and his link is dropped when asked.

#include <cstdint>
#include <functional>
#include <optional>

#include "tools/RoomAnswers/AnswerPacket.h"

struct TDeparture {
    room_answers::TUserRef MicActor;  // id 0: the member himself
    std::int16_t MicReason = 0;
    std::optional<room_answers::TPacket> Notice;
    bool DropLink = false;
};

using TDepartFunction = std::function<void(int connection, const TDeparture& departure)>;

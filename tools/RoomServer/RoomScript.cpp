/*
 * Keeps a list of steps per command and runs them in the order they were added, so an Answer
 * followed by DropOn for one command sends first and drops second. Sending and dropping are left
 * to the caller's functions, which also get the delay; nothing waits here.
 */
#include "tools/RoomServer/RoomScript.h"

#include "tools/RoomServer/RoomConnection.h"

void TRoomScript::Answer(std::uint32_t cmd, std::vector<std::uint8_t> packet, int delayMs) {
    steps_[cmd].push_back(TStep{TStep::Kind::Answer, std::move(packet), delayMs, {}});
}

void TRoomScript::DropOn(std::uint32_t cmd, int delayMs) {
    steps_[cmd].push_back(TStep{TStep::Kind::Drop, {}, delayMs, {}});
}

void TRoomScript::Handle(std::uint32_t cmd, THandler handler) {
    steps_[cmd].push_back(TStep{TStep::Kind::Handler, {}, 0, std::move(handler)});
}

bool TRoomScript::Run(TRoomConnection& connection, const TRoomPacket& packet, const TSender& send,
                      const TDropper& drop) const {
    // A packet too short for a header names no command, so it counts as one without steps.
    if (!packet.header)
        return false;
    const auto found = steps_.find(packet.header->Cmd);
    if (found == steps_.end())
        return false;
    // A copy: a handler may change the script.
    const std::vector<TStep> steps = found->second;
    for (const TStep& step : steps) {
        switch (step.kind) {
            case TStep::Kind::Answer:
                send(connection.Id(), step.packet, step.delayMs);
                break;
            case TStep::Kind::Drop:
                drop(connection.Id(), step.delayMs);
                break;
            case TStep::Kind::Handler:
                // Steps this handler adds for the same command first run with the next such
                // packet.
                step.handler(connection, packet);
                break;
        }
    }
    return true;
}

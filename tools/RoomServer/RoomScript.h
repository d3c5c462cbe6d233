#pragma once
// What the room server does when a command arrives: per command id, a list of
// steps run in order (answer with a packet, after a delay or at once; drop the
// link; call a handler). Later behaviour of the demo community is added here
// as handlers.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "tools/RoomServer/RoomPacket.h"

class TRoomConnection;

class TRoomScript {
public:
    using THandler = std::function<void(TRoomConnection& connection, const TRoomPacket& packet)>;
    // Sends a packet on a connection, now or after `delayMs`.
    using TSender = std::function<void(int connection, std::vector<std::uint8_t> packet, int delayMs)>;
    using TDropper = std::function<void(int connection, int delayMs)>;

    void Answer(std::uint32_t cmd, std::vector<std::uint8_t> packet, int delayMs = 0);
    void DropOn(std::uint32_t cmd, int delayMs = 0);
    void Handle(std::uint32_t cmd, THandler handler);

    // Runs the steps of the packet's command; false when it has none.
    bool Run(TRoomConnection& connection, const TRoomPacket& packet, const TSender& send,
             const TDropper& drop) const;

private:
    struct TStep {
        enum class Kind { Answer, Drop, Handler } kind;
        std::vector<std::uint8_t> packet;
        int delayMs = 0;
        THandler handler;
    };

    std::map<std::uint32_t, std::vector<TStep>> steps_;
};

#pragma once
// What the command handlers need of their engine besides the room state and
// the reporter to the view.

#include <cstdint>
#include <string>
#include <vector>

class IMessageHandlerHost {
public:
    virtual void SendPacket(const std::vector<std::uint8_t>& packet) = 0;
    // Starts playing a sound file through the host; returns at once.
    virtual void PlaySound(const std::string& path) = 0;
    // The system millisecond tick now.
    virtual std::uint32_t TickCount() = 0;
    // Writes one line to the engine's log.
    virtual void Log(const std::string& line) = 0;

protected:
    ~IMessageHandlerHost() = default;
};

#pragma once
// What the dispatcher needs of its engine besides the records.

#include <cstdint>
#include <string>
#include <vector>

#include "Common/ClientEngineInterfaces.h"
#include "Corvane/Html/HtmlContext.h"

class IMessageHandlerHost {
public:
    // The room window's sink, or nullptr.
    virtual IClientViewSink* ViewSink() = 0;
    virtual void SendPacket(const std::vector<std::uint8_t>& packet) = 0;
    // The context of the chat line builders (program folder, clock).
    virtual const corvane::THtmlContext& HtmlContext() = 0;
    // Starts playing a sound file through the host; returns at once.
    virtual void PlaySound(const std::string& path) = 0;
    // The system millisecond tick now.
    virtual std::uint32_t TickCount() = 0;
    // Writes one line to the engine's log.
    virtual void Log(const std::string& line) = 0;

protected:
    ~IMessageHandlerHost() = default;
};

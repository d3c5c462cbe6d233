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

protected:
    ~IMessageHandlerHost() = default;
};

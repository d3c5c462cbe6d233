#pragma once
// An ISocketSink that records every event it gets and can act inside the
// callback (as the room engine does).

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Common/SocketInterfaces.h"
#include "Platform/Base/Interface.h"

namespace corvane::test {

struct SinkEvent {
    enum class Kind { ConnectResult, Packet, Closed };
    Kind kind;
    std::int32_t code = 0;
    std::vector<std::uint8_t> data;
    ITarnwick* socket = nullptr;
};

class RecordingSocketSink : public TInterfacedObject<ISocketSink> {
public:
    static TInterfacePtr<RecordingSocketSink> Create() {
        return TInterfacePtr<RecordingSocketSink>(new RecordingSocketSink);
    }

    void OnConnectResult(std::int32_t errorCode, std::int32_t, ITarnwick* socket) override {
        Record({SinkEvent::Kind::ConnectResult, errorCode, {}, socket});
    }
    void OnPacket(const std::uint8_t* data, std::int32_t length, ITarnwick* socket) override {
        Record({SinkEvent::Kind::Packet, 0, std::vector<std::uint8_t>(data, data + length), socket});
    }
    void OnClosed(ITarnwick* socket, std::int32_t code) override {
        Record({SinkEvent::Kind::Closed, code, {}, socket});
    }

    std::vector<SinkEvent> events;
    // Runs inside each callback, after the event was recorded.
    std::function<void(const SinkEvent&)> onEvent;
    // Callbacks that returned; counted after onEvent, so a sink freed inside
    // its callback is caught (the socket must hold it for the call).
    std::size_t completed = 0;

    std::size_t Count(SinkEvent::Kind kind) const {
        std::size_t n = 0;
        for (const SinkEvent& e : events)
            n += e.kind == kind ? 1 : 0;
        return n;
    }
    std::vector<std::vector<std::uint8_t>> Packets() const {
        std::vector<std::vector<std::uint8_t>> packets;
        for (const SinkEvent& e : events)
            if (e.kind == SinkEvent::Kind::Packet)
                packets.push_back(e.data);
        return packets;
    }

private:
    void Record(SinkEvent event) {
        events.push_back(event);
        if (onEvent)
            onEvent(event);
        ++completed;
    }
};

}  // namespace corvane::test

#pragma once
// A socket that never touches the network: it records what its user does
// (connects, sends, closes, the sink it was given) and lets a test deliver the
// events the socket library would (connect results, packets, closes). Like the
// real library it keeps its sink without a reference.

#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketInterfaces.h"

class TFakeSocket final : public corvane::TInterfacedObject<ITarnwick> {
public:
    struct TConnect {
        std::string Host;
        std::uint16_t Port = 0;
    };

    // ITarnwick
    void SetSink(corvane::IInterface* sink) override;
    void Reserved4() override {}
    void Reserved5() override {}
    void Reserved6() override {}
    void Reserved7() override {}
    void Reserved8() override {}
    void Connect(const char* host, std::uint16_t port) override;
    void Reserved10() override {}
    void Send(const void* buffer, std::int32_t length) override;
    void Close(std::int32_t code) override;

    // Events, delivered as the library would deliver them on the main loop.
    void DeliverConnectResult(std::int32_t errorCode);
    void DeliverPacket(const std::vector<std::uint8_t>& packet);
    void DeliverClosed();

    bool HasSink() const { return sink_ != nullptr; }
    // Every call in order: "Connect 10.0.0.1:7400", "Send 0x2043 125", "Close".
    const std::vector<std::string>& Calls() const { return calls_; }
    const std::vector<TConnect>& Connects() const { return connects_; }
    const std::vector<std::vector<std::uint8_t>>& Sent() const { return sent_; }
    // The command ids of the packets sent, in order.
    std::vector<std::uint32_t> SentCommands() const;
    // The last packet sent with this command id, or empty.
    std::vector<std::uint8_t> LastSent(std::uint32_t cmd) const;
    void ClearRecord();

private:
    ISocketSink* sink_ = nullptr;
    std::vector<std::string> calls_;
    std::vector<TConnect> connects_;
    std::vector<std::vector<std::uint8_t>> sent_;
};

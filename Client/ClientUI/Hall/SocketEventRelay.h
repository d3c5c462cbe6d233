#pragma once
// A socket sink that hands the connect results and packets, with their
// command ids, to its owner; a packet too short for an id goes nowhere.
// Counted on its own, so the socket may hold it across a delivery while the
// owner goes away: the owner calls Forget first, and nothing reaches it after.

#include <cstdint>
#include <functional>
#include <utility>

#include "Common/Messages/MessageCodec.h"
#include "Common/MsgHeader.h"
#include "Common/SocketInterfaces.h"
#include "Platform/Base/Interface.h"

class TSocketEventRelay : public corvane::TInterfacedObject<ISocketSink> {
public:
    using TConnectResult = std::function<void(std::int32_t errorCode)>;
    using TPacket = std::function<void(std::uint32_t cmd, TPacketView packet)>;

    using TClosed = std::function<void()>;

    static corvane::TInterfacePtr<TSocketEventRelay> Create(TConnectResult onConnect, TPacket onPacket,
                                                            TClosed onClosed = nullptr) {
        return corvane::TInterfacePtr<TSocketEventRelay>(
            new TSocketEventRelay(std::move(onConnect), std::move(onPacket), std::move(onClosed)));
    }

    void Forget() {
        onConnect_ = nullptr;
        onPacket_ = nullptr;
        onClosed_ = nullptr;
    }

    void OnConnectResult(std::int32_t errorCode, std::int32_t, ITarnwick*) override {
        if (onConnect_)
            onConnect_(errorCode);
    }
    void OnPacket(const std::uint8_t* data, std::int32_t length, ITarnwick*) override {
        if (!onPacket_ || data == nullptr || length <= 0)
            return;
        const TPacketView packet(data, static_cast<std::size_t>(length));
        if (const auto cmd = TMsgHeader::PeekCmd(packet))
            onPacket_(*cmd, packet);
    }
    void OnClosed(ITarnwick*, std::int32_t) override {
        if (onClosed_)
            onClosed_();
    }

private:
    TSocketEventRelay(TConnectResult onConnect, TPacket onPacket, TClosed onClosed)
        : onConnect_(std::move(onConnect)), onPacket_(std::move(onPacket)), onClosed_(std::move(onClosed)) {}

    TConnectResult onConnect_;
    TPacket onPacket_;
    TClosed onClosed_;
};

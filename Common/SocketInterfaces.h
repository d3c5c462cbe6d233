#pragma once
// The socket library's contract: ITarnwick is what a user calls, ISocketSink
// is what the library calls back. Slot order is fixed (reserved slots are
// never called). Every event arrives on the main thread, later than the call
// that caused it.

#include <cstdint>

#include "Platform/Base/Interface.h"

class ITarnwick : public corvane::IInterface {
public:
    static constexpr corvane::TGUID IID = corvane::GuidFromText("{8B0E3918-5139-48DA-BF40-BA95ADCE5964}");

    // The user's object (asked for ISocketSink), or nullptr: no event after that.
    virtual void SetSink(corvane::IInterface* sink) = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
    virtual void Reserved6() = 0;
    virtual void Reserved7() = 0;
    virtual void Reserved8() = 0;
    // Dotted IPv4 text and port; the outcome comes through OnConnectResult.
    virtual void Connect(const char* host, std::uint16_t port) = 0;
    virtual void Reserved10() = 0;
    // One whole packet.
    virtual void Send(const void* buffer, std::int32_t length) = 0;
    // Safe at any time; a new Connect may follow.
    virtual void Close(std::int32_t code) = 0;
};

class ISocketSink : public corvane::IInterface {
public:
    static constexpr corvane::TGUID IID = corvane::GuidFromText("{55FCF8AA-526A-44C2-9AD1-040E07D68A2A}");

    // 0: connected; anything else: the connect failed.
    virtual void OnConnectResult(std::int32_t errorCode, std::int32_t reserved, ITarnwick* socket) = 0;
    // Exactly one whole received packet, valid for the call only.
    virtual void OnPacket(const std::uint8_t* data, std::int32_t length, ITarnwick* socket) = 0;
    virtual void OnClosed(ITarnwick* socket, std::int32_t code) = 0;
};

// Signature of the library's factory export "CreateTarnwick": returns a new
// instance holding one reference for the caller.
extern "C" {
typedef ITarnwick* (*TCreateTarnwick)();
}

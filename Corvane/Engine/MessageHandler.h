#pragma once
// Turns each received room packet into updates of the engine's records, the
// user table and the gift queue, and into reports to the room window.
// Every packet is read through the bounds-checked reader; a packet too short
// for what its handler reads throws TPacketError, which the engine logs before
// dropping the packet. Handlers never write into the received bytes and keep
// no pointer into the user table across a call into the view sink (a modal
// box inside a sink call can change the table).

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/ClientEngineInterfaces.h"
#include "Corvane/Engine/EngineRecords.h"
#include "Corvane/Engine/GiftManager.h"
#include "Corvane/Html/HtmlContext.h"
#include "Platform/Base/ByteReader.h"

struct TRoomUserInfo;

class TPacketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the dispatcher needs of its engine besides the records.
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

class TMessageHandler {
public:
    TMessageHandler(TEngineRecords& records, IUserManager& users, TGiftManager& gifts,
                    IMessageHandlerHost& host);

    // Handles one packet by its command id; unknown ids are ignored. Throws
    // TPacketError on a packet that does not hold what its handler reads.
    void DispatchPacket(std::span<const std::uint8_t> packet);

private:
    void HandleSessionInfo(corvane::ByteReader& r);
    void HandleUserList(corvane::ByteReader& r);
    void HandleUserEnter(corvane::ByteReader& r);
    void HandleUserLeave(corvane::ByteReader& r);
    void HandleRoomNotice(corvane::ByteReader& r);
    void HandleUserRenamed(corvane::ByteReader& r);

    void ReportUserEnter(const TRoomUserInfo& user);
    void ReportChatLine(const std::string& html, bool isPublic, std::int32_t kind);
    std::string GiftUnit(std::int32_t giftId);
    bool IsMyself(std::uint32_t userId) const;

    TEngineRecords& records_;
    IUserManager& users_;
    TGiftManager& gifts_;
    IMessageHandlerHost& host_;
};

// Throws TPacketError when the reader ran past the packet.
void RequirePacket(const corvane::ByteReader& r, const char* what);

#pragma once
// What every group of command handlers shares: the engine's records, the user
// table, the gift queue and the engine, with the ways of reporting that all
// of them use. Each report reads the sink afresh: a sink call may replace it.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/RoomUserInfo.h"
#include "Corvane/Engine/EngineRecords.h"
#include "Corvane/Engine/GiftManager.h"
#include "Corvane/Engine/MessageHandlerHost.h"
#include "Platform/Base/ByteReader.h"

class TPacketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws TPacketError when the reader ran past the packet.
void RequirePacket(const corvane::ByteReader& r, const char* what);

class THandlerContext {
public:
    THandlerContext(TEngineRecords& records, IUserManager& users, TGiftManager& gifts,
                    IMessageHandlerHost& host);

    TEngineRecords& Records() { return records_; }
    TMyselfInfo& Myself() { return records_.Myself; }
    IUserManager& Users() { return users_; }
    TGiftManager& Gifts() { return gifts_; }
    IMessageHandlerHost& Host() { return host_; }
    const corvane::THtmlContext& Html() { return host_.HtmlContext(); }
    // The room window's sink, or nullptr; read again for every call.
    IClientViewSink* Sink() { return host_.ViewSink(); }

    bool IsMyself(std::int64_t userId) const;
    // A copy of the user's table entry: the table may change inside any sink call.
    std::optional<TRoomUserInfo> CopyOfUser(std::int32_t userId);
    // Drops the user's queued gifts and gift totals, then takes him out of the table.
    void ForgetUser(std::int32_t userId);
    // OnChatLine with a finished line.
    void ReportChatLine(std::string_view html, bool isPublic, std::int32_t kind);
    // OnChatLine with FormatSystemMessage of `html`.
    void ReportSystemLine(std::string_view html, bool isPublic, std::int32_t kind);
    // The gift's counting word from the sink; empty without a sink.
    std::string GiftUnit(std::int32_t giftId);
    // Blocking switch `index` of the sink; off without a sink.
    bool IsMasked(std::int32_t index);

private:
    TEngineRecords& records_;
    IUserManager& users_;
    TGiftManager& gifts_;
    IMessageHandlerHost& host_;
};

/*
 * Gives the command handlers one place to look up users, drop a user who has gone and send lines
 * to the room window. Users are handed out as copies, so a handler may go on using one after a
 * sink call has changed the table. While there is no sink, reports are dropped silently.
 */
#include "Corvane/Engine/HandlerContext.h"

#include "Corvane/Html/ChatLineBlocks.h"

void RequirePacket(const corvane::ByteReader& r, const char* what) {
    if (!r.Ok())
        throw TPacketError(std::string("short packet: ") + what);
}

THandlerContext::THandlerContext(TEngineRecords& records, IUserManager& users, TGiftManager& gifts,
                                 IMessageHandlerHost& host)
    : records_(records), users_(users), gifts_(gifts), host_(host) {}

bool THandlerContext::IsMyself(std::int64_t userId) const {
    return userId == records_.Myself.UserId;
}

std::optional<TRoomUserInfo> THandlerContext::CopyOfUser(std::int32_t userId) {
    if (const TRoomUserInfo* user = users_.FindUser(userId))
        return *user;
    return std::nullopt;
}

void THandlerContext::ForgetUser(std::int32_t userId) {
    // Also when the table no longer holds him (a sink call may have emptied
    // it): no gift line may name a user who has gone.
    gifts_.PurgeUserGifts(userId);
    gifts_.DropUserTotals(userId);
    users_.RemoveUser(userId);
}

void THandlerContext::ReportChatLine(std::string_view html, bool isPublic, std::int32_t kind) {
    // The view need not end in a zero byte, while the sink takes a C string, so the text is copied
    // first.
    const std::string line(html);
    if (IClientViewSink* sink = Sink())
        sink->OnChatLine(line.c_str(), isPublic ? 1 : 0, kind);
}

void THandlerContext::ReportSystemLine(std::string_view html, bool isPublic, std::int32_t kind) {
    ReportChatLine(corvane::FormatSystemMessage(html), isPublic, kind);
}

std::string THandlerContext::GiftUnit(std::int32_t giftId) {
    IClientViewSink* sink = Sink();
    // No sink and a null answer both give an empty unit; a string must not be built from null.
    const char* unit = sink ? sink->GetGiftUnit(giftId) : nullptr;
    return unit ? std::string(unit) : std::string();
}

bool THandlerContext::IsMasked(std::int32_t index) {
    IClientViewSink* sink = Sink();
    return sink != nullptr && sink->IsMasked(index) != 0;
}

/*
 * Formats the sink's notifications as text and gives them to the line handler at once, within the
 * engine's call. They share one path: a temporary Line starts with the method's name, Text and Num
 * append the arguments in parameter order, and Emit passes the finished string on. The queries
 * instead answer from the tables filled by the setters, and print their line when printQueries_ is
 * set. Arguments carry no names in a line, so the order of the appended values is part of the
 * output format.
 */
#include "tools/RoomProbe/ViewSinkPrinter.h"

#include <utility>

// Builds one line argument by argument.
class TViewSinkPrinter::Line {
public:
    explicit Line(const char* method) : text_(method) {}
    Line& Text(const char* value) {
        text_ += ' ';
        text_ += Quote(value);
        return *this;
    }
    // long long holds the full range of the signed and unsigned 32-bit arguments, so 4294967295
    // stays positive, and an 8-bit flag comes out as digits and not as a character.
    Line& Num(long long value) {
        text_ += ' ';
        text_ += std::to_string(value);
        return *this;
    }
    // Refers into the Line itself. In the calls below the temporary lives until the whole
    // statement ends, so the reference holds for the length of Emit; a handler that keeps the text
    // must copy it.
    const std::string& Str() const { return text_; }

private:
    std::string text_;
};

TViewSinkPrinter::TViewSinkPrinter(LineFunction onLine) : onLine_(std::move(onLine)) {}

// Escapes the characters that would end the quoted text or break the line in two, in the form
// SplitRequestLine reads back. The text a"b comes out as "a\"b"; a tab needs no escape because
// inside quotes it belongs to the word.
std::string TViewSinkPrinter::Quote(const char* text) {
    std::string out = "\"";
    // A null text is printed as "", the same as an empty one.
    for (const char* p = text ? text : ""; *p != '\0'; ++p) {
        switch (*p) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            // The bytes of multi-byte UTF-8 characters lie above 0x7F and cannot match the cases
            // above, so they pass unchanged.
            default:
                out += *p;
                break;
        }
    }
    out += '"';
    return out;
}

// Both directions may be repeated: a second insert or an erase of an absent index changes nothing.
void TViewSinkPrinter::SetMasked(std::int32_t index, bool masked) {
    if (masked)
        masked_.insert(index);
    else
        masked_.erase(index);
}

// The handler may be empty; calling an empty std::function would throw, so the line is dropped
// instead.
void TViewSinkPrinter::Emit(const std::string& line) {
    if (onLine_)
        onLine_(line);
}

std::int32_t TViewSinkPrinter::QueryInterface(const corvane::TGUID& iid, void** object) {
    if (object == nullptr)
        return corvane::E_NOINTERFACE;
    // Both identifiers get the same pointer. The cast fixes which interface address goes into the
    // void pointer, which keeps no type of its own for the receiver to go by. No reference is
    // added because AddRef and Release keep no count.
    if (iid == IClientViewSink::IID || iid == corvane::IInterface::IID) {
        *object = static_cast<IClientViewSink*>(this);
        return corvane::S_OK;
    }
    *object = nullptr;
    return corvane::E_NOINTERFACE;
}

void TViewSinkPrinter::OnChatLine(const char* html, std::uint8_t isPublic, std::int32_t kind) {
    Emit(Line("OnChatLine").Text(html).Num(isPublic).Num(kind).Str());
}

void TViewSinkPrinter::OnRoomEntered(const char* roomName, const char* emptyText, std::int32_t roomId,
                                     std::int32_t gold, std::int32_t score, std::uint16_t role,
                                     std::uint16_t level) {
    Emit(Line("OnRoomEntered")
             .Text(roomName)
             .Text(emptyText)
             .Num(roomId)
             .Num(gold)
             .Num(score)
             .Num(role)
             .Num(level)
             .Str());
}

// With 500 and 20 this gives the line OnMoneyChanged 500 20.
void TViewSinkPrinter::OnMoneyChanged(std::int32_t gold, std::int32_t score) {
    Emit(Line("OnMoneyChanged").Num(gold).Num(score).Str());
}

void TViewSinkPrinter::OnEnterFailed(const char* text) {
    Emit(Line("OnEnterFailed").Text(text).Str());
}

void TViewSinkPrinter::OnRollingTip(const char* html) {
    Emit(Line("OnRollingTip").Text(html).Str());
}

void TViewSinkPrinter::OnRoomNote(const char* html) {
    Emit(Line("OnRoomNote").Text(html).Str());
}

void TViewSinkPrinter::OnHornLine(const char* html) {
    Emit(Line("OnHornLine").Text(html).Str());
}

void TViewSinkPrinter::OnUserEnter(std::int32_t userId, const char* nickname, std::int32_t faceIndex,
                                   std::int32_t role, std::int32_t level, std::int32_t starTitle,
                                   std::int32_t micKind, std::int32_t hasCamera, std::int32_t hidden,
                                   std::int32_t chatBanned, std::int32_t sealId) {
    Emit(Line("OnUserEnter")
             .Num(userId)
             .Text(nickname)
             .Num(faceIndex)
             .Num(role)
             .Num(level)
             .Num(starTitle)
             .Num(micKind)
             .Num(hasCamera)
             .Num(hidden)
             .Num(chatBanned)
             .Num(sealId)
             .Str());
}

void TViewSinkPrinter::OnUserLeave(std::int32_t userId) {
    Emit(Line("OnUserLeave").Num(userId).Str());
}

void TViewSinkPrinter::OnUserMicChanged(std::int32_t userId, const char* nickname, std::int32_t role,
                                        std::int32_t level, std::int32_t micKind) {
    Emit(Line("OnUserMicChanged").Num(userId).Text(nickname).Num(role).Num(level).Num(micKind).Str());
}

void TViewSinkPrinter::OnUserRoleChanged(std::int32_t userId, std::int32_t role) {
    Emit(Line("OnUserRoleChanged").Num(userId).Num(role).Str());
}

void TViewSinkPrinter::OnUserRenamed(std::int32_t userId, const char* nickname, std::int32_t faceIndex) {
    Emit(Line("OnUserRenamed").Num(userId).Text(nickname).Num(faceIndex).Str());
}

// The address is printed as the decimal number it arrives as, not in dotted form.
void TViewSinkPrinter::OnUserInfo(std::int32_t userId, std::int32_t giftScore, std::int32_t gold,
                                  std::uint32_t ip) {
    Emit(Line("OnUserInfo").Num(userId).Num(giftScore).Num(gold).Num(ip).Str());
}

void TViewSinkPrinter::OnRoomNameChanged(std::int32_t roomId, const char* roomName) {
    Emit(Line("OnRoomNameChanged").Num(roomId).Text(roomName).Str());
}

void TViewSinkPrinter::OnMicOpened(std::uint8_t isMine, std::int32_t userId, const char* nickname,
                                   std::int32_t role, std::int32_t level, std::int32_t micKind,
                                   std::int32_t micIndex, std::uint32_t mediaIp1, std::uint32_t mediaIp2,
                                   std::int32_t mediaPort) {
    Emit(Line("OnMicOpened")
             .Num(isMine)
             .Num(userId)
             .Text(nickname)
             .Num(role)
             .Num(level)
             .Num(micKind)
             .Num(micIndex)
             .Num(mediaIp1)
             .Num(mediaIp2)
             .Num(mediaPort)
             .Str());
}

void TViewSinkPrinter::OnMicClosed(std::int32_t userId, std::int32_t micIndex) {
    Emit(Line("OnMicClosed").Num(userId).Num(micIndex).Str());
}

void TViewSinkPrinter::OnPersonMicCut(std::int32_t userId, const char* nickname) {
    Emit(Line("OnPersonMicCut").Num(userId).Text(nickname).Str());
}

void TViewSinkPrinter::OnDisconnected(const char* text, std::int32_t mode) {
    Emit(Line("OnDisconnected").Text(text).Num(mode).Str());
}

void TViewSinkPrinter::OnPrivateMessage(std::int32_t fromUserId, const char* fromNickname,
                                        std::uint8_t stealthily) {
    Emit(Line("OnPrivateMessage").Num(fromUserId).Text(fromNickname).Num(stealthily).Str());
}

// The ids and seals go sender then receiver, while role and level are given together for the
// sender first and then for the receiver.
void TViewSinkPrinter::OnColorWordMessage(const char* senderNick, const char* receiverNick, const char* text,
                                          std::int32_t senderId, std::int32_t receiverId,
                                          std::int32_t senderRole, std::int32_t senderLevel,
                                          std::int32_t receiverRole, std::int32_t receiverLevel,
                                          std::int32_t senderSeal, std::int32_t receiverSeal) {
    Emit(Line("OnColorWordMessage")
             .Text(senderNick)
             .Text(receiverNick)
             .Text(text)
             .Num(senderId)
             .Num(receiverId)
             .Num(senderRole)
             .Num(senderLevel)
             .Num(receiverRole)
             .Num(receiverLevel)
             .Num(senderSeal)
             .Num(receiverSeal)
             .Str());
}

void TViewSinkPrinter::OnChatBanChanged(std::int32_t userId, std::int32_t kind, std::uint8_t banned) {
    Emit(Line("OnChatBanChanged").Num(userId).Num(kind).Num(banned).Str());
}

// Texts stand among the numbers here: the two nicknames are third and fourth and the gift's name
// is eighth.
void TViewSinkPrinter::OnGiftRecord(std::int32_t senderId, std::int32_t receiverId, const char* senderNick,
                                    const char* receiverNick, std::int32_t giftId, std::int16_t giftKind,
                                    std::int32_t count, const char* giftName, std::int32_t value,
                                    std::int32_t received) {
    Emit(Line("OnGiftRecord")
             .Num(senderId)
             .Num(receiverId)
             .Text(senderNick)
             .Text(receiverNick)
             .Num(giftId)
             .Num(giftKind)
             .Num(count)
             .Text(giftName)
             .Num(value)
             .Num(received)
             .Str());
}

// Level comes before role here, the reverse of OnUserEnter and OnMicOpened.
void TViewSinkPrinter::OnPersonMicViewer(std::int32_t userId, const char* nickname, std::int32_t level,
                                         std::int32_t role, std::int32_t op) {
    Emit(Line("OnPersonMicViewer").Num(userId).Text(nickname).Num(level).Num(role).Num(op).Str());
}

void TViewSinkPrinter::OnUserSealChanged(std::int32_t userId, std::int32_t sealId) {
    Emit(Line("OnUserSealChanged").Num(userId).Num(sealId).Str());
}

// Without arguments the line is the bare method name, with no space after it.
void TViewSinkPrinter::OnShakeWindow() {
    Emit(Line("OnShakeWindow").Str());
}

// The answer is taken before the line is printed, so a handler that changes the table has no
// effect on this call.
std::uint8_t TViewSinkPrinter::IsTopGift(std::int32_t giftId) {
    const std::uint8_t result = topGifts_.contains(giftId) ? 1 : 0;
    if (printQueries_)
        Emit(Line("IsTopGift").Num(giftId).Str());
    return result;
}

// The unit is copied into unitReturned_ because the caller gets a bare pointer. It stays valid
// until the next GetGiftUnit call or the end of the sink, even if SetGiftUnit replaces the entry
// meanwhile. A gift without a unit gives an empty text, not null.
const char* TViewSinkPrinter::GetGiftUnit(std::int32_t giftId) {
    const auto it = units_.find(giftId);
    unitReturned_ = it != units_.end() ? it->second : std::string();
    if (printQueries_)
        Emit(Line("GetGiftUnit").Num(giftId).Str());
    return unitReturned_.c_str();
}

void TViewSinkPrinter::OnResetCastleRoles() {
    Emit(Line("OnResetCastleRoles").Str());
}

// The index is looked up after the print, so a mask changed by the handler already counts for this
// answer.
std::uint8_t TViewSinkPrinter::IsMasked(std::int32_t index) {
    if (printQueries_)
        Emit(Line("IsMasked").Num(index).Str());
    return masked_.contains(index) ? 1 : 0;
}

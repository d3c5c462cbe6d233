/*
 * Turns the engine's reports into calls on the room window's views, microphone table, microphone
 * windows and video requests. A chat line goes through the blocking switches, then the word
 * filter, then to one of the two views and the trace; a colour word is expanded to a line and sent
 * down the same path. Microphone reports update the table before they reach the windows. Reports
 * about the own user are told apart by the id from the session.
 */
#include "Client/ClientUI/Room/RoomViewSink.h"

#include <vector>

#include "Client/ClientUI/Room/BadWordFilter.h"
#include "Client/ClientUI/Room/PublicChatLine.h"
#include "Client/ClientUI/Room/RoomLines.h"
#include "Client/ClientUI/Room/RoomMicTable.h"
#include "Client/ClientUI/Room/RoomMicrophones.h"
#include "Client/ClientUI/Room/RoomReports.h"
#include "Client/ClientUI/Room/RoomSession.h"
#include "Client/ClientUI/Room/RoomViews.h"
#include "Client/ClientUI/Room/SealTable.h"
#include "Client/ClientUI/Room/VideoRequests.h"
#include "Client/ClientUI/RoomOpening/RoomOpenerHost.h"
#include "Client/ClientUI/Shell/ColorWordManager.h"
#include "Client/ClientUI/Shell/DebugConsole.h"
#include "Client/ClientUI/Shell/GiftStatistic.h"
#include "Client/ClientUI/Shell/MaskOffSet.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Utility/ChatText.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/HtmlContext.h"
#include "Platform/Base/Format.h"
#include "Platform/Gui/Strings.h"

using namespace corvane;

namespace {
// The engine's line for the server's confirmation of the own information.
constexpr std::string_view kOwnInfoSaved = "您的个人资料修改成功!";
}  // namespace

namespace {

constexpr std::string_view kLineBreak = "<BR>";
constexpr const char* kDefaultGiftUnit = "个";
// Marks a private microphone in the index of a close report: 0x8001 is private, 0x0001 is public
// microphone 1.
constexpr std::uint16_t kPrivateMicIndexBit = 0x8000;

// Only the low byte of the index counts, so 256 asks for switch 0.
bool Masked(int index) {
    return gMaskOffSet.IsMasked(static_cast<std::uint8_t>(index));
}

// A std::string must not be built from a null pointer, so the engine's null texts become empty
// ones here.
std::string Text(const char* text) {
    return text != nullptr ? text : "";
}

}  // namespace

// These are exact values, not a threshold: role 100 lies above 70 and still sees no hidden users.
bool TRoomViewSink::SeesHiddenUsers(std::uint16_t ownRole) {
    return ownRole == 70 || ownRole == 235 || ownRole == 255;
}

std::int32_t TRoomViewSink::SealImageIndex(std::int32_t sealId) {
    // Without the data module's picture lists no seal has a picture.
    if (sealId <= 0 || gSealList == nullptr || gKestrine == nullptr || gKestrine->imgSeal == nullptr ||
        gKestrine->PngSeal == nullptr)
        return -1;
    // Built for each call from the lists as they are now, so the sink keeps no reference to a data
    // module that may be replaced.
    return TSealTable(*gSealList, *gKestrine->imgSeal, *gKestrine->PngSeal, AppPath).SealImageIndex(sealId);
}

// A null `object` is refused before anything is written through it; an unknown interface also
// clears the caller's pointer. No reference is counted, so the sink has to outlive the engine's
// use of it.
std::int32_t TRoomViewSink::QueryInterface(const TGUID& iid, void** object) {
    if (object == nullptr)
        return E_NOINTERFACE;
    if (iid == IClientViewSink::IID || iid == IInterface::IID) {
        *object = static_cast<IClientViewSink*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// Falls back to the id the room was entered with, so own reports are still recognised while the
// session has no engine and thus no own record.
std::int32_t TRoomViewSink::OwnId() const {
    const TMyselfInfo* myself = session_.Myself();
    return myself != nullptr ? myself->UserId : session_.LoginInfo().UserId;
}

// Without an own record the role is 0, which SeesHiddenUsers refuses.
std::uint16_t TRoomViewSink::OwnRole() const {
    const TMyselfInfo* myself = session_.Myself();
    return myself != nullptr ? myself->Role : 0;
}

// Switch 0 blocks public chat, 2 entering and leaving, 3 gifts, all in the public view only;
// switch 1 blocks private chat in the private view. A kind not named for its view passes, so
// system lines in the private view cannot be blocked.
bool TRoomViewSink::Dropped(bool isPublic, std::int32_t kind) {
    if (isPublic)
        return (kind == LinePublic && Masked(0)) || (kind == LineEnterLeave && Masked(2)) ||
               (kind == LineGift && Masked(3));
    return kind == LinePrivate && Masked(1);
}

// The returned reference is good until the next call, which may replace the words.
const std::vector<std::string>& TRoomViewSink::FilterWordList() {
    const int count = FilterWords != nullptr ? FilterWords->Count() : 0;
    // The initial count of -1 matches no list, so the first call fills the copy even when
    // FilterWords is null. Pointer and count are compared first because the loop reads words_
    // unchecked; RoomBadWords has to return one entry per list line, in the same order.
    bool same = FilterWords == wordsFrom_ && count == wordsCount_;
    // Comparing copies nothing (this runs for every line); a list edited in
    // place is still seen.
    for (int i = 0; same && i < count; ++i)
        same = FilterWords->TextAt(i) == words_[static_cast<std::size_t>(i)];
    if (!same) {
        wordsFrom_ = FilterWords;
        wordsCount_ = count;
        words_ = RoomBadWords();
    }
    return words_;
}

// Only the low 16 bits of `kind` are used, so 0x10002 is handled as 2. A masked line leaves at
// once and reaches neither the trace nor the checks on system lines.
void TRoomViewSink::OnChatLine(const char* html, std::uint8_t isPublic, std::int32_t kind) {
    kind &= 0xFFFF;
    // A line the user masked is not converted or filtered for nothing.
    if (Dropped(isPublic != 0, kind))
        return;
    // Made once, its end put on in place: the view and the trace take the
    // same line, the checks below its text.
    std::string line;
    // A kind whose low byte is 0 skips the filter: 0x0100 goes through unchanged, 0x0101 is
    // filtered.
    if ((kind & 0xFF) != 0) {
        line = FilterBadWords(html != nullptr ? html : "", FilterWordList());
    } else if (html != nullptr) {
        const std::string_view given(html);
        line.reserve(given.size() + kLineBreak.size());
        line.assign(given);
    }
    // The length is taken before the break is added, but the view is made after it, since
    // appending may move the string's buffer. `line` must not change while `text` is in use.
    const std::size_t textSize = line.size();
    line += kLineBreak;
    const std::string_view text(line.data(), textSize);
    if (isPublic != 0) {
        room_.Views().AppendPublic(line);
    } else {
        // Only the engine's own lines may put a video request to the user.
        if (kind == LineSystem) {
            room_.VideoRequests().Announce(text);
            // The confirmation has no report of its own and is known only by its wording. If that
            // wording changes, the pending password digest is never adopted.
            if (text.find(kOwnInfoSaved) != std::string::npos)
                room_.OwnInfoSaved();
        }
        room_.Views().AppendPrivate(line);
        room_.FlashWhenInactive();
    }
    DebugLog(line);
}

void TRoomViewSink::OnRoomEntered(const char* roomName, const char*, std::int32_t roomId, std::int32_t gold,
                                  std::int32_t score, std::uint16_t role, std::uint16_t) {
    room_.RoomEntered(Text(roomName), roomId, gold, score, role);
}

void TRoomViewSink::OnMoneyChanged(std::int32_t gold, std::int32_t score) {
    room_.Views().SetMoney(gold, score);
}

void TRoomViewSink::OnEnterFailed(const char* text) {
    room_.EnterFailed(Text(text));
}

void TRoomViewSink::OnRollingTip(const char* html) {
    room_.Views().SetRollingTip(Text(html));
}

void TRoomViewSink::OnRoomNote(const char* html) {
    room_.Views().SetRoomNote(Text(html));
}

void TRoomViewSink::OnHornLine(const char* html) {
    room_.Views().AppendHorn(Text(html).append(kLineBreak));
}

void TRoomViewSink::OnUserEnter(std::int32_t userId, const char* nickname, std::int32_t faceIndex,
                                std::int32_t role, std::int32_t level, std::int32_t starTitle,
                                std::int32_t micKind, std::int32_t hasCamera, std::int32_t hidden,
                                std::int32_t chatBanned, std::int32_t sealId) {
    // Later reports on a user skipped here are still passed on, so the views have to accept ids
    // they never listed.
    if (hidden != 0 && !SeesHiddenUsers(OwnRole()))
        return;
    // The values follow the record's field order, not the parameter order. Many are plain
    // integers, so a swap would compile unnoticed.
    room_.Views().AddUser({userId, Text(nickname), SealImageIndex(sealId), chatBanned != 0, hidden != 0,
                           hasCamera != 0, faceIndex, micKind, starTitle, level, role});
}

// Each place that keeps users by id is told separately; a new part that remembers users needs its
// own call here, or it would keep the one who left.
void TRoomViewSink::OnUserLeave(std::int32_t userId) {
    IRoomViews& views = room_.Views();
    views.RemoveUser(userId);
    views.RemoveTarget(userId);
    views.RemoveReceiver(userId);
    room_.Mics().RemoveUser(userId);
    room_.Microphones().UserLeft(userId);
    room_.VideoRequests().Forget(userId);
}

void TRoomViewSink::OnUserMicChanged(std::int32_t userId, const char*, std::int32_t, std::int32_t,
                                     std::int32_t micKind) {
    room_.Views().SetMicKind(userId, micKind);
    if (userId != OwnId())
        return;
    // Kinds 0 and 1 leave the manager button as it was; only -1 disables it and only kinds above 1
    // enable it.
    if (micKind == -1)
        room_.Views().SetPrivateMicManagerEnabled(false);
    else if (micKind > 1)
        room_.Views().SetPrivateMicManagerEnabled(true);
}

void TRoomViewSink::OnUserRoleChanged(std::int32_t userId, std::int32_t role) {
    room_.Views().SetRole(userId, role);
}

// The own nickname is also kept by the window, so it is updated there besides the lists.
void TRoomViewSink::OnUserRenamed(std::int32_t userId, const char* nickname, std::int32_t faceIndex) {
    const std::string name = Text(nickname);
    IRoomViews& views = room_.Views();
    views.RenameUser(userId, name, faceIndex);
    if (userId == OwnId())
        room_.SetOwnNickname(name);
    views.RenameReceiver(userId, name);
    views.RenameTarget(userId, name);
    room_.Mics().RenameUser(userId, name);
    room_.Microphones().UserRenamed(userId, name);
}

void TRoomViewSink::OnUserInfo(std::int32_t userId, std::int32_t giftScore, std::int32_t gold,
                               std::uint32_t ip) {
    room_.Views().ShowUserInfo(userId, giftScore, gold, ip);
}

void TRoomViewSink::OnRoomNameChanged(std::int32_t roomId, const char* roomName) {
    room_.SetRoomName(roomId, Text(roomName));
}

void TRoomViewSink::OnMicOpened(std::uint8_t isMine, std::int32_t userId, const char* nickname,
                                std::int32_t role, std::int32_t level, std::int32_t micKind,
                                std::int32_t micIndex, std::uint32_t mediaIp1, std::uint32_t mediaIp2,
                                std::int32_t mediaPort) {
    if (isMine != 0)
        room_.Views().SetMicState(micKind);
    const TRoomMicTable::TMic mic{userId, Text(nickname), isMine != 0};
    // Public microphones are kept by index, private ones by user. Another kind gets no table entry
    // but is still reported to the microphone windows.
    if (micKind == 1)
        room_.Mics().OpenPublic(micIndex, mic);
    else if (micKind >= 2 && micKind <= 4)
        room_.Mics().AddPrivate(mic);
    room_.Microphones().MicOpened(isMine != 0, userId, mic.Nickname, role, level, micKind, micIndex, mediaIp1,
                                  mediaIp2, mediaPort);
}

void TRoomViewSink::OnMicClosed(std::int32_t userId, std::int32_t micIndex) {
    // Only the low 16 bits are tested: index 2 closes public microphone 2, while 0x8002 removes
    // the user's private one. An index of -1 becomes 0xFFFF and so counts as private.
    if ((static_cast<std::uint16_t>(micIndex) & kPrivateMicIndexBit) != 0)
        room_.Mics().RemovePrivate(userId);
    else
        room_.Mics().ClosePublic(micIndex);
    room_.Microphones().MicClosed(userId, micIndex);
}

void TRoomViewSink::OnPersonMicCut(std::int32_t userId, const char* nickname) {
    room_.Mics().RemovePrivate(userId);
    room_.Microphones().PersonMicCut(userId);
    // The line is HTML, so the nickname is escaped; otherwise a "<" in it would be read as markup.
    lines_.ShowSystemLine(Format("%s(%d) 主动断开了您的私麦连接。", {EscapeHtml(Text(nickname)), userId}),
                          false);
}

void TRoomViewSink::OnDisconnected(const char* text, std::int32_t mode) {
    room_.Disconnected(Text(text), mode);
}

// Automatic replies, colour words, gift records and window shakes are
// handled by their own pieces of the room window.
void TRoomViewSink::OnPrivateMessage(std::int32_t fromUserId, const char* fromNickname,
                                     std::uint8_t stealthily) {
    room_.PrivateMessage(fromUserId, Text(fromNickname), stealthily != 0);
}

void TRoomViewSink::OnColorWordMessage(const char* senderNick, const char* receiverNick, const char* text,
                                       std::int32_t senderId, std::int32_t receiverId,
                                       std::int32_t senderRole, std::int32_t senderLevel,
                                       std::int32_t receiverRole, std::int32_t receiverLevel,
                                       std::int32_t senderSeal, std::int32_t receiverSeal) {
    if (gColorWordManager == nullptr)
        return;
    // The message text carries only the word's number, which is looked up as a decimal string. A
    // number that is not in the list shows nothing.
    const TColorWordInfo* word = gColorWordManager->Words().Find(std::to_string(ColorWordIndex(Text(text))));
    if (word == nullptr)
        return;
    const THtmlContext context(AppPath);
    const std::string line = FormatPublicChatLine(
        context, {Text(senderNick), senderId, senderRole, senderLevel, senderSeal},
        {Text(receiverNick), receiverId, receiverRole, receiverLevel, receiverSeal}, word->Html);
    // Sent through OnChatLine rather than straight to the view, so the public chat switch still
    // applies and the line break and trace are added.
    OnChatLine(line.c_str(), 1, LinePublic);
}

void TRoomViewSink::OnChatBanChanged(std::int32_t userId, std::int32_t, std::uint8_t banned) {
    room_.Views().SetChatBanned(userId, banned != 0);
}

void TRoomViewSink::OnGiftRecord(std::int32_t senderId, std::int32_t receiverId, const char* senderNick,
                                 const char* receiverNick, std::int32_t giftId, std::int16_t giftKind,
                                 std::int32_t count, const char* giftName, std::int32_t value,
                                 std::int32_t received) {
    const TMyselfInfo* myself = session_.Myself();
    // With own id 100, a gift from 100 to 200 is recorded as given with 200 as the other user; one
    // from 200 to 100 as received from 200. Without an own record the gift counts as received.
    const bool given = myself != nullptr && senderId == myself->UserId;
    TGiftTally tally;
    tally.OtherUserId = given ? receiverId : senderId;
    tally.OtherNickName = Text(given ? receiverNick : senderNick);
    tally.GiftId = giftId;
    tally.GiftKind = giftKind;
    tally.GiftName = Text(giftName);
    tally.Count = count;
    tally.Cost = value;
    tally.Gain = received;
    room_.RecordGift(tally, !given);
}

void TRoomViewSink::OnPersonMicViewer(std::int32_t userId, const char* nickname, std::int32_t level,
                                      std::int32_t role, std::int32_t op) {
    // Op 0 removes the viewer and 1 adds one; another value leaves the table alone but still
    // reaches the microphone windows.
    if (op == 0)
        room_.Mics().RemoveViewer(userId);
    else if (op == 1)
        room_.Mics().AddViewer(userId, {Text(nickname), level, role});
    room_.Microphones().ViewerReport(userId, Text(nickname), level, role, op);
}

void TRoomViewSink::OnUserSealChanged(std::int32_t userId, std::int32_t sealId) {
    // A seal without a picture arrives as -1, which the view has to take as none.
    room_.Views().SetSeal(userId, SealImageIndex(sealId));
}

void TRoomViewSink::OnShakeWindow() {
    room_.ShakeWindow();
}

std::uint8_t TRoomViewSink::IsTopGift(std::int32_t giftId) {
    const auto id = static_cast<std::uint32_t>(giftId);
    // Either list is enough, and a list that is not loaded counts as not having the gift.
    const bool top = (gGiftInfoManager != nullptr && gGiftInfoManager->IsTopGift(id)) ||
                     (gWorldGiftInfoManager != nullptr && gWorldGiftInfoManager->IsTopGift(id));
    return top ? 1 : 0;
}

// The pointer leads into giftUnit_, so the caller must copy the text before the next call
// overwrites it.
const char* TRoomViewSink::GetGiftUnit(std::int32_t giftId) {
    const auto id = static_cast<std::uint32_t>(giftId);
    giftUnit_ = gGiftInfoManager != nullptr ? gGiftInfoManager->GetGiftUnit(id) : kDefaultGiftUnit;
    // The default unit also stands for "not found", so a gift whose own unit is 个 is looked up in
    // the world list too, and that answer wins.
    if (giftUnit_ == kDefaultGiftUnit && gWorldGiftInfoManager != nullptr)
        giftUnit_ = gWorldGiftInfoManager->GetGiftUnit(id);
    return giftUnit_.c_str();
}

void TRoomViewSink::OnResetCastleRoles() {
    room_.Views().ResetCastleRoles();
}

// Lets the engine ask the same switches that Dropped uses.
std::uint8_t TRoomViewSink::IsMasked(std::int32_t index) {
    return Masked(index) ? 1 : 0;
}

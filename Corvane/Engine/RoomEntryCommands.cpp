/*
 * Turns the messages about entering, listing, leaving, renaming and notices into changes of the
 * shared room state and calls on the view sink. Arrivals are put into the user table first and
 * reported afterwards, while a leaving user is reported first and forgotten last. Chat lines are
 * built as HTML by the corvane formatters and go out through the view reporter. A sink call may
 * replace the sink or change the table, so the sink is fetched again for each report and no table
 * pointer is used after one.
 */
#include "Corvane/Engine/RoomEntryCommands.h"

#include <optional>

#include "Common/Utility/ChatText.h"
#include "Corvane/Html/CastlePage.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/ChatLines.h"
#include "Corvane/Html/EnterGreeting.h"
#include "Corvane/Html/GiftLines.h"
#include "Corvane/Html/GiftMarquee.h"
#include "Platform/Base/Text.h"

namespace {

constexpr std::size_t NoticeBudget = 500;  // bytes of a received notice that are kept

// Roles are compared on their low byte.
bool IsCastleRole(std::uint16_t role) {
    // The high byte is ignored: role 356 (0x0164) has the low byte 100 and counts as a castle
    // role.
    const auto low = static_cast<std::uint8_t>(role & 0xFF);
    return low == 100 || low == 200;
}

// Users whose arrival is announced in a listed room even when they were there
// before us: castle roles, the special levels and the star titles.
bool IsGreetedWhenListed(const TRoomUserInfo& user) {
    // Both ends of each range belong to it: level 1022 is greeted, level 1021 only if the role or
    // the star title qualifies.
    return IsCastleRole(user.Role) || (user.Level >= 1022 && user.Level <= 1080) ||
           (user.Level >= 2012 && user.Level <= 2030) || (user.StarTitle >= 2016 && user.StarTitle <= 2023);
}

std::string EnterGreeting(const corvane::THtmlContext& html, const TRoomUserInfo& user) {
    return corvane::FormatEnterGreeting(html, user.Nickname, static_cast<std::int32_t>(user.UserId),
                                        user.Role, user.Level, user.StarTitle);
}

// Notice 0 shown as the room owner whispering it to me.
std::string OwnerNotice(const corvane::THtmlContext& html, const std::string& ownerNick, std::int32_t ownerId,
                        std::int32_t ownId, const std::string& text) {
    // FormatStyledText has already sanitized the text and wrapped it in its own FONT element, so
    // escaping it again would show the tags as text.
    const std::string styled = corvane::FormatStyledText(html, text);
    corvane::TChatLineArgs args;
    args.SenderNick = ownerNick;
    args.Text = styled;
    args.SenderId = ownerId;
    args.ReceiverId = ownId;
    args.OwnId = ownId;
    args.SenderRole = 50;
    args.Stealthily = true;
    return corvane::FormatChatLine(html, args);
}

}  // namespace

TRoomEntryCommands::TRoomEntryCommands(const THandlerContext& context)
    : room_(context.Room), view_(context.View), html_(context.Html) {}

// The nickname pointer is borrowed from `user`. Callers pass the record of the message, not the
// one in the table, so it stays valid even if the sink changes the table during the call.
void TRoomEntryCommands::ReportUserEnter(const TRoomUserInfo& user) {
    if (IClientViewSink* sink = view_.Sink())
        sink->OnUserEnter(static_cast<std::int32_t>(user.UserId), user.Nickname.c_str(), user.FaceIndex,
                          user.Role, user.Level, user.StarTitle, user.MicKind, user.HasCamera, user.Hidden,
                          user.ChatBanned, user.SealId);
}

// Session values and role are taken from every message; the history is shown only when History is
// positive.
void TRoomEntryCommands::OnSessionInfo(const TSessionInfo& m) {
    TMyselfInfo& me = room_.Myself();
    me.SessionA = m.Session.SessionA;
    me.SessionB = m.Session.SessionB;
    me.Role = m.Role;
    if (m.History <= 0)
        return;

    // GiftUnit returns its own string, so the unit outlives the sink calls below and serves both
    // the marquee and the world gift line.
    const std::string unit = view_.GiftUnit(static_cast<std::int32_t>(m.Gift.GiftId));
    const std::string marquee = corvane::FormatGiftMarquee(html_, m.Gift, unit);
    const std::string castlePage = corvane::FormatCastleMarquee(html_, m.Castle);
    // A cheque record without a positive sender id gives no line, while the other history items
    // are still shown.
    if (m.Cheque.SenderId > 0)
        view_.ReportChatLine(corvane::FormatChequeLine(html_, m.Cheque), false, IClientViewSink::LineSystem);
    if (IClientViewSink* sink = view_.Sink())
        sink->OnRollingTip(marquee.c_str());
    if (IClientViewSink* sink = view_.Sink())
        sink->OnRoomNote(castlePage.c_str());
    view_.ReportChatLine(corvane::FormatWorldGiftLine(html_, m.Gift, unit), false,
                         IClientViewSink::LineSystem);
}

void TRoomEntryCommands::OnUserList(const TUserList& m) {
    for (const TRoomUserInfo& user : m.Users) {
        room_.Users().AddUser(&user);
        // AddUser returns nothing, so the lookup tells whether the user was kept. In a full table
        // a known id is still updated and passes; a new id is neither reported nor greeted.
        if (room_.Users().FindUser(static_cast<std::int32_t>(user.UserId)) == nullptr)
            continue;  // past the table's bound
        ReportUserEnter(user);
        // My own arrival is greeted here and left out in OnUserEnter, so the two handlers don't
        // both announce it. A hidden user still reaches the sink's user list but gets no chat
        // line.
        if (room_.RoomInfo().ShowEnterLeave != 0 && user.Hidden == 0 &&
            (room_.IsMyself(user.UserId) || IsGreetedWhenListed(user))) {
            view_.ReportChatLine(EnterGreeting(html_, user), true, IClientViewSink::LineEnterLeave);
        }
    }
}

void TRoomEntryCommands::OnUserEnter(const TUserEnter& m) {
    const TRoomUserInfo& user = m.User;
    room_.Users().AddUser(&user);
    if (room_.Users().FindUser(static_cast<std::int32_t>(user.UserId)) == nullptr)
        return;  // past the table's bound
    ReportUserEnter(user);
    if (room_.RoomInfo().ShowEnterLeave != 0 && !room_.IsMyself(user.UserId) && user.Hidden == 0) {
        view_.ReportChatLine(EnterGreeting(html_, user), true, IClientViewSink::LineEnterLeave);
    }
}

void TRoomEntryCommands::OnUserLeave(const TUserLeave& m) {
    const auto userId = static_cast<std::int32_t>(m.UserId);
    const std::string& nickname = m.Nickname;

    // Copied before the sink call, which may empty the table; Hidden is still needed for the line
    // below. An id that is not in the table gives no line, yet the sink is told of the leaving.
    const std::optional<TRoomUserInfo> user = room_.CopyOfUser(userId);
    if (IClientViewSink* sink = view_.Sink())
        sink->OnUserLeave(userId);
    if (room_.RoomInfo().ShowEnterLeave != 0 && user && user->Hidden == 0)
        view_.ReportSystemLine(EscapeChatText(nickname) + "(" + std::to_string(userId) + ")离开房间", true,
                               IClientViewSink::LineEnterLeave);
    // Comes last and runs for unknown ids too, so that queued gifts and gift totals of the user go
    // even without a table entry.
    room_.ForgetUser(userId);
}

void TRoomEntryCommands::OnRoomNotice(const TRoomNoticeMsg& m) {
    const std::uint16_t index = m.Index;
    // The index comes from the message and selects an array element, so it must lie in 0 to Count
    // - 1.
    if (index >= TRoomNotices::Count)
        return;

    const std::string text = corvane::TruncateToGbkBudget(m.Text, NoticeBudget);
    // Stored before the blank check: a blank notice replaces the earlier one but prints nothing.
    room_.Notices().Notices[index] = text;
    if (corvane::TrimControls(text).empty())
        return;
    if (index != 0) {
        view_.ReportChatLine(corvane::FormatRoomNotice(html_, text, "", 0), false,
                             IClientViewSink::LineSystem);
        return;
    }

    // Notice 0 needs the owner's nickname from the table. If the owner is absent, or is me, the
    // notice is kept without a chat line.
    const auto ownerId = static_cast<std::int32_t>(room_.RoomInfo().OwnerId);
    const TRoomUserInfo* owner = room_.Users().FindUser(ownerId);
    if (owner == nullptr || room_.IsMyself(owner->UserId))
        return;
    // The line is finished before it is reported, because `owner` points into the table and may
    // dangle after a sink call.
    const std::string line =
        OwnerNotice(html_, owner->Nickname, ownerId, room_.Myself().UserId, text) + "<BR>";
    view_.ReportChatLine(line, false, IClientViewSink::LinePrivate);
}

void TRoomEntryCommands::OnUserRenamed(const TUserRenamed& m) {
    const auto userId = static_cast<std::int32_t>(m.UserId);
    const std::string& nickname = m.Nickname;
    const std::uint16_t face = m.FaceIndex;

    // My own record and my table entry are separate copies, so a rename of myself has to change
    // both.
    if (room_.IsMyself(static_cast<std::uint32_t>(userId))) {
        room_.Myself().Nickname = nickname;
        room_.Myself().FaceIndex = face;
    }
    if (TRoomUserInfo* user = room_.Users().FindUser(userId)) {
        user->Nickname = nickname;
        user->FaceIndex = face;
    }
    if (IClientViewSink* sink = view_.Sink())
        sink->OnUserRenamed(userId, nickname.c_str(), face);
}

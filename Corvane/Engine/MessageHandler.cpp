/*
 * Routes a received command id to the member function that handles it. A Row entry is made at
 * compile time from a member pointer: its type gives the handler group and the message type, and
 * the message type gives the id and the decoder. Dispatch searches a sorted copy of the table, and
 * the row found decodes the packet and calls the handler on the group object held in TGroups. A
 * new command needs a row in the table; a new group also needs a Group specialization.
 */
#include "Corvane/Engine/MessageHandler.h"

#include <algorithm>
#include <array>

// These specializations stand before the table because an explicit specialization must be declared
// before the first use that would instantiate it. The general template has no body, so a group
// used in the table without one here fails to link.
template <>
IRoomLink& TMessageHandler::TGroups::Group<IRoomLink>() {
    return Link;
}
template <>
TRoomEntryCommands& TMessageHandler::TGroups::Group<TRoomEntryCommands>() {
    return Entry;
}
template <>
TMicCommands& TMessageHandler::TGroups::Group<TMicCommands>() {
    return Mic;
}
template <>
TChatCommands& TMessageHandler::TGroups::Group<TChatCommands>() {
    return Chat;
}
template <>
TModerationCommands& TMessageHandler::TGroups::Group<TModerationCommands>() {
    return Moderation;
}

namespace {

using TGroups = TMessageHandler::TGroups;
using TResult = TMessageHandler::TResult;

// The group and the message type of a handler, from its member pointer.
template <class THandler>
struct THandlerTraits;
// Matches only a non-const member function that returns void and takes one message by const
// reference. A handler of another shape finds the undefined general template and does not compile.
template <class TGroup, class TMessage>
struct THandlerTraits<void (TGroup::*)(const TMessage&)> {
    using Group = TGroup;
    using Message = TMessage;
};

struct TDispatchRow {
    std::uint32_t Id;
    // Decodes the packet and calls the handler with the message.
    TResult (*Run)(TGroups& groups, std::span<const std::uint8_t> packet);
};

template <auto Handler>
TResult Run(TGroups& groups, std::span<const std::uint8_t> packet) {
    using Traits = THandlerTraits<decltype(Handler)>;
    // Read gives an empty result for a packet that does not decode; the handler is then skipped,
    // so it can count on a decoded message.
    const auto message = Traits::Message::Read(packet);
    if (!message)
        return TResult::Malformed;
    (groups.Group<typename Traits::Group>().*Handler)(*message);
    return TResult::Handled;
}

template <auto Handler>
constexpr TDispatchRow Row() {
    // The id comes from the message type itself, so a row cannot pair a handler with the id of
    // another message.
    return {THandlerTraits<decltype(Handler)>::Message::Cmd, &Run<Handler>};
}

// A command that is accepted and carries nothing the client reads.
template <std::uint32_t Id>
constexpr TDispatchRow Accepted() {
    return {Id, [](TGroups&, std::span<const std::uint8_t>) { return TResult::Ignored; }};
}

// clang-format off
constexpr auto kTable = std::to_array<TDispatchRow>({
    // The connection.
    Row<&IRoomLink::OnKeepaliveAnswer>(),
    Row<&IRoomLink::OnLoginAnswer>(),
    // Room entry and users.
    Row<&TRoomEntryCommands::OnSessionInfo>(),
    Row<&TRoomEntryCommands::OnUserEnter>(),
    Row<&TRoomEntryCommands::OnUserList>(),
    Row<&TRoomEntryCommands::OnUserLeave>(),
    Row<&TRoomEntryCommands::OnRoomNotice>(),
    Row<&TRoomEntryCommands::OnUserRenamed>(),
    Accepted<CMD_RESERVED_2073>(),
    // Microphones and video.
    Row<&TMicCommands::OnMicList>(),
    Row<&TMicCommands::OnVideoRequest>(),
    Row<&TMicCommands::OnVideoAnswer>(),
    Row<&TMicCommands::OnTakeMicAnswer>(),
    Row<&TMicCommands::OnMicReleased>(),
    Accepted<CMD_RELEASE_MIC_ANS>(),
    Row<&TMicCommands::OnInviteAnswer>(),
    Row<&TMicCommands::OnMicTaken>(),
    Row<&TMicCommands::OnCloseVideo>(),
    Row<&TMicCommands::OnCutPersonMic>(),
    Row<&TMicCommands::OnMicListUpdate>(),
    Row<&TMicCommands::OnMicUpdate>(),
    // Chat, gifts and money.
    Row<&TChatCommands::OnChat>(),
    Row<&TChatCommands::OnGiftAnswer>(),
    Row<&TChatCommands::OnExchangeScore>(),
    Row<&TChatCommands::OnGiftBroadcast>(),
    Row<&TChatCommands::OnHornAnswer>(),
    Row<&TChatCommands::OnGiftGiven>(),
    Row<&TChatCommands::OnDiceAnswer>(),
    Row<&TChatCommands::OnDiceMessage>(),
    Row<&TChatCommands::OnGiftRecord>(),
    Row<&TChatCommands::OnSealUserAnswer>(),
    Row<&TChatCommands::OnClearSealAnswer>(),
    Row<&TChatCommands::OnLuckyGift>(),
    Row<&TChatCommands::OnChequeAnswer>(),
    Row<&TChatCommands::OnChequeMessage>(),
    Row<&TChatCommands::OnLuckyGiftMessage>(),
    Row<&TChatCommands::OnWorldGift>(),
    // Notices, settings and moderation.
    Row<&TModerationCommands::OnModifyInfoAnswer>(),
    Accepted<CMD_ROOM_BROADCAST>(),  // concerns other rooms only
    Row<&TModerationCommands::OnPunishAnswer>(),
    Row<&TModerationCommands::OnUserPunished>(),
    Row<&TModerationCommands::OnTempManagerAdded>(),
    Row<&TModerationCommands::OnRoomInfoChanged>(),
    Row<&TModerationCommands::OnRoomManagerAdded>(),
    Row<&TModerationCommands::OnTempManagerRemoved>(),
    Row<&TModerationCommands::OnHorn>(),
    Row<&TModerationCommands::OnSystemNotice>(),
    Row<&TModerationCommands::OnTempNotice>(),
    Row<&TModerationCommands::OnNoRight>(),
    Row<&TModerationCommands::OnChatBan>(),
    Row<&TModerationCommands::OnAddFavoriteAnswer>(),
    Row<&TModerationCommands::OnQueryUserInfoAnswer>(),
    Row<&TModerationCommands::OnSealApplied>(),
    Row<&TModerationCommands::OnSealCleared>(),
    Row<&TModerationCommands::OnQueryUserIpAnswer>(),
    Row<&TModerationCommands::OnCastleChanged>(),
    Row<&TModerationCommands::OnSystemNoticeEx>(),
    Row<&TModerationCommands::OnShakeWindow>(),
});
// clang-format on

// The table sorted by id, for a binary search.
constexpr auto kSorted = [] {
    // The copy is sorted while compiling, so the table above may stay grouped by subject, in any
    // order.
    auto rows = kTable;
    std::sort(rows.begin(), rows.end(),
              [](const TDispatchRow& a, const TDispatchRow& b) { return a.Id < b.Id; });
    return rows;
}();

// Equal ids are neighbours after the sort, so comparing neighbours finds every duplicate. Without
// this check the search would stop at one of the two rows and the other handler would never run.
static_assert(std::adjacent_find(kSorted.begin(), kSorted.end(),
                                 [](const TDispatchRow& a, const TDispatchRow& b) { return a.Id == b.Id; }) ==
                  kSorted.end(),
              "one handler per command id");

}  // namespace

// The link is held by reference and must outlive this object; the other groups are built here from
// the same context.
TMessageHandler::TMessageHandler(const THandlerContext& context, IRoomLink& link)
    : groups_{link, TRoomEntryCommands(context), TMicCommands(context), TChatCommands(context),
              TModerationCommands(context)} {}

TMessageHandler::TResult TMessageHandler::Dispatch(std::uint32_t cmd, std::span<const std::uint8_t> packet) {
    const auto row = std::lower_bound(kSorted.begin(), kSorted.end(), cmd,
                                      [](const TDispatchRow& r, std::uint32_t id) { return r.Id < id; });
    // The search gives the first row whose id is not below the command, which may be the end or a
    // larger id: with rows 10 and 20, command 15 lands on 20 and is ignored.
    if (row == kSorted.end() || row->Id != cmd)
        return TResult::Ignored;
    return row->Run(groups_, packet);
}

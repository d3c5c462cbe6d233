#pragma once
// The room server's microphone and video answers and broadcasts: the list of
// occupied microphones, taking and releasing one, refusals, and the requests
// to watch a private microphone. Taking one and the answer to a request are
// written by their messages (TMicTaken, TAnswerVideo).

#include <cstdint>
#include <span>
#include <string>

#include "tools/RoomAnswers/AnswerPacket.h"

struct TMicInfo;

namespace room_answers {

// The slot field of a private microphone: -1 in 16 bits.
constexpr std::uint16_t PrivateMicSlot = 0xFFFF;

// Why a user left a microphone (the client words each).
enum TMicReleaseReason : std::int16_t {
    ReleasedByUser = 0,
    ReleasedTimeUp = 1,
    ReleasedBadLink = 2,
    ReleasedByManager = 3,
    ReleasedForOther = 4,
    ReleasedForPrivate = 5,
    ReleasedForPublic = 6,
    ReleasedInvitedToPublic = 7,
    ReleasedInvitedToVip = 8,
};

// Refusals of a take-microphone request.
enum TTakeMicCode : std::uint32_t {
    TakeMicNoRight = 1,
    TakeMicAlreadyQueued = 2,
    TakeMicTooSoon = 3,
    TakeMicFull = 4,
    TakeMicSameState = 5,
    TakeMicNoPrivate = 6,
};

// Refusals of an invitation.
enum TInviteCode : std::uint32_t {
    InviteTooHigh = 1,
    InviteFull = 3,
    InviteAbsent = 4,
    InviteAlreadyPublic = 5,
    InviteAlreadyVip = 6,
};

// CMD_MIC_LIST: every occupied microphone.
TPacket MicList(std::span<const TMicInfo> mics);

// CMD_MIC_RELEASED: a user left one.
TPacket MicReleased(const TUserRef& actor, const TUserRef& user, std::uint16_t micIndex, std::int16_t reason);

TPacket TakeMicRefused(std::uint32_t code);
TPacket ReleaseMicAnswer();
TPacket InviteRefused(std::uint32_t code);

// CMD_REQUEST_VIDEO to a private microphone's holder: who asks.
TPacket VideoRequest(std::uint32_t requesterId, std::int16_t role, std::int16_t level,
                     const std::string& nickname);

// CMD_CLOSE_VIDEO to the holder: a viewer left.
TPacket VideoClosed(std::uint32_t viewerId);
// CMD_CUT_PERSON_MIC to a viewer: the holder cut him off.
TPacket PersonMicCut(const TUserRef& holder);

}  // namespace room_answers

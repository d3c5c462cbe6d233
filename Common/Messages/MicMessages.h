#pragma once
// Microphones and video: the requests to take, leave, invite to and end a
// microphone and to watch, answer, stop watching and cut a private one, and
// what the room server tells about microphones and viewers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Messages/MessageCodec.h"
#include "Common/Records/MicInfo.h"

// CMD_TAKE_MIC.
struct TTakeMic {
    static constexpr std::uint32_t Cmd = CMD_TAKE_MIC;
    static constexpr std::size_t Size = 30;

    TStandardPrefix Prefix;
    std::int16_t Mode = 0;  // 1 public, 2 to 4 private kinds

    static std::optional<TTakeMic> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TTakeMic&, const TTakeMic&) = default;
};

// CMD_RELEASE_MIC.
struct TReleaseMic {
    static constexpr std::uint32_t Cmd = CMD_RELEASE_MIC;
    static constexpr std::size_t Size = 28;

    TStandardPrefix Prefix;

    static std::optional<TReleaseMic> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TReleaseMic&, const TReleaseMic&) = default;
};

// CMD_INVITE_TO_MIC.
struct TInviteToMic {
    static constexpr std::uint32_t Cmd = CMD_INVITE_TO_MIC;
    static constexpr std::size_t Size = 66;

    TStandardPrefix Prefix;
    std::string OwnNick;
    std::int32_t UserId = 0;
    std::int16_t MicKind = 0;

    static std::optional<TInviteToMic> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TInviteToMic&, const TInviteToMic&) = default;
};

// CMD_CANCEL_USER_MIC.
struct TCancelUserMic {
    static constexpr std::uint32_t Cmd = CMD_CANCEL_USER_MIC;
    static constexpr std::size_t Size = 64;

    TStandardPrefix Prefix;
    std::string OwnNick;
    std::int32_t UserId = 0;

    static std::optional<TCancelUserMic> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TCancelUserMic&, const TCancelUserMic&) = default;
};

// CMD_REQUEST_VIDEO as the client sends it: asks to watch a private microphone.
struct TRequestVideo {
    static constexpr std::uint32_t Cmd = CMD_REQUEST_VIDEO;
    static constexpr std::size_t Size = 68;

    TStandardPrefix Prefix;
    std::string OwnNick;
    std::int32_t HolderId = 0;

    static std::optional<TRequestVideo> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TRequestVideo&, const TRequestVideo&) = default;
};

// CMD_REQUEST_VIDEO as the holder gets it: who asks.
struct TRequestVideoIn {
    static constexpr std::uint32_t Cmd = CMD_REQUEST_VIDEO;
    static constexpr std::size_t Size = 64;

    std::uint32_t RequesterId = 0;
    std::int16_t Role = 0;
    std::int16_t Level = 0;
    std::string Nickname;

    static std::optional<TRequestVideoIn> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TRequestVideoIn&, const TRequestVideoIn&) = default;
};

// CMD_ANSWER_VIDEO, the same both ways: the holder's answer to a request, with
// where his media is. No session.
struct TAnswerVideo {
    static constexpr std::uint32_t Cmd = CMD_ANSWER_VIDEO;
    static constexpr std::size_t Size = 73;

    std::int32_t HolderId = 0;
    std::string Nickname;  // the holder's
    std::int32_t TargetId = 0;
    std::uint16_t MicKind = 0;
    std::uint32_t MediaIp1 = 0;  // network byte order
    std::uint32_t MediaIp2 = 0;
    std::uint16_t MediaPort = 0;
    std::uint8_t Agree = 0;

    static std::optional<TAnswerVideo> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TAnswerVideo&, const TAnswerVideo&) = default;
};

// CMD_CLOSE_VIDEO as the client sends it: stops watching.
struct TCloseVideo {
    static constexpr std::uint32_t Cmd = CMD_CLOSE_VIDEO;
    static constexpr std::size_t Size = 28;

    std::int32_t SenderId = 0;  // the viewer
    std::int32_t HolderId = 0;

    static std::optional<TCloseVideo> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TCloseVideo&, const TCloseVideo&) = default;
};

// CMD_CLOSE_VIDEO as the holder gets it: a viewer left.
struct TCloseVideoIn {
    static constexpr std::uint32_t Cmd = CMD_CLOSE_VIDEO;
    static constexpr std::size_t Size = 24;

    std::uint32_t ViewerId = 0;

    static std::optional<TCloseVideoIn> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TCloseVideoIn&, const TCloseVideoIn&) = default;
};

// CMD_CUT_PERSON_MIC as the client sends it: the holder cuts a viewer off.
struct TCutPersonMic {
    static constexpr std::uint32_t Cmd = CMD_CUT_PERSON_MIC;
    static constexpr std::size_t Size = 60;

    std::int32_t SenderId = 0;  // the holder
    std::string OwnNick;
    std::int32_t ViewerId = 0;

    static std::optional<TCutPersonMic> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TCutPersonMic&, const TCutPersonMic&) = default;
};

// CMD_CUT_PERSON_MIC as the viewer gets it.
struct TCutPersonMicIn {
    static constexpr std::uint32_t Cmd = CMD_CUT_PERSON_MIC;
    static constexpr std::size_t Size = 56;

    std::uint32_t HolderId = 0;
    std::string Nickname;

    static std::optional<TCutPersonMicIn> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TCutPersonMicIn&, const TCutPersonMicIn&) = default;
};

// CMD_MIC_LIST and CMD_MIC_LIST_UPDATE: a count and that many microphones. A
// count of 0 or below is an empty list; a count the packet cannot hold does
// not decode.
template <std::uint32_t Id>
struct TMicListMessage {
    static constexpr std::uint32_t Cmd = Id;
    static constexpr std::size_t Size = 32;  // without the microphones

    std::int32_t Count = 0;  // as sent
    std::vector<TMicInfo> Mics;

    static std::optional<TMicListMessage> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TMicListMessage&, const TMicListMessage&) = default;
};
using TMicList = TMicListMessage<CMD_MIC_LIST>;
using TMicListUpdate = TMicListMessage<CMD_MIC_LIST_UPDATE>;

// CMD_MIC_UPDATE: one microphone opened.
struct TMicUpdate {
    static constexpr std::uint32_t Cmd = CMD_MIC_UPDATE;
    static constexpr std::size_t Size = 104;

    std::uint32_t UserId = 0;
    std::string Nickname;
    std::uint16_t MicKind = 0;
    std::uint32_t MediaIp1 = 0;
    std::uint32_t MediaIp2 = 0;
    std::uint16_t MediaPort = 0;

    static std::optional<TMicUpdate> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TMicUpdate&, const TMicUpdate&) = default;
};

// CMD_MIC_TAKEN: a user went on a microphone, by himself or invited.
struct TMicTaken {
    static constexpr std::uint32_t Cmd = CMD_MIC_TAKEN;
    static constexpr std::size_t Size = 110;

    std::int32_t ActorId = 0;
    std::string ActorNick;
    std::int32_t UserId = 0;
    std::string Nickname;
    std::int16_t OldKind = 0;
    std::uint16_t NewKind = 0;
    std::uint16_t MicIndex = 0;
    std::uint32_t MediaIp1 = 0;
    std::uint32_t MediaIp2 = 0;
    std::uint16_t MediaPort = 0;

    static std::optional<TMicTaken> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TMicTaken&, const TMicTaken&) = default;
};

// CMD_MIC_RELEASED: a user left a microphone.
struct TMicReleased {
    static constexpr std::uint32_t Cmd = CMD_MIC_RELEASED;
    static constexpr std::size_t Size = 96;

    std::int32_t ActorId = 0;  // -2 and -3: the system
    std::string ActorNick;
    std::int32_t UserId = 0;
    std::string Nickname;
    std::uint16_t MicIndex = 0;
    std::int16_t Reason = 0;

    static std::optional<TMicReleased> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TMicReleased&, const TMicReleased&) = default;
};

// CMD_TAKE_MIC_ANS and CMD_INVITE_TO_MIC_ANS: a refusal code.
template <std::uint32_t Id>
struct TMicRefusalMessage {
    static constexpr std::uint32_t Cmd = Id;
    static constexpr std::size_t Size = 28;

    std::uint32_t Code = 0;

    static std::optional<TMicRefusalMessage> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TMicRefusalMessage&, const TMicRefusalMessage&) = default;
};
using TTakeMicAns = TMicRefusalMessage<CMD_TAKE_MIC_ANS>;
using TInviteToMicAns = TMicRefusalMessage<CMD_INVITE_TO_MIC_ANS>;

// CMD_RELEASE_MIC_ANS: accepted and ignored.
using TReleaseMicAns = TBodilessMessage<CMD_RELEASE_MIC_ANS, 20>;

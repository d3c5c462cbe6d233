#pragma once
// Managers, punishments, chat bans and seals, both ways.

#include <cstdint>
#include <optional>
#include <string>

#include "Common/Messages/MessageCodec.h"

// CMD_PUNISH.
struct TPunish {
    static constexpr std::uint32_t Cmd = CMD_PUNISH;
    static constexpr std::size_t Size = 33;

    TStandardPrefix Prefix;
    std::uint8_t Kind = 0;  // 1 kick, 2 kick and blacklist, 3 kick and ban the address, 4 blacklist
    std::int32_t UserId = 0;

    static std::optional<TPunish> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TPunish&, const TPunish&) = default;
};

// CMD_PUNISH_ANS: a forced exit and a refusal.
struct TPunishAns {
    static constexpr std::uint32_t Cmd = CMD_PUNISH_ANS;
    static constexpr std::size_t Size = 29;

    std::uint32_t Refusal = 0;
    std::uint8_t ForcedExit = 0;

    static std::optional<TPunishAns> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TPunishAns&, const TPunishAns&) = default;
};

// CMD_USER_PUNISHED: a user was kicked or blacklisted.
struct TUserPunished {
    static constexpr std::uint32_t Cmd = CMD_USER_PUNISHED;
    static constexpr std::size_t Size = 95;

    std::int32_t ActorId = 0;
    std::string ActorNick;
    std::uint8_t Kind = 0;
    std::int32_t UserId = 0;
    std::string Nickname;

    static std::optional<TUserPunished> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TUserPunished&, const TUserPunished&) = default;
};

// CMD_ADD_TEMP_MANAGER and CMD_REMOVE_TEMP_MANAGER.
template <std::uint32_t Id>
struct TTempManagerRequest {
    static constexpr std::uint32_t Cmd = Id;
    static constexpr std::size_t Size = 32;

    TStandardPrefix Prefix;
    std::int32_t UserId = 0;

    static std::optional<TTempManagerRequest> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TTempManagerRequest&, const TTempManagerRequest&) = default;
};
using TAddTempManager = TTempManagerRequest<CMD_ADD_TEMP_MANAGER>;
using TRemoveTempManager = TTempManagerRequest<CMD_REMOVE_TEMP_MANAGER>;

// CMD_ADD_ROOM_MANAGER.
struct TAddRoomManager {
    static constexpr std::uint32_t Cmd = CMD_ADD_ROOM_MANAGER;
    static constexpr std::size_t Size = 34;

    TStandardPrefix Prefix;
    std::int32_t UserId = 0;

    static std::optional<TAddRoomManager> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TAddRoomManager&, const TAddRoomManager&) = default;
};

// CMD_TEMP_MANAGER_ADDED, CMD_TEMP_MANAGER_REMOVED and CMD_ROOM_MANAGER_ADDED:
// one layout, the last one's user fields `Shift` bytes further on.
template <std::uint32_t Id, std::size_t Shift>
struct TManagerChangeMessage {
    static constexpr std::uint32_t Cmd = Id;
    static constexpr std::size_t Size = 94 + Shift;

    std::int32_t ActorId = 0;
    std::string ActorNick;
    std::int32_t UserId = 0;
    std::string Nickname;
    std::uint16_t Role = 0;  // the user's new role

    static std::optional<TManagerChangeMessage> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TManagerChangeMessage&, const TManagerChangeMessage&) = default;
};
using TTempManagerAdded = TManagerChangeMessage<CMD_TEMP_MANAGER_ADDED, 0>;
using TTempManagerRemoved = TManagerChangeMessage<CMD_TEMP_MANAGER_REMOVED, 0>;
using TRoomManagerAdded = TManagerChangeMessage<CMD_ROOM_MANAGER_ADDED, 2>;

// CMD_BAN_CHAT. No session in the header; the session follows the sender.
struct TBanChat {
    static constexpr std::uint32_t Cmd = CMD_BAN_CHAT;
    static constexpr std::size_t Size = 41;

    std::int32_t SenderId = 0;
    std::uint32_t Session = 0;
    std::int32_t UserId = 0;
    std::int32_t Kind = 0;
    std::int32_t DurationMs = 0;
    std::uint8_t On = 0;

    static std::optional<TBanChat> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TBanChat&, const TBanChat&) = default;
};

// CMD_CHAT_BAN_MSG: a chat ban set or lifted.
struct TChatBanMsg {
    static constexpr std::uint32_t Cmd = CMD_CHAT_BAN_MSG;
    static constexpr std::size_t Size = 101;

    std::int32_t ActorId = 0;
    std::string ActorNick;
    std::int32_t UserId = 0;
    std::string Nickname;
    std::int32_t BanKind = 0;
    std::uint8_t Banned = 0;

    static std::optional<TChatBanMsg> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TChatBanMsg&, const TChatBanMsg&) = default;
};

// CMD_SEAL_USER and CMD_CLEAR_SEAL: applying carries the seal's id after the
// target's nickname, clearing does not. No session in the header.
template <std::uint32_t Id, bool WithSeal>
struct TSealRequestMessage {
    static constexpr std::uint32_t Cmd = Id;
    static constexpr std::size_t Size = WithSeal ? 106 : 104;

    std::int32_t SenderId = 0;
    std::string OwnNick;
    std::uint32_t RoomId = 0;
    std::uint32_t Session = 0;
    std::int32_t UserId = 0;
    std::string TargetNick;
    std::int32_t SealId = 0;  // clearing: not sent

    static std::optional<TSealRequestMessage> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TSealRequestMessage&, const TSealRequestMessage&) = default;
};
using TSealUser = TSealRequestMessage<CMD_SEAL_USER, true>;
using TClearSeal = TSealRequestMessage<CMD_CLEAR_SEAL, false>;

// CMD_SEAL_APPLIED and CMD_SEAL_CLEARED; an actor id of -1 is the system (the
// seal expired).
template <std::uint32_t Id>
struct TSealChangeMessage {
    static constexpr std::uint32_t Cmd = Id;
    static constexpr std::size_t Size = 102;

    std::int32_t ActorId = 0;
    std::string ActorNick;
    std::int32_t UserId = 0;
    std::string Nickname;
    std::int32_t SealId = 0;

    static std::optional<TSealChangeMessage> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TSealChangeMessage&, const TSealChangeMessage&) = default;
};
using TSealApplied = TSealChangeMessage<CMD_SEAL_APPLIED>;
using TSealCleared = TSealChangeMessage<CMD_SEAL_CLEARED>;

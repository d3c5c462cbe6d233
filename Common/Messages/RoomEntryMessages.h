#pragma once
// Entering and staying in a room: the room login and its answer, the entry
// confirmation, the keepalive, leaving, the session values with the history
// shown on entry, the user list and its changes, and the room's notices.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Messages/MessageCodec.h"
#include "Common/Records/CastleRecord.h"
#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomUserInfo.h"
#include "Platform/Base/PacketFramer.h"

// CMD_KEEPALIVE: the standard prefix alone.
struct TKeepalive {
    static constexpr std::uint32_t Cmd = CMD_KEEPALIVE;
    static constexpr std::size_t Size = 28;

    TStandardPrefix Prefix;

    static std::optional<TKeepalive> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TKeepalive&, const TKeepalive&) = default;
};

using TKeepaliveAns = TBodilessMessage<CMD_KEEPALIVE_ANS, 8>;

// CMD_ROOM_LOGIN: no session.
struct TRoomLogin {
    static constexpr std::uint32_t Cmd = CMD_ROOM_LOGIN;
    static constexpr std::size_t Size = 125;

    std::int32_t UserId = 0;
    std::string PasswordDigest;
    std::string MacAddress;
    std::int32_t RoomId = 0;
    std::string RoomPassword;
    std::uint8_t VideoDeviceFlag = 0;
    std::uint8_t Hidden = 0;

    static std::optional<TRoomLogin> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TRoomLogin&, const TRoomLogin&) = default;
};

// CMD_ROOM_LOGIN_ANS: a refusal carries its text and nothing else is read;
// an acceptance carries the room and the user as the server sees them.
struct TRoomLoginAns {
    static constexpr std::uint32_t Cmd = CMD_ROOM_LOGIN_ANS;
    static constexpr std::size_t Size = 435;
    static constexpr std::size_t ErrorCapacity = 100;

    std::uint32_t Session = 0;
    std::string Error;  // empty: accepted
    TRoomInfo RoomInfo;
    TMyselfInfo Myself;

    static std::optional<TRoomLoginAns> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TRoomLoginAns&, const TRoomLoginAns&) = default;
};

// CMD_ENTER_ROOM: the entry confirmation after the login.
struct TEnterRoom {
    static constexpr std::uint32_t Cmd = CMD_ENTER_ROOM;
    static constexpr std::size_t Size = 62;

    TStandardPrefix Prefix;
    std::string EnterKey;

    static std::optional<TEnterRoom> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TEnterRoom&, const TEnterRoom&) = default;
};

// CMD_LEAVE_ROOM.
struct TLeaveRoom {
    static constexpr std::uint32_t Cmd = CMD_LEAVE_ROOM;
    static constexpr std::size_t Size = 32;

    TStandardPrefix Prefix;
    std::uint32_t RoomId = 0;

    static std::optional<TLeaveRoom> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TLeaveRoom&, const TLeaveRoom&) = default;
};

// CMD_SESSION_INFO: the session values in the header and the own role; the
// latest gift, the castle and the latest cheque only when History is above 0.
struct TSessionInfo {
    static constexpr std::uint32_t Cmd = CMD_SESSION_INFO;
    static constexpr std::size_t Size = 363;

    THeaderSession Session;
    std::uint16_t Role = 0;
    std::int32_t History = 0;  // above 0: the records below are there
    TGiftShowRecord Gift;
    TCastleRecord Castle;
    TChequeRecord Cheque;

    static std::optional<TSessionInfo> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TSessionInfo&, const TSessionInfo&) = default;
};

// CMD_USER_ENTER.
struct TUserEnter {
    static constexpr std::uint32_t Cmd = CMD_USER_ENTER;
    static constexpr std::size_t Size = 28 + TRoomUserInfo::Size;

    TRoomUserInfo User;

    static std::optional<TUserEnter> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TUserEnter&, const TUserEnter&) = default;
};

// CMD_USER_LIST: a count and that many users. A count of 0 or below is an
// empty list; a count the packet cannot hold does not decode. A room of more
// users than one packet holds is listed in several packets, each read alone.
struct TUserList {
    static constexpr std::uint32_t Cmd = CMD_USER_LIST;
    static constexpr std::size_t Size = 32;  // without the users
    // The most users a packet of the socket library's framing holds.
    static constexpr std::size_t MaxUsers =
        (corvane::PacketFramer::MaxPacketSize - Size) / TRoomUserInfo::Size;

    std::int32_t Count = 0;  // as sent
    std::vector<TRoomUserInfo> Users;

    static std::optional<TUserList> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TUserList&, const TUserList&) = default;
};

// CMD_USER_LEAVE.
struct TUserLeave {
    static constexpr std::uint32_t Cmd = CMD_USER_LEAVE;
    static constexpr std::size_t Size = 62;

    std::uint32_t UserId = 0;
    std::string Nickname;

    static std::optional<TUserLeave> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TUserLeave&, const TUserLeave&) = default;
};

// CMD_ROOM_NOTICE_MSG: one of the room's four notices.
struct TRoomNoticeMsg {
    static constexpr std::uint32_t Cmd = CMD_ROOM_NOTICE_MSG;
    static constexpr std::size_t Size = 34;  // without the text

    std::uint16_t Index = 0;
    std::string Text;

    static std::optional<TRoomNoticeMsg> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TRoomNoticeMsg&, const TRoomNoticeMsg&) = default;
};

// CMD_USER_RENAMED: a new nickname and face.
struct TUserRenamed {
    static constexpr std::uint32_t Cmd = CMD_USER_RENAMED;
    static constexpr std::size_t Size = 58;

    std::uint32_t UserId = 0;
    std::string Nickname;
    std::uint16_t FaceIndex = 0;

    static std::optional<TUserRenamed> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TUserRenamed&, const TUserRenamed&) = default;
};

// CMD_RESERVED_2073: accepted and ignored.
using TReserved2073 = TBodilessMessage<CMD_RESERVED_2073, 20>;

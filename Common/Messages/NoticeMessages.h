#pragma once
// Notices and horns, the room's settings, the own information, favourites,
// look-ups of a user and the castle.

#include <cstdint>
#include <optional>
#include <string>

#include "Common/Messages/MessageCodec.h"
#include "Common/Records/CastleRecord.h"
#include "Common/Records/RoomInfo.h"

// Capacity of the short-string texts of horns and system notices.
constexpr std::size_t BroadcastTextCapacity = 250;

// CMD_TEMP_NOTICE.
struct TTempNotice {
    static constexpr std::uint32_t Cmd = CMD_TEMP_NOTICE;
    static constexpr std::size_t Size = 68;  // without the text

    TStandardPrefix Prefix;
    std::string OwnNick;
    std::string Text;

    static std::optional<TTempNotice> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TTempNotice&, const TTempNotice&) = default;
};

// CMD_TEMP_NOTICE_MSG: a temporary notice and its author.
struct TTempNoticeMsg {
    static constexpr std::uint32_t Cmd = CMD_TEMP_NOTICE_MSG;
    static constexpr std::size_t Size = 64;  // without the text

    std::uint32_t AuthorId = 0;
    std::string Author;
    std::string Text;

    static std::optional<TTempNoticeMsg> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TTempNoticeMsg&, const TTempNoticeMsg&) = default;
};

// CMD_SYSTEM_NOTICE: the session values in the header, the session after the room.
struct TSystemNotice {
    static constexpr std::uint32_t Cmd = CMD_SYSTEM_NOTICE;
    static constexpr std::size_t Size = 283;

    THeaderSession HeaderSession;
    std::int32_t SenderId = 0;
    std::uint32_t RoomId = 0;
    std::uint32_t Session = 0;
    std::string Text;

    static std::optional<TSystemNotice> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TSystemNotice&, const TSystemNotice&) = default;
};

// CMD_SYSTEM_NOTICE_MSG: the text is a short string that ends the packet.
struct TSystemNoticeMsg {
    static constexpr std::uint32_t Cmd = CMD_SYSTEM_NOTICE_MSG;
    static constexpr std::size_t Size = 29;  // up to the text's length byte

    std::string Text;

    static std::optional<TSystemNoticeMsg> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TSystemNoticeMsg&, const TSystemNoticeMsg&) = default;
};

// CMD_SYSTEM_NOTICE_EX: a zero-terminated text of up to 512 bytes for the horn
// view. A packet cut short holds what text it holds.
struct TSystemNoticeEx {
    static constexpr std::uint32_t Cmd = CMD_SYSTEM_NOTICE_EX;
    static constexpr std::size_t Size = 532;
    static constexpr std::size_t TextBytes = 512;

    std::string Text;

    static std::optional<TSystemNoticeEx> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TSystemNoticeEx&, const TSystemNoticeEx&) = default;
};

// CMD_HORN: the session values in the header, the session after the room.
struct THorn {
    static constexpr std::uint32_t Cmd = CMD_HORN;
    static constexpr std::size_t Size = 327;

    THeaderSession HeaderSession;
    std::int32_t SenderId = 0;
    std::uint32_t RoomId = 0;
    std::uint32_t Session = 0;
    std::uint16_t Kind = 0;  // 0 room horn, 1 world horn
    std::string OwnNick;
    std::string Text;

    static std::optional<THorn> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const THorn&, const THorn&) = default;
};

// CMD_HORN_MSG: a horn line; its text is a short string that ends the packet.
struct THornMsg {
    static constexpr std::uint32_t Cmd = CMD_HORN_MSG;
    static constexpr std::size_t Size = 73;  // up to the text's length byte

    std::int32_t UserId = 0;  // 0 or below: a system horn
    std::uint32_t RoomId = 0;
    std::string Nickname;
    std::uint16_t Role = 0;
    std::uint16_t Level = 0;
    std::int32_t SealId = -1;
    std::uint16_t Platform = 0;
    std::uint16_t Kind = 0;
    std::string Text;

    static std::optional<THornMsg> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const THornMsg&, const THornMsg&) = default;
};

// CMD_ROOM_BROADCAST: about another room; the client shows nothing.
struct TRoomBroadcast {
    static constexpr std::uint32_t Cmd = CMD_ROOM_BROADCAST;
    static constexpr std::size_t Size = 24;

    std::uint32_t RoomId = 0;

    static std::optional<TRoomBroadcast> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TRoomBroadcast&, const TRoomBroadcast&) = default;
};

// CMD_MODIFY_INFO.
struct TModifyInfo {
    static constexpr std::uint32_t Cmd = CMD_MODIFY_INFO;
    static constexpr std::size_t Size = 130;

    TStandardPrefix Prefix;
    std::string PasswordDigest;
    std::string Nickname;
    std::string NewPasswordDigest;  // empty: unchanged
    std::uint16_t FaceIndex = 0;

    static std::optional<TModifyInfo> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TModifyInfo&, const TModifyInfo&) = default;
};

// CMD_MODIFY_INFO_ANS: empty on success, else the reason; a short string that
// ends the packet.
struct TModifyInfoAns {
    static constexpr std::uint32_t Cmd = CMD_MODIFY_INFO_ANS;
    static constexpr std::size_t Size = 25;  // up to the text's length byte
    static constexpr std::size_t TextCapacity = 100;

    std::string Text;

    static std::optional<TModifyInfoAns> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TModifyInfoAns&, const TModifyInfoAns&) = default;
};

// CMD_ADD_FAVORITE. No session.
struct TAddFavorite {
    static constexpr std::uint32_t Cmd = CMD_ADD_FAVORITE;
    static constexpr std::size_t Size = 28;

    std::int32_t SenderId = 0;
    std::uint32_t RoomId = 0;

    static std::optional<TAddFavorite> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TAddFavorite&, const TAddFavorite&) = default;
};

// CMD_ADD_FAVORITE_ANS.
struct TAddFavoriteAns {
    static constexpr std::uint32_t Cmd = CMD_ADD_FAVORITE_ANS;
    static constexpr std::size_t Size = 24;

    std::int32_t UserId = 0;

    static std::optional<TAddFavoriteAns> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TAddFavoriteAns&, const TAddFavoriteAns&) = default;
};

// CMD_NO_RIGHT: the marker and the command id alone.
using TNoRight = TBodilessMessage<CMD_NO_RIGHT, 8>;

// CMD_SAVE_ROOM_INFO: the room's settings, sent back whole.
struct TSaveRoomInfo {
    static constexpr std::uint32_t Cmd = CMD_SAVE_ROOM_INFO;
    static constexpr std::size_t Size = 28 + TRoomInfo::Size;

    TStandardPrefix Prefix;
    TRoomInfo RoomInfo;

    static std::optional<TSaveRoomInfo> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TSaveRoomInfo&, const TSaveRoomInfo&) = default;
};

// CMD_SAVE_ROOM_NOTICE: one of the four notices.
struct TSaveRoomNotice {
    static constexpr std::uint32_t Cmd = CMD_SAVE_ROOM_NOTICE;
    static constexpr std::size_t Size = 38;  // without the text

    TStandardPrefix Prefix;
    std::uint16_t Index = 0;
    std::string Text;

    static std::optional<TSaveRoomNotice> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TSaveRoomNotice&, const TSaveRoomNotice&) = default;
};

// CMD_ROOM_INFO_CHANGED: the room's new settings.
struct TRoomInfoChanged {
    static constexpr std::uint32_t Cmd = CMD_ROOM_INFO_CHANGED;
    static constexpr std::size_t Size = 20 + TRoomInfo::Size;

    TRoomInfo RoomInfo;

    static std::optional<TRoomInfoChanged> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TRoomInfoChanged&, const TRoomInfoChanged&) = default;
};

// CMD_QUERY_USER_INFO. No session in the header.
struct TQueryUserInfo {
    static constexpr std::uint32_t Cmd = CMD_QUERY_USER_INFO;
    static constexpr std::size_t Size = 36;

    std::uint32_t RoomId = 0;
    std::int32_t SenderId = 0;
    std::uint32_t Session = 0;
    std::int32_t UserId = 0;

    static std::optional<TQueryUserInfo> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TQueryUserInfo&, const TQueryUserInfo&) = default;
};

// CMD_QUERY_USER_INFO_ANS.
struct TQueryUserInfoAns {
    static constexpr std::uint32_t Cmd = CMD_QUERY_USER_INFO_ANS;
    static constexpr std::size_t Size = 40;

    std::uint32_t Code = 0;
    std::int32_t UserId = 0;
    std::int32_t GiftScore = 0;
    std::int32_t Gold = 0;
    std::uint32_t Address = 0;  // network byte order

    static std::optional<TQueryUserInfoAns> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TQueryUserInfoAns&, const TQueryUserInfoAns&) = default;
};

// CMD_QUERY_USER_IP. No session in the header.
struct TQueryUserIp {
    static constexpr std::uint32_t Cmd = CMD_QUERY_USER_IP;
    static constexpr std::size_t Size = 32;

    std::uint32_t Session = 0;
    std::int32_t SenderId = 0;
    std::int32_t UserId = 0;

    static std::optional<TQueryUserIp> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TQueryUserIp&, const TQueryUserIp&) = default;
};

// CMD_QUERY_USER_IP_ANS: the location is a short string that ends the packet.
struct TQueryUserIpAns {
    static constexpr std::uint32_t Cmd = CMD_QUERY_USER_IP_ANS;
    static constexpr std::size_t Size = 37;  // up to the location's length byte
    static constexpr std::size_t LocationCapacity = 100;

    std::uint32_t Code = 0;
    std::int32_t RequesterId = 0;
    std::int32_t UserId = 0;
    std::uint32_t Address = 0;  // network byte order
    std::string Location;

    static std::optional<TQueryUserIpAns> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TQueryUserIpAns&, const TQueryUserIpAns&) = default;
};

// CMD_CASTLE_CHANGED; NoRoles set: the castle roles are only reset.
struct TCastleChanged {
    static constexpr std::uint32_t Cmd = CMD_CASTLE_CHANGED;
    static constexpr std::size_t Size = 30 + TCastleRecord::Size;

    std::uint8_t NoRoles = 0;
    TCastleRecord Castle;

    static std::optional<TCastleChanged> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TCastleChanged&, const TCastleChanged&) = default;
};

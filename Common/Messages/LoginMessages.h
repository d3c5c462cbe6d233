#pragma once
// The login server's protocol: the version check, the login and the personal
// bank. Same marker and number space as the room protocol; the version
// request is shorter than a room header.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Common/Messages/MessageCodec.h"

// CMD_VERSION_REQ: 18 bytes, the marker and the id without the rest of a header.
struct TVersionReq {
    static constexpr std::uint32_t Cmd = CMD_VERSION_REQ;
    static constexpr std::size_t Size = 18;

    std::uint32_t ServerIp = 0;  // the login server just connected, network byte order
    std::uint16_t Port = 0;
    std::uint32_t Account = 0;  // the account as a number, 0 when it is none

    static std::optional<TVersionReq> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TVersionReq&, const TVersionReq&) = default;
};

// CMD_VERSION_ANS.
struct TVersionAns {
    static constexpr std::uint32_t Cmd = CMD_VERSION_ANS;
    static constexpr std::size_t Size = 30;

    std::uint32_t ServerValue = 0;      // kept until the login answer, read by nothing
    std::uint32_t RequiredVersion = 0;  // a shl 24 or b shl 16 or c shl 8 or d

    static std::optional<TVersionAns> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TVersionAns&, const TVersionAns&) = default;
};

// CMD_LOGIN_REQ: by number (ByName 0, Account) or by name (ByName 1, AccountName).
struct TLoginReq {
    static constexpr std::uint32_t Cmd = CMD_LOGIN_REQ;
    static constexpr std::size_t Size = 153;

    std::uint16_t ByName = 0;
    std::uint32_t Account = 0;
    std::string AccountName;
    std::uint32_t Tick = 0;  // the sender's millisecond tick
    std::string PasswordDigest;
    std::string Password;
    std::string MacAddress;

    static std::optional<TLoginReq> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TLoginReq&, const TLoginReq&) = default;
};

// CMD_LOGIN_ANS: a refusal is its error text alone; an acceptance carries the
// account and the room servers ("host,line code" each, empty when unused).
struct TLoginAns {
    static constexpr std::uint32_t Cmd = CMD_LOGIN_ANS;
    static constexpr std::size_t Size = 648;
    static constexpr std::size_t ErrorCapacity = 151;  // the text ends before the account
    static constexpr std::size_t RoomServerCount = 20;

    std::uint32_t UserId = 0;
    std::string Error;  // empty: accepted
    std::string Nickname;
    std::int16_t FaceIndex = 0;
    std::int32_t Score = 0;
    std::int32_t Gold = 0;
    std::uint16_t Role = 0;
    std::uint16_t Level = 0;
    std::uint16_t StarTitle = 0;
    std::uint16_t LineCode = 0;
    std::array<std::string, RoomServerCount> RoomServers;

    static std::optional<TLoginAns> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TLoginAns&, const TLoginAns&) = default;
};

// CMD_BANK_REQ.
struct TBankReq {
    static constexpr std::uint32_t Cmd = CMD_BANK_REQ;
    static constexpr std::size_t Size = 64;

    enum TOperation : std::uint16_t { Deposit = 0, Withdraw = 1, Query = 2 };

    std::uint32_t UserId = 0;
    std::string PasswordDigest;
    std::uint16_t Operation = Query;
    std::int32_t Amount = 0;

    static std::optional<TBankReq> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TBankReq&, const TBankReq&) = default;
};

// CMD_BANK_ANS: an error text (empty on success) and the two amounts.
struct TBankAns {
    static constexpr std::uint32_t Cmd = CMD_BANK_ANS;
    static constexpr std::size_t Size = 133;
    static constexpr std::size_t ErrorCapacity = 100;

    std::string Error;
    std::int32_t Carried = 0;
    std::int32_t Bank = 0;

    static std::optional<TBankAns> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TBankAns&, const TBankAns&) = default;
};

#pragma once
// Chat lines, window shakes and dice, both ways.

#include <cstdint>
#include <optional>
#include <string>

#include "Common/Messages/MessageCodec.h"

// CMD_CHAT: a chat line to everyone (ToUserId 0) or to one user.
struct TChat {
    static constexpr std::uint32_t Cmd = CMD_CHAT;
    static constexpr std::size_t Size = 70;  // without the text

    TStandardPrefix Prefix;
    std::int32_t ToUserId = 0;
    std::string ToNickname;
    std::uint8_t Stealthily = 0;
    std::uint8_t AutoReply = 0;
    std::string Html;

    static std::optional<TChat> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TChat&, const TChat&) = default;
};

// CMD_CHAT_MSG: a chat line from someone.
struct TChatMsg {
    static constexpr std::uint32_t Cmd = CMD_CHAT_MSG;
    static constexpr std::size_t Size = 98;  // without the text

    std::uint32_t SenderId = 0;
    std::string SenderNick;
    std::uint32_t ReceiverId = 0;  // 0: everyone
    std::string ReceiverNick;
    std::uint8_t Stealthily = 0;
    std::uint8_t AutoReply = 0;
    std::string Text;

    static std::optional<TChatMsg> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TChatMsg&, const TChatMsg&) = default;
};

// CMD_SHAKE_WINDOW as the client sends it. No session.
struct TShakeWindow {
    static constexpr std::uint32_t Cmd = CMD_SHAKE_WINDOW;
    static constexpr std::size_t Size = 92;

    std::int32_t SenderId = 0;
    std::string OwnNick;
    std::int32_t UserId = 0;

    static std::optional<TShakeWindow> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TShakeWindow&, const TShakeWindow&) = default;
};

// CMD_SHAKE_WINDOW as the receiver gets it.
struct TShakeWindowIn {
    static constexpr std::uint32_t Cmd = CMD_SHAKE_WINDOW;
    static constexpr std::size_t Size = 56;

    std::int32_t SenderId = 0;
    std::string Nickname;

    static std::optional<TShakeWindowIn> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TShakeWindowIn&, const TShakeWindowIn&) = default;
};

// CMD_DICE. No session.
struct TDice {
    static constexpr std::uint32_t Cmd = CMD_DICE;
    static constexpr std::size_t Size = 26;

    std::int32_t SenderId = 0;
    std::uint16_t Value = 0;

    static std::optional<TDice> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TDice&, const TDice&) = default;
};

// CMD_DICE_ANS: the player's new balances, or why he could not play.
struct TDiceAns {
    static constexpr std::uint32_t Cmd = CMD_DICE_ANS;
    static constexpr std::size_t Size = 68;

    std::uint32_t UserId = 0;
    std::int32_t Score = 0;
    std::int32_t Gold = 0;
    std::uint16_t Code = 0;

    static std::optional<TDiceAns> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TDiceAns&, const TDiceAns&) = default;
};

// CMD_DICE_MSG: the value a user threw.
struct TDiceMsg {
    static constexpr std::uint32_t Cmd = CMD_DICE_MSG;
    static constexpr std::size_t Size = 60;

    std::uint32_t UserId = 0;
    std::string Nickname;
    std::int16_t Value = 0;

    static std::optional<TDiceMsg> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TDiceMsg&, const TDiceMsg&) = default;
};

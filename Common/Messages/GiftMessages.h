#pragma once
// Gifts, cheques, lucky gifts, the score exchange and the answers to paid
// requests, which carry the payer's new balance.

#include <cstdint>
#include <optional>
#include <string>

#include "Common/Messages/MessageCodec.h"
#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"

// CMD_GIFT: the text is followed by 23 zero bytes.
struct TGift {
    static constexpr std::uint32_t Cmd = CMD_GIFT;
    static constexpr std::size_t Size = 70;  // without the text

    TStandardPrefix Prefix;
    std::int32_t ReceiverId = 0;
    std::int32_t GiftId = 0;
    std::int32_t Count = 0;
    std::uint8_t WorldFlag = 0;
    std::string Text;

    static std::optional<TGift> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TGift&, const TGift&) = default;
};

// CMD_GIVE_CHEQUE. No session in the header; the session follows the sender.
struct TGiveCheque {
    static constexpr std::uint32_t Cmd = CMD_GIVE_CHEQUE;
    static constexpr std::size_t Size = 104;

    std::int32_t SenderId = 0;
    std::uint32_t Session = 0;
    std::uint32_t RoomId = 0;
    std::uint16_t PictureId = 0;
    std::uint16_t Amount = 0;  // units of 10,000 coins
    std::string OwnNick;
    std::int32_t ReceiverId = 0;
    std::string ReceiverNick;

    static std::optional<TGiveCheque> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TGiveCheque&, const TGiveCheque&) = default;
};

// CMD_EXCHANGE_SCORE: points to change into coins.
struct TExchangeScore {
    static constexpr std::uint32_t Cmd = CMD_EXCHANGE_SCORE;
    static constexpr std::size_t Size = 66;

    TStandardPrefix Prefix;
    std::int32_t Amount = 0;

    static std::optional<TExchangeScore> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TExchangeScore&, const TExchangeScore&) = default;
};

// CMD_GIFT_ANS: a refusal code; the count actually given only with code 6.
struct TGiftAns {
    static constexpr std::uint32_t Cmd = CMD_GIFT_ANS;
    static constexpr std::size_t Size = 72;
    static constexpr std::int32_t CodePartly = 6;

    std::int32_t Code = 0;
    std::uint32_t Given = 0;

    static std::optional<TGiftAns> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TGiftAns&, const TGiftAns&) = default;
};

// CMD_GIFT_GIVEN: a gift for everyone's display queue, with the new balances.
struct TGiftGiven {
    static constexpr std::uint32_t Cmd = CMD_GIFT_GIVEN;
    static constexpr std::size_t Size = 143;

    std::uint32_t SenderId = 0;
    std::uint32_t ReceiverId = 0;
    std::uint32_t GiftId = 0;
    std::string GiftName;
    std::uint32_t Carried = 0;  // travels with the gift; not used
    std::uint32_t Count = 0;
    std::uint32_t ReceiverTotal = 0;
    std::int16_t GiftKind = 0;
    std::int32_t SenderGold = 0;
    std::int32_t ReceiverGold = 0;
    std::int32_t ReceiverScore = 0;

    static std::optional<TGiftGiven> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TGiftGiven&, const TGiftGiven&) = default;
};

// CMD_GIFT_RECORD: a gift as its giver and its receiver see it.
struct TGiftRecord {
    static constexpr std::uint32_t Cmd = CMD_GIFT_RECORD;
    static constexpr std::size_t Size = 147;

    std::uint32_t Result = 0;  // 0: valid
    std::uint32_t SenderId = 0;
    std::string SenderNick;
    std::uint32_t ReceiverId = 0;
    std::string ReceiverNick;
    std::int32_t SenderGold = 0;
    std::int32_t ReceiverGold = 0;
    std::int32_t ReceiverScore = 0;
    std::uint32_t Value = 0;
    std::uint32_t Count = 0;
    std::string GiftName;
    std::uint32_t GiftId = 0;
    std::int16_t GiftKind = 0;
    std::uint32_t Received = 0;

    static std::optional<TGiftRecord> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TGiftRecord&, const TGiftRecord&) = default;
};

// CMD_GIFT_BROADCAST: a gift for the room's marquee.
struct TGiftBroadcast {
    static constexpr std::uint32_t Cmd = CMD_GIFT_BROADCAST;
    static constexpr std::size_t Size = 30 + TGiftShowRecord::Size;

    TGiftShowRecord Gift;

    static std::optional<TGiftBroadcast> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TGiftBroadcast&, const TGiftBroadcast&) = default;
};

// CMD_WORLD_GIFT_MSG: a world gift for the horn view.
struct TWorldGiftMsg {
    static constexpr std::uint32_t Cmd = CMD_WORLD_GIFT_MSG;
    static constexpr std::size_t Size = 129;

    std::uint32_t SenderId = 0;
    std::uint32_t ReceiverId = 0;
    std::string SenderNick;
    std::string ReceiverNick;
    std::uint32_t GiftId = 0;
    std::string GiftName;
    std::uint32_t Count = 0;
    std::uint32_t RoomId = 0;

    static std::optional<TWorldGiftMsg> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TWorldGiftMsg&, const TWorldGiftMsg&) = default;
};

// CMD_LUCKY_GIFT (for the winner's room) and CMD_LUCKY_GIFT_MSG (for the
// horn view, which also shows the room).
template <std::uint32_t Id>
struct TLuckyGiftMessage {
    static constexpr std::uint32_t Cmd = Id;
    static constexpr std::size_t Size = 89;

    std::uint32_t UserId = 0;
    std::string Nickname;
    std::uint32_t RoomId = 0;
    std::string GiftName;
    std::uint16_t Multiple = 0;
    std::uint32_t Bonus = 0;

    static std::optional<TLuckyGiftMessage> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TLuckyGiftMessage&, const TLuckyGiftMessage&) = default;
};
using TLuckyGift = TLuckyGiftMessage<CMD_LUCKY_GIFT>;
using TLuckyGiftMsg = TLuckyGiftMessage<CMD_LUCKY_GIFT_MSG>;

// CMD_CHEQUE_MSG: a cheque given.
struct TChequeMsg {
    static constexpr std::uint32_t Cmd = CMD_CHEQUE_MSG;
    static constexpr std::size_t Size = 20 + TChequeRecord::Size;

    TChequeRecord Cheque;

    static std::optional<TChequeMsg> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TChequeMsg&, const TChequeMsg&) = default;
};

// CMD_SEAL_USER_ANS and CMD_CLEAR_SEAL_ANS: the code first, then the payer.
template <std::uint32_t Id>
struct TCodeFirstMoneyAnswer {
    static constexpr std::uint32_t Cmd = Id;
    static constexpr std::size_t Size = 36;

    std::uint32_t Code = 0;
    std::uint32_t UserId = 0;
    std::int32_t Gold = 0;

    static std::optional<TCodeFirstMoneyAnswer> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TCodeFirstMoneyAnswer&, const TCodeFirstMoneyAnswer&) = default;
};
using TSealUserAns = TCodeFirstMoneyAnswer<CMD_SEAL_USER_ANS>;
using TClearSealAns = TCodeFirstMoneyAnswer<CMD_CLEAR_SEAL_ANS>;

// CMD_GIVE_CHEQUE_ANS and CMD_HORN_ANS: the payer first, then the code.
template <std::uint32_t Id>
struct TPayerFirstMoneyAnswer {
    static constexpr std::uint32_t Cmd = Id;
    static constexpr std::size_t Size = 36;

    std::uint32_t UserId = 0;
    std::uint32_t Code = 0;
    std::int32_t Gold = 0;

    static std::optional<TPayerFirstMoneyAnswer> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TPayerFirstMoneyAnswer&, const TPayerFirstMoneyAnswer&) = default;
};
using TGiveChequeAns = TPayerFirstMoneyAnswer<CMD_GIVE_CHEQUE_ANS>;
using THornAns = TPayerFirstMoneyAnswer<CMD_HORN_ANS>;

// CMD_EXCHANGE_SCORE_ANS: an error text (empty on success) and the balances.
struct TExchangeScoreAns {
    static constexpr std::uint32_t Cmd = CMD_EXCHANGE_SCORE_ANS;
    static constexpr std::size_t Size = 133;
    static constexpr std::size_t ErrorCapacity = 100;

    std::string Error;
    std::int32_t Gold = 0;
    std::int32_t Score = 0;

    static std::optional<TExchangeScoreAns> Read(TPacketView packet);
    TPacketBytes Write() const;
    friend bool operator==(const TExchangeScoreAns&, const TExchangeScoreAns&) = default;
};

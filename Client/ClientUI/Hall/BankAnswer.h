#pragma once
// The bank's answer as the bank window shows it, read from one packet of a
// login server: a status text, and the two balances when the request was
// done. A packet of another command, or one that does not read, gives
// nothing.

#include <cstdint>
#include <optional>
#include <string>

#include "Common/Messages/LoginMessages.h"

struct TBankAnswer {
    static constexpr const char* DoneText = "您请求的操作已经成功完成！";

    // The server's refusal, or DoneText.
    std::string Status;
    bool Done = false;
    // The balances after the request; 0 unless Done.
    std::int32_t Carried = 0;
    std::int32_t Bank = 0;

    static std::optional<TBankAnswer> Read(std::uint32_t cmd, TPacketView packet);
};

/*
 * Turns one login server packet into a bank status: a non-empty error becomes the status with Done
 * left false, and anything else readable counts as success with both balances.
 */
#include "Client/ClientUI/Hall/BankAnswer.h"

std::optional<TBankAnswer> TBankAnswer::Read(std::uint32_t cmd, TPacketView packet) {
    if (cmd != CMD_BANK_ANS)
        return std::nullopt;
    const std::optional<TBankAns> read = TBankAns::Read(packet);
    if (!read)
        return std::nullopt;
    TBankAnswer answer;
    if (!read->Error.empty()) {
        answer.Status = read->Error;
        return answer;
    }
    answer.Status = DoneText;
    answer.Done = true;
    answer.Carried = read->Carried;
    answer.Bank = read->Bank;
    return answer;
}

// The hall's reading of the bank's answers from any bytes: the first byte
// picks the command, the rest is the packet. Only the bank's command reads;
// balances come with the done text alone; a refusal's text stays inside its
// budget and is never empty.

#include <cstdint>
#include <cstring>
#include <span>

#include "Client/ClientUI/Hall/BankAnswer.h"
#include "FuzzCheck.h"
#include "Platform/Base/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint32_t cmd = data[0] % 2 == 0 ? CMD_BANK_ANS : CMD_LOGIN_ANS;
    const std::optional<TBankAnswer> answer = TBankAnswer::Read(cmd, TPacketView(data + 1, size - 1));
    if (!answer)
        return 0;
    FUZZ_CHECK(cmd == CMD_BANK_ANS);
    FUZZ_CHECK(!answer->Status.empty());
    if (answer->Done) {
        FUZZ_CHECK(answer->Status == TBankAnswer::DoneText);
    } else {
        FUZZ_CHECK(answer->Carried == 0 && answer->Bank == 0);
        FUZZ_CHECK(corvane::Utf8ToGbk(answer->Status).size() <= TBankAns::ErrorCapacity);
    }
    return 0;
}

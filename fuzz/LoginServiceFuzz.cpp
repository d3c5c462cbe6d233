// The login server's answers to any packets: nothing but the three requests
// is answered, every answer reads back with its own codec, and no sequence
// of bank requests leaves an account with less than nothing.
// Input: packets, each preceded by its length in two bytes (little-endian).

#include <cstdint>
#include <memory>
#include <span>

#include "Common/Messages/LoginMessages.h"
#include "FuzzCheck.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/AccountStore/PasswordHash.h"
#include "tools/LoginServer/LoginService.h"

namespace {

TAccountStore& Store() {
    static const std::unique_ptr<TAccountStore> store = TAccountStore::Open(":memory:");
    FUZZ_CHECK(store != nullptr);
    return *store;
}

void CheckAnswer(std::span<const std::uint8_t> packet, const TPacketBytes& answer) {
    const std::uint32_t cmd =
        packet[4] | packet[5] << 8 | packet[6] << 16 | static_cast<std::uint32_t>(packet[7]) << 24;
    if (cmd == CMD_VERSION_REQ) {
        FUZZ_CHECK(TVersionAns::Read(answer).has_value());
    } else if (cmd == CMD_LOGIN_REQ) {
        const auto login = TLoginAns::Read(answer);
        FUZZ_CHECK(login.has_value());
        if (login->Error.empty()) {
            const auto request = TLoginReq::Read(packet);
            const auto account = Store().Find(static_cast<std::int32_t>(login->UserId));
            FUZZ_CHECK(request && account &&
                       TPasswordHash::Matches(account->PasswordHash, request->PasswordDigest));
        }
    } else {
        FUZZ_CHECK(cmd == CMD_BANK_REQ);
        const auto bank = TBankAns::Read(answer);
        FUZZ_CHECK(bank.has_value());
        FUZZ_CHECK(bank->Carried >= 0 && bank->Bank >= 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TLoginService service(Store());
    std::span<const std::uint8_t> rest(data, size);
    while (rest.size() >= 2) {
        const std::size_t length = std::min<std::size_t>(rest[0] | rest[1] << 8, rest.size() - 2);
        const auto packet = rest.subspan(2, length);
        rest = rest.subspan(2 + length);
        if (const auto answer = service.Answer(packet))
            CheckAnswer(packet, *answer);
    }
    for (const TStoredAccount& account : Store().All())
        FUZZ_CHECK(account.Gold >= 0 && account.Bank >= 0);
    return 0;
}

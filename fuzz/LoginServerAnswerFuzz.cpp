// The hall's reading of a login server's answers from any bytes: the first
// byte picks the command, the rest is the packet. At most one answer reads;
// an accepted login's room servers are well formed and its own line comes
// first; texts stay inside their budgets; what reads, written and read
// again, settles after one round.

#include <cstdint>
#include <span>

#include "Client/ClientUI/Hall/LoginServerAnswer.h"
#include "FuzzCheck.h"
#include "Platform/Base/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint32_t commands[] = {CMD_VERSION_ANS, CMD_LOGIN_ANS, CMD_BANK_ANS};
    const std::uint32_t cmd = commands[data[0] % 3];
    const TPacketView packet(data + 1, size - 1);
    const TLoginServerAnswer answer = TLoginServerAnswer::Read(cmd, packet);
    FUZZ_CHECK(!(answer.Version && answer.Login));
    FUZZ_CHECK(!answer.Version || cmd == CMD_VERSION_ANS);
    FUZZ_CHECK(!answer.Login || cmd == CMD_LOGIN_ANS);
    if (!answer.Login) {
        FUZZ_CHECK(answer.RoomServers.empty());
        return 0;
    }
    const TLoginAns& login = *answer.Login;
    // A refusal's text is as long as its length byte says.
    FUZZ_CHECK(corvane::Utf8ToGbk(login.Error).size() <= 255);
    FUZZ_CHECK(answer.RoomServers.size() <= TLoginAns::RoomServerCount);
    FUZZ_CHECK(login.Error.empty() || answer.RoomServers.empty());
    bool ownLine = true;
    for (const TRoomServerEntry& server : answer.RoomServers) {
        FUZZ_CHECK(server.Host.find(',') == std::string::npos);
        FUZZ_CHECK(server.Ip == TLoginServerAnswer::DottedAddress(server.Host));
        // Once past the login's own line, it never comes back.
        if (server.Code != login.LineCode)
            ownLine = false;
        FUZZ_CHECK(ownLine || server.Code != login.LineCode);
    }
    const TPacketBytes once = login.Write();
    const std::optional<TLoginAns> first = TLoginAns::Read(once);
    FUZZ_CHECK(first.has_value());
    const std::optional<TLoginAns> second = TLoginAns::Read(first->Write());
    FUZZ_CHECK(second.has_value() && *second == *first);
    return 0;
}

#pragma once
// What the login server answers, packet in, packet out: the version check,
// the login by account number or by name against the store's password
// digests, and the personal bank. A packet that is short, oversized, not
// marked as ours or of another command gets no answer: the server drops the
// link that sent it.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Common/Messages/MessageCodec.h"
#include "tools/AccountStore/StoredAccount.h"

class TAccountStore;

class TLoginService {
public:
    // "4.0.0.2", the version the program carries.
    static constexpr std::uint32_t ClientVersion = (4u << 24) | 2u;
    // The longest request of the protocol is the login's.
    static constexpr std::size_t MaxRequest = 153;
    static constexpr std::size_t MaxRoomServers = 20;
    static constexpr const char* BadLogin = "帐号或密码错误，请重新输入！";

    explicit TLoginService(TAccountStore& store) : store_(store) {}

    // The version a client must carry (to exercise the update road).
    void SetRequiredVersion(std::uint32_t version) { requiredVersion_ = version; }
    // The room servers of the login answer, "host,line code" each (at most 20).
    void SetRoomServers(std::array<std::string, MaxRoomServers> servers) {
        roomServers_ = std::move(servers);
    }
    void SetLineCode(std::uint16_t line) { lineCode_ = line; }
    // How a login's password is checked: the account when the digest opens
    // it. Null: the store's check.
    using TPasswordCheck = std::function<std::optional<TStoredAccount>(
        std::int32_t userId, const std::string& digest, std::uint32_t address)>;
    void SetPasswordCheck(TPasswordCheck check) { passwordCheck_ = std::move(check); }

    // The answer to one received packet from a client address (network byte
    // order, 0: unknown; failed logins are counted per address); nothing for
    // a packet to refuse.
    std::optional<TPacketBytes> Answer(TPacketView packet, std::uint32_t address = 0);

    // "a.b.c.d" as a version number; nothing when it is not four numbers below 256.
    static std::optional<std::uint32_t> ParseVersion(const std::string& text);

private:
    TPacketBytes Login(TPacketView packet, std::uint32_t address, bool& ok);
    TPacketBytes Bank(TPacketView packet, std::uint32_t address, bool& ok);

    TAccountStore& store_;
    std::uint32_t requiredVersion_ = ClientVersion;
    std::array<std::string, MaxRoomServers> roomServers_;
    std::uint16_t lineCode_ = 1;
    TPasswordCheck passwordCheck_;
};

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
    // How the password of a login or a bank request is checked: the account
    // when the digest opens it. Null: the store's check.
    using TPasswordCheck = std::function<std::optional<TStoredAccount>(
        std::int32_t userId, const std::string& digest, std::uint32_t address)>;
    void SetPasswordCheck(TPasswordCheck check) { passwordCheck_ = std::move(check); }

    // What a link has proven: the account whose password digest it sent,
    // and the slow hash the digest matched. The same digest on the same link
    // is taken again without a new hash while the account keeps that hash.
    struct TLinkProof {
        std::int32_t UserId = 0;
        std::string Digest;
        std::string PasswordHash;
        bool Holds() const { return UserId != 0; }
    };

    // The answer to one received packet from a client address (network byte
    // order, 0: unknown; failed logins are counted per address); nothing for
    // a packet to refuse. `proof`, when given, is the link's: a right
    // password of a login or bank request proves it.
    std::optional<TPacketBytes> Answer(TPacketView packet, std::uint32_t address = 0,
                                       TLinkProof* proof = nullptr);

    // "a.b.c.d" as a version number; nothing when it is not four numbers below 256.
    static std::optional<std::uint32_t> ParseVersion(const std::string& text);

private:
    TPacketBytes Login(TPacketView packet, std::uint32_t address, TLinkProof* proof, bool& ok);
    TPacketBytes Bank(TPacketView packet, std::uint32_t address, TLinkProof* proof, bool& ok);
    // The account when the digest is its password: at once when the link
    // proved that digest for it and the account still has the hash it
    // matched, otherwise by the slow check (which proves it for the link).
    std::optional<TStoredAccount> Checked(std::int32_t userId, const std::string& digest,
                                          std::uint32_t address, TLinkProof* proof);

    TAccountStore& store_;
    std::uint32_t requiredVersion_ = ClientVersion;
    std::array<std::string, MaxRoomServers> roomServers_;
    std::uint16_t lineCode_ = 1;
    TPasswordCheck passwordCheck_;
};

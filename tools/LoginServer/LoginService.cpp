/*
 * Turns one request packet into one answer packet, or into nothing when the packet is to be
 * refused. Answer picks the handler by command, and Login and Bank both go through Checked, the
 * one place where a digest is compared and the link's proof is used or renewed. A handler reports
 * through its ok flag that the packet could be read; a wrong password is an ordinary answer with
 * an error text, not a refusal.
 */
#include "tools/LoginServer/LoginService.h"

#include <charconv>

#include "Common/Messages/LoginMessages.h"
#include "Common/MsgHeader.h"
#include "tools/AccountStore/AccountStore.h"

std::optional<std::uint32_t> TLoginService::ParseVersion(const std::string& text) {
    std::uint32_t version = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            // Parts after the first need a dot before them, so "4.0.0" fails here on the fourth
            // turn.
            if (at == end || *at != '.')
                return std::nullopt;
            ++at;
        }
        unsigned value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        // The unsigned parse takes no sign or leading space, and the limit of 255 keeps a part
        // from spilling into its neighbour's byte.
        if (error != std::errc() || next == at || value > 255)
            return std::nullopt;
        version = (version << 8) | value;
        at = next;
    }
    // Text left after the fourth part, as in "4.0.0.2.1", makes the whole version invalid.
    if (at != end)
        return std::nullopt;
    return version;
}

std::optional<TPacketBytes> TLoginService::Answer(TPacketView packet, std::uint32_t address,
                                                  TLinkProof* proof) {
    const auto cmd = TMsgHeader::PeekMarkedCmd(packet);
    if (!cmd || packet.size() > MaxRequest)
        return std::nullopt;
    // Stays false for an unknown command or a body that does not parse, and both end as a refusal.
    bool ok = false;
    TPacketBytes answer;
    switch (*cmd) {
        case CMD_VERSION_REQ:
            if (TVersionReq::Read(packet)) {
                ok = true;
                answer = TVersionAns{.ServerValue = 0, .RequiredVersion = requiredVersion_}.Write();
            }
            break;
        case CMD_LOGIN_REQ:
            answer = Login(packet, address, proof, ok);
            break;
        case CMD_BANK_REQ:
            answer = Bank(packet, address, proof, ok);
            break;
        default:
            break;
    }
    if (!ok)
        return std::nullopt;
    return answer;
}

std::optional<TStoredAccount> TLoginService::Checked(std::int32_t userId, const std::string& digest,
                                                     std::uint32_t address, TLinkProof* proof) {
    // The shortcut needs the same account and the same digest; user id 0 never passes, since Holds
    // is false for it.
    if (proof != nullptr && proof->Holds() && proof->UserId == userId && proof->Digest == digest) {
        std::optional<TStoredAccount> account = store_.Find(userId);
        // The account is fetched afresh, so once its stored hash has changed the old proof no
        // longer counts and the slow check decides.
        if (account && account->PasswordHash == proof->PasswordHash)
            return account;
    }
    std::optional<TStoredAccount> account =
        passwordCheck_ ? passwordCheck_(userId, digest, address) : store_.Check(userId, digest, address);
    // Only a success writes the proof; a failed check leaves the link's earlier one in place.
    if (account && proof != nullptr)
        *proof = TLinkProof{userId, digest, account->PasswordHash};
    return account;
}

TPacketBytes TLoginService::Login(TPacketView packet, std::uint32_t address, TLinkProof* proof, bool& ok) {
    const auto request = TLoginReq::Read(packet);
    if (!request)
        return {};
    // From here on the client gets an answer, even when the login itself fails.
    ok = true;
    const auto named = request->ByName != 0 ? store_.FindByName(request->AccountName) : std::nullopt;
    // An unknown name counts against no account but the address.
    const std::int32_t id =
        request->ByName != 0 ? (named ? named->UserId : 0) : static_cast<std::int32_t>(request->Account);
    const auto account = Checked(id, request->PasswordDigest, address, proof);
    TLoginAns answer;
    // The same text for an unknown account, a wrong password and one tried
    // too often: the answer does not tell which accounts exist.
    if (!account) {
        answer.Error = BadLogin;
        return answer.Write();
    }
    answer.UserId = static_cast<std::uint32_t>(account->UserId);
    answer.Nickname = account->Nickname;
    answer.FaceIndex = account->FaceIndex;
    answer.Score = account->Score;
    answer.Gold = account->Gold;
    answer.Role = account->Role;
    answer.Level = account->Level;
    answer.StarTitle = account->StarTitle;
    // The line code and the room servers are settings of this service, the same for every account.
    answer.LineCode = lineCode_;
    answer.RoomServers = roomServers_;
    return answer.Write();
}

TPacketBytes TLoginService::Bank(TPacketView packet, std::uint32_t address, TLinkProof* proof, bool& ok) {
    const auto request = TBankReq::Read(packet);
    if (!request)
        return {};
    ok = true;
    TBankAns answer;
    // An unknown operation is turned away before the password is checked, and before the cast to
    // the store's enum below.
    if (request->Operation > TBankReq::Query) {
        answer.Error = "不支持的银行操作！";
        return answer.Write();
    }
    // Every operation, the query too, takes the account's password: the
    // amounts are the account holder's to see.
    const auto userId = static_cast<std::int32_t>(request->UserId);
    const auto account = Checked(userId, request->PasswordDigest, address, proof);
    // The store gets the hash of the account that Checked returned, not the digest from the
    // packet. Without an account the store's bank is not called at all.
    const TBankResult result =
        account ? store_.BankChecked(userId, account->PasswordHash,
                                     static_cast<TAccountStore::TBankOperation>(request->Operation),
                                     request->Amount)
                : TBankResult{TAccountStore::BadBankPassword};
    answer.Error = result.Error;
    answer.Carried = result.Carried;
    answer.Bank = result.Bank;
    return answer.Write();
}

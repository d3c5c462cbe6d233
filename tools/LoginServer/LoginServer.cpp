/*
 * Routes each packet a link sends: one that needs no password check is answered on the spot, the
 * rest go to the check queue with the link's shared proof. A worker thread runs the service and
 * returns a function that calls Answered, which sends the result. Links are carried between the
 * two by number and looked up again, because a link can close while its request waits. A link's
 * requests share one proof record, so they must run one at a time and in order.
 */
#include "tools/LoginServer/LoginServer.h"

#include <QtGlobal>
#include <string>
#include <vector>

#include "Common/Commands.h"
#include "Common/Messages/LoginMessages.h"
#include "Common/MsgHeader.h"

namespace {

// The lane of a request: its account, by number or by name (a name is
// looked up on the worker, not here); nothing for a request of no account.
std::string LaneOf(std::uint32_t cmd, std::span<const std::uint8_t> packet) {
    if (cmd == CMD_LOGIN_REQ) {
        // A login by number and a bank request for account 7 both give "id 7", so they share a
        // lane. A packet that does not parse falls through to the empty lane and is refused later
        // by the service.
        if (const auto login = TLoginReq::Read(packet))
            return login->ByName != 0 ? "name " + login->AccountName : "id " + std::to_string(login->Account);
    } else if (cmd == CMD_BANK_REQ) {
        if (const auto bank = TBankReq::Read(packet))
            return "id " + std::to_string(bank->UserId);
    }
    return {};
}

}  // namespace

TLoginServer::TLoginServer(TAccountStore& store, const TDemoRoomServer::TLimits& limits,
                           std::function<std::int64_t()> clockMs)
    : service_(store),
      checks_(std::make_unique<TCheckQueue>(TCheckQueue::TLimits{.PerLink = limits.WaitingPerLink,
                                                                 .PerAddress = limits.WaitingPerAddress,
                                                                 .Workers = CheckThreads})) {
    transport_.ServeWithLimits(limits, std::move(clockMs));
    transport_.OnAnyPacket(
        [this](TRoomConnection& link, std::span<const std::uint8_t> p) { OnPacket(link, p); });
    transport_.OnClose([this](TRoomConnection& link) {
        // A check already running keeps its own shared pointer to the proof, so erasing the map
        // entry does not pull it away.
        checks_->Forget(link.Id());
        proofs_.erase(link.Id());
    });
}

TLoginServer::TProof& TLoginServer::ProofOf(int connection) {
    TProof& proof = proofs_[connection];
    if (!proof)
        proof = std::make_shared<TLoginService::TLinkProof>();
    return proof;
}

void TLoginServer::OnPacket(TRoomConnection& link, std::span<const std::uint8_t> packet) {
    const int connection = link.Id();
    const auto cmd = TMsgHeader::PeekMarkedCmd(packet);
    const bool checksPassword = cmd && (*cmd == CMD_LOGIN_REQ || *cmd == CMD_BANK_REQ);
    // A version request normally skips the queue, but behind a waiting login it must queue too, or
    // its answer would overtake the login's.
    if (!checksPassword && checks_->Pending(connection) == 0) {
        Reply(link, service_.Answer(packet, link.PeerAddress()), packet.size());
        return;
    }
    TProof proof = ProofOf(connection);
    // The job runs after this call returns, so it owns copies of the bytes and the address instead
    // of the packet view.
    const bool queued = checks_->Add(
        connection, link.PeerAddress(), cmd ? LaneOf(*cmd, packet) : std::string(),
        [this, connection, proof, bytes = std::vector<std::uint8_t>(packet.begin(), packet.end()),
         address = link.PeerAddress()]() -> std::function<void()> {
            std::optional<TPacketBytes> answer = service_.Answer(bytes, address, proof.get());
            // The proof is read here, still within this request's turn, and passed on as a plain
            // bool.
            return [this, connection, answer = std::move(answer), size = bytes.size(),
                    proven = proof->Holds()] { Answered(connection, answer, size, proven); };
        });
    if (!queued) {
        qWarning("loginserver: connection %d (or its address) has too many requests waiting; dropping it",
                 connection);
        link.Drop();
    }
}

void TLoginServer::Answered(int connection, const std::optional<TPacketBytes>& answer, std::size_t size,
                            bool proven) {
    TRoomConnection* link = transport_.Connection(connection);
    if (link == nullptr || !link->IsOpen())
        return;
    // Proven means the link holds a proof, perhaps from an earlier request; it does not say that
    // this answer is a success.
    if (proven && answer)
        transport_.SetLoggedIn(*link);
    Reply(*link, answer, size);
}

void TLoginServer::Reply(TRoomConnection& link, const std::optional<TPacketBytes>& answer, std::size_t size) {
    // A wrong password still has an answer and keeps the link; only a refused packet arrives here
    // without one.
    if (!answer) {
        qWarning("loginserver: connection %d sent a packet of %zu bytes it may not; dropping it", link.Id(),
                 size);
        link.Drop();
        return;
    }
    link.Send(*answer);
}

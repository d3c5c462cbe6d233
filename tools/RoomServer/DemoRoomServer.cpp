/*
 * Accepts the links of a room server, hands their packets to a script and writes the answers. It
 * works in two modes: without limits it records packets and tolerates bad ones, which suits tests;
 * after ServeWithLimits it counts, times and closes links. Links are known by number and looked up
 * at each use, so delayed work on a vanished link does nothing. The counters for open, logged-in
 * and waiting links rise in OnNewConnections and SetLoggedIn and fall in OnClosed, and must stay
 * in step. Sockets, timers and posted calls hang on context_ and end with it.
 */
#include "tools/RoomServer/DemoRoomServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <utility>

// The listener is a child of context_, which deletes it; listener_ is only a plain pointer to it.
TDemoRoomServer::TDemoRoomServer() : context_(std::make_unique<QObject>()) {
    listener_ = new QTcpServer(context_.get());
    QObject::connect(listener_, &QTcpServer::newConnection, context_.get(), [this] { OnNewConnections(); });
}

TDemoRoomServer::~TDemoRoomServer() {
    // The links go before the object that owns their sockets.
    connections_.clear();
}

// Listens on the local host only. Port 0 lets the system choose a free port, which Port() then
// reports.
bool TDemoRoomServer::Listen(std::uint16_t port) {
    // Room for a crowd connecting at once while the loop is busy.
    listener_->setListenBacklogSize(1024);
    if (!listener_->listen(QHostAddress::LocalHost, port)) {
        qWarning("roomserver: cannot listen on port %u: %s", port, qPrintable(listener_->errorString()));
        return false;
    }
    return true;
}

std::uint16_t TDemoRoomServer::Port() const {
    return listener_->serverPort();
}

// Ends only the accepting of new links; those already open go on being served.
void TDemoRoomServer::StopListening() {
    listener_->close();
}

// Closed links can still be in connections_, until Forget removes them or, without limits, until
// the server ends, hence the test.
std::vector<int> TDemoRoomServer::OpenConnections() const {
    std::vector<int> open;
    for (const auto& [id, connection] : connections_)
        if (connection->IsOpen())
            open.push_back(id);
    return open;
}

TRoomConnection* TDemoRoomServer::Connection(int id) const {
    const auto found = connections_.find(id);
    return found == connections_.end() ? nullptr : found->second.get();
}

// A delayed packet is copied, since the caller's bytes may be gone when the timer fires, and the
// link is looked up again then. In that case true means only that the connection is known now, not
// that anything was sent.
bool TDemoRoomServer::Send(int connection, std::span<const std::uint8_t> packet, int delayMs) {
    if (delayMs > 0) {
        Later(delayMs, [this, connection, bytes = std::vector<std::uint8_t>(packet.begin(), packet.end())] {
            Send(connection, bytes);
        });
        return Connection(connection) != nullptr;
    }
    TRoomConnection* link = Connection(connection);
    return link != nullptr && link->Send(packet);
}

bool TDemoRoomServer::SendRaw(int connection, std::span<const std::uint8_t> bytes) {
    TRoomConnection* link = Connection(connection);
    return link != nullptr && link->SendRaw(bytes);
}

// Frames are gathered per link and written together on the loop's next turn. Only the call that
// finds queued_ empty posts a flush, so a hundred broadcasts in one handler normally cost one.
void TDemoRoomServer::SendFrame(std::span<const int> connections, std::span<const std::uint8_t> frame) {
    if (queued_.empty() && !connections.empty())
        QMetaObject::invokeMethod(
            context_.get(), [this] { FlushQueued(); }, Qt::QueuedConnection);
    for (const int connection : connections) {
        TRoomConnection* link = Connection(connection);
        if (link != nullptr && link->Queue(frame))
            queued_.push_back(connection);
    }
}

// May also be called early, as the room does between groups of departures; a flush posted before
// then just finds less to write. A link queued several times is listed several times, so
// duplicates go first: each link must have one job at most.
void TDemoRoomServer::FlushQueued() {
    std::sort(queued_.begin(), queued_.end());
    queued_.erase(std::unique(queued_.begin(), queued_.end()), queued_.end());
    // The links that can take their bytes now are written by the pool at
    // once; the others write theirs themselves. Nothing else runs on the
    // loop meanwhile, so each link's order stays.
    direct_.clear();
    jobs_.clear();
    for (const int connection : queued_) {
        TRoomConnection* link = Connection(connection);
        if (link == nullptr)
            continue;
        // direct_ and jobs_ grow together, so index i means the same link in both. A link that
        // gives no direct job is left out of the pool.
        if (const auto direct = link->TakeDirect()) {
            direct_.push_back(link);
            jobs_.push_back({direct->Fd, direct->Bytes});
        }
    }
    queued_.clear();
    sendPool_.Send(jobs_);
    // The pool must be done by now, as Written tells each link how much of its bytes went out. The
    // pointers are still good even if a link closes here, because OnClosed puts off its removal to
    // a later turn.
    for (std::size_t i = 0; i < direct_.size(); ++i)
        direct_[i]->DirectDone(jobs_[i].Written);
}

void TDemoRoomServer::Drop(int connection, int delayMs) {
    if (delayMs > 0) {
        Later(delayMs, [this, connection] { Drop(connection); });
        return;
    }
    if (TRoomConnection* link = Connection(connection))
        link->Drop();
}

// Finds packets only while the server runs without limits and no onAnyPacket_ handler is set;
// otherwise nothing is recorded.
std::vector<TRoomPacket> TDemoRoomServer::ReceivedOn(int connection) const {
    std::vector<TRoomPacket> packets;
    for (const TRoomPacket& p : received_)
        if (p.connection == connection)
            packets.push_back(p);
    return packets;
}

std::vector<TRoomPacket> TDemoRoomServer::ReceivedCommand(std::uint32_t cmd) const {
    std::vector<TRoomPacket> packets;
    for (const TRoomPacket& p : received_)
        if (p.header && p.header->Cmd == cmd)
            packets.push_back(p);
    return packets;
}

// The link is stored and counted before Admit runs, so the limits are compared with totals that
// include the newcomer, and handlers can already find it by number.
void TDemoRoomServer::OnNewConnections() {
    while (QTcpSocket* socket = listener_->nextPendingConnection()) {
        const int id = ++lastId_;
        auto connection = std::make_unique<TRoomConnection>(
            id, socket, context_.get(),
            [this](TRoomConnection& link, std::vector<std::uint8_t> bytes) {
                OnPacket(link, std::move(bytes));
            },
            [this](TRoomConnection& link) { OnClosed(link); });
        TRoomConnection& link = *connection;
        connections_.emplace(id, std::move(connection));
        ++open_;
        ++perAddress_[link.PeerAddress()];
        preLogin_[link.PeerAddress()].push_back(id);
        if (verbose_)
            qInfo("roomserver: connection %d accepted", id);
        if (limits_ && !Admit(link))
            continue;
        if (closeOnAccept_) {
            link.Drop();
            continue;
        }
        if (onAccept_)
            onAccept_(link);
    }
}

// The rate is checked before the packet is parsed, so a link that sends too fast costs little. A
// handler for any packet takes the raw bytes and bypasses both the recording and the script.
void TDemoRoomServer::OnPacket(TRoomConnection& connection, std::vector<std::uint8_t> bytes) {
    if (OverLimit(connection))
        return;
    if (onAnyPacket_) {
        if (verbose_)
            qInfo("roomserver: connection %d: %zu bytes", connection.Id(), bytes.size());
        return onAnyPacket_(connection, bytes);
    }
    TRoomPacket packet;
    packet.connection = connection.Id();
    packet.header = TMsgHeader::Parse(bytes);
    packet.bytes = std::move(bytes);
    if (!limits_)
        received_.push_back(packet);
    if (!packet.header || packet.header->Marker != PACKET_MARKER) {
        qWarning("roomserver: connection %d sent a packet of %zu bytes without a header", connection.Id(),
                 packet.bytes.size());
        return Refuse(connection, "sent a packet without a header");
    }
    if (verbose_)
        qInfo("roomserver: connection %d: command %u, %zu bytes", connection.Id(), packet.header->Cmd,
              packet.bytes.size());
    const bool known = script_.Run(
        connection, packet,
        [this](int id, std::vector<std::uint8_t> answer, int delayMs) { Send(id, answer, delayMs); },
        [this](int id, int delayMs) { Drop(id, delayMs); });
    if (!known)
        Refuse(connection, "sent a command the server does not know");
}

// Does nothing without limits, so a test's link survives its mistakes. Callers therefore cannot
// assume the link is closed afterwards and must return or check IsOpen themselves.
void TDemoRoomServer::Refuse(TRoomConnection& connection, const char* why) {
    if (!limits_ || !connection.IsOpen())
        return;
    qWarning("roomserver: connection %d %s; closing it", connection.Id(), why);
    connection.Drop();
}

// The early return keeps a link from being counted twice. The flag, the count and the removal from
// preLogin_ belong together: OnClosed looks at the flag to decide which of the two records to
// undo.
void TDemoRoomServer::SetLoggedIn(TRoomConnection& connection) {
    if (connection.LoggedIn() || !connection.IsOpen())
        return;
    connection.SetLoggedIn();
    ++loggedIn_;
    ForgetPreLogin(connection);
}

// Counts only logged-in links: with MaxLinks 100 there is a place at 99 and none at 100. Links
// still waiting to log in do not use up members' places.
bool TDemoRoomServer::HasPlace() const {
    return !limits_ || loggedIn_ < limits_->MaxLinks;
}

void TDemoRoomServer::ForgetPreLogin(const TRoomConnection& connection) {
    const auto address = preLogin_.find(connection.PeerAddress());
    if (address == preLogin_.end())
        return;
    std::deque<int>& links = address->second;
    links.erase(std::remove(links.begin(), links.end(), connection.Id()), links.end());
    if (links.empty())
        preLogin_.erase(address);
}

// Undoes the counts before calling the room's handler, which therefore sees the place as free. The
// link itself stays in connections_ during the call. Addresses whose count reaches 0 are erased,
// so the map holds only those in use.
void TDemoRoomServer::OnClosed(TRoomConnection& connection) {
    --open_;
    const auto address = perAddress_.find(connection.PeerAddress());
    if (address != perAddress_.end() && --address->second == 0)
        perAddress_.erase(address);
    if (connection.LoggedIn())
        --loggedIn_;
    else
        ForgetPreLogin(connection);
    if (verbose_)
        qInfo("roomserver: connection %d closed%s", connection.Id(),
              connection.DroppedByServer() ? " by the server" : "");
    if (onClose_)
        onClose_(connection);
    if (limits_) {
        const int id = connection.Id();
        // Not under the link's own signal handler: on the loop's next turn.
        Later(0, [this, id] { Forget(id); });
    }
}

void TDemoRoomServer::ServeWithLimits(const TLimits& limits, std::function<std::int64_t()> clockMs) {
    limits_ = limits;
    clockMs_ = std::move(clockMs);
    received_.clear();
    // Often enough that a link outlives its time by a quarter of it at most.
    const std::int64_t shortest = std::min({limits.LoginMs, limits.IdleMs, limits.PartialPacketMs});
    if (sweeper_ == nullptr) {
        sweeper_ = new QTimer(context_.get());
        QObject::connect(sweeper_, &QTimer::timeout, context_.get(), [this] { Sweep(); });
    }
    // A shortest limit of 2000 ms gives a sweep every 500 ms; 10000 ms would give 2500 and is cut
    // to 1000. The timer is not started here: Admit does that with the first link.
    sweeper_->setInterval(static_cast<int>(std::clamp<std::int64_t>(shortest / 4, 10, 1000)));
}

// Returns false when the newcomer has been closed. The comparisons use `>` because he is already
// counted: with 5 links allowed per address, the sixth makes the count 6 and is refused.
bool TDemoRoomServer::Admit(TRoomConnection& connection) {
    const int id = connection.Id();
    const std::uint32_t address = connection.PeerAddress();
    if (perAddress_[address] > limits_->MaxLinksPerAddress) {
        qWarning("roomserver: connection %d refused: its address has %zu links open", id,
                 limits_->MaxLinksPerAddress);
        connection.Abort();
        return false;
    }
    // Links that have not logged in make room for the newcomer: the
    // address's own first, then those of the address that has the most.
    if (preLogin_[address].size() > limits_->PreLoginLinksPerAddress)
        EvictPreLogin(address);
    // FullLinks leaves some room above MaxLinks, so that a link can still connect to a full server
    // and be told so. With 100 and 10, the 111th open link makes one waiting link go.
    if (open_ > limits_->MaxLinks + limits_->FullLinks)
        EvictPreLogin(std::nullopt);
    // The newcomer can be the one evicted, when no other link is waiting to log in.
    if (!connection.IsOpen())
        return false;
    rates_.emplace(id, TRateLimit(limits_->PacketsPerSecond, limits_->Burst));
    connection.Watch(clockMs_);
    connection.SetSendLimit(limits_->SendQueueBytes);
    if (!sweeper_->isActive())
        sweeper_->start();
    return true;
}

// Numbers are appended as links arrive, so the front is the oldest. Without an address the one
// with the most waiting links pays. `from` is not used after Abort, since closing the link may
// erase its entry.
void TDemoRoomServer::EvictPreLogin(std::optional<std::uint32_t> address) {
    auto from = address
                    ? preLogin_.find(*address)
                    : std::max_element(preLogin_.begin(), preLogin_.end(), [](const auto& a, const auto& b) {
                          return a.second.size() < b.second.size();
                      });
    if (from == preLogin_.end() || from->second.empty())
        return;
    if (TRoomConnection* oldest = Connection(from->second.front())) {
        qWarning("roomserver: connection %d closed to make room: it has not logged in", oldest->Id());
        oldest->Abort();
    }
}

// Late links are collected first and closed afterwards, so no close handler runs in the middle of
// the walk over connections_. A logged-in link is timed from its last packet, one that is not from
// its acceptance.
void TDemoRoomServer::Sweep() {
    const std::int64_t now = clockMs_();
    std::vector<TRoomConnection*> late;
    for (const auto& [id, connection] : connections_) {
        if (!connection->IsOpen())
            continue;
        // Before the login nothing a link sends buys it time.
        const bool quiet = connection->LoggedIn() ? now - connection->LastPacketMs() >= limits_->IdleMs
                                                  : now - connection->AcceptedMs() >= limits_->LoginMs;
        const std::int64_t partial = connection->PartialSinceMs();
        // A negative value means no packet is half received. A packet that stays incomplete too
        // long closes the link, logged in or not.
        if (quiet || (partial >= 0 && now - partial >= limits_->PartialPacketMs))
            late.push_back(connection.get());
    }
    for (TRoomConnection* connection : late) {
        qInfo("roomserver: connection %d timed out", connection->Id());
        connection->Abort();
    }
    // No open links means nothing to time; the next admitted link starts the timer again.
    if (open_ == 0)
        sweeper_->stop();
}

// True means the link has been dropped and its packet must be ignored. A link without an entry in
// rates_, such as one accepted before the limits were set, is not held to a rate.
bool TDemoRoomServer::OverLimit(TRoomConnection& connection) {
    if (!limits_)
        return false;
    const auto rate = rates_.find(connection.Id());
    if (rate == rates_.end() || rate->second.Take(clockMs_()))
        return false;
    qWarning("roomserver: connection %d sends too fast; dropping it", connection.Id());
    connection.Drop();
    return true;
}

// Runs a turn after the close, when none of the link's own code is on the stack any more, and
// erases it only if it is really closed.
void TDemoRoomServer::Forget(int connection) {
    rates_.erase(connection);
    const auto found = connections_.find(connection);
    if (found != connections_.end() && !found->second->IsOpen())
        connections_.erase(found);
}

// Tied to context_, so an action still waiting when the server ends never runs. A delay of 0 means
// the loop's next turn, not at once.
void TDemoRoomServer::Later(int delayMs, std::function<void()> action) {
    QTimer::singleShot(delayMs, context_.get(), std::move(action));
}

/*
 * Binds the UDP ports of open microphones and forwards their datagrams on one thread of its own.
 * Callers change rights and microphones under the mutex, and the relay thread takes the same mutex
 * to list the sockets and to handle what came in, but polls without it. The switch decides who
 * gets what, and Send puts its output on the wire. Since sockets may be under poll at any moment,
 * callers only queue them for closing and wake the thread, which closes them between two polls.
 */
#include "tools/MediaRelay/MediaRelay.h"

#include <arpa/inet.h>
#include <poll.h>

#include <array>

namespace corvane::media {

namespace {
constexpr int SweepIntervalMs = 1000;
constexpr std::size_t MaxDatagram = 2048;
}  // namespace

TMediaRelay::TMediaRelay(TRelayConfig config, const IClock& clock)
    : config_(std::move(config)), clock_(clock), switch_(rights_, clock_) {
    // BindPort and MediaIp both count on at least one address.
    if (config_.Addresses.empty())
        config_.Addresses.push_back(TUdpSocket::Loopback());
    // Started last, when all the members the thread uses are built.
    thread_ = std::thread([this] { Run(); });
}

TMediaRelay::~TMediaRelay() {
    // The flag is set before the wake, so the thread sees it even if it was sleeping without a
    // timeout. The join keeps the members alive until it has left.
    stop_ = true;
    wake_.Wake();
    thread_.join();
}

std::optional<TMediaRelay::TMicSockets> TMediaRelay::BindPort() {
    // A microphone has the same port number on every address. With port 0 the first bind gets,
    // say, 40001 from the system, and the next address is then asked for 40001. One failure gives
    // up the whole set.
    auto bindAll = [this](std::uint16_t port) -> std::optional<TMicSockets> {
        TMicSockets mic;
        for (const std::uint32_t address : config_.Addresses) {
            auto s = TUdpSocket::Bind(address, port);
            if (!s)
                return std::nullopt;
            port = s->LocalPort();
            mic.Sockets.push_back(std::move(*s));
        }
        return mic;
    };
    if (config_.FirstPort == 0) {
        // The system's choice on the first address may be taken on another.
        for (int attempt = 0; attempt < 16; ++attempt)
            if (auto mic = bindAll(0))
                return mic;
        return std::nullopt;
    }
    // With FirstPort 5000 and PortCount 3 this tries 5000, 5001 and 5002, passing over those
    // already open here; a count of 0 finds none.
    for (std::uint32_t i = 0; i < config_.PortCount; ++i) {
        const auto port = static_cast<std::uint16_t>(config_.FirstPort + i);
        if (mics_.contains(port))
            continue;
        if (auto mic = bindAll(port))
            return mic;
    }
    return std::nullopt;
}

std::optional<std::uint16_t> TMediaRelay::OpenMic(std::uint32_t holderId, std::uint16_t kind) {
    std::lock_guard lock(mutex_);
    auto mic = BindPort();
    if (!mic)
        return std::nullopt;
    const std::uint16_t port = mic->Sockets.front().LocalPort();
    rights_.OpenMic(port, holderId, kind);
    mics_.emplace(port, std::move(*mic));
    // The thread may be asleep or polling the old list; waking it makes it take in the new
    // sockets.
    wake_.Wake();
    return port;
}

void TMediaRelay::CloseMic(std::uint16_t port) {
    std::unique_lock lock(mutex_);
    rights_.CloseMic(port);
    // Must come before the sockets leave the map: Send skips a microphone it cannot find there,
    // and the farewells would be lost.
    ApplyRights();
    switch_.DropMic(port);
    if (auto it = mics_.find(port); it != mics_.end()) {
        // Closing the descriptors here could let the system reuse their numbers while the other
        // thread still polls them.
        closing_.push_back(std::move(it->second));
        mics_.erase(it);
    }
    // The relay thread may be polling the sockets: it closes them itself, and
    // the port is free again when this returns.
    wake_.Wake();
    // The wait lets go of the mutex so the relay thread can do the closing. Calling this on the
    // relay thread itself would wait forever.
    closed_.wait(lock, [this] { return closing_.empty(); });
}

void TMediaRelay::SetMember(std::uint32_t userId, const TMemberPass& pass) {
    std::lock_guard lock(mutex_);
    rights_.SetMember(userId, pass);
    ApplyRights();
}

void TMediaRelay::RemoveMember(std::uint32_t userId) {
    std::lock_guard lock(mutex_);
    rights_.RemoveMember(userId);
    ApplyRights();
}

void TMediaRelay::Grant(std::uint16_t port, std::uint32_t viewerId) {
    std::lock_guard lock(mutex_);
    // A grant takes nothing from anyone, so no sweep follows, unlike in the other changes.
    rights_.Grant(port, viewerId);
}

void TMediaRelay::Revoke(std::uint16_t port, std::uint32_t viewerId) {
    std::lock_guard lock(mutex_);
    rights_.Revoke(port, viewerId);
    ApplyRights();
}

// The caller holds the mutex.
void TMediaRelay::ApplyRights() {
    std::vector<TOutgoing> out;
    switch_.Sweep(out);
    Send(out);
}

// A line without an address of its own gets the first one. No lock is needed, as the addresses do
// not change after construction.
std::uint32_t TMediaRelay::MediaIp(std::size_t line) const {
    const std::uint32_t address =
        line < config_.Addresses.size() ? config_.Addresses[line] : config_.Addresses[0];
    return htonl(address);
}

std::size_t TMediaRelay::Viewers(std::uint16_t port) const {
    std::lock_guard lock(mutex_);
    return switch_.Viewers(port);
}

bool TMediaRelay::HasPublisher(std::uint16_t port) const {
    std::lock_guard lock(mutex_);
    return switch_.HasPublisher(port);
}

std::uint64_t TMediaRelay::Forwarded() const {
    std::lock_guard lock(mutex_);
    return switch_.Forwarded();
}

void TMediaRelay::SetLoss(std::function<bool(std::uint64_t)> loss) {
    std::lock_guard lock(mutex_);
    switch_.SetLoss(std::move(loss));
}

void TMediaRelay::Send(const std::vector<TOutgoing>& out) {
    for (const TOutgoing& o : out) {
        const auto it = mics_.find(o.Mic);
        // Local is the index of the address the peer came in on, so the answer leaves from that
        // same address.
        if (it == mics_.end() || o.To.Local >= it->second.Sockets.size())
            continue;
        it->second.Sockets[o.To.Local].SendTo(o.To.Address, o.To.Port, *o.Bytes);
    }
}

void TMediaRelay::Drain(std::uint16_t port, std::uint8_t local, const TUdpSocket& socket) {
    std::array<std::uint8_t, MaxDatagram> buffer;
    // At most 256 datagrams a turn, so one busy microphone cannot hold up the others or keep the
    // mutex; what is left makes the next poll return at once.
    for (int i = 0; i < 256; ++i) {
        std::uint32_t address = 0;
        std::uint16_t from = 0;
        const auto size = socket.ReceiveFrom(buffer, address, from);
        if (!size)
            break;
        outgoing_.clear();
        switch_.Receive(port, {address, from, local}, std::span(buffer).first(*size), outgoing_);
        Send(outgoing_);
    }
    // The buffers go back to the switch's pool.
    outgoing_.clear();
}

void TMediaRelay::Run() {
    std::uint32_t lastSweep = clock_.TickCount();
    std::vector<pollfd> fds;
    std::vector<std::pair<std::uint16_t, std::uint8_t>> owners;
    while (!stop_) {
        int timeout = SweepIntervalMs;
        {
            std::lock_guard lock(mutex_);
            if (!closing_.empty()) {
                // No poll is running at this point and the list below is built anew, so these
                // sockets can go.
                closing_.clear();
                closed_.notify_all();
            }
            fds.assign(1, pollfd{wake_.Fd(), POLLIN, 0});
            // A dummy owner for the wake handle keeps owners and fds in step, index for index.
            owners.assign(1, {0, 0});
            for (const auto& [port, mic] : mics_)
                for (std::size_t i = 0; i < mic.Sockets.size(); ++i) {
                    fds.push_back(pollfd{mic.Sockets[i].Fd(), POLLIN, 0});
                    owners.emplace_back(port, static_cast<std::uint8_t>(i));
                }
            // Nothing open, nothing to sweep: sleep until a microphone opens.
            if (mics_.empty())
                timeout = -1;
        }
        // Polling without the mutex lets callers in while the thread sleeps.
        poll(fds.data(), fds.size(), timeout);
        if (fds[0].revents & POLLIN)
            wake_.Clear();
        std::lock_guard lock(mutex_);
        for (std::size_t i = 1; i < fds.size(); ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            // The microphone may have been closed during the poll, so it is looked up again by
            // port.
            const auto it = mics_.find(owners[i].first);
            if (it != mics_.end())
                Drain(owners[i].first, owners[i].second, it->second.Sockets[owners[i].second]);
        }
        // Steady traffic ends the poll long before its timeout, so the sweep goes by the clock.
        if (TickElapsed(clock_.TickCount(), lastSweep) >= SweepIntervalMs) {
            lastSweep = clock_.TickCount();
            ApplyRights();
        }
    }
}

}  // namespace corvane::media

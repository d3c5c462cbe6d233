// The demo community (the `community` program, a process of its own) with one
// room of 2,000 members chatting at 50 lines a second and a microphone open:
// the delivery latency of the lines (50th, 95th and 99th percentiles), the
// time a real member takes to log in at the login server and to enter the
// crowded room with its whole user list meanwhile, whether every member holds
// the whole list, the community's resident memory over the run and after the
// whole crowd leaves at once, and how soon it exits on SIGTERM. Beside it,
// in the same run, a bare fan-out server (one loop that frames each line once
// and writes it to every link, nothing else: the plain single-loop server)
// under the same members and lines for up to 30 s, and the ratio of the two.
//
//   RoomCrowdBench [seconds] [members] [lines per second] [viewers]
//
// Defaults: 60 s of chat, 2,000 members (the last of them the real member who
// enters and leaves every 10 s), 50 lines a second, 3 viewers of the
// microphone; 600 s with 50 viewers is the ten-minute soak. Filling the
// room takes about a minute: every account's password is a slow hash, made
// once for the store and checked once per login.
//
// The members are plain sockets from many loopback addresses, read by two
// threads of their own, so that the load adds no delay of the community's.
// Figures depend on the machine and on what else runs on it.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "Common/Records/MyselfInfo.h"
#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Base/PacketFramer.h"
#include "Platform/Media/Core/MediaControl.h"
#include "Platform/Media/Core/RtpPacket.h"
#include "bench/ChildProcess.h"
#include "tests/support/RawLink.h"
#include "tools/AccountStore/AccountStore.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// The single password behind all the accounts: MakeAccounts gives it to the store as plain text,
// RoomLogin sends its MD5 hex, and HallLogin sends the hex and the plain text. Changing it here
// changes all of them together.
constexpr const char* kPassword = "crowd123";
constexpr std::int32_t kRoomId = 1001;  // the community's first room
constexpr int kReaders = 2;
// The lines are dealt round this many first members. At the default 50 lines a second each talker
// speaks once every 2 s; Chat lowers the number to the crowd's size when the crowd is smaller.
constexpr int kTalkers = 100;
// Counted from the start of one round to the start of the next; a round that takes longer than
// this is followed by the next one at once.
constexpr std::int64_t kProbeEveryMs = 10'000;
constexpr std::int64_t kKeepaliveEveryMs = 20'000;
constexpr std::int64_t kMemoryEveryMs = 10'000;

// The steady clock has no meaning as a date, but differences stay right when the wall clock is
// set. Lines are stamped on sending and on arrival within this one process, which is what allows
// the two values to be subtracted.
std::int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

std::int64_t NowMs() {
    return NowUs() / 1000;
}

// Delivery latencies in steps of 0.1 ms up to 10 s.
class THistogram {
public:
    // Indexes 0 to 100,000: the last bucket gathers everything that took 10 s or more.
    THistogram() : buckets_(100'001, 0) {}
    void Add(std::int64_t us) {
        // Whole steps are kept and the rest is cut off: 1,234 us goes to bucket 12 and is later
        // reported as 1.2 ms. The clamp keeps a negative or very long time inside the vector.
        ++buckets_[static_cast<std::size_t>(std::clamp<std::int64_t>(us / 100, 0, 100'000))];
        ++count_;
    }
    void Merge(const THistogram& other) {
        for (std::size_t i = 0; i < buckets_.size(); ++i)
            buckets_[i] += other.buckets_[i];
        count_ += other.count_;
    }
    std::uint64_t Count() const { return count_; }
    // Adds up the buckets until the sum passes `count_` times `p`, and returns the lower edge of
    // the bucket reached. With 200 samples and `p` 0.50 that is the bucket of the 101st smallest.
    // With no samples the sum never passes 0, and the result is 10000.1.
    double PercentileMs(double p) const {
        const auto wanted = static_cast<std::uint64_t>(static_cast<double>(count_) * p);
        std::uint64_t seen = 0;
        for (std::size_t i = 0; i < buckets_.size(); ++i) {
            seen += buckets_[i];
            if (seen > wanted)
                return static_cast<double>(i) / 10.0;
        }
        return static_cast<double>(buckets_.size()) / 10.0;
    }

private:
    std::vector<std::uint64_t> buckets_;
    std::uint64_t count_ = 0;
};

// A header with the member's session values.
corvane::ByteWriter Request(std::uint32_t cmd, std::size_t size, std::uint32_t sessionA = 0,
                            std::uint16_t sessionB = 0) {
    corvane::ByteWriter w(size);
    TMsgHeader header;
    header.Cmd = cmd;
    // Both session values are zero in a room login, which goes out before the answer has brought
    // any.
    header.SessionA = sessionA;
    header.SessionB = sessionB;
    header.Write(w);
    return w;
}

Bytes RoomLogin(std::int32_t userId) {
    corvane::ByteWriter w = Request(CMD_ROOM_LOGIN, 125);
    // The fields sit at fixed offsets and each write moves the writer on, so the order of the
    // chain matters: the user id at 24 with the password's digest behind it, then a jump to 85 for
    // the room.
    w.Seek(24).I32(userId).ShortString(corvane::Md5HexOfText(kPassword), 33).ShortString("", 18);
    w.Seek(85).I32(kRoomId).ShortString("", 33).U8(0).U8(0);
    return w.Take();
}

Bytes HallLogin(std::int32_t userId) {
    corvane::ByteWriter w(153);
    // The marker and command are written by hand here, not through TMsgHeader as in Request, and
    // the user id stands at 26 where the room's login has it at 24. The two layouts are not
    // interchangeable.
    w.U32(PACKET_MARKER).U32(CMD_LOGIN_REQ);
    w.Seek(26).U32(static_cast<std::uint32_t>(userId)).ShortString("", 31).U32(0);
    w.ShortString(corvane::Md5HexOfText(kPassword), 33).ShortString(kPassword, 33);
    return w.Take();
}

// One member on a plain socket. The reader thread fills in what the room
// answers; the main thread sends once `entered` says so.
struct TMember {
    std::int32_t UserId = 0;
    int Fd = -1;
    corvane::PacketFramer Framer;
    std::uint32_t Session = 0;
    std::uint32_t SessionA = 0;
    std::uint16_t SessionB = 0;
    std::string EnterKey;
    // Set by the reader thread after the session values and the enter key, which are plain fields.
    // Another thread may read those once it has seen this flag true, and not before.
    std::atomic<bool> LoggedIn{false};
    // A running count and not a list: list packets add their number, an enter adds one, a leave
    // takes one off. Atomic because the main thread compares it in Holding while the reader
    // changes it.
    std::atomic<int> Users{0};
    // Zero means that no microphone has been given to this member yet; TMicrophone::Open polls for
    // another value.
    std::atomic<std::uint16_t> MediaPort{0};
    std::mutex SendMutex;

    bool Send(const Bytes& packet) {
        Bytes frame;
        if (!corvane::PacketFramer::AppendFrame(frame, packet))
            return false;
        // Held until the whole frame is out, because send may take it in pieces and another
        // sender's bytes in between would break the stream for the server's framer.
        std::lock_guard lock(SendMutex);
        std::size_t done = 0;
        while (done < frame.size()) {
            // The socket is blocking, so a server that reads slowly makes this call wait, and with
            // it the thread that paces the chat. With MSG_NOSIGNAL a closed link gives an error
            // here instead of a SIGPIPE.
            const ssize_t n = ::send(Fd, frame.data() + done, frame.size() - done, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }
    // A request with the standard prefix; the writer stands at 28.
    corvane::ByteWriter Standard(std::uint32_t cmd, std::size_t size) const {
        // On the bare fan-out nobody logs in, so the session values are still zero there; that
        // server passes packets on without looking at them.
        corvane::ByteWriter w = Request(cmd, size, SessionA, SessionB);
        w.Seek(20).U32(Session).I32(UserId);
        return w;
    }
};

// A blocking socket from `source` to 127.0.0.1:`port`; -1 when it fails.
int Connect(const std::string& source, std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{};
    // The source port stays zero, so bind picks a free one. Only the address is chosen by the
    // caller, which is how the links are spread over many client addresses.
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    // The tests run from left to right and stop at the first failure, so bind and connect are
    // reached only with a valid descriptor, and the branch closes it only if there is one.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

// The chat lines: when each was sent, by its number, which travels in its text.
class TLines {
public:
    // The table is sized once, since atomics cannot be moved to a larger one. Entries start at
    // zero, which stands for a line not yet sent.
    explicit TLines(std::size_t capacity) : sentUs_(capacity) {}
    std::size_t Capacity() const { return sentUs_.size(); }
    // The caller must keep `line` below Capacity, as the loop in Chat does, and must store the
    // time before the packet goes out: a reader can meet the line before the sender's call has
    // returned.
    void Sent(std::size_t line, std::int64_t us) { sentUs_[line].store(us, std::memory_order_release); }
    std::int64_t SentUs(std::size_t line) const {
        // The number comes out of a received packet and may be anything. One beyond the table
        // gives zero, like a line not sent, and the reader then records no latency for it.
        return line < sentUs_.size() ? sentUs_[line].load(std::memory_order_acquire) : 0;
    }
    static std::string Text(std::size_t line) {
        return "第#L" + std::to_string(line) + "#句，说给房间里的每一个人听";
    }
    // The line's number in a packet holding its text.
    static std::optional<std::size_t> Find(std::span<const std::uint8_t> packet) {
        // Looks for the mark in the raw bytes, so it needs no knowledge of the packet's layout and
        // serves both chat commands in TReader::Handle. For "#L42#" the digits give 4, then 4 * 10
        // + 2 = 42, and the closing "#" ends them.
        const char* begin = reinterpret_cast<const char*>(packet.data());
        const char* end = begin + packet.size();
        const char* mark = std::search(begin, end, kMark, kMark + std::strlen(kMark));
        if (mark == end)
            return std::nullopt;
        std::size_t line = 0;
        const char* p = mark + std::strlen(kMark);
        if (p == end || *p < '0' || *p > '9')
            return std::nullopt;
        for (; p != end && *p >= '0' && *p <= '9'; ++p)
            line = line * 10 + static_cast<std::size_t>(*p - '0');
        return line;
    }

private:
    // ASCII: the text travels in GBK.
    static constexpr const char* kMark = "#L";
    std::vector<std::atomic<std::int64_t>> sentUs_;
};

// Reads a share of the members: what each is told, the latencies of the lines.
class TReader {
public:
    explicit TReader(const TLines& lines) : lines_(lines), epoll_(epoll_create1(EPOLL_CLOEXEC)) {
        // Started in the body, when all the members are built, because Run uses the epoll set, the
        // stop flag and the mutex from its first moment.
        thread_ = std::thread([this] { Run(); });
    }
    void Add(TMember& member) {
        epoll_event event{};
        event.events = EPOLLIN;
        // The epoll set keeps this bare address, so the member must stay where it is until the
        // reader's thread has ended. TCrowd holds its members by unique_ptr, so a growing vector
        // does not move them.
        event.data.ptr = &member;
        epoll_ctl(epoll_, EPOLL_CTL_ADD, member.Fd, &event);
    }
    ~TReader() {
        stop_ = true;
        // Joined before the epoll set is closed, since Run waits on it. The stop flag is seen
        // within about 50 ms, the timeout of that wait.
        thread_.join();
        close(epoll_);
    }
    // The latencies so far, and a fresh count from now on.
    THistogram Take() {
        std::lock_guard lock(mutex_);
        // Read and reset under one lock, so a latency added meanwhile lands either in the returned
        // histogram or in the fresh one, and none is lost.
        return std::exchange(latency_, THistogram());
    }
    // Unlike the latencies this count is not reset by Take, so Chat subtracts the value it saw at
    // its start.
    std::uint64_t Deliveries() const { return deliveries_; }

private:
    void Run() {
        std::vector<std::uint8_t> buffer(1 << 16);
        epoll_event events[256];
        while (!stop_) {
            const int n = epoll_wait(epoll_, events, 256, 50);
            for (int e = 0; e < n; ++e) {
                TMember& member = *static_cast<TMember*>(events[e].data.ptr);
                // One read for each ready link and round: the epoll set is level-triggered, so
                // what is left is reported again, and a busy link does not hold up the others.
                // MSG_DONTWAIT matters because the sockets are blocking, and one false wake-up
                // would stall every member of this reader.
                const ssize_t got = ::recv(member.Fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
                if (got <= 0) {
                    if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                        // A closed link stays readable, so left in the set it would wake the loop
                        // without end. The descriptor itself stays open until TCrowd::Close; the
                        // run goes on, and the loss shows in the deliveries and in Holding.
                        epoll_ctl(epoll_, EPOLL_CTL_DEL, member.Fd, nullptr);
                        std::fprintf(stderr, "RoomCrowdBench: member %d lost its link\n", member.UserId);
                    }
                    continue;
                }
                // The framer belongs to the member and not to the reader: a read can end in the
                // middle of a packet, and the rest comes with that same link's next read.
                member.Framer.Feed(std::span(buffer.data(), static_cast<std::size_t>(got)),
                                   [&](std::span<const std::uint8_t> p) { Handle(member, p); });
            }
        }
    }
    void Handle(TMember& member, std::span<const std::uint8_t> packet) {
        corvane::ByteReader r(packet);
        switch (TMsgHeader::PeekCmd(packet).value_or(0)) {
            case CMD_ROOM_LOGIN_ANS: {
                member.Session = r.Seek(20).U32();
                const TMyselfInfo myself = TMyselfInfo::Read(r.Seek(267));
                member.SessionA = myself.SessionA;
                member.SessionB = myself.SessionB;
                member.EnterKey = myself.EnterKey;
                // Written last, because it releases the main thread to use the fields above. Ok()
                // stands first so that byte 28 is looked at only when the reads further back, from
                // 267 on, have succeeded. A refused login leaves the flag false, and TCrowd::Enter
                // then waits until its deadline.
                member.LoggedIn = r.Ok() && packet[28] == 0;
                return;
            }
            case CMD_USER_LIST:
                // Added and not assigned, so a list that comes in several packets sums up. The
                // lower bound of zero keeps a negative number in a packet from reducing the count.
                member.Users += std::max(0, r.Seek(28).I32());
                return;
            case CMD_USER_ENTER:
                ++member.Users;
                return;
            case CMD_USER_LEAVE:
                --member.Users;
                return;
            case CMD_MIC_TAKEN:
                // Compared with the member's own id, so a notice that names somebody else does not
                // set this member's port.
                if (r.Seek(56).I32() == member.UserId)
                    member.MediaPort = r.Seek(108).U16();
                return;
            case CMD_CHAT:  // as the bare fan-out passes it on
            case CMD_CHAT_MSG:
                if (const auto line = TLines::Find(packet)) {
                    const std::int64_t sent = lines_.SentUs(*line);
                    // The delivery is counted in either case, but a latency needs a send time; a
                    // zero would turn the clock's whole value into a delay.
                    if (sent > 0) {
                        std::lock_guard lock(mutex_);
                        // The arrival is stamped when the packet is handled, so any time the bytes
                        // waited for this reader thread is part of the figure.
                        latency_.Add(NowUs() - sent);
                    }
                    ++deliveries_;
                }
                return;
            default:
                return;
        }
    }

    const TLines& lines_;
    int epoll_;
    std::mutex mutex_;
    THistogram latency_;
    std::atomic<std::uint64_t> deliveries_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The members on their links, logged in and entered.
class TCrowd {
public:
    TCrowd(std::uint16_t port, std::int32_t firstId, int count, const TLines& lines) : port_(port) {
        for (int i = 0; i < count; ++i) {
            members_.push_back(std::make_unique<TMember>());
            // Ids run on from the first without gaps, which MakeAccounts has checked before it
            // returns them. Nothing connects yet: Connect or Enter does that.
            members_.back()->UserId = firstId + i;
        }
        for (int r = 0; r < kReaders; ++r)
            readers_.push_back(std::make_unique<TReader>(lines));
    }

    std::size_t Size() const { return members_.size(); }
    TMember& operator[](std::size_t i) { return *members_[i]; }

    // Connects every member (without a login: a bare server's links).
    bool Connect() {
        for (std::size_t i = 0; i < members_.size(); ++i)
            if (!Connect(i))
                return false;
        return true;
    }
    // Connects, logs in and enters every member, a wave at a time: a link
    // that waits long for its password check is closed by the server.
    // False when the room does not take them all in time.
    bool Enter(std::int64_t deadlineMs) {
        constexpr std::size_t kWave = 100;
        // Each wave connects and sends its logins, waits until all of them are accepted, and then
        // asks to enter. With 1,999 members the last wave is 1,900 to 1,998. The deadline is a
        // point in time shared by all the waves, not a limit for each.
        for (std::size_t first = 0; first < members_.size(); first += kWave) {
            const std::size_t end = std::min(members_.size(), first + kWave);
            for (std::size_t i = first; i < end; ++i)
                if (!Connect(i) || !members_[i]->Send(RoomLogin(members_[i]->UserId)))
                    return false;
            if (!WaitUntil(deadlineMs, [&] {
                    return std::all_of(members_.begin() + static_cast<std::ptrdiff_t>(first),
                                       members_.begin() + static_cast<std::ptrdiff_t>(end),
                                       [](auto& m) { return m->LoggedIn.load(); });
                }))
                return false;
            for (std::size_t i = first; i < end; ++i) {
                TMember& member = *members_[i];
                // Can be built only now, because the session values and the enter key come with
                // the login answer. Nothing here waits for the entry itself; the caller does that
                // by watching Holding.
                corvane::ByteWriter w = Request(CMD_ENTER_ROOM, 62, member.SessionA, member.SessionB);
                w.Seek(20).U32(member.Session).I32(member.UserId).ShortString(member.EnterKey, 33);
                member.Send(w.Take());
            }
        }
        return true;
    }
    // How many members hold the whole list of `users`.
    std::size_t Holding(int users) const {
        // Compares for equality, so the answer depends on who is in the room: while the real
        // member is inside, a count can stand one above the crowd's size, and Holding of that size
        // is meaningful only once that member has left.
        return static_cast<std::size_t>(
            std::count_if(members_.begin(), members_.end(), [&](auto& m) { return m->Users == users; }));
    }
    THistogram TakeLatencies() {
        THistogram all;
        for (auto& reader : readers_)
            all.Merge(reader->Take());
        return all;
    }
    std::uint64_t Deliveries() const {
        std::uint64_t all = 0;
        for (const auto& reader : readers_)
            all += reader->Deliveries();
        return all;
    }
    void Close() {
        // The readers go first: their threads are joined, so none reads a closed descriptor or
        // reports a lost link. The members stay in the list, so Size still holds afterwards, but
        // Deliveries and TakeLatencies have no readers left to ask and give nothing; take the
        // results before closing.
        readers_.clear();
        for (auto& member : members_)
            if (member->Fd >= 0)
                ::close(member->Fd);
    }

    template <class Pred>
    static bool WaitUntil(std::int64_t deadlineMs, Pred done) {
        // The condition is tested before the deadline, so something already true succeeds even
        // when the time has passed.
        while (!done()) {
            if (NowMs() > deadlineMs)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

private:
    bool Connect(std::size_t i) {
        TMember& member = *members_[i];
        // Under the server's cap of links per client address.
        member.Fd = ::Connect("127.0.1." + std::to_string(1 + i % 200), port_);
        if (member.Fd < 0) {
            std::fprintf(stderr, "RoomCrowdBench: member %zu cannot connect\n", i);
            return false;
        }
        // Even members go to the first reader and odd ones to the second. The descriptor must be
        // set before this, as Add registers it.
        readers_[i % readers_.size()]->Add(member);
        return true;
    }

    std::uint16_t port_;
    std::vector<std::unique_ptr<TMember>> members_;
    std::vector<std::unique_ptr<TReader>> readers_;
};

// Reads packets from a blocking socket until `stop` says so or `timeoutMs` passes.
template <class Stop>
bool ReadUntil(int fd, std::int64_t timeoutMs, Stop stop) {
    corvane::PacketFramer framer;
    std::vector<std::uint8_t> buffer(1 << 16);
    const std::int64_t deadline = NowMs() + timeoutMs;
    bool done = false;
    while (!done && NowMs() < deadline) {
        // A short receive timeout brings the loop back to the deadline test ten times a second,
        // even when the server is silent.
        timeval wait{0, 100'000};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        const ssize_t got = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (got == 0)
            return false;
        // The timeout above ends up here too, so an error is not told apart from silence and the
        // loop tries again until the deadline.
        if (got < 0)
            continue;
        // One read can bring several packets. Once `stop` has returned true it is not called for
        // the rest of them, so the callers' lambdas see nothing after the packet that ended their
        // wait.
        framer.Feed(std::span(buffer.data(), static_cast<std::size_t>(got)),
                    [&](std::span<const std::uint8_t> p) { done = done || stop(p); });
    }
    return done;
}

bool SendFramed(int fd, const Bytes& packet) {
    Bytes frame;
    corvane::PacketFramer::AppendFrame(frame, packet);
    // One send must take the whole frame; a shorter count is reported as failure and not
    // continued, unlike in TMember::Send.
    return ::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size());
}

// A real member now and then: a login at the login server, then the crowded
// room entered with its whole list and left again. Times in milliseconds.
class TProbe {
public:
    TProbe(std::uint16_t loginPort, std::uint16_t roomPort, std::int32_t userId, int wholeList)
        : loginPort_(loginPort), roomPort_(roomPort), userId_(userId), wholeList_(wholeList) {
        thread_ = std::thread([this] { Run(); });
    }
    ~TProbe() {
        // The join waits for the round in progress, whose reading may last up to 10 s for the
        // login and 30 s for the entry. Leaving the block that holds the probe can therefore take
        // that long.
        stop_ = true;
        thread_.join();
    }
    void Print() const {
        std::lock_guard lock(mutex_);
        // Takes a copy, so sorting does not disturb the stored order. For an even number it gives
        // the upper of the two middle values: 1, 2, 3, 4 gives 3.
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v.empty() ? 0.0 : v[v.size() / 2];
        };
        const auto most = [](const std::vector<double>& v) {
            return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
        };
        std::printf("real member: %zu logins at the login server, median %.1f ms, longest %.1f ms\n",
                    logins_.size(), median(logins_), most(logins_));
        std::printf(
            "real member: %zu entries into the room (login to the whole list), median %.1f ms, longest %.1f "
            "ms; "
            "%d of them with the whole list of %d users; %d failed\n",
            entries_.size(), median(entries_), most(entries_), whole_, wholeList_, failed_);
    }

private:
    void Run() {
        while (!stop_) {
            const std::int64_t next = NowMs() + kProbeEveryMs;
            Login();
            Enter();
            while (!stop_ && NowMs() < next)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    void Login() {
        // The clock starts before the connection is made, so the figure covers connecting, the
        // request and the server's whole answer.
        const std::int64_t start = NowUs();
        const int fd = Connect("127.0.0.1", loginPort_);
        bool accepted = false;
        if (fd >= 0 && SendFramed(fd, HallLogin(userId_)))
            ReadUntil(fd, 10'000, [&](std::span<const std::uint8_t> p) {
                if (TMsgHeader::PeekCmd(p) != CMD_LOGIN_ANS)
                    return false;
                // Byte 24 holds the result, zero for success. The lambda ends the reading on a
                // refusal as well, so a refused login is counted as failed at once and not after
                // the 10 s.
                accepted = p.size() > 24 && p[24] == 0;
                return true;
            });
        if (fd >= 0)
            ::close(fd);
        std::lock_guard lock(mutex_);
        if (accepted)
            logins_.push_back(static_cast<double>(NowUs() - start) / 1000.0);
        else
            ++failed_;
    }
    void Enter() {
        const std::int64_t start = NowUs();
        const int fd = Connect("127.0.0.1", roomPort_);
        if (fd < 0 || !SendFramed(fd, RoomLogin(userId_))) {
            if (fd >= 0)
                ::close(fd);
            std::lock_guard lock(mutex_);
            ++failed_;
            return;
        }
        // Used for its fields and for Standard only; it has no reader, so the lambda below does
        // the work that TReader::Handle does for the crowd.
        TMember me;
        me.UserId = userId_;
        me.Fd = fd;
        bool entered = false;
        ReadUntil(fd, 30'000, [&](std::span<const std::uint8_t> p) {
            corvane::ByteReader r(p);
            switch (TMsgHeader::PeekCmd(p).value_or(0)) {
                case CMD_ROOM_LOGIN_ANS: {
                    // A refusal ends the reading with `entered` still false, and the round is
                    // counted as failed below.
                    if (p.size() <= 28 || p[28] != 0)
                        return true;
                    me.Session = r.Seek(20).U32();
                    const TMyselfInfo myself = TMyselfInfo::Read(r.Seek(267));
                    corvane::ByteWriter w = Request(CMD_ENTER_ROOM, 62, myself.SessionA, myself.SessionB);
                    w.Seek(20).U32(me.Session).I32(userId_).ShortString(myself.EnterKey, 33);
                    me.SessionA = myself.SessionA;
                    me.SessionB = myself.SessionB;
                    // Sent from inside the reading, as soon as the answer has given the key;
                    // returning false keeps the same read going for the user list that follows.
                    SendFramed(fd, w.Take());
                    return false;
                }
                case CMD_USER_LIST:
                    me.Users += std::max(0, r.Seek(28).I32());
                    return false;
                case CMD_MIC_LIST:  // comes after the whole user list
                    entered = true;
                    return true;
                default:
                    return false;
            }
        });
        // The time stops here, so the leaving below is not part of it.
        const double ms = static_cast<double>(NowUs() - start) / 1000.0;
        if (entered) {
            // Leaving needs the session values stored from the login answer, which Standard puts
            // into the header.
            SendFramed(fd, me.Standard(CMD_LEAVE_ROOM, 32).I32(kRoomId).Take());
        }
        ::close(fd);
        std::lock_guard lock(mutex_);
        if (!entered) {
            ++failed_;
            return;
        }
        entries_.push_back(ms);
        // Compared with the crowd plus this member, 2,000 by default. An entry with another number
        // is still timed; it is just missing from the count of whole lists.
        if (me.Users == wholeList_)
            ++whole_;
    }

    std::uint16_t loginPort_;
    std::uint16_t roomPort_;
    std::int32_t userId_;
    int wholeList_;
    mutable std::mutex mutex_;
    std::vector<double> logins_;
    std::vector<double> entries_;
    int whole_ = 0;
    int failed_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A microphone held by one member, sending what a speaker with a camera
// sends (50 sound packets and 25 pictures a second) to the room's relay,
// watched by three others.
class TMicrophone {
public:
    // Keeps a reference and pointers to the crowd's members and reads them on its own thread, so
    // the crowd must outlive this object.
    TMicrophone(TMember& holder, std::vector<TMember*> viewers)
        : holder_(holder), viewers_(std::move(viewers)) {}
    ~TMicrophone() { Stop(); }

    bool Open(std::int64_t deadlineMs) {
        holder_.Send(holder_.Standard(CMD_TAKE_MIC, 30).I16(1).Take());
        // The port does not come back through this class: the holder's TReader stores it when the
        // notice arrives, so the holder has to be on a reader already.
        if (!TCrowd::WaitUntil(deadlineMs, [&] { return holder_.MediaPort != 0; }))
            return false;
        port_ = holder_.MediaPort;
        thread_ = std::thread([this] { Run(); });
        return true;
    }
    void Stop() {
        stop_ = true;
        // Tested so that Stop can be called twice, as happens when main stops the microphone and
        // the destructor runs later, and also when Open failed and no thread was started.
        if (thread_.joinable())
            thread_.join();
    }
    // The sum over all the viewers: one sound packet that reaches three viewers adds three.
    std::uint64_t Received() const { return received_; }

private:
    struct TPeer {
        int Fd = -1;
        corvane::media::TMediaControl Who;
    };
    TPeer Peer(const TMember& member, corvane::media::EMediaControl kind) const {
        TPeer peer;
        // Each peer has a UDP socket of its own, and connecting it fixes the destination, so the
        // plain send and recv below suffice. It is non-blocking because Run empties each socket
        // until nothing is left, and that last read must not wait.
        peer.Fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port_);
        ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        ::connect(peer.Fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
        peer.Who = {.Kind = kind,
                    .UserId = static_cast<std::uint32_t>(member.UserId),
                    .Session = member.SessionA,
                    .SessionShort = member.SessionB};
        Control(peer, kind);
        return peer;
    }
    // Media counts; the relay's return check is answered as the engine does.
    void Received(const TPeer& viewer, std::span<const std::uint8_t> bytes) {
        const auto control = corvane::media::DecodeMediaControl(bytes);
        if (!control) {
            ++received_;
        } else if (control->Kind == corvane::media::EMediaControl::Check) {
            // Copied from the check with only the kind changed, so every other field goes back to
            // the relay as it came.
            corvane::media::TMediaControl answer = *control;
            answer.Kind = corvane::media::EMediaControl::CheckAnswer;
            const Bytes answerBytes = corvane::media::EncodeMediaControl(answer);
            ::send(viewer.Fd, answerBytes.data(), answerBytes.size(), 0);
        }
    }
    static void Control(const TPeer& peer, corvane::media::EMediaControl kind) {
        corvane::media::TMediaControl control = peer.Who;
        control.Kind = kind;
        const Bytes bytes = corvane::media::EncodeMediaControl(control);
        ::send(peer.Fd, bytes.data(), bytes.size(), 0);
    }
    void Run() {
        using corvane::media::EMediaControl;
        const TPeer publisher = Peer(holder_, EMediaControl::Publish);
        std::vector<TPeer> viewers;
        for (const TMember* viewer : viewers_)
            viewers.push_back(Peer(*viewer, EMediaControl::Subscribe));
        // Filler of fixed sizes, not real sound or pictures. At 50 and 25 packets a second that
        // makes 48 kbit/s of sound and 220 kbit/s of pictures, headers not counted.
        const Bytes sound(120, 0x11);
        const Bytes picture(1100, 0x22);
        std::uint16_t sequence = 0;
        std::uint32_t tick = 0;
        std::vector<std::uint8_t> buffer(2048);
        while (!stop_) {
            // Every 20 ms a sound packet, every 40 ms a picture, every 2 s a keepalive.
            const auto send = [&](std::uint8_t type, const Bytes& payload) {
                // Sound and pictures share one sequence. At 75 packets a second its 16 bits wrap
                // to zero after about 14.5 minutes. The timestamp grows by 960 each tick, so 50
                // ticks make 48,000, one second on a 48 kHz clock.
                const Bytes packet = corvane::media::EncodeRtp(
                    {.Marker = true, .PayloadType = type, .Sequence = sequence++, .Timestamp = tick * 960},
                    payload);
                ::send(publisher.Fd, packet.data(), packet.size(), 0);
            };
            send(corvane::media::OpusPayloadType, sound);
            if (tick % 2 == 0)
                send(corvane::media::Vp8PayloadType, picture);
            if (tick % 100 == 0) {
                Control(publisher, EMediaControl::KeepAlive);
                for (const TPeer& viewer : viewers)
                    Control(viewer, EMediaControl::KeepAlive);
            }
            for (const TPeer& viewer : viewers)
                for (ssize_t got = 0; (got = ::recv(viewer.Fd, buffer.data(), buffer.size(), 0)) > 0;)
                    Received(viewer, std::span(buffer).first(static_cast<std::size_t>(got)));
            // What comes back to the publisher is read and dropped, so its receive buffer does not
            // fill up.
            while (::recv(publisher.Fd, buffer.data(), buffer.size(), 0) > 0) {
            }
            ++tick;
            // The sleep comes on top of the work above, so a tick lasts a little longer than 20 ms
            // and the true rates lie slightly below the nominal ones.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        for (const TPeer& viewer : viewers) {
            Control(viewer, EMediaControl::Leave);
            ::close(viewer.Fd);
        }
        Control(publisher, EMediaControl::Leave);
        ::close(publisher.Fd);
    }

    TMember& holder_;
    std::vector<TMember*> viewers_;
    std::uint16_t port_ = 0;
    std::atomic<std::uint64_t> received_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The yardstick: one loop that takes every link, and writes each packet any
// link sends, framed once, to every link. No rooms, no checks.
class TFanOut {
public:
    TFanOut()
        : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), epoll_(epoll_create1(EPOLL_CLOEXEC)) {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        ::inet_pton(AF_INET, "127.0.0.1", &at.sin_addr);
        // The port in `at` is zero, so bind takes a free one, and getsockname then writes it back
        // for Port to hand out.
        socklen_t size = sizeof at;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at);
        ::listen(listener_, 1024);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size);
        port_ = ntohs(at.sin_port);
        Watch(listener_, 0);
        thread_ = std::thread([this] { Run(); });
    }
    ~TFanOut() {
        stop_ = true;
        thread_.join();
        for (auto& link : links_)
            ::close(link->Fd);
        ::close(listener_);
        ::close(epoll_);
    }
    std::uint16_t Port() const { return port_; }
    // Atomic because the main thread polls it; the list of links itself belongs to the loop's
    // thread until the destructor has joined it.
    std::size_t Accepted() const { return accepted_; }

private:
    struct TLink {
        int Fd = -1;
        corvane::PacketFramer Framer;
    };
    void Watch(int fd, std::uint64_t key) {
        epoll_event event{};
        event.events = EPOLLIN;
        // Key 0 is the listener, and a link has its position in `links_` plus one.
        event.data.u64 = key;
        epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
    }
    void Run() {
        std::vector<std::uint8_t> buffer(1 << 16);
        Bytes frame;
        epoll_event events[64];
        while (!stop_) {
            const int n = epoll_wait(epoll_, events, 64, 50);
            for (int e = 0; e < n; ++e) {
                if (events[e].data.u64 == 0) {
                    auto link = std::make_unique<TLink>();
                    link->Fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                    links_.push_back(std::move(link));
                    // The size is read after the push, so the first link gets key 1 and is found
                    // again at index 0. Links are not erased during the run, so the keys stay
                    // right.
                    Watch(links_.back()->Fd, links_.size());
                    ++accepted_;
                    continue;
                }
                TLink& from = *links_[events[e].data.u64 - 1];
                const ssize_t got = ::recv(from.Fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
                if (got <= 0) {
                    // Only taken out of the epoll set. Removing it from `links_` would shift the
                    // positions behind the other keys, so it stays there and its descriptor is
                    // closed in the destructor.
                    epoll_ctl(epoll_, EPOLL_CTL_DEL, from.Fd, nullptr);
                    continue;
                }
                from.Framer.Feed(std::span(buffer.data(), static_cast<std::size_t>(got)),
                                 [&](std::span<const std::uint8_t> packet) {
                                     frame.clear();
                                     corvane::PacketFramer::AppendFrame(frame, packet);
                                     // The sender is among the receivers too, so each line makes
                                     // as many deliveries as there are members, which is the
                                     // number Chat expects.
                                     for (const auto& to : links_)
                                         ::send(to->Fd, frame.data(), frame.size(), MSG_NOSIGNAL);
                                 });
            }
        }
    }

    int listener_;
    int epoll_;
    std::uint16_t port_ = 0;
    std::vector<std::unique_ptr<TLink>> links_;
    std::atomic<std::size_t> accepted_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The process's CPU time so far, user and system, in seconds.
double CpuSeconds(pid_t pid) {
    // The command's name may itself contain spaces or a parenthesis, so the split into fields
    // starts after the last ")" and not the first.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long user = 0;
    unsigned long long system = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i == 12)
            user = std::stoull(field);
        if (i == 13)
            system = std::stoull(field);
    }
    // The kernel counts in clock ticks: with 100 ticks a second, 1,250 ticks are 12.5 s.
    return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Gives 0 when the process is gone or the line is missing, which is why main divides by at least
// 1.
long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// The accounts of the crowd and the real member, made once in a fresh store.
std::optional<std::vector<std::int32_t>> MakeAccounts(const std::string& folder, int count) {
    // The store is a local, so it is gone when this function returns, before the community is
    // started on the same folder.
    auto store = TAccountStore::Open(folder + "/community.db");
    if (!store)
        return std::nullopt;
    std::vector<std::int32_t> ids;
    for (int i = 0; i < count; ++i) {
        TStoredAccount account;
        account.Name = "crowd" + std::to_string(i);
        const auto added = store->Add(account, kPassword);
        if (!added)
            return std::nullopt;
        ids.push_back(added->UserId);
    }
    // TCrowd derives its ids by counting up from the first, so a gap would have members log in
    // under ids that have no account.
    for (std::size_t i = 1; i < ids.size(); ++i)
        if (ids[i] != ids[0] + static_cast<std::int32_t>(i))
            return std::nullopt;
    return ids;
}

// The community's ports, as it prints them when it is ready.
struct TCommunity {
    bench::TChild Child;
    std::uint16_t LoginPort = 0;
    std::vector<std::uint16_t> RoomPorts;
};

std::optional<TCommunity> StartCommunity(const std::string& folder) {
    TCommunity community;
    community.Child = bench::Spawn({CORVANE_COMMUNITY, "--data", folder, "--program", CORVANE_PROGRAM_DIR,
                                    "--login-port", "0", "--site-port", "0", "--room-port", "0", "--quiet"});
    if (community.Child.pid < 0)
        return std::nullopt;
    // All the ports were asked for as 0, so the real ones are known only from what the community
    // prints: the login server's line is read first, then three room servers'.
    const auto login = bench::ReadLine(community.Child, "community: login server on 127.0.0.1:");
    if (!login)
        return std::nullopt;
    community.LoginPort = static_cast<std::uint16_t>(std::atoi(login->c_str()));
    for (int i = 0; i < 3; ++i) {
        const auto room = bench::ReadLine(community.Child, "community: room server on 127.0.0.1:");
        if (!room)
            return std::nullopt;
        community.RoomPorts.push_back(static_cast<std::uint16_t>(std::atoi(room->c_str())));
    }
    return community;
}

// Ends the community with SIGTERM; `seconds` (if given) is how long it took to exit.
int StopCommunity(TCommunity& community, double* seconds = nullptr) {
    const std::int64_t start = NowMs();
    ::kill(community.Child.pid, SIGTERM);
    // Waits without a limit, so the measured time is the full time to exit, and a community that
    // does not end would hold the bench here.
    int status = 0;
    ::waitpid(community.Child.pid, &status, 0);
    if (seconds != nullptr)
        *seconds = static_cast<double>(NowMs() - start) / 1000.0;
    if (community.Child.out != nullptr)
        std::fclose(community.Child.out);
    // As a shell does it: an end by signal 9 gives 137. Main accepts only 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct TChatResult {
    THistogram Latency;
    std::size_t Lines = 0;
    std::uint64_t Expected = 0;
    std::uint64_t Delivered = 0;
};

// `rate` lines a second for `seconds` from the first talkers of the crowd;
// `each` runs between lines (keepalives, samples).
template <class Each>
TChatResult Chat(TCrowd& crowd, TLines& lines, int seconds, int rate, Each each) {
    TChatResult result;
    const std::uint64_t deliveredBefore = crowd.Deliveries();
    // Thrown away, so that chat from before this call does not enter the percentiles.
    crowd.TakeLatencies();
    const std::int64_t start = NowUs();
    const std::int64_t end = start + static_cast<std::int64_t>(seconds) * 1'000'000;
    const std::int64_t step = 1'000'000 / rate;
    std::size_t line = 0;
    // The times due are counted from the start, not from the last line, so one late line does not
    // delay the later ones: after a stall the loop sends without a pause until it has caught up.
    // The second test keeps the number inside the table of send times.
    for (std::int64_t due = start; due < end && line < lines.Capacity(); due += step, ++line) {
        // Sleeps in slices of at most 2 ms and looks at the clock again, which limits how far one
        // oversleep can carry a line past its time.
        while (NowUs() < due)
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::min<std::int64_t>(due - NowUs(), 2000)));
        TMember& talker = crowd[line % std::min<std::size_t>(kTalkers, crowd.Size())];
        const Bytes packet = talker.Standard(CMD_CHAT, 70)
                                 .I32(0)
                                 .ShortString("大家", 31)
                                 .U8(0)
                                 .U8(0)
                                 .CountedText(TLines::Text(line))
                                 .Take();
        // Stamped after the packet is built, so building it is not part of the latency, and before
        // the send, as a reader may already be looking the line up while Send is still running.
        lines.Sent(line, NowUs());
        talker.Send(packet);
        // Runs on the thread that paces the lines, so slow work in it makes the next lines late.
        each();
    }
    result.Lines = line;
    // The last lines arrive.
    TCrowd::WaitUntil(NowMs() + 5000,
                      [&] { return crowd.Deliveries() - deliveredBefore >= line * crowd.Size(); });
    // Taken after the wait of up to 5 s. Lines still missing then show as a gap between Delivered
    // and Expected and are absent from the percentiles.
    result.Latency = crowd.TakeLatencies();
    result.Delivered = crowd.Deliveries() - deliveredBefore;
    // The talker counts as a receiver as well: 3,000 lines to 1,999 members make 5,997,000
    // deliveries.
    result.Expected = static_cast<std::uint64_t>(line) * crowd.Size();
    return result;
}

void PrintChat(const char* name, const TChatResult& r) {
    std::printf("%-26s %zu lines, %llu of %llu deliveries; latency p50 %.1f ms, p95 %.1f ms, p99 %.1f ms\n",
                name, r.Lines, static_cast<unsigned long long>(r.Delivered),
                static_cast<unsigned long long>(r.Expected), r.Latency.PercentileMs(0.50),
                r.Latency.PercentileMs(0.95), r.Latency.PercentileMs(0.99));
}

}  // namespace

int main(int argc, char** argv) {
    // An argument that is not a number becomes 0 and is turned down by the range test below.
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const int members = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int rate = argc > 3 ? std::atoi(argv[3]) : 50;
    const int viewerCount = argc > 4 ? std::atoi(argv[4]) : 3;
    // Member 0 holds the microphone and the viewers are members 1 to `viewerCount`. With 10
    // members the crowd has 9 and up to 7 viewers are allowed, so the indexes stay within the
    // crowd. Too low a limit on open files also ends here.
    if (seconds < 1 || members < 10 || rate < 1 || viewerCount < 1 || viewerCount > members - 3 ||
        !corvane::test::AllowOpenFiles(4 * 4096)) {
        std::fprintf(stderr,
                     "usage: RoomCrowdBench [seconds] [members >= 10] [lines per second] [viewers]\n");
        return 2;
    }
    ::signal(SIGPIPE, SIG_IGN);
    QTemporaryDir folder;
    const int crowdSize = members - 1;  // the real member is the last
    std::printf(
        "RoomCrowdBench: %d members (%d on plain links, one real member entering every %lld s), "
        "%d lines a second for %d s, a microphone open with %d viewers. Shared machine: figures vary "
        "with its load.\n",
        members, crowdSize, static_cast<long long>(kProbeEveryMs / 1000), rate, seconds, viewerCount);
    std::fflush(stdout);
    const std::int64_t setupStart = NowMs();
    const auto ids = MakeAccounts(folder.path().toStdString(), members);
    if (!ids) {
        std::fprintf(stderr, "RoomCrowdBench: the accounts cannot be made\n");
        return 1;
    }
    auto community = StartCommunity(folder.path().toStdString());
    if (!community) {
        std::fprintf(stderr, "RoomCrowdBench: the community does not start (%s)\n", CORVANE_COMMUNITY);
        return 1;
    }
    const pid_t pid = community->Child.pid;
    // One more than the plain product, because the step between lines is cut to whole
    // microseconds: at 3 lines a second it is 333,333, and a fourth line is due at 999,999, still
    // inside the first second.
    TLines lines(static_cast<std::size_t>(seconds) * static_cast<std::size_t>(rate) + 1);
    // Takes all the ids but the last, which is kept for the probe, so no account is logged in from
    // two places.
    TCrowd crowd(community->RoomPorts[0], ids->front(), crowdSize, lines);
    // Enter returns once the last requests are sent, so the second wait is what shows that
    // everyone is in and has the whole list.
    if (!crowd.Enter(NowMs() + 300'000) ||
        !TCrowd::WaitUntil(NowMs() + 60'000, [&] { return crowd.Holding(crowdSize) == crowd.Size(); })) {
        std::fprintf(stderr, "RoomCrowdBench: the crowd did not enter (%zu hold the whole list)\n",
                     crowd.Holding(crowdSize));
        StopCommunity(*community);
        return 1;
    }
    std::printf(
        "room filled with %d members in %.1f s (accounts made, every password checked); "
        "all hold the whole list: yes\n",
        crowdSize, static_cast<double>(NowMs() - setupStart) / 1000.0);
    std::fflush(stdout);

    std::vector<TMember*> viewers;
    for (int i = 1; i <= viewerCount; ++i)
        viewers.push_back(&crowd[static_cast<std::size_t>(i)]);
    TMicrophone mic(crowd[0], viewers);
    if (!mic.Open(NowMs() + 10'000)) {
        std::fprintf(stderr, "RoomCrowdBench: the microphone does not open\n");
        StopCommunity(*community);
        return 1;
    }
    std::vector<std::pair<double, long>> memory;
    const std::int64_t chatStart = NowMs();
    std::int64_t nextKeepalive = chatStart + kKeepaliveEveryMs;
    std::int64_t nextSample = chatStart;
    TChatResult room;
    // Read after the room is filled, so the crowd's password checks do not count as the cost of
    // chatting.
    const double cpuStart = CpuSeconds(pid);
    {
        // Lives in this block so that the probe runs beside the chat. Its destructor waits for the
        // last round, and the list check further down relies on that: by then the real member has
        // left.
        TProbe probe(community->LoginPort, community->RoomPorts[0], ids->back(), members);
        room = Chat(crowd, lines, seconds, rate, [&] {
            const std::int64_t now = NowMs();
            if (now >= nextKeepalive) {
                for (std::size_t i = 0; i < crowd.Size(); ++i)
                    crowd[i].Send(crowd[i].Standard(CMD_KEEPALIVE, 28).Take());
                // Set from the present time and not from the last due time, so a delay does not
                // bring several rounds in a row.
                nextKeepalive = now + kKeepaliveEveryMs;
            }
            if (now >= nextSample) {
                memory.emplace_back(static_cast<double>(now - chatStart) / 1000.0, ResidentKb(pid));
                nextSample = now + kMemoryEveryMs;
            }
        });
        // Printed before the destructor has waited, so a round still in progress is missing from
        // these figures.
        probe.Print();
    }
    memory.emplace_back(static_cast<double>(NowMs() - chatStart) / 1000.0, ResidentKb(pid));
    const double cpu = CpuSeconds(pid) - cpuStart;
    const std::uint64_t media = mic.Received();
    // Stopped before the crowd is closed, so the relay's traffic is not part of the mass leave
    // that is measured next.
    mic.Stop();
    // The real member has left: every member holds the whole list of the crowd.
    TCrowd::WaitUntil(NowMs() + 5000, [&] { return crowd.Holding(crowdSize) == crowd.Size(); });
    const std::size_t holding = crowd.Holding(crowdSize);
    // The whole crowd leaves at once: the most the community holds within 3 s.
    const long beforeLeave = ResidentKb(pid);
    // The links are simply closed, with no leave packets, so the server has to notice every
    // departure by itself.
    crowd.Close();
    long leavePeak = beforeLeave;
    const std::int64_t leaveEnd = NowMs() + 3000;
    while (NowMs() < leaveEnd) {
        // Sampled every 50 ms, so a shorter peak can go unseen. Starting from the value before the
        // leave keeps the printed ratio at 1 or above.
        leavePeak = std::max(leavePeak, ResidentKb(pid));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const long afterLeave = ResidentKb(pid);
    double exitSeconds = 0;
    const int status = StopCommunity(*community, &exitSeconds);

    // The yardstick under the same members and lines, for a shorter time.
    TChatResult bare;
    {
        TFanOut fanOut;
        TLines bareLines(static_cast<std::size_t>(std::min(seconds, 30)) * static_cast<std::size_t>(rate) +
                         1);
        TCrowd plain(fanOut.Port(), ids->front(), crowdSize, bareLines);
        if (!plain.Connect())
            return 1;
        // A connect succeeds while the link still waits in the listener's queue. Lines sent before
        // the server has accepted every link would reach only those it holds so far and leave
        // deliveries missing.
        TCrowd::WaitUntil(NowMs() + 10'000, [&] { return fanOut.Accepted() == plain.Size(); });
        bare = Chat(plain, bareLines, std::min(seconds, 30), rate, [] {});
        plain.Close();
    }

    PrintChat("community room:", room);
    PrintChat("bare fan-out (yardstick):", bare);
    // The histogram has steps of 0.1 ms, so a fast run can report 0.0. The lower bound avoids
    // dividing by zero: 1.2 ms against 0.0 is printed as 12.00 x.
    std::printf("ratio room/bare: p50 %.2f x, p95 %.2f x\n",
                room.Latency.PercentileMs(0.50) / std::max(0.1, bare.Latency.PercentileMs(0.50)),
                room.Latency.PercentileMs(0.95) / std::max(0.1, bare.Latency.PercentileMs(0.95)));
    // 12 s of CPU over 5,997,000 deliveries is printed as 2.00 us each.
    std::printf(
        "community CPU while chatting: %.1f s in %d s (%.2f us per delivery, entries and the "
        "microphone included)\n",
        cpu, seconds, cpu * 1e6 / static_cast<double>(std::max<std::uint64_t>(1, room.Delivered)));
    std::printf("members holding the whole list at the end: %zu of %zu\n", holding, crowd.Size());
    std::printf("microphone: %llu packets reached its %d viewers through the relay\n",
                static_cast<unsigned long long>(media), viewerCount);
    std::printf("community resident memory (MB) by second of the run:");
    for (const auto& [at, kb] : memory)
        std::printf(" %.0fs:%.1f", at, static_cast<double>(kb) / 1024.0);
    std::printf("\n");
    if (memory.size() >= 3) {
        // Warm-up: the first fifth of the run.
        const std::size_t warm = std::max<std::size_t>(1, memory.size() / 5);
        // With seven samples, 7 / 5 gives index 1, the second sample. At least three samples are
        // required, so this one and the last are different.
        const long after = memory[warm].second;
        const long last = memory.back().second;
        std::printf("community resident memory after warm-up %.1f MB, at the end %.1f MB (%+.1f MB)\n",
                    static_cast<double>(after) / 1024.0, static_cast<double>(last) / 1024.0,
                    static_cast<double>(last - after) / 1024.0);
    }
    // The soak's figures: at the start of the chat, after 5 and after 10 minutes.
    std::printf("community resident memory (MB):");
    // Samples come about every 10 s, so the first one from 5 s before the mark is taken: for 5
    // minutes, the first at 295 s or later. A 60 s run has none and prints only the start.
    for (const int minute : {0, 5, 10}) {
        const double at = minute * 60.0;
        const auto sample =
            std::find_if(memory.begin(), memory.end(), [at](const auto& m) { return m.first >= at - 5.0; });
        if (sample != memory.end() && (minute == 0 || at <= memory.back().first + 5.0))
            std::printf(" %s %.1f",
                        minute == 0   ? "at start"
                        : minute == 5 ? "after 5 min"
                                      : "after 10 min",
                        static_cast<double>(sample->second) / 1024.0);
    }
    std::printf("\n");
    std::printf(
        "mass leave of %zu members: %.1f MB before, at most %.1f MB within 3 s (%.2f x), %.1f MB after 3 s\n",
        crowd.Size(), static_cast<double>(beforeLeave) / 1024.0, static_cast<double>(leavePeak) / 1024.0,
        static_cast<double>(leavePeak) / static_cast<double>(std::max(1L, beforeLeave)),
        static_cast<double>(afterLeave) / 1024.0);
    std::printf("community exited %.1f s after SIGTERM, with status %d\n", exitSeconds, status);
    // Success depends on a clean exit and on every member's count being right at the end; the
    // latencies and memory figures do not affect it.
    return status == 0 && holding == crowd.Size() ? 0 : 1;
}

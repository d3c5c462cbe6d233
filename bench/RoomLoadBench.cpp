// A demo room server under 1,000 members: lines per second delivered to all
// of them and the server's CPU per delivered line, for the room (each line
// checked, answered as a chat message and framed once for everyone) beside a
// bare relay on the same server that frames each line once per member, as
// the room did before, in the same run. Prints both and their ratio.
//
//   RoomLoadBench [members] [rounds]     (default 1000 members, 40 rounds)
//
// Each round, 20 members say one line each and every member hears all 20
// before the next round. The server runs on a thread of its own; the
// members are plain sockets read by the main thread.

#include <pthread.h>
#include <sys/epoll.h>
#include <time.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"
#include "tests/support/RawLink.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using corvane::test::TRawLink;

// Members 0 to 19 do the talking, so a run needs at least this many members; main refuses fewer.
constexpr int kTalkers = 20;
constexpr std::int32_t kRoomId = 1001;
// Member i logs in as kFirstUser + i, so 1000 members take the ids 30001 to 31000. Login, entry
// and chat lines must all use the same sum.
constexpr std::int32_t kFirstUser = 30001;

// Monotonic, so a change of the wall clock can't stretch or cut a deadline. The server is given
// this same function as its clock.
std::int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The server on its own thread: the room, or the bare relay.
class TServerThread {
public:
    explicit TServerThread(bool relay) {
        // Run gets this local promise by reference. That holds because the constructor can't
        // return before port.get() has its value, and Run doesn't touch the promise after setting
        // it.
        std::promise<std::uint16_t> ready;
        auto port = ready.get_future();
        thread_.reset(QThread::create([this, relay, &ready] { Run(relay, ready); }));
        thread_->start();
        // Blocks until the server listens. The same hand-over makes handle_ and loop_, written by
        // the server thread before it, visible to this one.
        port_ = port.get();
    }
    ~TServerThread() {
        // The quit is queued so that it runs inside the server thread's own loop. Even if exec()
        // has not started yet, the event waits for it instead of being lost.
        QMetaObject::invokeMethod(loop_, &QEventLoop::quit, Qt::QueuedConnection);
        thread_->wait();
    }
    std::uint16_t Port() const { return port_; }
    // CPU time of the server thread alone, in seconds since that thread began; the members'
    // reading on the main thread is not in it. Only differences between two calls mean anything,
    // and the thread must still be running.
    double CpuSeconds() const {
        clockid_t clock{};
        timespec now{};
        pthread_getcpuclockid(handle_, &clock);
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }

private:
    void Run(bool relay, std::promise<std::uint16_t>& ready) {
        handle_ = pthread_self();
        TDemoRoomServer server;
        TDemoRoomServer::TLimits limits;
        // The members share 200 loopback addresses, so 1000 of them make 5 links from each one.
        // The per-address limits are raised to the overall limit to let them in.
        limits.MaxLinksPerAddress = limits.MaxLinks;
        limits.PreLoginLinksPerAddress = limits.MaxLinks;
        // Talkers send again as soon as a round is heard, so the rate limits are set far above
        // what a run sends.
        limits.PacketsPerSecond = 1e6;
        limits.Burst = 1e6;
        // The relay's members never log in, so the login limit is stretched to the idle limit.
        limits.LoginMs = limits.IdleMs;
        server.ServeWithLimits(limits, SteadyMs);
        // Declared after the server it is built on, so it is destroyed first.
        std::unique_ptr<TDemoRoom> room;
        if (relay) {
            // Sends the received bytes on unchanged, one Send per open connection. The talker
            // needs its own line back too, because Measure waits for every member.
            server.Script().Handle(CMD_CHAT, [&server](TRoomConnection&, const TRoomPacket& packet) {
                for (const int id : server.OpenConnections())
                    server.Send(id, packet.bytes);
            });
        } else {
            TRoomInfo info;
            info.RoomId = kRoomId;
            info.RoomName = "load";
            room = std::make_unique<TDemoRoom>(server, info);
        }
        // Port 0 lets the system pick a free port, which then reaches the members through the
        // promise.
        server.Listen(0);
        QEventLoop loop;
        loop_ = &loop;
        // Comes after handle_, loop_ and Listen, because the constructor's caller may use all
        // three from here on.
        ready.set_value(server.Port());
        loop.exec();
    }

    std::unique_ptr<QThread> thread_;
    // Points at a local of Run, valid while the loop runs there.
    QEventLoop* loop_ = nullptr;
    pthread_t handle_{};
    std::uint16_t port_ = 0;
};

// The members' links, read together.
class TMembers {
public:
    TMembers(std::uint16_t port, int count) : epoll_(epoll_create1(EPOLL_CLOEXEC)) {
        for (int i = 0; i < count; ++i) {
            const std::string source = "127.0.1." + std::to_string(1 + i % 200);
            links_.push_back(std::make_unique<TRawLink>(source.c_str(), port));
            epoll_event event{};
            event.events = EPOLLIN;
            // The event carries the member's index, which finds both its link and its counter in
            // heard_.
            event.data.u32 = static_cast<std::uint32_t>(i);
            epoll_ctl(epoll_, EPOLL_CTL_ADD, links_.back()->Fd(), &event);
        }
        heard_.assign(static_cast<std::size_t>(count), 0);
    }
    ~TMembers() { close(epoll_); }

    TRawLink& operator[](std::size_t i) { return *links_[i]; }
    std::size_t Size() const { return links_.size(); }
    std::size_t Heard(std::size_t i) const { return heard_[i]; }

    // Reads until `done` holds; false after 60 s without it.
    template <class Pred>
    bool ReadUntil(Pred done) {
        const std::int64_t deadline = SteadyMs() + 60'000;
        while (!done()) {
            if (SteadyMs() > deadline)
                return false;
            // Waits at most 100 ms at a time, so the deadline is looked at again even when nothing
            // arrives.
            ReadOnce(100);
        }
        return true;
    }
    // Reads until nothing has come for `quietMs`.
    void ReadUntilQuiet(int quietMs) {
        // A timeout gives 0 and a failed wait gives -1; either one ends the loop.
        while (ReadOnce(quietMs) > 0) {
        }
    }
    // One wait for links with something to read, and their reading.
    int ReadOnce(int timeoutMs) {
        // At most 256 links are served per call. The others stay ready, since epoll is
        // level-triggered here, and come up in a later call.
        epoll_event events[256];
        const int n = epoll_wait(epoll_, events, 256, timeoutMs);
        for (int e = 0; e < n; ++e) {
            const std::size_t i = events[e].data.u32;
            // Counting starts behind the packets already held, so the one kept from an earlier
            // read is not counted twice.
            const std::size_t before = links_[i]->Packets().size();
            links_[i]->Read();
            for (std::size_t p = before; p < links_[i]->Packets().size(); ++p) {
                const auto cmd = TMsgHeader::PeekCmd(links_[i]->Packets()[p]);
                // The room answers with CMD_CHAT_MSG, while the relay returns the CMD_CHAT it was
                // sent; one counter serves both runs.
                if (cmd == CMD_CHAT_MSG || cmd == CMD_CHAT)
                    ++heard_[i];
            }
            // Only the login answer is kept; the rest is counted.
            links_[i]->KeepFirst();
        }
        return n;
    }

private:
    int epoll_;
    std::vector<std::unique_ptr<TRawLink>> links_;
    std::vector<std::size_t> heard_;
};

// A bare header of `size` bytes, for the relay.
Bytes Header(std::uint32_t cmd, std::size_t size) {
    corvane::ByteWriter w(size);
    TMsgHeader header;
    header.Cmd = cmd;
    header.Write(w);
    return w.Take();
}

struct TSession {
    std::uint32_t Session = 0;
    TMyselfInfo Myself;
};

// Every member logs in and enters the room.
bool EnterAll(TMembers& members) {
    // All logins go out before any answer is awaited, so the members log in together and not one
    // after another.
    for (std::size_t i = 0; i < members.Size(); ++i) {
        corvane::ByteWriter w(125);
        TMsgHeader header;
        header.Cmd = CMD_ROOM_LOGIN;
        header.Write(w);
        w.Seek(24).I32(kFirstUser + static_cast<std::int32_t>(i)).ShortString("x", 33).ShortString("", 18);
        w.Seek(85).I32(kRoomId).ShortString("", 33).U8(0).U8(0);
        if (!members[i].Send(w.Take()))
            return false;
    }
    if (!members.ReadUntil([&] {
            for (std::size_t i = 0; i < members.Size(); ++i)
                if (members[i].Packets().empty())
                    return false;
            return true;
        }))
        return false;
    for (std::size_t i = 0; i < members.Size(); ++i) {
        // The first packet is the login answer, which ReadOnce keeps. Its session values must be
        // repeated in the entry request.
        corvane::ByteReader answer(members[i].Packets().front());
        const std::uint32_t session = answer.Seek(20).U32();
        const TMyselfInfo myself = TMyselfInfo::Read(answer.Seek(267));
        corvane::ByteWriter w(62);
        TMsgHeader header;
        header.Cmd = CMD_ENTER_ROOM;
        header.SessionA = myself.SessionA;
        header.SessionB = myself.SessionB;
        header.Write(w);
        w.Seek(20)
            .U32(session)
            .I32(kFirstUser + static_cast<std::int32_t>(i))
            .ShortString(myself.EnterKey, 33);
        if (!members[i].Send(w.Take()))
            return false;
        // Read now and then, so that the kernel's buffers do not fill meanwhile.
        if (i % 50 == 49)
            members.ReadOnce(0);
    }
    // True means that every entry request was sent, not that it was answered. Measure waits for
    // the answers to settle.
    return true;
}

// Takes the session values from the login answer the link still holds, so the member must have
// been through EnterAll first.
Bytes ChatLine(TRawLink& link, std::int32_t userId, int round) {
    corvane::ByteReader answer(link.Packets().front());
    const std::uint32_t session = answer.Seek(20).U32();
    const TMyselfInfo myself = TMyselfInfo::Read(answer.Seek(267));
    corvane::ByteWriter w(70);
    TMsgHeader header;
    header.Cmd = CMD_CHAT;
    header.SessionA = myself.SessionA;
    header.SessionB = myself.SessionB;
    header.Write(w);
    w.Seek(20).U32(session).I32(userId).I32(0).ShortString("大家", 31).U8(0).U8(0);
    // The text is the same for all talkers of a round; Measure passes 0 and sends the one line
    // again in every round.
    w.CountedText("第" + std::to_string(round) + "轮的一句话，说给房间里的每一个人听");
    return w.Take();
}

// Both times are in seconds. With 1000 members and 40 rounds, lines is 40 * 20 = 800 and
// deliveries is 800 * 1000 = 800,000.
struct TResult {
    double seconds = 0;
    double cpu = 0;
    std::size_t deliveries = 0;
    std::size_t lines = 0;
};

TResult Measure(bool relay, int memberCount, int rounds) {
    // Declared before the members, so their links close while the server thread still runs.
    TServerThread server(relay);
    TMembers members(server.Port(), memberCount);
    if (!relay && !EnterAll(members)) {
        std::fprintf(stderr, "RoomLoadBench: the members could not enter\n");
        std::exit(1);
    }
    // Everything of the entries arrives before the clock starts.
    members.ReadUntilQuiet(1000);
    // Built ahead of the clock, so that making the packets costs no measured time.
    std::vector<Bytes> lines;
    for (int t = 0; t < kTalkers; ++t) {
        if (relay)
            lines.push_back(Header(CMD_CHAT, 100));
        else
            lines.push_back(ChatLine(members[static_cast<std::size_t>(t)], kFirstUser + t, 0));
    }
    // What each member had heard before the clock started, subtracted below so that earlier chat
    // packets don't count.
    std::vector<std::size_t> start(static_cast<std::size_t>(memberCount));
    for (std::size_t i = 0; i < start.size(); ++i)
        start[i] = members.Heard(i);
    TResult result;
    const double cpuStart = server.CpuSeconds();
    const auto began = std::chrono::steady_clock::now();
    for (int round = 1; round <= rounds; ++round) {
        for (int t = 0; t < kTalkers; ++t)
            members[static_cast<std::size_t>(t)].Send(lines[static_cast<std::size_t>(t)]);
        // A running total, not a count per round: after round 3 each member must have heard 60
        // lines since the start.
        const std::size_t expected = static_cast<std::size_t>(round) * kTalkers;
        // Keeps the rounds in lockstep, so no more than 20 lines are on their way at once and the
        // slowest member sets the pace.
        if (!members.ReadUntil([&] {
                for (std::size_t i = 0; i < start.size(); ++i)
                    if (members.Heard(i) - start[i] < expected)
                        return false;
                return true;
            })) {
            std::fprintf(stderr, "RoomLoadBench: round %d was not heard by everyone\n", round);
            std::exit(1);
        }
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    result.cpu = server.CpuSeconds() - cpuStart;
    result.lines = static_cast<std::size_t>(rounds) * kTalkers;
    // Computed, not summed from the counters; it holds because the loop ends only once every
    // member has heard every line.
    result.deliveries = result.lines * static_cast<std::size_t>(memberCount);
    return result;
}

// CPU seconds become microseconds per delivery: 0.8 s over 800,000 deliveries prints as 1.00. The
// divisor can't be zero, as main demands at least 20 members and one round.
void Print(const char* name, const TResult& r) {
    std::printf("%-34s %8.0f lines/s  %10.0f deliveries/s  %6.2f us server CPU per delivery\n", name,
                static_cast<double>(r.lines) / r.seconds, static_cast<double>(r.deliveries) / r.seconds,
                r.cpu * 1e6 / static_cast<double>(r.deliveries));
}

}  // namespace

int main(int argc, char** argv) {
    // Qt's event loops need an application object, though the main thread never runs a loop of its
    // own.
    QCoreApplication app(argc, argv);
    const int memberCount = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 40;
    // Text that is not a number becomes 0 through atoi and ends here as well. Both ends of each
    // link live in this process, so 1000 members need about 2000 descriptors.
    if (memberCount < kTalkers || rounds < 1 || !corvane::test::AllowOpenFiles(4 * 4096)) {
        std::fprintf(stderr, "usage: RoomLoadBench [members >= %d] [rounds]\n", kTalkers);
        return 2;
    }
    std::printf("%d members, %d talkers, %d rounds\n", memberCount, kTalkers, rounds);
    // The runs follow one another, each with its own server and fresh links, so they don't compete
    // for the processor.
    const TResult room = Measure(false, memberCount, rounds);
    const TResult relay = Measure(true, memberCount, rounds);
    Print("room (framed once per line)", room);
    Print("bare relay (framed per member)", relay);
    // Above 1 in the first figure means the room delivers faster than the relay; below 1 in the
    // second means it spends less CPU on each delivery.
    std::printf("ratio room/relay: %.2f x the deliveries per second, %.2f x the CPU per delivery\n",
                (static_cast<double>(room.deliveries) / room.seconds) /
                    (static_cast<double>(relay.deliveries) / relay.seconds),
                (room.cpu / static_cast<double>(room.deliveries)) /
                    (relay.cpu / static_cast<double>(relay.deliveries)));
    return 0;
}

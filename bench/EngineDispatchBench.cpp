// Speed of the room engine's incoming dispatch of chat lines, next to the bare
// decoding of the same packets. An engine in a room on a manual host and a
// fake socket takes public chat lines from an ordinary user and from the room
// owner (whose lines carry his role's picture, looked up in the program
// folder); the sink does nothing. At the end the time of each dispatch is
// printed as a multiple of the decode.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "Common/Commands.h"
#include "Common/Messages/ChatMessages.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomUserInfo.h"
#include "Corvane/Engine/ClientEngine.h"
#include "Platform/Host/ManualHost.h"
#include "tests/support/Engine/FakeSocket.h"
#include "tools/RoomAnswers/RoomAnswers.h"

namespace {

namespace fs = std::filesystem;
using TPacket = std::vector<std::uint8_t>;

// The ids must stay distinct, as the user list puts all three in the room: MyId is the engine's
// own user, and the other two send the chat lines.
constexpr std::int32_t MyId = 1001;
constexpr std::int32_t OwnerId = 5;
constexpr std::int32_t GuestId = 11;
// One iteration of each benchmark goes through all 64 packets, so the times per iteration can be
// divided by one another directly.
constexpr std::size_t PacketCount = 64;

// Held by value in TEngineInRoom, which alone decides how long it lives.
class TNullSink final : public IClientViewSink {
public:
    // The out pointer is cleared before the refusal, so a caller that ignores the result finds
    // null and not a stale value.
    std::int32_t QueryInterface(const corvane::TGUID&, void** object) override {
        *object = nullptr;
        return -1;
    }
    // Constant counts: references never destroy the sink, which was not made with new.
    std::int32_t AddRef() override { return 1; }
    std::int32_t Release() override { return 1; }

    // The pointer is marked as used and the text is not read, so the cost measured stays the
    // engine's.
    void OnChatLine(const char* html, std::uint8_t, std::int32_t) override { benchmark::DoNotOptimize(html); }
    void OnRoomEntered(const char*, const char*, std::int32_t, std::int32_t, std::int32_t, std::uint16_t,
                       std::uint16_t) override {}
    void OnMoneyChanged(std::int32_t, std::int32_t) override {}
    void OnEnterFailed(const char*) override {}
    void OnRollingTip(const char*) override {}
    void OnRoomNote(const char*) override {}
    void OnHornLine(const char*) override {}
    void OnUserEnter(std::int32_t, const char*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                     std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void OnUserLeave(std::int32_t) override {}
    void OnUserMicChanged(std::int32_t, const char*, std::int32_t, std::int32_t, std::int32_t) override {}
    void OnUserRoleChanged(std::int32_t, std::int32_t) override {}
    void OnUserRenamed(std::int32_t, const char*, std::int32_t) override {}
    void OnUserInfo(std::int32_t, std::int32_t, std::int32_t, std::uint32_t) override {}
    void OnRoomNameChanged(std::int32_t, const char*) override {}
    void OnMicOpened(std::uint8_t, std::int32_t, const char*, std::int32_t, std::int32_t, std::int32_t,
                     std::int32_t, std::uint32_t, std::uint32_t, std::int32_t) override {}
    void OnMicClosed(std::int32_t, std::int32_t) override {}
    void OnPersonMicCut(std::int32_t, const char*) override {}
    void OnDisconnected(const char*, std::int32_t) override {}
    void OnPrivateMessage(std::int32_t, const char*, std::uint8_t) override {}
    void OnColorWordMessage(const char*, const char*, const char*, std::int32_t, std::int32_t, std::int32_t,
                            std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void OnChatBanChanged(std::int32_t, std::int32_t, std::uint8_t) override {}
    void OnGiftRecord(std::int32_t, std::int32_t, const char*, const char*, std::int32_t, std::int16_t,
                      std::int32_t, const char*, std::int32_t, std::int32_t) override {}
    void OnPersonMicViewer(std::int32_t, const char*, std::int32_t, std::int32_t, std::int32_t) override {}
    void OnUserSealChanged(std::int32_t, std::int32_t) override {}
    void OnShakeWindow() override {}
    std::uint8_t IsTopGift(std::int32_t) override { return 0; }
    // A string literal, so the pointer stays valid after the call returns.
    const char* GetGiftUnit(std::int32_t) override { return "朵"; }
    void OnResetCastleRoles() override {}
    std::uint8_t IsMasked(std::int32_t) override { return 0; }
};

// A program folder with the pictures a chat line may show: the owner's role.
class TProgramFolder {
public:
    // The process id keeps benchmarks running at the same time apart. Within one process the path
    // is always the same, so two live objects would share the folder and the first one destroyed
    // would empty it for the other; Dispatch holds one at a time.
    TProgramFolder() : path_(fs::temp_directory_path() / ("corvane-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(path_ / "Dat");
        // The name matches role 50, which the user list gives the owner. The temporary stream
        // closes at the end of the statement, so the file is complete before an engine starts. It
        // holds a signature only, not an image that could be drawn.
        std::ofstream(path_ / "Dat" / "50.gif") << "GIF89a";
    }
    ~TProgramFolder() {
        // With an error code remove_all reports a failure instead of throwing out of the
        // destructor.
        std::error_code error;
        fs::remove_all(path_, error);
    }
    std::string Path() const { return path_.string() + "/"; }

private:
    fs::path path_;
};

TRoomUserInfo User(std::uint32_t id, const char* nick, std::uint16_t role) {
    TRoomUserInfo user;
    user.UserId = id;
    user.Nickname = nick;
    user.Role = role;
    user.Level = 100;
    return user;
}

// Public chat lines of one sender, each a little different.
std::vector<TPacket> ChatPackets(std::int32_t senderId, const char* nick) {
    // Encoded ahead of the timed loops, so that writing the packets is not counted.
    std::vector<TPacket> packets;
    for (std::size_t i = 0; i < PacketCount; ++i) {
        TChatMsg line;
        line.SenderId = static_cast<std::uint32_t>(senderId);
        line.SenderNick = nick;
        // The number runs from 0 to 63, so the texts differ in length by one digit at most. The
        // doubled backslash puts a single one into the text.
        line.Text = "<FONT STYLE=\"color: #0000FF\">大家好，今天的节目真精彩！第" + std::to_string(i) +
                    "首歌送给大家 \\e03</FONT>";
        packets.push_back(line.Write());
    }
    return packets;
}

// An engine in the room, with the owner and a guest present.
class TEngineInRoom {
public:
    explicit TEngineInRoom(const std::string& folder) : host_(folder, 1000) {
        socket_ = corvane::TInterfacePtr<TFakeSocket>(new TFakeSocket());
        TClientEngine::TOptions options;
        options.MacAddress = "00-11-22-33-44-55";
        options.Log = [](const std::string&) {};
        // The engine gets its own pointer to the socket; socket_ is kept to play the server's side
        // below.
        engine_ = TClientEngine::Create(host_, corvane::TInterfacePtr<ITarnwick>(socket_.Get()), options);
        // Takes the address of the pointer, not of the sink, which is why sinkVar_ is a member and
        // not a local of this constructor.
        engine_->SetViewSink(&sinkVar_);
        engine_->AddServerAddress(0x0100000A);
        // From here the steps follow a real entry: connection result, accepted login, user list.
        // Room 77 and MyId come again in the login answer, so the answer fits the request.
        engine_->EnterRoom(77, MyId, "", "0123456789abcdef0123456789abcdef", 7400, 0);
        socket_->DeliverConnectResult(0);
        TRoomInfo room;
        room.RoomId = 77;
        room.RoomName = "大厅一";
        room.OwnerId = OwnerId;
        TMyselfInfo me;
        me.UserId = MyId;
        me.Nickname = "我自己";
        me.Role = 1;
        me.Level = 100;
        socket_->DeliverPacket(room_answers::LoginAccepted(9999, room, me));
        const std::vector<TRoomUserInfo> users = {User(OwnerId, "房主", 50), User(GuestId, "甲", 1),
                                                  User(MyId, "我自己", 1)};
        socket_->DeliverPacket(room_answers::UserList(users));
    }

    void Deliver(const TPacket& packet) {
        // Calls the engine directly, not through the fake socket's DeliverPacket, to keep the
        // socket's work out of the time. The inner cast is unchecked and holds only while Create
        // returns a TClientEngine.
        static_cast<ISocketSink*>(static_cast<TClientEngine*>(engine_.Get()))
            ->OnPacket(packet.data(), static_cast<std::int32_t>(packet.size()), socket_.Get());
    }

private:
    // Members are destroyed in reverse order: the engine pointer goes first, while the socket,
    // sink and host it was given still exist.
    corvane::TManualHost host_;
    TNullSink sink_;
    IClientViewSink* sinkVar_ = &sink_;
    corvane::TInterfacePtr<TFakeSocket> socket_;
    corvane::TInterfacePtr<IClientEngine> engine_;
};

void BM_DecodeChat(benchmark::State& state) {
    // The guest's packets serve as the yardstick for both dispatches, the owner's included.
    const std::vector<TPacket> packets = ChatPackets(GuestId, "甲");
    for (auto _ : state) {
        for (const TPacket& packet : packets) {
            auto message = TChatMsg::Read(packet);
            benchmark::DoNotOptimize(message);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(packets.size()));
}

void Dispatch(benchmark::State& state, std::int32_t senderId, const char* nick) {
    TProgramFolder folder;
    // Declared after the folder, so the engine is gone before its pictures are removed. One engine
    // takes every iteration, and entering the room stays outside the timed loop.
    TEngineInRoom engine(folder.Path());
    const std::vector<TPacket> packets = ChatPackets(senderId, nick);
    for (auto _ : state)
        for (const TPacket& packet : packets)
            engine.Deliver(packet);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(packets.size()));
}

void BM_DispatchChatOfGuest(benchmark::State& state) {
    // The guest has role 1, for which the folder holds no picture.
    Dispatch(state, GuestId, "甲");
}

void BM_DispatchChatOfOwner(benchmark::State& state) {
    Dispatch(state, OwnerId, "房主");
}

// The function names become the run names that main looks up as strings, so a renamed function
// must be renamed there too.
BENCHMARK(BM_DecodeChat);
BENCHMARK(BM_DispatchChatOfGuest);
BENCHMARK(BM_DispatchChatOfOwner);

// Prints as usual and keeps each benchmark's CPU time per iteration, one
// for each repetition.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Aggregate rows such as mean and deviation are skipped; they would otherwise be mixed in
        // with the repetitions.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                // CPU time: on a busy machine the wall clock also counts
                // the time other programs had the core.
                times_[run.run_name.str()].push_back(run.GetAdjustedCPUTime());
    }
    const std::map<std::string, std::vector<double>>& Times() const { return times_; }

private:
    std::map<std::string, std::vector<double>> times_;
};

// The median of the repetitions (the run itself when not repeated).
double Median(std::vector<double> times) {
    // Sorts its own copy. The list must not be empty, which holds for the reporter's lists, as
    // each is created by its first time. For example 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
    std::sort(times.begin(), times.end());
    const std::size_t half = times.size() / 2;
    return times.size() % 2 != 0 ? times[half] : (times[half - 1] + times[half]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows; anything left over ends the program before a run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // With repetitions, the medians are compared, each with its range.
    const auto& times = reporter.Times();
    const auto decode = times.find("BM_DecodeChat");
    // A filter on the command line may leave the decode out; then no ratio is printed. The test
    // for zero guards the division.
    if (decode != times.end() && Median(decode->second) > 0) {
        const double decodeTime = Median(decode->second);
        for (const char* name : {"BM_DispatchChatOfGuest", "BM_DispatchChatOfOwner"}) {
            const auto found = times.find(name);
            if (found == times.end())
                continue;
            const auto [fewest, most] = std::minmax_element(found->second.begin(), found->second.end());
            // The times are for a pass over 64 packets: medians of 6400 ns and 1600 ns print 4.00
            // x, and 6400 ns means 100 ns a line.
            std::printf("%s: %.2f x the bare decode (%.0f ns, %.0f-%.0f; decode %.0f ns, %.0f-%.0f)\n", name,
                        Median(found->second) / decodeTime, Median(found->second), *fewest, *most, decodeTime,
                        *std::min_element(decode->second.begin(), decode->second.end()),
                        *std::max_element(decode->second.begin(), decode->second.end()));
        }
    }
    benchmark::Shutdown();
    return 0;
}

// The time from a "room:" link of the hall page to the room window shown and
// entered, against the demo room server on loopback, beside the bare engine
// of the same library entering the same room with a printing sink, in one
// run; prints both and their ratio (what the window adds to entering). The
// window is the program's: the data module's skins, the real parts, the
// engine library as built. The Qt platform is offscreen.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Client/ClientUI/Room/RoomEngineLibrary.h"
#include "Client/ClientUI/Room/frmRoom.h"
#include "Client/ClientUI/RoomOpening/RoomOpener.h"
#include "Client/ClientUI/RoomViews/RoomPartViews.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Common/Records/RoomInfo.h"
#include "Platform/Base/Library.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "bench/BenchProgramParts.h"
#include "bench/LoopbackRoomHall.h"
#include "bench/RatioReporter.h"
#include "tests/support/EngineHost/EngineWindow.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

namespace {

using namespace corvane;

constexpr std::int32_t kRoomId = 88;
constexpr std::int32_t kUserId = 1001;
constexpr const char* kDigest = "0123456789abcdef0123456789abcdef";
constexpr int kWaitMs = 10000;

// The program's side of a run: the data module, the engine library and its
// host, and the demo room.
class TRoomBench {
public:
    TRoomBench() {
        server_.Listen(0);
        TRoomInfo info;
        info.RoomId = kRoomId;
        info.RoomName = "测试房间";
        room_ = std::make_unique<TDemoRoom>(server_, info);
        room_->AddAccount({kUserId, "小明"});
    }
    ~TRoomBench() {
        room_.reset();
        gui_.ProcessEventsFor(10);
    }

    bool Ready() const { return parts_.Ready() && server_.Port() != 0; }
    TGuiHarness& Gui() { return gui_; }
    TCreateClientEngine CreateEngine() const { return parts_.CreateEngine; }
    std::uint16_t Port() const { return server_.Port(); }
    // Waits until the user has left the room, so the next entry is a fresh one.
    bool WaitLeft() {
        return gui_.ProcessEventsUntil([&] { return room_->Members().empty(); }, kWaitMs);
    }

private:
    TGuiHarness gui_;
    TBenchProgramParts parts_;
    TDemoRoomServer server_;
    std::unique_ptr<TDemoRoom> room_;
};

TRoomBench& Bench() {
    static TRoomBench bench;
    return bench;
}

void RoomLinkToEntered(benchmark::State& state) {
    TRoomBench& bench = Bench();
    if (!bench.Ready()) {
        state.SkipWithError("no engine library or room server");
        return;
    }
    const std::string link =
        "room:" + std::to_string(kRoomId) + ",测试房间," + std::to_string(bench.Port()) + ",0";
    const std::string entered = std::to_string(kRoomId) + "房间(小明)";
    TLoopbackRoomHall hall(kUserId, kDigest);
    TRoomOpener opener(hall);
    for (auto _ : state) {
        opener.BeforeNavigate(link);
        const bool in = hall.room != nullptr &&
                        bench.Gui().ProcessEventsUntil(
                            [&] { return hall.room->Visible() && hall.room->Caption() == entered; }, kWaitMs);
        state.PauseTiming();
        if (hall.room != nullptr)
            hall.room->Free();
        hall.room = nullptr;
        const bool left = bench.WaitLeft();
        state.ResumeTiming();
        if (!in || !left) {
            state.SkipWithError("the room window did not enter or leave");
            break;
        }
    }
}

void BareEngineEnter(benchmark::State& state) {
    TRoomBench& bench = Bench();
    if (!bench.Ready()) {
        state.SkipWithError("no engine library or room server");
        return;
    }
    for (auto _ : state) {
        bool in = false;
        {
            engine_test::TWindow window(bench.CreateEngine());
            window.engine->AddServerAddress(TLoopbackRoomHall::Loopback);
            window.engine->EnterRoom(kRoomId, kUserId, "", kDigest, bench.Port(), 0);
            in = bench.Gui().ProcessEventsUntil([&] { return window.Has("OnRoomEntered "); }, kWaitMs);
            state.PauseTiming();
            window.engine->LeaveRoom();
            bench.Gui().ProcessEventsFor(20);
        }
        const bool left = bench.WaitLeft();
        state.ResumeTiming();
        if (!in || !left) {
            state.SkipWithError("the engine did not enter or leave");
            break;
        }
    }
}

BENCHMARK(RoomLinkToEntered)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK(BareEngineEnter)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    corvane::bench::TRatioReporter reporter("RoomLinkToEntered", "BareEngineEnter");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.first > 0 && reporter.second > 0)
        std::printf("link to entered room window %.1f ms, bare engine entering %.1f ms; ratio %.2f\n",
                    reporter.first, reporter.second, reporter.Ratio());
    benchmark::Shutdown();
    return 0;
}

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
#include "bench/RatioReporter.h"
#include "tests/support/EngineHost/EngineWindow.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

namespace {

using namespace corvane;

constexpr std::int32_t kRoomId = 88;
constexpr std::int32_t kUserId = 1001;
constexpr std::uint32_t kLoopback = 0x0100007F;  // 127.0.0.1, network byte order
constexpr const char* kDigest = "0123456789abcdef0123456789abcdef";
constexpr int kWaitMs = 10000;

// The program's side of a run: the data module, the engine library and its
// host, and the demo room.
class TRoomBench {
public:
    TRoomBench() {
        module_ = std::make_unique<TgKestrine>(nullptr, [](std::string_view) {});
        gKestrine = module_.get();
        module_->DataModuleCreate(CORVANE_PROGRAM_DIR);
        library_ = TLibrary::Load("Corvane.dll", CORVANE_PROGRAM_DIR);
        if (library_) {
            library_->KeepLoaded();
            setApplication_ = library_->Function<TSetApplication>("SetApplication");
            createEngine_ = library_->Function<TCreateClientEngine>("CreateClientEngine");
        }
        if (setApplication_)
            setApplication_(&host_);
        server_.Listen(0);
        TRoomInfo info;
        info.RoomId = kRoomId;
        info.RoomName = "测试房间";
        room_ = std::make_unique<TDemoRoom>(server_, info);
        room_->AddAccount({kUserId, "小明"});
    }
    ~TRoomBench() {
        room_.reset();
        if (setApplication_)
            setApplication_(nullptr);
        gui_.ProcessEventsFor(10);
        module_->DataModuleDestroy();
        module_.reset();
        gKestrine = nullptr;
        FinalizeKestrine();
    }

    bool Ready() const {
        return setApplication_ != nullptr && createEngine_ != nullptr && server_.Port() != 0;
    }
    TGuiHarness& Gui() { return gui_; }
    TCreateClientEngine CreateEngine() const { return createEngine_; }
    std::uint16_t Port() const { return server_.Port(); }
    // Waits until the user has left the room, so the next entry is a fresh one.
    bool WaitLeft() {
        return gui_.ProcessEventsUntil([&] { return room_->Members().empty(); }, kWaitMs);
    }

private:
    TGuiHarness gui_;
    engine_test::TTestHost host_;
    std::unique_ptr<TgKestrine> module_;
    std::unique_ptr<TLibrary> library_;
    TSetApplication setApplication_ = nullptr;
    TCreateClientEngine createEngine_ = nullptr;
    TDemoRoomServer server_;
    std::unique_ptr<TDemoRoom> room_;
};

TRoomBench& Bench() {
    static TRoomBench bench;
    return bench;
}

// The hall's side of the opener: one user, the loopback room server, room
// windows with the program's parts.
class TBenchHall final : public IRoomOpenerHost {
public:
    std::vector<IRoomWindow*> RoomWindows() override {
        return room ? std::vector<IRoomWindow*>{room} : std::vector<IRoomWindow*>{};
    }
    IRoomWindow* CreateRoomWindow() override {
        TfrmRoom::TParts parts;
        parts.EngineLoader = std::make_unique<TRoomEngineLibrary>(CORVANE_PROGRAM_DIR);
        parts.MakeViews = &TRoomPartViews::Make;
        room = TfrmRoom::Create(nullptr, std::move(parts));
        return room;
    }
    std::uint16_t UserLevel() const override { return 100; }
    std::uint16_t UserRole() const override { return 1; }
    std::int32_t UserId() const override { return kUserId; }
    std::string PasswordDigest() const override { return kDigest; }
    void WhenRoomServers(std::function<void(const std::vector<std::uint32_t>&)> use) override {
        use({kLoopback});
    }
    int AskHiddenEntry(bool&) override { return 0; }
    void ShowSplash() override {}
    void HideSplash() override {}
    void SetSplashPendingRoom(IRoomWindow&) override {}

    TfrmRoom* room = nullptr;
};

void RoomLinkToEntered(benchmark::State& state) {
    TRoomBench& bench = Bench();
    if (!bench.Ready()) {
        state.SkipWithError("no engine library or room server");
        return;
    }
    const std::string link =
        "room:" + std::to_string(kRoomId) + ",测试房间," + std::to_string(bench.Port()) + ",0";
    const std::string entered = std::to_string(kRoomId) + "房间(小明)";
    TBenchHall hall;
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
            window.engine->AddServerAddress(kLoopback);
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

#pragma once
// Scenarios of a whole room: several engines of libCorvane.so, loaded through
// its exports, in one process on the Qt host's loop, all in one demo room
// over loopback. Each member is a window whose sink lines the scenario reads.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "Common/ClientEngineInterfaces.h"
#include "Platform/Base/Library.h"
#include "tests/Corvane/Library/EngineWindow.h"
#include "tests/support/DemoCast.h"
#include "tests/support/QtEventLoop.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

namespace engine_test {

using corvane::testing::PumpFor;
using corvane::testing::PumpUntil;

class RoomScenario : public ::testing::Test {
protected:
    static constexpr std::int32_t RoomId = 77;

    void SetUp() override {
        library_ = corvane::TLibrary::Load("Corvane.dll", CORVANE_PROGRAM_DIR);
        ASSERT_TRUE(library_);
        library_->KeepLoaded();
        setApplication_ = library_->Function<TSetApplication>("SetApplication");
        createEngine_ = library_->Function<TCreateClientEngine>("CreateClientEngine");
        ASSERT_TRUE(setApplication_ && createEngine_);
        setApplication_(&host_);
        ASSERT_TRUE(server_.Listen(0));
        TRoomInfo info;
        info.RoomId = RoomId;
        info.RoomName = "场景房间";
        info.OwnerId = Owner;
        info.GiftIntervalMs = 100;
        info.ShowEnterLeave = 1;
        info.PublicChatOn = 1;
        info.PrivateChatOn = 1;
        info.TempNoticeOn = 1;
        info.FreePublicMic = 1;
        info.FreePrivateMic = 1;
        room_ = std::make_unique<TDemoRoom>(server_, info);
        room_->AddAccount({Ming, "小明", 1, 100, 1000, 100});
        room_->AddAccount({Hong, "小红", 1, 100, 1000, 100});
        room_->AddAccount({Gang, "小刚", 1, 1010, 50000, 5000});
        room_->AddAccount({Manager, "管理", 30, 100, 1000, 100});
        room_->AddAccount({Owner, "室主", 50, 1010, 1000000, 100});
        room_->AddAccount({Service, "客服", 235, 100, 1000, 100});
    }

    void TearDown() override {
        windows_.clear();
        if (setApplication_)
            setApplication_(nullptr);
        PumpFor(10);  // lets the host delete the timers the engines stopped
    }

    // A new window of `userId` entering the room; true once the room has him
    // and every window already in has seen him come.
    TWindow& Enter(std::int32_t userId) {
        auto window = std::make_unique<TWindow>(createEngine_);
        TWindow& entering = *window;
        windows_.emplace_back(userId, std::move(window));
        entering.engine->AddServerAddress(127u | (1u << 24));
        entering.engine->EnterRoom(RoomId, userId, "", "0123456789abcdef0123456789abcdef", server_.Port(), 0);
        EXPECT_TRUE(PumpUntil([&] { return entering.Has("OnRoomEntered"); }, 10000)) << userId;
        EXPECT_TRUE(PumpUntil([&] { return room_->ConnectionOf(userId) != 0; }, 10000)) << userId;
        const std::string seen = "OnUserEnter " + std::to_string(userId) + " ";
        for (auto& [id, window] : windows_) {
            TWindow& other = *window;
            EXPECT_TRUE(PumpUntil([&] { return other.Has(seen); }, 10000)) << id << " sees " << userId;
        }
        return entering;
    }

    // Waits for a line of `window` holding every one of `parts`.
    static bool WaitHolding(const TWindow& window, std::initializer_list<std::string> parts) {
        return PumpUntil([&] { return !window.Holding(parts).empty(); }, 10000);
    }
    // Waits for a line of `window` starting with `prefix`.
    static bool WaitLine(const TWindow& window, const std::string& prefix) {
        return PumpUntil([&] { return window.Has(prefix); }, 10000);
    }

    TTestHost host_;
    std::unique_ptr<corvane::TLibrary> library_;
    TSetApplication setApplication_ = nullptr;
    TCreateClientEngine createEngine_ = nullptr;
    TDemoRoomServer server_;
    std::unique_ptr<TDemoRoom> room_;
    // Destroyed before the room and the server.
    std::vector<std::pair<std::int32_t, std::unique_ptr<TWindow>>> windows_;
};

}  // namespace engine_test

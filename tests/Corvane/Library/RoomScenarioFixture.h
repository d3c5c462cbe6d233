#pragma once
// Scenarios of a whole room: several engines of libCorvane.so, loaded through
// its exports, in one process on the Qt host's loop, all in one demo room
// over loopback. Each member is a window whose sink lines the scenario reads.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "tests/Corvane/Library/LibraryFixture.h"
#include "tests/support/DemoCast.h"
#include "tools/RoomServer/DemoRoom.h"

namespace engine_test {

using corvane::test::PumpUntil;

class RoomScenario : public CorvaneLibraryFixture {
protected:
    static constexpr std::int32_t RoomId = 77;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CorvaneLibraryFixture::SetUp());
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
        for (const TDemoAccount& account : DemoCastAccounts)
            room_->AddAccount(account);
    }

    void TearDown() override {
        windows_.clear();
        CorvaneLibraryFixture::TearDown();
    }

    // A new window of `userId` entering the room; true once the room has him
    // and every window already in has seen him come.
    TWindow& Enter(std::int32_t userId) {
        auto window = std::make_unique<TWindow>(createEngine_);
        TWindow& entering = *window;
        windows_.emplace_back(userId, std::move(window));
        entering.engine->AddServerAddress(Loopback(1));
        StartEntering(entering, RoomId, userId);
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

    std::unique_ptr<TDemoRoom> room_;
    // Destroyed before the room and the server.
    std::vector<std::pair<std::int32_t, std::unique_ptr<TWindow>>> windows_;
};

}  // namespace engine_test

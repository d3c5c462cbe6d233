#pragma once
// What the library's end-to-end tests start from: libCorvane.so loaded
// through its exports as the program loads it, the Qt host installed as its
// application, and the demo room server listening on loopback.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/ClientEngineInterfaces.h"
#include "Corvane/Library/CorvaneExports.h"
#include "CorvaneTestPaths.h"
#include "Platform/Base/Library.h"
#include "tests/support/EngineHost/EngineWindow.h"
#include "tests/support/QtEventLoop.h"
#include "tools/RoomServer/DemoRoomServer.h"

namespace engine_test {

// 127.0.0.N in network byte order: only 127.0.0.1 has the server.
constexpr std::uint32_t Loopback(std::uint8_t n) {
    return 127u | (static_cast<std::uint32_t>(n) << 24);
}

class CorvaneLibraryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        library_ = corvane::TLibrary::Load("Corvane.dll", CORVANE_PROGRAM_DIR);
        ASSERT_TRUE(library_);
        // As in the program, the library stays for the whole run: the host may
        // still hold callables made by its code.
        library_->KeepLoaded();
        setApplication_ = library_->Function<TSetApplication>("SetApplication");
        createEngine_ = library_->Function<TCreateClientEngine>("CreateClientEngine");
        ASSERT_TRUE(setApplication_ && createEngine_);
        setApplication_(&host_);
        ASSERT_TRUE(server_.Listen(0));
    }

    void TearDown() override {
        if (setApplication_)
            setApplication_(nullptr);
        // Lets the host delete the timers the engines stopped and run what they posted.
        EXPECT_TRUE(corvane::test::RunQueued());
        EXPECT_EQ(host_.exceptions, std::vector<std::string>{}) << "the engines' calls on the host threw";
    }

    // Asks the engine of `window` to enter room `roomId` of the server as `userId`.
    void StartEntering(TWindow& window, std::int32_t roomId, std::int32_t userId) {
        window.engine->EnterRoom(roomId, userId, "", "0123456789abcdef0123456789abcdef", server_.Port(), 0);
    }

    TTestHost host_;
    std::unique_ptr<corvane::TLibrary> library_;
    TSetApplication setApplication_ = nullptr;
    TCreateClientEngine createEngine_ = nullptr;
    TDemoRoomServer server_;
};

}  // namespace engine_test

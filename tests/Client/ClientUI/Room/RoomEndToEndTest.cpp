// Room windows on the engine library as built, against the demo room server
// on loopback: the engines run on Qt's event loop through the Qt host.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Client/ClientUI/Room/Room.h"
#include "Client/ClientUI/Room/RoomEngineLibrary.h"
#include "Common/Records/RoomInfo.h"
#include "Corvane/Library/CorvaneExports.h"
#include "Platform/Base/Library.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "tests/Client/ClientUI/Room/RoomFixture.h"
#include "tests/support/EngineHost/EngineWindow.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

using namespace corvane;
using namespace roomtest;

namespace {

constexpr std::int32_t kRoomId = 88;
constexpr std::uint32_t kLoopback = 0x0100007F;  // 127.0.0.1, network byte order
constexpr int kWaitMs = 10000;

class RoomEndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        previousResponder_ = SetDialogResponder([this](const TDialogRequest& r) {
            dialogs_.push_back(r.caption + ": " + r.text);
            return TDialogAnswer{};
        });
        library_ = TLibrary::Load("Corvane.dll", CORVANE_PROGRAM_DIR);
        ASSERT_TRUE(library_);
        library_->KeepLoaded();
        setApplication_ = library_->Function<TSetApplication>("SetApplication");
        ASSERT_TRUE(setApplication_);
        setApplication_(&host_);
        ASSERT_TRUE(server_.Listen(0));
        TRoomInfo info;
        info.RoomId = kRoomId;
        info.RoomName = "测试房间";
        info.ShowEnterLeave = 1;
        room_ = std::make_unique<TDemoRoom>(server_, info);
        room_->AddAccount({1001, "小明"});
        room_->AddAccount({1002, "小红"});
    }
    void TearDown() override {
        while (!windows_.empty())
            windows_.back()->Free();
        if (setApplication_)
            setApplication_(nullptr);
        gui_.ProcessEventsFor(10);
        SetDialogResponder(previousResponder_);
        EXPECT_EQ(dialogs_, std::vector<std::string>{});
        EXPECT_EQ(host_.exceptions, std::vector<std::string>{});
    }

    TfrmRoom* Enter(RecordingViews& views, std::int32_t userId) {
        TfrmRoom* window = TfrmRoom::Create(
            nullptr, {std::make_unique<TRoomEngineLibrary>(CORVANE_PROGRAM_DIR), &views, nullptr});
        if (window == nullptr)
            return nullptr;
        windows_.push_back(window);
        window->OnDestroy = [this, window](TObject*) { std::erase(windows_, window); };
        window->AddServerAddress(static_cast<std::int32_t>(kLoopback));
        window->SetReconnectInterval(8000);
        window->EnterRoom({kRoomId, userId, "", "0123456789abcdef0123456789abcdef", server_.Port(), 0});
        return window;
    }
    static bool Shows(const RecordingViews& views, const std::string& start, const std::string& part) {
        return std::any_of(views.lines.begin(), views.lines.end(), [&](const std::string& line) {
            return line.starts_with(start) && line.find(part) != std::string::npos;
        });
    }

    TGuiHarness gui_;
    engine_test::TTestHost host_;  // the build's program folder, where the socket library is
    std::unique_ptr<TLibrary> library_;
    TSetApplication setApplication_ = nullptr;
    TDemoRoomServer server_;
    std::unique_ptr<TDemoRoom> room_;
    std::vector<TfrmRoom*> windows_;
    std::vector<std::string> dialogs_;
    TDialogResponder previousResponder_;
};

}  // namespace

TEST_F(RoomEndToEndTest, TwoUsersSeeEachOtherEnterAndLeave) {
    RecordingViews first;
    RecordingViews second;
    TfrmRoom* one = Enter(first, 1001);
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return one->Visible(); }, kWaitMs));
    EXPECT_EQ(one->Caption(), "88房间(小明)");
    EXPECT_EQ(one->RoomNameLabel().Caption(), "(88)测试房间");

    TfrmRoom* two = Enter(second, 1002);
    ASSERT_NE(two, nullptr);
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return two->Visible(); }, kWaitMs));
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return Shows(first, "AddUser 1002 小红", ""); }, kWaitMs));
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return Shows(first, "public ", "小红"); }, kWaitMs));
    EXPECT_TRUE(gui_.ProcessEventsUntil([&] { return Shows(second, "AddUser 1001 小明", ""); }, kWaitMs))
        << testing::PrintToString(second.lines);

    two->CloseRoom();
    ASSERT_TRUE(gui_.ProcessEventsUntil([&] { return Shows(first, "RemoveUser 1002", ""); }, kWaitMs));
    EXPECT_TRUE(Shows(first, "RemoveTarget 1002", ""));
}

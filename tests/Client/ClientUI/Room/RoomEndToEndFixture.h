#pragma once
// Room windows on the engine library as built, against a demo room server on
// loopback: the engines run on Qt's event loop through the test host. The
// windows the fixture opened are freed at the end of the test, and a dialog
// that any of them showed fails it. The room's real parts ask for the
// program's data module, which then outlives the windows.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Client/ClientUI/Room/frmRoom.h"
#include "Corvane/Library/CorvaneExports.h"
#include "Platform/Base/Library.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "tests/support/EngineHost/EngineWindow.h"
#include "tests/support/ProgramDataModule.h"

namespace roomtest {

class RoomEndToEndFixture : public testing::Test {
protected:
    static constexpr std::uint32_t kLoopback = 0x0100007F;  // 127.0.0.1, network byte order
    static constexpr int kWaitMs = 10000;

    // `dataModule`: with the program's data module (skins, pack, image lists).
    explicit RoomEndToEndFixture(bool dataModule) : dataModule_(dataModule) {}

    void SetUp() override;
    void TearDown() override;

    // A window made of `parts` entering as `login` says through the loopback
    // server; with `reconnectMs`, it tries again at that pace after a loss.
    // Null when the window could not be made.
    TfrmRoom* Open(TfrmRoom::TParts parts, const TRoomLoginInfo& login, std::uint32_t reconnectMs = 0);
    // Frees the open windows and delivers what they left queued.
    void CloseWindows();
    // The room's real parts on the engine library as built.
    static TfrmRoom::TParts RealParts();

    corvane::TGuiHarness gui_;
    engine_test::TTestHost host_;  // the build's program folder, where the socket library is
    std::vector<TfrmRoom*> windows_;
    std::vector<std::string> dialogs_;  // "caption: text"

private:
    void FreeWindows();

    bool dataModule_;
    std::unique_ptr<test_support::TProgramDataModule> module_;
    std::unique_ptr<corvane::TLibrary> library_;
    TSetApplication setApplication_ = nullptr;
    corvane::TDialogResponder previousResponder_;
};

}  // namespace roomtest

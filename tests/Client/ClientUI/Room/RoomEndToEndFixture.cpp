/*
 * Runs each test inside one session of the engine library. SetUp puts in a dialog recorder, the
 * optional data module and then the library, which gets the test host through its SetApplication
 * export. Open lists a window in windows_, and the window's OnDestroy strikes it off again.
 * TearDown goes back in an order that matters: windows, host, queued events, responder, data
 * module.
 */
#include "tests/Client/ClientUI/Room/RoomEndToEndFixture.h"

#include <utility>

#include "Client/ClientUI/Room/RoomEngineLibrary.h"
#include "Client/ClientUI/RoomViews/RoomPartViews.h"
#include "CorvaneTestPaths.h"
#include "Platform/Gui/Testing/QueuedEvents.h"

namespace roomtest {

void RoomEndToEndFixture::SetUp() {
    previousResponder_ = corvane::SetDialogResponder([this](const corvane::TDialogRequest& r) {
        dialogs_.push_back(r.caption + ": " + r.text);
        return corvane::TDialogAnswer{};
    });
    if (dataModule_)
        module_ = std::make_unique<test_support::TProgramDataModule>();
    library_ = corvane::TLibrary::Load("Corvane.dll", CORVANE_PROGRAM_DIR);
    ASSERT_TRUE(library_);
    library_->KeepLoaded();
    setApplication_ = library_->Function<TSetApplication>("SetApplication");
    ASSERT_TRUE(setApplication_);
    setApplication_(&host_);
}

void RoomEndToEndFixture::TearDown() {
    FreeWindows();
    // Still null when SetUp stopped at a failed assertion; TearDown runs even then.
    if (setApplication_)
        setApplication_(nullptr);
    EXPECT_TRUE(corvane::DeliverQueuedEvents(gui_));
    corvane::SetDialogResponder(previousResponder_);
    EXPECT_EQ(dialogs_, std::vector<std::string>{});
    // An exception a handler let escape reaches the host, not the test.
    EXPECT_EQ(host_.exceptions, std::vector<std::string>{});
    // The windows went first: the data module's skins outlive them.
    module_.reset();
}

TfrmRoom* RoomEndToEndFixture::Open(TfrmRoom::TParts parts, const TRoomLoginInfo& login,
                                    std::uint32_t reconnectMs) {
    TfrmRoom* window = TfrmRoom::Create(nullptr, std::move(parts));
    if (window == nullptr)
        return nullptr;
    windows_.push_back(window);
    // A window that a test frees itself leaves the list here, so FreeWindows does not free it
    // twice.
    window->OnDestroy = [this, window](corvane::TObject*) { std::erase(windows_, window); };
    window->AddServerAddress(static_cast<std::int32_t>(kLoopback));
    if (reconnectMs != 0)
        window->SetReconnectInterval(reconnectMs);
    window->EnterRoom(login);
    return window;
}

void RoomEndToEndFixture::CloseWindows() {
    FreeWindows();
    EXPECT_TRUE(corvane::DeliverQueuedEvents(gui_));
}

TfrmRoom::TParts RoomEndToEndFixture::RealParts() {
    return {std::make_unique<TRoomEngineLibrary>(CORVANE_PROGRAM_DIR), nullptr, nullptr,
            &TRoomPartViews::Make};
}

void RoomEndToEndFixture::FreeWindows() {
    // Ends because Free runs OnDestroy, which erases the window from the list; a test that
    // replaces OnDestroy breaks this loop.
    while (!windows_.empty())
        windows_.back()->Free();
}

}  // namespace roomtest

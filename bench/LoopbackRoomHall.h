#pragma once
// The hall's side of the room opener in a bench: one user entering rooms of
// the room server on loopback, in room windows with the program's parts
// (and the media engines `avEngines` makes, when given). Needs
// CORVANE_PROGRAM_DIR (the built program folder).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Client/ClientUI/Room/RoomEngineLibrary.h"
#include "Client/ClientUI/Room/frmRoom.h"
#include "Client/ClientUI/RoomOpening/RoomOpener.h"
#include "Client/ClientUI/RoomViews/RoomPartViews.h"

class TLoopbackRoomHall final : public IRoomOpenerHost {
public:
    static constexpr std::uint32_t Loopback = 0x0100007F;  // 127.0.0.1, network byte order

    TLoopbackRoomHall(std::int32_t userId, std::string passwordDigest,
                      corvane::media::AVEngineFactory avEngines = {})
        : userId_(userId), digest_(std::move(passwordDigest)), avEngines_(std::move(avEngines)) {}

    std::vector<IRoomWindow*> RoomWindows() override {
        return room ? std::vector<IRoomWindow*>{room} : std::vector<IRoomWindow*>{};
    }
    IRoomWindow* CreateRoomWindow() override {
        TfrmRoom::TParts parts;
        parts.EngineLoader = std::make_unique<TRoomEngineLibrary>(CORVANE_PROGRAM_DIR);
        parts.MakeViews = &TRoomPartViews::Make;
        parts.AVEngines = avEngines_;
        room = TfrmRoom::Create(nullptr, std::move(parts));
        return room;
    }
    std::uint16_t UserLevel() const override { return 100; }
    std::uint16_t UserRole() const override { return 1; }
    std::int32_t UserId() const override { return userId_; }
    std::string PasswordDigest() const override { return digest_; }
    void WhenRoomServers(std::function<void(const std::vector<std::uint32_t>&)> use) override {
        use({Loopback});
    }
    int AskHiddenEntry(bool&) override { return 0; }
    void ShowSplash() override {}
    void HideSplash() override {}
    void SetSplashPendingRoom(IRoomWindow&) override {}

    TfrmRoom* room = nullptr;

private:
    std::int32_t userId_;
    std::string digest_;
    corvane::media::AVEngineFactory avEngines_;
};

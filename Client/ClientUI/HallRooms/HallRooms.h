#pragma once
// The hall's rooms: room links of the hall page open room windows through the
// room opener, with the logged-in user's data of the hall. The room windows
// come from a replaceable factory and are owned by the hall.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Client/ClientUI/Room/RoomSplash.h"
#include "Client/ClientUI/RoomOpening/RoomOpener.h"
#include "Client/ClientUI/RoomOpening/RoomOpenerHost.h"
#include "Platform/Gui/Component.h"
#include "Platform/Media/Engine/IAVEngine.h"

namespace corvane {
class TComponent;
}  // namespace corvane

struct TAudioDevices;
class TfrmHall;
class TfrmHideLogon;
class TfrmLoginHint;
class TfrmMyGift;
class TGiftStatistic;

class THallRooms final : public IRoomOpenerHost, public IRoomSplash {
public:
    // Makes a room window owned by `owner` that reports its splash steps to
    // `splash`; null when it cannot be made.
    using TRoomFactory = std::function<IRoomWindow*(corvane::TComponent* owner, IRoomSplash& splash)>;

    // Without a factory the rooms are real room windows on the engine library.
    explicit THallRooms(TfrmHall& hall, TRoomFactory factory = {});
    // Takes the room-link handler back from the hall.
    ~THallRooms() override;
    THallRooms(const THallRooms&) = delete;
    THallRooms& operator=(const THallRooms&) = delete;

    TRoomOpener& Opener() { return opener_; }
    // What the real room windows made from now on get: the media engines of
    // their video windows and the sound devices of their microphone frame,
    // asked for as each room is made (empty: no frame). Both must outlive the
    // rooms.
    using AudioDevicesSource = std::function<const TAudioDevices&()>;
    void SetMediaParts(corvane::media::AVEngineFactory engines, AudioDevicesSource devices);

    // IRoomOpenerHost
    std::vector<IRoomWindow*> RoomWindows() override;
    IRoomWindow* CreateRoomWindow() override;
    std::uint16_t UserLevel() const override;
    std::uint16_t UserRole() const override;
    std::int32_t UserId() const override;
    std::string PasswordDigest() const override;
    void WhenRoomServers(std::function<void(const std::vector<std::uint32_t>&)> use) override;
    int AskHiddenEntry(bool& dontAskAgain) override;
    void ShowSplash() override;
    void HideSplash() override;
    void SetSplashPendingRoom(IRoomWindow& room) override;

    // IRoomSplash
    void SetHintText(const std::string& text) override;

    // A password changed in one room: the hall and every open room use the
    // new digest from now on.
    void AdoptPasswordDigest(const std::string& digest);

    // A closing room's gift tallies: when it holds any, a my-gifts window of
    // the hall shows a copy of them (it frees itself when closed).
    void ShowGiftStatistic(const TGiftStatistic& statistic);
    // The last my-gifts window shown for a finished visit, null before.
    TfrmMyGift* LastGiftWindow() const { return lastGiftWindow_; }

    // The splash's progress text, empty when no room is being created.
    const std::string& SplashText() const { return splashText_; }

private:
    class TRoomWatch;
    void Forget(const corvane::TComponent* window);
    // The splash over the hall while a room is created, made when first shown.
    TfrmLoginHint& Splash();

    TfrmHall& hall_;
    TfrmMyGift* lastGiftWindow_ = nullptr;
    TRoomFactory factory_;
    corvane::media::AVEngineFactory avEngines_;
    AudioDevicesSource audioDevices_;
    TRoomOpener opener_;
    std::unique_ptr<TRoomWatch> watch_;
    // A window's component side is kept from its creation: a window going
    // away is no longer whole enough to be cast.
    struct TRoom {
        IRoomWindow* Window;
        corvane::TComponent* Component;  // null for windows that are no components
    };
    std::vector<TRoom> rooms_;
    std::string splashText_;
    corvane::TComponentPtr<TfrmLoginHint> splash_;
    // The hidden-entry question, owned by the hall once made.
    TfrmHideLogon* hideLogon_ = nullptr;
};

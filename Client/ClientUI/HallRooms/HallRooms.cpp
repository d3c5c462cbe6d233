/*
 * Makes the hall's room windows and keeps the list of them. A clicked link goes from the hall to
 * the opener, which reaches back here for the user's data, the splash and a new window.
 * CreateRoomWindow ties the window's events to this object and registers it with the watch, whose
 * notification takes it off the list when it goes away. The gift window is followed through the
 * same watch, so the pointers held here are dropped along with their windows.
 */
#include "Client/ClientUI/HallRooms/HallRooms.h"

#include <algorithm>

#include "Client/ClientUI/Gift/frmMyGift.h"
#include "Client/ClientUI/HallWindows/frmHall.h"
#include "Client/ClientUI/Login/frmLoginHint.h"
#include "Client/ClientUI/Room/RoomEngineLibrary.h"
#include "Client/ClientUI/Room/frmHideLogon.h"
#include "Client/ClientUI/Room/frmRoom.h"
#include "Client/ClientUI/RoomViews/RoomPartViews.h"
#include "Platform/Gui/Component.h"

using namespace corvane;

// Hears when a room window goes away, so the list holds open windows only.
class THallRooms::TRoomWatch final : public TComponent {
public:
    explicit TRoomWatch(THallRooms& rooms) : TComponent(nullptr), rooms_(rooms) {}

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == opRemove)
            rooms_.Forget(component);
    }

private:
    THallRooms& rooms_;
};

THallRooms::THallRooms(TfrmHall& hall, TRoomFactory factory)
    : hall_(hall), factory_(std::move(factory)), opener_(*this), watch_(std::make_unique<TRoomWatch>(*this)) {
    // The handler captures this object, so it must be cleared before the object goes; the
    // destructor does that first.
    hall_.OnRoomLink = [this](const std::string& address) { opener_.BeforeNavigate(address); };
}

THallRooms::~THallRooms() {
    hall_.OnRoomLink = nullptr;
    // The hall owns the windows, so they may still be alive here. They let go of the watch before
    // it is freed with this object.
    for (const TRoom& room : rooms_)
        if (room.Component != nullptr)
            room.Component->RemoveFreeNotification(watch_.get());
    if (lastGiftWindow_ != nullptr)
        lastGiftWindow_->RemoveFreeNotification(watch_.get());
}

// The address is only compared, as the window is already being torn down. A room stored with a
// null Component is not matched by a window's address and stays listed.
void THallRooms::Forget(const TComponent* window) {
    if (window == lastGiftWindow_)
        lastGiftWindow_ = nullptr;
    std::erase_if(rooms_, [window](const TRoom& room) { return room.Component == window; });
}

void THallRooms::SetMediaParts(media::AVEngineFactory engines, AudioDevicesSource devices) {
    avEngines_ = std::move(engines);
    audioDevices_ = std::move(devices);
}

std::vector<IRoomWindow*> THallRooms::RoomWindows() {
    std::vector<IRoomWindow*> open;
    for (const TRoom& room : rooms_) {
        // A closing window stays on the list until it is freed, so it is filtered out here. A
        // window that is no TfrmRoom cannot be asked and counts as open.
        const auto* form = dynamic_cast<TfrmRoom*>(room.Window);
        if (form == nullptr || !form->Closing())
            open.push_back(room.Window);
    }
    return open;
}

void THallRooms::ShowGiftStatistic(const TGiftStatistic& statistic) {
    if (statistic.Empty())
        return;
    // The window keeps its own copy: the room that gathered the tallies is
    // freed right after.
    auto* window = new TfrmMyGift(&hall_, TfrmMyGift::TOnClose::Free);
    // The window frees itself on closing; the watch then clears lastGiftWindow_, so
    // LastGiftWindow() does not return a dead pointer. When an older gift window goes, the pointer
    // to the newer one stays.
    window->FreeNotification(watch_.get());
    window->LoadStatistic(statistic);
    window->Show();
    lastGiftWindow_ = window;
}

// Takes the window from the factory if there is one, otherwise builds a real room. Both then pass
// through the same wiring and listing; a null result is returned before anything is registered.
IRoomWindow* THallRooms::CreateRoomWindow() {
    IRoomWindow* room = nullptr;
    if (factory_) {
        room = factory_(&hall_, *this);
    } else {
        TfrmRoom::TParts parts;
        parts.EngineLoader = std::make_unique<TRoomEngineLibrary>();
        parts.Splash = this;
        parts.AVEngines = avEngines_;
        // The source is copied into the lambda, so a later SetMediaParts leaves this room's source
        // as it was. It is asked for the devices when the views are made, not here.
        if (audioDevices_)
            parts.MakeViews = [devices = audioDevices_](const TRoomPartsContext& made) {
                return TRoomPartViews::MakeWithMicFrame(made, devices());
            };
        else
            parts.MakeViews = &TRoomPartViews::Make;
        room = TfrmRoom::Create(&hall_, std::move(parts));
    }
    if (room == nullptr)
        return nullptr;
    // These events exist on TfrmRoom only; another kind of window from the factory is listed
    // without them.
    if (auto* window = dynamic_cast<TfrmRoom*>(room)) {
        window->SetOnGiftStatistic([this](const TGiftStatistic& statistic) { ShowGiftStatistic(statistic); });
        window->OnPasswordDigestChanged = [this](const std::string& digest) { AdoptPasswordDigest(digest); };
        window->OnRoomPasswordRefused = [this](IRoomWindow& refused, const TRoomLoginInfo& login) {
            return opener_.RoomPasswordRefused(refused, login);
        };
    }
    auto* component = dynamic_cast<TComponent*>(room);
    if (component != nullptr)
        component->FreeNotification(watch_.get());
    rooms_.push_back({room, component});
    return room;
}

std::uint16_t THallRooms::UserLevel() const {
    return hall_.LevelCode();
}

std::uint16_t THallRooms::UserRole() const {
    return hall_.RoleCode();
}

std::int32_t THallRooms::UserId() const {
    return static_cast<std::int32_t>(hall_.UserID());
}

// PasswordDigest() reads the hall, so whoever asks later gets the new digest too. The loop walks a
// copy of the list, and rooms already closing are not told.
void THallRooms::AdoptPasswordDigest(const std::string& digest) {
    hall_.AdoptPasswordDigest(digest);
    for (IRoomWindow* room : RoomWindows())
        room->AdoptPasswordDigest(digest);
}

std::string THallRooms::PasswordDigest() const {
    return hall_.PasswordDigest();
}

void THallRooms::WhenRoomServers(std::function<void(const std::vector<std::uint32_t>&)> use) {
    hall_.WhenRoomServerAddresses(std::move(use));
}

int THallRooms::AskHiddenEntry(bool& dontAskAgain) {
    // Made once, owned by the hall: it keeps its choices between links.
    if (!hideLogon_)
        hideLogon_ = new TfrmHideLogon(&hall_);
    return hideLogon_->Ask(dontAskAgain);
}

// Creates the window on demand, which is why HideSplash and SetHintText test splash_ instead of
// calling this: they would make a window just to hide or label it.
TfrmLoginHint& THallRooms::Splash() {
    if (!splash_)
        splash_.reset(new TfrmLoginHint(nullptr, &hall_));
    return *splash_;
}

void THallRooms::ShowSplash() {
    // The hall takes no input while a room is being made, so a ShowSplash needs its HideSplash on
    // failure paths as well.
    hall_.SetEnabled(false);
    Splash().Show();
}

void THallRooms::HideSplash() {
    splashText_.clear();
    // Hiding the splash enables the hall again.
    if (splash_ && splash_->Visible())
        splash_->Hide();
    // Also covers the case where no splash is on screen to do it, so the hall is not left
    // disabled.
    hall_.SetEnabled(true);
}

void THallRooms::SetSplashPendingRoom(IRoomWindow& room) {
    // The splash closes a room that has not entered when its time runs out.
    Splash().SetPendingRoom(dynamic_cast<TCustomForm*>(&room));
}

void THallRooms::SetHintText(const std::string& text) {
    // Kept here as well, so SplashText() can answer without a splash window.
    splashText_ = text;
    if (splash_)
        splash_->SetHintText(text);
}

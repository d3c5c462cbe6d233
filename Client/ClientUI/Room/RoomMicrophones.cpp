/*
 * Turns the engine's microphone reports into video windows and the windows' buttons back into
 * engine requests. Public windows are bound once at construction and then only opened and closed,
 * while private ones are made for each report and dropped when their microphone ends. ownVideo_
 * points at whichever window shows the user's own stream, so it has to be cleared whenever that
 * window goes. A watch component clears these pointers when the form frees a window first.
 * RoomEntered must follow each entry, since the windows need the session values known by then.
 */
#include "Client/ClientUI/Room/RoomMicrophones.h"

#include <utility>

#include "Client/ClientUI/AV/AVShowFrame.h"
#include "Client/ClientUI/AV/frmPersonMic.h"
#include "Client/ClientUI/Room/RoomLines.h"
#include "Client/ClientUI/Room/RoomSession.h"
#include "Client/ClientUI/RoomOpening/RoomOpenerHost.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Utility/ChatText.h"
#include "Common/Utility/NetText.h"
#include "Platform/Base/Format.h"
#include "Platform/Gui/Component.h"
#include "Platform/Gui/WinControl.h"

using namespace corvane;

namespace {

constexpr std::int32_t kOpenValue = 100;
// Set in a closing report's microphone index when a private microphone is meant; see MicClosed.
constexpr std::uint16_t kPrivateMicIndexBit = 0x8000;
constexpr int kManagerRole = 29;
constexpr const char* kNoPrivateMic = "您没有上私麦，不能查看私麦管理。";
constexpr const char* kCapturePath = "您拍的照片路径是: ";
constexpr const char* kVideoRefused = "%s(%d) 拒绝了您连接视频的请求！";

bool IsPublicIndex(std::int32_t index) {
    return index >= 0 && index < TRoomMicrophones::PublicCount;
}

}  // namespace

// Learns when a video window is freed: the room frees its components
// before its own members go.
class TRoomMicrophones::TWindowWatch final : public TComponent {
public:
    // Made without an owner, because the unique_ptr in TRoomMicrophones holds it and no other
    // component may free it too.
    explicit TWindowWatch(TRoomMicrophones& owner) : TComponent(nullptr), owner_(owner) {}

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        // Insertions are reported through the same method, and only a removal means the pointer is
        // about to go stale.
        if (operation == opRemove)
            owner_.WindowFreed(component);
    }

private:
    TRoomMicrophones& owner_;
};

TRoomMicrophones::TRoomMicrophones(TWinControl& window, IRoomSession& session, IRoomLines& lines,
                                   media::AVEngineFactory factory)
    : window_(window),
      session_(session),
      lines_(lines),
      watch_(std::make_unique<TWindowWatch>(*this)),
      factory_(std::move(factory)) {
    // Runs in the body because it needs watch_ and factory_, which are set by the initializers
    // above.
    BindPublicWindows();
}

TRoomMicrophones::~TRoomMicrophones() {
    // Windows the form has freed by now were nulled by WindowFreed, so CloseAll passes over them.
    CloseAll();
}

TframeAVShow* TRoomMicrophones::Watched(TframeAVShow* window) {
    // Every window this class makes or adopts goes through here; one that did not would leave a
    // dangling pointer behind when the form frees it.
    window->FreeNotification(watch_.get());
    return window;
}

void TRoomMicrophones::WindowFreed(const TComponent* window) {
    // Compares addresses only, as the window is already being destroyed and must not be called.
    for (TframeAVShow*& slot : public_)
        if (slot == window)
            slot = nullptr;
    if (ownVideo_ == window)
        ownVideo_ = nullptr;
    private_.Forget(static_cast<const TframeAVShow*>(window));
}

std::string TRoomMicrophones::MediaAddress(std::uint16_t lineCode, std::uint32_t mediaIp1,
                                           std::uint32_t mediaIp2) {
    // The second address is used only when the line code is not 0 and that address is given. Line
    // code 1 with mediaIp2 of 0 therefore still yields mediaIp1.
    return IpToStr(lineCode != 0 && mediaIp2 != 0 ? mediaIp2 : mediaIp1);
}

// The layout keeps a place per public window; a place that is a video
// window already is taken as it is.
void TRoomMicrophones::BindPublicWindows() {
    for (int i = 0; i < PublicCount; ++i) {
        // Places are numbered from 1 and slots from 0, so slot 0 looks for "frameAV1".
        TComponent* place = window_.FindComponent("frameAV" + std::to_string(i + 1));
        auto* window = dynamic_cast<TframeAVShow*>(place);
        if (window == nullptr) {
            // The form owns the new window and frees it. If the layout has no such place, the
            // window still exists but gets no parent here, so the slot is filled either way.
            window = new TframeAVShow(&window_);
            if (auto* parent = dynamic_cast<TWinControl*>(place)) {
                window->SetParent(parent);
                window->SetAlign(alClient);
            }
        }
        window->SetEngineFactory(factory_, Identity());
        WireEvents(*window, false);
        public_[i] = Watched(window);
    }
    private_.SetWindowSize(public_[0]->Width(), public_[0]->Height());
}

TframeAVShow* TRoomMicrophones::PublicWindow(int index) const {
    return IsPublicIndex(index) ? public_[index] : nullptr;
}

std::int32_t TRoomMicrophones::OwnId() const {
    const TMyselfInfo* myself = session_.Myself();
    // Before the engine knows the user, the id from the login stands in.
    return myself != nullptr ? myself->UserId : session_.LoginInfo().UserId;
}

media::TAVIdentity TRoomMicrophones::Identity() const {
    const TMyselfInfo* myself = session_.Myself();
    // Without a user record there are no session values yet, so both are given as 0; RoomEntered
    // hands the windows the full identity later.
    if (myself == nullptr)
        return {static_cast<std::uint32_t>(session_.LoginInfo().UserId), 0, 0};
    return {static_cast<std::uint32_t>(myself->UserId), myself->SessionA, myself->SessionB};
}

void TRoomMicrophones::RoomEntered() {
    // After a reconnection the session values may differ from those the windows were given before,
    // so each public window gets them anew. Private windows take theirs when they are made.
    for (TframeAVShow* window : public_)
        if (window != nullptr)
            window->SetEngineFactory(factory_, Identity());
}

void TRoomMicrophones::WireEvents(TframeAVShow& window, bool isPrivate) {
    // The handlers capture this object and read its own events when they fire, so an event
    // assigned after the wiring still takes effect.
    window.OnCaptureVideo = [this](const std::string& path) { CaptureVideo(path); };
    window.OnSelectUserToChat = [this](int id, const std::string& nick) {
        PickUser(OnSelectUserToChat, id, nick);
    };
    window.OnSelectUserToGift = [this](int id, const std::string& nick) {
        PickUser(OnSelectUserToGift, id, nick);
    };
    window.OnFindUserInUserList = [this](int id, const std::string& nick) {
        if (OnFindUserInUserList)
            OnFindUserInUserList(id, nick);
    };
    window.OnGiveGift = [this](int id) { GiveGift(id); };
    window.OnSelectGift = [this](TPoint& point) {
        if (OnSelectGift)
            OnSelectGift(point);
    };
    // A private window can be closed by the user and its stream refused, while a public one offers
    // cancelling the holder's microphone instead.
    if (isPrivate) {
        window.OnCloseVideo = [this](int id) { ClosePrivateVideo(id); };
        window.OnVideoRefused = [this](int id, const std::string& nick) { VideoRefused(id, nick); };
    } else {
        window.OnCancelMic = [this](int id, const std::string&) { CancelMic(id); };
    }
}

void TRoomMicrophones::MicOpened(bool isMine, std::int32_t userId, const std::string& nickName,
                                 std::int32_t role, std::int32_t level, std::int32_t micKind,
                                 std::int32_t micIndex, std::uint32_t mediaIp1, std::uint32_t mediaIp2,
                                 std::int32_t mediaPort) {
    const std::string address = MediaAddress(LoginLineCode, mediaIp1, mediaIp2);
    // Kind 1 is a public microphone and uses micIndex as its slot; kinds 2 to 4 open a private
    // window and leave micIndex unread. Other kinds are ignored.
    if (micKind == 1) {
        TframeAVShow* window = PublicWindow(micIndex);
        if (window == nullptr)
            return;
        window->OpenAV(isMine, userId, nickName, static_cast<std::uint16_t>(role),
                       static_cast<std::uint16_t>(level), 1, address, static_cast<std::uint16_t>(mediaPort),
                       kOpenValue, isMine ? 1 : 0);
        if (isMine)
            ownVideo_ = window;
    } else if (micKind >= 2 && micKind <= 4) {
        OpenPrivate(isMine, userId, nickName, role, level, micKind, address, mediaPort);
    }
}

// A window of the user's own name; a second window of a user (whose name is
// taken) is made without owner and name, and the table refuses it.
TframeAVShow* TRoomMicrophones::NewPrivateWindow(std::int32_t userId) {
    // User 1234 gets the component name "f1234", which is how a second window for him is noticed.
    const std::string name = "f" + std::to_string(userId);
    if (window_.FindComponent(name) != nullptr)
        return Watched(new TframeAVShow(nullptr));
    auto* window = new TframeAVShow(&window_);
    window->SetName(name);
    return Watched(window);
}

void TRoomMicrophones::OpenPrivate(bool isMine, std::int32_t userId, const std::string& nickName,
                                   std::int32_t role, std::int32_t level, std::int32_t micKind,
                                   const std::string& address, std::int32_t port) {
    TframeAVShow* window = NewPrivateWindow(userId);
    // The size of the first public window as it is now: the room lays its
    // column out again when it is sized.
    private_.SetWindowSize(public_[0]->Width(), public_[0]->Height());
    // Sized before it is added and placed; the position has to wait for the slot number.
    window->SetBounds(0, 0, private_.WindowWidth(), private_.WindowHeight());
    window->MakeMovable();
    WireEvents(*window, true);
    window->SetEngineFactory(factory_, Identity());
    // Added before it is shown or its stream opened, so a refused window never appears and never
    // connects.
    const int slot = private_.Add(userId, window);
    if (slot < 0) {
        // Refused (the user has a window, or every slot is taken): nothing
        // of it is kept, so repeated opens leave no engines behind.
        window->Free();
        return;
    }
    // The slot decides the position, and the size set above is kept.
    window->SetBounds(private_.GetLeft(slot), private_.GetTop(slot), window->Width(), window->Height());
    window->SetParent(&window_);
    window->Show();
    window->BringToFront();
    window->OpenAV(isMine, userId, nickName, static_cast<std::uint16_t>(role),
                   static_cast<std::uint16_t>(level), static_cast<std::uint16_t>(micKind), address,
                   static_cast<std::uint16_t>(port), kOpenValue, isMine ? 1 : 0);
    if (isMine)
        ownVideo_ = window;
}

void TRoomMicrophones::MicClosed(std::int32_t userId, std::int32_t micIndex) {
    // An index of 0x8001 has the private bit and goes by user id alone, while 1 closes public
    // window 1.
    if ((static_cast<std::uint16_t>(micIndex) & kPrivateMicIndexBit) != 0) {
        PersonMicCut(userId);
        return;
    }
    // The public window is closed but not freed, ready for the next holder of the slot.
    if (TframeAVShow* window = PublicWindow(micIndex))
        window->CloseAV();
}

void TRoomMicrophones::PersonMicCut(std::int32_t userId) {
    // Asked before the removal, after which the table can no longer tell which window was the
    // user's.
    if (ownVideo_ != nullptr && ownVideo_ == private_.Window(userId))
        ownVideo_ = nullptr;
    private_.Remove(userId);
}

void TRoomMicrophones::UserLeft(std::int32_t userId) {
    // A user who leaves may be viewer, private holder and public holder at once, so all three are
    // cleared.
    viewers_.Remove(userId);
    PersonMicCut(userId);
    for (TframeAVShow* window : public_)
        if (window != nullptr && window->UserID() == userId)
            window->CloseAV();
}

void TRoomMicrophones::UserRenamed(std::int32_t userId, const std::string& nickName) {
    private_.SetUserName(userId, nickName);
    for (TframeAVShow* window : public_)
        if (window != nullptr && window->UserID() == userId)
            window->SetUserName(nickName);
}

void TRoomMicrophones::ViewerReport(std::int32_t userId, const std::string& nickName, std::int32_t level,
                                    std::int32_t role, std::int32_t op) {
    // Op 0 takes the viewer out and 1 puts him in with the current time; another value changes
    // nothing in the list.
    if (op == 0)
        viewers_.Remove(userId);
    else if (op == 1)
        viewers_.Add({userId, nickName, static_cast<std::uint16_t>(level), static_cast<std::uint16_t>(role),
                      TDateTime::Now()});
    // The dialog exists only once ShowViewers has been used; from then on it is given the list
    // again after each report.
    if (viewerDialog_ != nullptr)
        viewerDialog_->SetManage(&viewers_);
}

void TRoomMicrophones::Reset() {
    // The public windows stay bound for use after a reconnection, and the viewers are kept.
    private_.Clear();
    for (TframeAVShow* window : public_)
        if (window != nullptr)
            window->CloseAV();
    ownVideo_ = nullptr;
}

void TRoomMicrophones::CloseAll() {
    for (TframeAVShow* window : public_)
        if (window != nullptr)
            window->CloseAV();
    private_.Clear();
    ownVideo_ = nullptr;
}

void TRoomMicrophones::ControlMicModeSelect(int mode) {
    IClientEngine* engine = session_.Engine();
    // Asking for a microphone only sends the request. The window opens when the engine reports
    // back through MicOpened, so nothing changes here and OnMicState is not raised.
    if (mode > 0) {
        if (engine != nullptr)
            engine->RequestMic(static_cast<std::int16_t>(mode));
        return;
    }
    if (engine != nullptr)
        engine->ReleaseMic();
    if (ownVideo_ != nullptr) {
        // A public window belongs to the layout and is only closed, while a private one leaves the
        // table. ownVideo_ is cleared after both, since the private window is gone by then.
        if (ownVideo_->MicKind() < 2)
            ownVideo_->CloseAV();
        else
            private_.Remove(OwnId());
    }
    ownVideo_ = nullptr;
    if (OnMicState)
        OnMicState(mode);
}

void TRoomMicrophones::ShowViewers() {
    const TMyselfInfo* myself = session_.Myself();
    // Kinds 2 and up are the private ones, so a public microphone (1) gets the hint as well.
    if (myself == nullptr || myself->MicKind <= 1) {
        lines_.ShowSystemLine(kNoPrivateMic, false);
        return;
    }
    // Made at the first use and shown again later; the form owns it.
    if (viewerDialog_ == nullptr)
        viewerDialog_ =
            new TfrmPersonMic(&window_, gKestrine != nullptr ? gKestrine->skinData1.get() : nullptr);
    viewerDialog_->OnDisconnect = [this](int userId) {
        // The engine is fetched at each press, not captured, because the dialog can outlive an
        // engine replaced after a lost link.
        if (IClientEngine* engine = session_.Engine())
            engine->CutPersonMic(userId);
    };
    viewerDialog_->SetManage(&viewers_);
    viewerDialog_->Show();
}

void TRoomMicrophones::PickUser(const TUserPick& pick, int userId, const std::string& nickName) const {
    // Picking oneself is ignored, so the user cannot become his own chat or gift target.
    if (userId != OwnId() && pick)
        pick(userId, nickName);
}

void TRoomMicrophones::CaptureVideo(const std::string& path) {
    // The line is shown as HTML, so the path is escaped to appear as written.
    lines_.ShowSystemLine(kCapturePath + EscapeHtml(path), false);
}

// A private stream the relay refused (no consent, or no right to a VIP
// one): the user learns it as he learns a holder's refusal.
void TRoomMicrophones::VideoRefused(int userId, const std::string& nickName) {
    lines_.ShowSystemLine(Format(kVideoRefused, {EscapeHtml(nickName), userId}), false);
}

void TRoomMicrophones::CancelMic(int userId) {
    const TMyselfInfo* myself = session_.Myself();
    IClientEngine* engine = session_.Engine();
    // Role 29 itself is not enough; 30 is the lowest that passes.
    if (myself != nullptr && myself->Role > kManagerRole && engine != nullptr)
        engine->CancelUserMic(userId);
}

void TRoomMicrophones::GiveGift(int userId) {
    IClientEngine* engine = session_.Engine();
    // The gift and its count come from the manager's defaults, so without it there is nothing to
    // send.
    if (engine == nullptr || gGiftInfoManager == nullptr)
        return;
    engine->SendGift(userId, gGiftInfoManager->GetDefaultGiftId(), gGiftInfoManager->GetDefaultCount(), "",
                     0);
}

void TRoomMicrophones::ClosePrivateVideo(int userId) {
    // Closing one's own video means giving the microphone up, so it takes the release path, which
    // also raises OnMicState.
    if (userId == OwnId()) {
        ControlMicModeSelect(0);
        return;
    }
    // The window goes even when there is no engine to tell.
    PersonMicCut(userId);
    if (IClientEngine* engine = session_.Engine())
        engine->CloseVideo(userId);
}

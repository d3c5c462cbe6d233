// The room window's engine: binding, entering, reconnecting and closing.

#include "Client/ClientUI/Room/RoomMicrophones.h"
#include "Client/ClientUI/Room/RoomViewSink.h"
#include "Client/ClientUI/Room/frmRoom.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/HtmlText.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinButton.h"

using namespace corvane;

namespace {

// Posted to the window: run what was deferred until the engine's report returned.
constexpr UINT kRunDeferred = WM_USER + 0x301;
// The system menu's "关于" item.
constexpr WPARAM kAboutCommand = 99;

constexpr const char* kLinkLostCaption = " - 连接已断开，正在重连...";
// Once a refusal has ended the attempts, the caption no longer promises one.
constexpr const char* kRefusedCaption = " - 连接已断开";
constexpr const char* kNotInRoomLine = "与房间服务器的连接已断开，正在重连，请稍后再发言。";

// The engine's texts for servers it could not reach; every other entry
// failure is a server's refusal, which the next attempt would only repeat.
constexpr const char* kNoServerText = "与服务器连接失败";
constexpr const char* kServersTimedOutText = "与服务器连接超时";
constexpr const char* kRefusedWhileReconnecting = "无法重新进入房间：";
// The room's refusal of a missing or wrong room password.
constexpr const char* kRoomPasswordRefusal = "房间密码错误";
constexpr std::int32_t kModeServerEnded = 0;
constexpr std::int32_t kModeLinkLost = 1;

bool IsOwnerRole(std::uint16_t role) {
    return role == 49 || role == 50 || role == 235 || role == 255;
}

HWND WindowOf(TComponent* component) {
    auto* control = dynamic_cast<TWinControl*>(component);
    return control != nullptr ? control->Handle() : nullptr;
}

}  // namespace

bool TfrmRoom::BindEngine() {
    if (!engineLoader_ || !engineLoader_->CreateInstance() || !*engineLoader_->GetEngine())
        return false;
    engineReleased_ = false;
    FViewSink = sink_.get();
    Engine()->SetViewSink(&FViewSink);
    return true;
}

IClientEngine* TfrmRoom::Engine() const {
    if (engineReleased_ || !engineLoader_)
        return nullptr;
    return engineLoader_->GetEngine()->Get();
}

const TMyselfInfo* TfrmRoom::Myself() const {
    IClientEngine* engine = Engine();
    return engine != nullptr ? engine->GetMyself() : nullptr;
}

void TfrmRoom::ConnectRoom() {
    SplashText("正在连接房间服务器...");
    IClientEngine* engine = Engine();
    if (engine == nullptr)
        return;
    engine->ClearServerAddresses();
    for (const std::string& server : serverList_)
        engine->AddServerAddress(static_cast<std::uint32_t>(std::stoll(server)));
    engine->EnterRoom(loginInfo_.RoomId, loginInfo_.UserId, loginInfo_.RoomPassword.c_str(),
                      loginInfo_.PasswordDigest.c_str(), loginInfo_.Port, loginInfo_.Hidden);
}

void TfrmRoom::LeaveRoom() {
    if (IClientEngine* engine = Engine())
        engine->LeaveRoom();
}

void TfrmRoom::ResetRoomView() {
    mics_.Clear();
    microphones_->Reset();
    views_->ClearUsers();
}

void TfrmRoom::RecordGift(const TGiftTally& tally, bool received) {
    giftStatistic_.Add(tally, received);
    views_->GiftTalliesChanged();
}

void TfrmRoom::ShowSystemLine(const std::string& html, bool isPublic) {
    sink_->OnChatLine(FormatSystemMessage(html).c_str(), isPublic ? 1 : 0, IClientViewSink::LineSystem);
}

void TfrmRoom::RoomEntered(const std::string& roomName, std::int32_t roomId, std::int32_t gold,
                           std::int32_t score, std::uint16_t role) {
    SplashText("连接成功,正在加载数据...");
    const TMyselfInfo* myself = Myself();
    const std::string nickname = myself != nullptr ? myself->Nickname : std::string();
    const std::int32_t ownId = myself != nullptr ? myself->UserId : loginInfo_.UserId;
    roomCaption_ = Format("%d房间(%s)", {roomId, nickname});
    SetCaption(roomCaption_);
    inRoom_ = true;
    SetRoomName(roomId, roomName);
    views_->SetMoney(gold, score);
    const TRoomInfo* room = Engine() != nullptr ? Engine()->GetRoomInfo() : nullptr;
    views_->SetOwnIds(ownId, room != nullptr ? static_cast<std::int32_t>(room->OwnerId) : 0);
    lbID_->SetCaption(std::to_string(ownId));
    SetOwnNickname(nickname);
    views_->SetPrivateMicManagerEnabled(false);
    microphones_->RoomEntered();
    // Back after a lost link (the reconnection timer still runs): the chat
    // targets may not all have come back.
    if (tmrReConnect_->Enabled())
        views_->AwaitTargets();
    if (IsOwnerRole(role))
        btnRoomOwnerSetting_->SetVisible(true);
    Show();
    // Typing starts in the chat editor, not in whichever surface took the
    // focus first.
    views_->FocusChatEditor();
    enterTick_ = TWindowSystem::Instance().Clock().TickCount();
    tmrReConnect_->SetEnabled(false);
}

void TfrmRoom::EnterFailed(const std::string& text) {
    HideSplash();
    if (tmrReConnect_->Enabled()) {
        // Unreachable servers: the next tick tries again. A refusal (a new
        // room password, a ban, a closed room) ends the attempts, with why.
        if (text != kNoServerText && text != kServersTimedOutText) {
            tmrReConnect_->SetEnabled(false);
            ShowSystemLine(kRefusedWhileReconnecting + EscapeHtml(text), false);
            SetCaption(roomCaption_ + kRefusedCaption);
        }
        return;
    }
    if (OnRoomPasswordRefused && text.find(kRoomPasswordRefusal) != std::string::npos) {
        Defer([this, text] { AskRoomPassword(text); });
        return;
    }
    Defer([this, text] {
        MessageBox(WindowOf(Owner()), text, "登录失败", MB_OK | MB_ICONERROR);
        Close();
    });
}

void TfrmRoom::AskRoomPassword(const std::string& refusal) {
    // A password the user typed was wrong: he reads so before he is asked
    // again. Without one (whatever the hall's page said) he is just asked.
    if (!loginInfo_.RoomPassword.empty())
        MessageBox(WindowOf(Owner()), refusal, "登录失败", MB_OK | MB_ICONERROR);
    if (closing_)
        return;
    if (!OnRoomPasswordRefused(*this, loginInfo_))
        Close();
}

void TfrmRoom::Disconnected(const std::string& text, std::int32_t mode) {
    inRoom_ = false;
    ResetRoomView();
    if (mode == kModeServerEnded) {
        LeaveRoom();
        Defer([this, text] {
            MessageBox(Handle(), text, "提示", MB_OK | MB_ICONINFORMATION);
            Close();
        });
    } else if (mode == kModeLinkLost) {
        ShowSystemLine(text, false);
        // The caption tells it too, also while the window is not in front.
        SetCaption(roomCaption_ + kLinkLostCaption);
        // The old engine is still inside this report: it is released once the
        // report has returned.
        engineReleased_ = true;
        if (!renewPending_) {
            renewPending_ = true;
            Defer([this] { RenewEngine(); });
        }
    }
}

bool TfrmRoom::RefuseWhileNotInRoom() {
    if (inRoom_)
        return false;
    ShowSystemLine(kNotInRoomLine, false);
    return true;
}

void TfrmRoom::RenewEngine() {
    renewPending_ = false;
    if (closing_)
        return;
    engineLoader_->CloseInstance();
    if (!BindEngine()) {
        MissingEngine();
        return;
    }
    tmrReConnect_->SetEnabled(true);
}

void TfrmRoom::MissingEngine() {
    tmrReConnect_->SetEnabled(false);
    MessageBox(Handle(), "重要组件丢失，创建房间失败，请重新安装软件！", "错误", MB_OK | MB_ICONERROR);
    Close();
}

void TfrmRoom::ReconnectTick() {
    ShowSystemLine("正在重连服务器....", false);
    ConnectRoom();
}

void TfrmRoom::Defer(std::function<void()> action) {
    deferred_.push_back(std::move(action));
    PostMessage(Handle(), kRunDeferred, 0, 0);
}

void TfrmRoom::RunDeferred() {
    if (deferred_.empty())
        return;
    auto action = std::move(deferred_.front());
    deferred_.pop_front();
    action();
}

void TfrmRoom::Dispatch(TMessage& message) {
    if (message.Msg == kRunDeferred) {
        RunDeferred();
        return;
    }
    // The release frees the window: nothing of it may be read afterwards.
    const bool released = message.Msg == CM_RELEASE;
    TForm::Dispatch(message);
    if (released)
        return;
    if (message.Msg == WM_SYSCOMMAND && message.WParam == kAboutCommand)
        ShowAbout();
    // The marquees of the tip and note strips rest while nobody can see them.
    if (views_ != nullptr && message.Msg == WM_SIZE)
        views_->PauseStrips(message.WParam == SIZE_MINIMIZED);
    // Wholly covered by other windows, and seen again.
    if (views_ != nullptr && message.Msg == CM_SHOWINGCHANGED && Showing() && WindowState() != wsMinimized)
        views_->PauseStrips(Covered());
    if (views_ != nullptr && message.Msg == WM_SHOWWINDOW) {
        if (message.WParam == 0) {
            views_->PauseStrips(true);
        } else {
            // Sent before the window is on the screen: the strips look once it is.
            Defer([this] {
                if (views_ != nullptr && Showing() && WindowState() != wsMinimized)
                    views_->PauseStrips(false);
            });
        }
    }
}

void TfrmRoom::DoClose(TCloseAction& action) {
    if (closing_) {
        action = caNone;
        return;
    }
    closing_ = true;
    LeaveRoom();
    // The engine may report until the window is freed: nothing reaches the
    // window from now on.
    FViewSink = nullptr;
    tmrReConnect_->SetEnabled(false);
    action = caFree;
    mics_.Clear();
    microphones_->CloseAll();
    if (onGiftStatistic_)
        onGiftStatistic_(giftStatistic_);
    TForm::DoClose(action);
}

#pragma once
// The room window: one room of the community, bound to one room engine for
// its whole life. The hall creates it, hands it the room servers and enters
// the room; the engine reports through the window's view sink. After a lost
// link the window releases its engine, makes a new one and reconnects on its
// timer until it is in again.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Client/ClientUI/Room/RoomChatSending.h"
#include "Client/ClientUI/Room/RoomEngineLoader.h"
#include "Client/ClientUI/Room/RoomLines.h"
#include "Client/ClientUI/Room/RoomMicTable.h"
#include "Client/ClientUI/Room/RoomPartsContext.h"
#include "Client/ClientUI/Room/RoomPlaces.h"
#include "Client/ClientUI/Room/RoomReports.h"
#include "Client/ClientUI/Room/RoomSession.h"
#include "Client/ClientUI/Room/RoomSplash.h"
#include "Client/ClientUI/Room/RoomViews.h"
#include "Client/ClientUI/Room/VideoRequests.h"
#include "Client/ClientUI/RoomOpening/RoomOpenerHost.h"
#include "Client/ClientUI/Shell/GiftStatistic.h"
#include "Platform/Gui/Form.h"
#include "Platform/Media/Engine/IAVEngine.h"

namespace corvane {
class TImage;
class TLabel;
class TTimer;
class TskSkinButton;
class TskSkinFrame;
class TskSkinPanel;
}  // namespace corvane

struct TMyselfInfo;
class TRoomMicrophones;
class TRoomViewSink;
class TWindowShake;

// The parts it makes see it only through the interfaces they are given at
// construction (TRoomPartsContext); none of them includes this header.
class TfrmRoom : public corvane::TForm,
                 public IRoomWindow,
                 public IRoomSession,
                 public IRoomLines,
                 public IRoomChatSending,
                 public IRoomReports {
public:
    using TGiftStatisticEvent = std::function<void(const TGiftStatistic&)>;

    // The layout's places and the room note's place in the top bar.
    using TPlaces = TRoomPlaces;
    static constexpr corvane::TRect NoteBounds = TRoomPlaces::NoteBounds;
    static corvane::TRect NoteBoundsIn(int topBarWidth) { return TRoomPlaces::NoteBoundsIn(topBarWidth); }
    // The public video windows' height in a left column `columnHeight`
    // high: their own 206 pixels while the microphone frame below keeps what
    // the default window leaves it; shorter in a smaller window, so that
    // the microphone frame stays whole.
    static int VideoHeight(int columnHeight);
    // The gift panel's height in a right column `columnHeight` high: its own
    // 160 pixels while the user list keeps room for five rows; shorter in a
    // smaller window.
    static int GiftHeight(int columnHeight);
    // Makes the views inside the window's places, as components of the window.
    using TViewsFactory = std::function<std::unique_ptr<IRoomViews>(const TRoomPartsContext& room)>;

    // What the window is built with.
    struct TParts {
        std::unique_ptr<IRoomEngineLoader> EngineLoader;
        IRoomViews* Views = nullptr;    // not owned; outlives the window
        IRoomSplash* Splash = nullptr;  // not owned; may be null
        // Used when Views is null: the window keeps what it makes.
        TViewsFactory MakeViews;
        // Where the video windows get their media engines; none: they show
        // their pictures only.
        corvane::media::AVEngineFactory AVEngines;
    };

    // The window, set up and bound to a new engine; null (and nothing left
    // behind) when no engine can be had.
    static TfrmRoom* Create(corvane::TComponent* owner, TParts parts);
    ~TfrmRoom() override;

    // --- called by the hall, in this order -------------------------------------
    void SetOnGiftStatistic(TGiftStatisticEvent handler) { onGiftStatistic_ = std::move(handler); }
    // A gift the local user gave (received false) or received in this
    // visit; the views hear of the changed tallies.
    void RecordGift(const TGiftTally& tally, bool received) override;
    const TGiftStatistic& GiftTallies() const { return giftStatistic_; }
    void AddServerAddress(std::int32_t address) override;
    void SetReconnectInterval(std::uint32_t ms) override;
    void EnterRoom(const TRoomLoginInfo& info) override;
    std::int32_t RoomId() const override { return loginInfo_.RoomId; }
    void BringRoomToFront() override;
    void CloseRoom() override { Close(); }
    void AdoptPasswordDigest(const std::string& digest) override { loginInfo_.PasswordDigest = digest; }
    // Told the new digest once the server confirmed a password change made in
    // this window, so that the hall and the other rooms log in with it too.
    std::function<void(const std::string& digest)> OnPasswordDigestChanged;
    // The room refused the entry for its password (none was given, or a
    // wrong one): the hall asks for it and enters this window again with
    // `login` and the typed password; false when the user gave none (the
    // window closes). Unset: the refusal is shown like any other.
    std::function<bool(IRoomWindow& room, const TRoomLoginInfo& login)> OnRoomPasswordRefused;

    void ConnectRoom();
    void LeaveRoom();
    void ResetRoomView();
    void PlaceWindow();
    // Where a window of `width` x `height` goes: centred in the work area on
    // screens wider than 1024 pixels, cascaded below and right of the
    // `openRooms` room windows open already; else over the whole work area.
    static corvane::TRect Placement(int screenWidth, const corvane::TRect& workArea, int width, int height,
                                    int openRooms = 0);
    // The other room windows on the screen.
    int OpenRoomCount() const;

    // --- the reports that drive the window's life --------------------------------
    void RoomEntered(const std::string& roomName, std::int32_t roomId, std::int32_t gold, std::int32_t score,
                     std::uint16_t role) override;
    void EnterFailed(const std::string& text) override;
    // In the room: from its entry until a lost link or the end of the visit.
    bool InRoom() const { return inRoom_; }
    // Out of the room (the link lost, a reconnection under way): says so in
    // the private view and gives true; nothing can be sent then.
    bool RefuseWhileNotInRoom() override;
    void Disconnected(const std::string& text, std::int32_t mode) override;

    // --- what the view sink works with ------------------------------------------
    // The engine, null while it is being replaced and after the window closed.
    IClientEngine* Engine() const override;
    // The local user as the engine has him, null without an engine.
    const TMyselfInfo* Myself() const override;
    IRoomViews& Views() const override { return *views_; }
    TRoomMicTable& Mics() override { return mics_; }
    // The video windows, the private microphones and their viewers.
    TRoomMicrophones& Microphones() const override { return *microphones_; }
    // Requests to watch the own video the engine put to the user, unanswered.
    TVideoRequests& VideoRequests() override { return videoRequests_; }
    // The own-information dialog, then its result to the engine.
    void ModifyInfoClick();
    void SendOwnInfo(const std::string& digest, const std::string& nickname, const std::string& newDigest,
                     std::uint16_t face);
    // The server confirmed the own information: a new password digest sent
    // with it is the one later reconnections log in with. Until then, and
    // after a refusal, the old one stays.
    void OwnInfoSaved() override;
    IClientViewSink& ViewSink() const;
    // A system line (kind 0) in the public or private view, through the
    // window's own chat-line handling.
    void ShowSystemLine(const std::string& html, bool isPublic) override;
    // Flashes the caption once when another window is active.
    void FlashWhenInactive() override;
    void SetOwnNickname(const std::string& nickname) override;
    void SetRoomName(std::int32_t roomId, const std::string& roomName) override;

    // --- chat and window shake ------------------------------------------------
    // A line to the engine when the room's chat switches let it go (role 255
    // passes them); otherwise their system line. True when it went out.
    bool ChatViewSendChat(std::int32_t toUserId, const std::string& toNickname, bool stealthily,
                          bool autoReply, const std::string& html) override;
    // The room's switches for a line about to be sent: false (and the
    // refusal shown) when the line may not go.
    bool ChatSwitchesAllow(bool stealthily) override;
    // The shake button with the chat frame's target.
    void ShakeSomeBody(std::int32_t userId, const std::string& nickname) override;
    // A shake to play (received, or the own one sent).
    void ShakeWindow() override;
    TWindowShake& Shake() const { return *shake_; }
    // What users of level code 1009 or below are told of the VIP commands.
    void ShowVipHint() override;
    void SetOnPrivateMessage(TPrivateMessageEvent handler) override {
        onPrivateMessage_ = std::move(handler);
    }
    void PrivateMessage(std::int32_t fromUserId, const std::string& fromNickname, bool stealthily) override;

    const TRoomLoginInfo& LoginInfo() const override { return loginInfo_; }
    const std::vector<std::string>& ServerList() const { return serverList_; }
    corvane::TTimer& ReconnectTimer() const { return *tmrReConnect_; }
    bool Closing() const { return closing_; }
    std::uint32_t EnterTick() const override { return enterTick_; }
    const corvane::TLabel& RoomNameLabel() const { return *lblRoomName_; }
    const corvane::TLabel& IdLabel() const { return *lbID_; }
    const corvane::TLabel& NameLabel() const { return *lbName_; }
    const corvane::TskSkinButton& OwnerButton() const { return *btnRoomOwnerSetting_; }
    corvane::TskSkinButton& OwnerButton() { return *btnRoomOwnerSetting_; }
    corvane::TskSkinPanel& TopBar() const { return *pnlTop_; }
    corvane::TskSkinFrame& Frame() const { return *SkinFrame_; }
    corvane::TskSkinPanel& OwnInfoPanel() const { return *pnlUserInfo_; }
    corvane::TskSkinButton& ModifyInfoButton() const { return *btnModifyInfo_; }
    corvane::TskSkinButton& AddCardsButton() const { return *btnAddCards_; }
    const TPlaces& Places() const { return places_; }

protected:
    void DoShow() override;
    void DoClose(corvane::TCloseAction& action) override;
    void Dispatch(corvane::TMessage& message) override;

private:
    TfrmRoom(corvane::TComponent* owner, TParts parts);

    void BuildLayout();
    void BuildTopBar();
    void BuildLeftColumn(corvane::TskSkinPanel* room);
    void BuildRightColumn(corvane::TskSkinPanel* room);
    void LayOutRightColumn(const corvane::TRect& area);
    void ApplyMinimumSize();
    void AddSystemMenuItem(const std::string& caption, int commandId);
    void ShowOwnInfo();
    void ShowAbout();
    void AddCardsClick();
    void TopBarDoubleClick();
    void TopBarMouseDown();
    // False when no engine could be had: the hall reports the failed creation.
    bool FormCreate();
    bool SetUpRoom();
    bool BindEngine();
    void SplashText(const std::string& text);
    void HideSplash();
    // Runs `action` once the current engine report has returned to the
    // message loop (message boxes, the engine's release).
    void Defer(std::function<void()> action);
    void RunDeferred();
    void RenewEngine();
    void ReconnectTick();
    void MissingEngine();
    // After the room refused the entry for its password.
    void AskRoomPassword(const std::string& refusal);

    std::unique_ptr<IRoomEngineLoader> engineLoader_;
    TPlaces places_;
    TVideoRequests videoRequests_;
    std::string pendingDigest_;  // sent with the own information, not yet confirmed
    std::unique_ptr<IRoomViews> ownViews_;
    IRoomViews* views_;
    IRoomSplash* splash_;
    std::unique_ptr<TRoomViewSink> sink_;
    // The engine keeps this variable's address and reads it at every report;
    // cleared when the window closes, so nothing reaches a closing window.
    IClientViewSink* FViewSink = nullptr;
    bool engineReleased_ = true;
    bool renewPending_ = false;

    bool closing_ = false;
    bool inRoom_ = false;
    std::string roomCaption_;
    TGiftStatisticEvent onGiftStatistic_;
    TGiftStatistic giftStatistic_;
    TRoomLoginInfo loginInfo_;
    std::vector<std::string> serverList_;
    TRoomMicTable mics_;
    std::unique_ptr<TRoomMicrophones> microphones_;
    std::uint32_t creationTick_ = 0;
    std::uint32_t enterTick_ = 0;
    std::deque<std::function<void()>> deferred_;
    std::unique_ptr<TWindowShake> shake_;
    std::optional<std::uint32_t> FLastShakeTick;
    TPrivateMessageEvent onPrivateMessage_;

    corvane::TskSkinFrame* SkinFrame_ = nullptr;
    corvane::TTimer* tmrReConnect_ = nullptr;
    corvane::TskSkinPanel* pnlTop_ = nullptr;
    corvane::TLabel* lblRoomName_ = nullptr;
    corvane::TLabel* lbID_ = nullptr;
    corvane::TLabel* lbName_ = nullptr;
    corvane::TskSkinButton* btnRoomOwnerSetting_ = nullptr;
    corvane::TskSkinPanel* pnlLeft_ = nullptr;
    corvane::TskSkinPanel* pnlUserInfo_ = nullptr;
    corvane::TskSkinPanel* pnlRight_ = nullptr;
    corvane::TskSkinPanel* pnlHorn_ = nullptr;
    // Where the right column's parts were laid out last.
    corvane::TRect rightArea_{};
    corvane::TImage* imgHead_ = nullptr;
    corvane::TLabel* lblName_ = nullptr;
    corvane::TskSkinButton* btnModifyInfo_ = nullptr;
    corvane::TskSkinButton* btnAddCards_ = nullptr;
};

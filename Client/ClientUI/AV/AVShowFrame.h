#pragma once
// One user's video window: the audio/video control with a tool strip over
// it (zoom, video and audio switches, snapshot, and on private windows a
// close button), a name bar with the user's rank picture, two gift buttons
// and a user menu. The room opens and closes its stream; every user action
// goes out through the window's events, which the room turns into engine
// calls or dialogs.
//
// A failed engine call while opening or closing leaves the window empty
// (background picture, no tools, gifts off) and is logged.

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Gui/Form.h"
#include "Platform/Media/Engine/IAVEngine.h"

namespace corvane {
class TImage;
class TLabel;
class TMenuItem;
class TskSkinData;
class TskSkinPanel;
class TskSkinPopupMenu;
class TskSkinSpeedButton;
}  // namespace corvane

class TAVEngine2;
class TSpectrumPanel;

// Posted to the window by the control's first picture.
constexpr unsigned WM_AVSHOW_VIDEOOUT = 1147;

class TframeAVShow : public corvane::TFrame {
public:
    // The window's event types (the user list has a selection event of its own).
    using TCallBack = std::function<void(int userId)>;
    using TOnCaptureVideo = std::function<void(const std::string& path)>;
    using TSelectUser = std::function<void(int userId, const std::string& nickName)>;
    using TClickEvent = std::function<void(corvane::TPoint& point)>;

    explicit TframeAVShow(corvane::TComponent* owner);
    ~TframeAVShow() override;

    // Opens the stream of the user's microphone at address:port. The own
    // microphone opens silent (the user does not hear himself), another
    // user's audible. Opening an open window switches to the new holder.
    void OpenAV(bool isMine, int userId, const std::string& nickName, std::uint16_t role, std::uint16_t level,
                std::uint16_t micKind, const std::string& address, std::uint16_t port, std::int32_t value,
                std::uint8_t ownFlag);
    // Back to the empty window; harmless on an empty one.
    void CloseAV();
    // A private window: the name bar drags it and the close button shows.
    void MakeMovable();
    // A new nickname of the user shown.
    void SetUserName(const std::string& nickName);
    // Frees the window once the current event has returned.
    void FreeDeferred();

    // The engine the control makes for its streams.
    void SetEngineFactory(corvane::media::AVEngineFactory factory, corvane::media::TAVIdentity identity);

    int UserID() const { return FUserID; }
    const std::string& NickName() const { return FNickName; }
    int MicKind() const { return FMicKind; }
    bool AudioOn() const { return FAudioOn; }
    bool VideoOn() const { return FVideoOn; }
    int SnapshotCount() const { return FSnapshotCount; }
    bool Movable() const { return movable_; }

    // The rank picture's file for a user: role pictures for the owner,
    // manager and privileged roles, level pictures for VIP and host levels.
    static std::string RankPictureFile(const std::string& programFolder, std::uint16_t role,
                                       std::uint16_t level);

    TCallBack OnCloseVideo;
    TOnCaptureVideo OnCaptureVideo;
    TSelectUser OnSelectUserToChat;
    TSelectUser OnSelectUserToGift;
    TSelectUser OnFindUserInUserList;
    TSelectUser OnCancelMic;
    TCallBack OnGiveGift;
    TClickEvent OnSelectGift;
    // Another user's stream that the window waits for was refused.
    TSelectUser OnVideoRefused;

    // --- the parts -----------------------------------------------------------
    corvane::TskSkinPanel* pnlVideoClient = nullptr;
    TAVEngine2* avngn = nullptr;
    corvane::TImage* imgFlash = nullptr;
    corvane::TImage* imgVideoBack = nullptr;
    TSpectrumPanel* pnlSpectrum = nullptr;
    corvane::TskSkinPanel* pnlVideoTop = nullptr;
    corvane::TskSkinSpeedButton* btnZoomIn = nullptr;
    corvane::TskSkinSpeedButton* btnVideoSwitch = nullptr;
    corvane::TskSkinSpeedButton* btnAudioSwitch = nullptr;
    corvane::TskSkinSpeedButton* btnCaptureVideo = nullptr;
    corvane::TskSkinSpeedButton* btnCloseVideo = nullptr;
    corvane::TskSkinPanel* pnlVideoBottom = nullptr;
    corvane::TImage* imgGif = nullptr;
    corvane::TLabel* lblName = nullptr;
    corvane::TskSkinSpeedButton* btnGift1 = nullptr;
    corvane::TskSkinSpeedButton* btnGift2 = nullptr;
    corvane::TskSkinSpeedButton* btnVideoRecvMenu = nullptr;
    corvane::TskSkinPopupMenu* popMenu = nullptr;
    corvane::TMenuItem* N1 = nullptr;
    corvane::TMenuItem* N2 = nullptr;
    corvane::TMenuItem* N4 = nullptr;
    corvane::TMenuItem* N3 = nullptr;

    // --- what the parts do ---------------------------------------------------
    void btnAudioSwitchClick();
    void btnVideoSwitchClick();
    void btnZoomInClick();
    void btnCaptureVideoClick();
    void btnGift1Click();
    void btnGift2Click();
    void btnVideoRecvMenuClick();
    void btnCloseVideoClick();
    void NameClick();
    // While someone is shown, the tool strip lies over the video as long as
    // the pointer is over the window (its parts included); the window's own
    // enter and leave say so, nothing polls the pointer.
    void UpdateToolStrip();
    bool PointerInside() const { return pointerInside_; }
    void AVVideoOut();
    // The stream was refused: the window stops waiting and shows its
    // background picture, keeping the user and the tools (a later right
    // still brings the pictures).
    void AVRefused();
    void AVFFTOut(const std::int16_t* data, std::uint32_t length);
    // A press that may start dragging a private window: `x`, `y` in the
    // pressed control's coordinates; `fromVideo` for a press on the video.
    void DragMouseDown(corvane::TMouseButton button, corvane::TShiftState shift, int x, int y,
                       bool fromVideo);

protected:
    void Dispatch(corvane::TMessage& message) override;

private:
    void BuildVideoClient(corvane::TskSkinData* skin);
    void BuildToolStrip(corvane::TskSkinData* skin);
    void BuildNameBar(corvane::TskSkinData* skin);
    void BuildMenu();
    void LoadPictures();
    void ShowWaiting();
    void pnlVideoClientResize();
    void ShowTools(bool visible);
    void EnableGifts(bool enabled);
    void ShowEmpty();
    void LoadRankPicture(std::uint16_t role, std::uint16_t level);
    void RaiseSelectUser(const TSelectUser& event) const;
    void OnVideoOutMessage();
    void StartDrag();
    // Runs an engine call of OpenAV or CloseAV; a failure empties the window.
    bool EngineStep(const char* what, const std::function<void()>& step);

    int FUserID = 0;
    std::string FNickName;
    int FMicKind = -1;
    bool FAudioOn = false;
    bool FVideoOn = false;
    int FSnapshotCount = 0;
    bool movable_ = false;
    bool cancelItemHidden_ = false;
    bool freePending_ = false;
    bool ownStream_ = false;
    bool pointerInside_ = false;
};
